#include "platform/combobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QValidator>
#include <QInputMethodEvent>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace vb {

// Refusing a change while the edit part makes it lets the edit part undo it, which puts back
// the text, the cursor, the selection and the undo steps as they were.
class TextRule : public QValidator {
public:
    TextRule(QObject* parent, std::function<bool(const QString&)> rule) : QValidator(parent), allows(std::move(rule)) {}
    State validate(QString& input, int&) const override { return allows(input) ? Acceptable : Invalid; }
    const std::function<bool(const QString&)> allows;
};

ComboBox::ComboBox(QWidget* parent, Style style) : QComboBox(parent), m_style(style)
{
    setInsertPolicy(QComboBox::NoInsert);
    // The wheel never brings the focus to a list; it turns only the list that has it.
    setFocusPolicy(Qt::StrongFocus);
    setComboStyle(style);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &ComboBox::onActivated);
}

void ComboBox::setComboStyle(Style s)
{
    m_style = s;
    const bool editable = s == DropdownCombo;
    if (isEditable() == editable && (!editable || lineEdit()))
        return;
    setEditable(editable);
    if (editable)
        setupEditPart();
}

void ComboBox::setupEditPart()
{
    // No completion and no self-inserting of typed texts: the box holds what was typed. Nor
    // does Enter or leaving the box turn a typed text that names an item into a choice of
    // that item (with a Click): only picking from the list or setting ListIndex chooses.
    setCompleter(nullptr);
    lineEdit()->setReadOnly(m_locked);
    lineEdit()->setValidator(m_textRule);
    disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::onTextEdited);
}

// ---- Items ------------------------------------------------------------------------------

int ComboBox::sortedPosition(const QString& item) const
{
    // After the items that compare equal, so equal texts keep their order of adding.
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(itemText(mid), item, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int ComboBox::findExact(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (QString::compare(itemText(i), text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ComboBox::selectQuietly(int index, const QString* editText)
{
    const QSignalBlocker block(this);
    QLineEdit* le = lineEdit();
    const QString shown = le ? le->text() : QString();
    const int cursor = le ? le->cursorPosition() : 0;
    setCurrentIndex(index);
    if (le) {
        const QSignalBlocker blockEdit(le);
        const QString text = editText ? *editText : (index >= 0 ? itemText(index) : QString());
        le->setText(text);
        // A text the program puts in is shown from its first character; a text the edit part
        // keeps (an item added or removed meanwhile) keeps its cursor.
        le->setCursorPosition(text == shown ? cursor : 0);
    }
}

int ComboBox::AddItem(const QString& item, int index)
{
    if (index < -1 || index > count())
        return -1;
    const int pos = index >= 0 ? index : (m_sorted ? sortedPosition(item) : count());
    const int chosen = currentIndex();
    const QString text = currentText();
    {
        const QSignalBlocker block(this);
        insertItem(pos, item);
    }
    // Qt would choose the first item of an empty list; the choice stays where it was.
    const int nowChosen = chosen < 0 ? -1 : (pos <= chosen ? chosen + 1 : chosen);
    selectQuietly(nowChosen, &text);
    m_newIndex = pos;
    return pos;
}

bool ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    const int chosen = currentIndex();
    const QString text = currentText();
    {
        const QSignalBlocker block(this);
        removeItem(index);
    }
    if (chosen == index)
        selectQuietly(-1, &text); // the edit part keeps its text; a pick-only box shows none
    else
        selectQuietly(index < chosen ? chosen - 1 : chosen, &text);
    return true;
}

void ComboBox::Clear()
{
    {
        const QSignalBlocker block(this);
        clear();
    }
    selectQuietly(-1);
    m_newIndex = -1;
}

QString ComboBox::List(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

bool ComboBox::setList(int index, const QString& item)
{
    if (index < 0 || index >= count())
        return false;
    const QString text = currentText();
    {
        const QSignalBlocker block(this);
        setItemText(index, item);
    }
    if (index == currentIndex())
        selectQuietly(index);
    else
        selectQuietly(currentIndex(), &text);
    return true;
}

int ComboBox::ItemData(int index) const
{
    return index >= 0 && index < count() ? itemData(index, Qt::UserRole).toInt() : 0;
}

bool ComboBox::SelectItemData(int data)
{
    for (int i = 0; i < count(); ++i)
        if (ItemData(i) == data)
            return setListIndex(i);
    return false;
}

bool ComboBox::setItemData(int index, int data)
{
    if (index < 0 || index >= count())
        return false;
    QComboBox::setItemData(index, data, Qt::UserRole);
    return true;
}

void ComboBox::setSorted(bool on)
{
    m_sorted = on;
    if (!on || count() < 2)
        return;
    struct Item {
        QString text;
        QVariant data;
        int was;
    };
    std::vector<Item> items;
    for (int i = 0; i < count(); ++i)
        items.push_back({itemText(i), itemData(i, Qt::UserRole), i});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    const int chosen = currentIndex();
    const QString text = currentText();
    int nowChosen = -1;
    {
        const QSignalBlocker block(this);
        clear();
        for (int i = 0; i < int(items.size()); ++i) {
            addItem(items[i].text, items[i].data);
            if (items[i].was == chosen)
                nowChosen = i;
        }
    }
    selectQuietly(nowChosen, &text);
}

// ---- Choice and text --------------------------------------------------------------------

bool ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    selectQuietly(index);
    if (index >= 0)
        emit Click();
    return true;
}

bool ComboBox::setText(const QString& text)
{
    const int match = findExact(text);
    if (!isEditable()) {
        if (match < 0 && !text.isEmpty())
            return false; // a pick-only box shows only its items
        selectQuietly(match);
        return true;
    }
    if (m_textRule && !m_textRule->allows(text))
        return false;
    const QString before = currentText();
    selectQuietly(match, &text);
    if (text != before)
        emit Change();
    return true;
}

void ComboBox::setTextRule(std::function<bool(const QString&)> rule)
{
    delete m_textRule;
    m_textRule = new TextRule(this, std::move(rule));
    if (QLineEdit* le = lineEdit())
        le->setValidator(m_textRule);
}

void ComboBox::setLocked(bool on)
{
    m_locked = on;
    if (QLineEdit* le = lineEdit())
        le->setReadOnly(on);
}

// ---- User actions -----------------------------------------------------------------------

void ComboBox::onActivated(int)
{
    emit Click();
}

void ComboBox::onTextEdited(const QString& text)
{
    // Typing leaves no item chosen, whatever the text.
    if (currentIndex() != -1) {
        const int cursor = lineEdit()->cursorPosition();
        selectQuietly(-1, &text);
        lineEdit()->setCursorPosition(cursor);
    }
    if (!m_committing)
        emit Change();
}

void ComboBox::showPopup()
{
    emit DropDown();
    if (m_dropDownReplacesList || m_locked)
        return;
    QComboBox::showPopup();
}

bool ComboBox::changesChoice(int qtKey, const QString& text) const
{
    switch (qtKey) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        return !isEditable();
    default:
        return !isEditable() && !text.isEmpty() && text.at(0).isPrint();
    }
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    const KeyVerdict v = JudgeKey(
        *e, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); });
    const bool opensList = e->key() == Qt::Key_F4 ||
                           ((e->modifiers() & Qt::AltModifier) &&
                            (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up));
    const int key = v.replaced ? v.qtKey : e->key();
    const QString text = v.replaced ? v.text : e->text();
    if (!v.pass || (m_locked && !opensList && changesChoice(key, text))) {
        e->accept();
        return;
    }
    DeliverKey(e, v, [this](QKeyEvent* k) { QComboBox::keyPressEvent(k); });
}

void ComboBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (m_locked && !e->commitString().isEmpty()) {
        e->accept(); // a locked box takes no typing
        return;
    }
    std::function<void(int&)> keyPress;
    if (isSignalConnected(QMetaMethod::fromSignal(&ComboBox::KeyPress)))
        keyPress = [this](int& ascii) { emit KeyPress(ascii); };
    const QString before = currentText();
    {
        const QScopedValueRollback<bool> oneChange(m_committing, true);
        DeliverCommit(e, lineEdit(), keyPress, [this](QInputMethodEvent* m) { QComboBox::inputMethodEvent(m); });
    }
    if (currentText() != before)
        emit Change();
}

void ComboBox::wheelEvent(QWheelEvent* e)
{
    // A list turned without the focus would change the choice unseen; a notch with Ctrl or
    // Shift held is no arrow key, and goes on to the window.
    if (!hasFocus() || (e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        e->ignore();
        return;
    }
    e->accept();
    // Each notch is an Up (away from the user) or Down key, so that the box's KeyDown decides
    // what it does, as it does for the keys: a list that takes no keys does not turn.
    constexpr int kNotch = 120;
    m_wheelTurn += e->angleDelta().y();
    for (; m_wheelTurn >= kNotch; m_wheelTurn -= kNotch)
        pressKey(Qt::Key_Up);
    for (; m_wheelTurn <= -kNotch; m_wheelTurn += kNotch)
        pressKey(Qt::Key_Down);
}

void ComboBox::pressKey(int qtKey)
{
    QKeyEvent key(QEvent::KeyPress, qtKey, Qt::NoModifier);
    keyPressEvent(&key);
}

// ---- Focus ------------------------------------------------------------------------------

bool ComboBox::RaiseValidate()
{
    bool cancel = false;
    emit Validate(cancel);
    return !cancel;
}

void ComboBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    if (m_focus.focusIn(e) == FocusTracker::Raise)
        emit GotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* e)
{
    m_wheelTurn = 0; // part of a notch turned before does not count towards the next
    QComboBox::focusOutEvent(e);
    if (m_focus.focusOut(this, this, e) == FocusTracker::Raise)
        emit LostFocus();
}

bool ComboBox::focusNextPrevChild(bool next)
{
    if (hasFocus() && !m_focus.mayTabAway(this, this))
        return true;
    return QComboBox::focusNextPrevChild(next);
}

} // namespace vb
