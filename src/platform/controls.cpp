/*
 * Turns Qt key, input-method, focus and mouse events into the events that the controls of this
 * layer raise, and gives them shared font, colour and tab-stop helpers, a text box, a line and a
 * timer. A key press in TextBox goes through JudgeKey, which raises KeyDown for the key's code and
 * KeyPress for the character it types, then through DeliverKey to the base QLineEdit. An input
 * method's commit goes through DeliverCommit one character at a time instead. Focus changes pass
 * through a FocusTracker, which calls the control's RaiseValidate and can pull the focus back and
 * arm the process-wide ClickSwallower. EnterPresser is a second single, never-deleted filter
 * object, shared by every button that PressOnEnter records.
 */
#include "platform/controls.h"

#include "platform/typinglimit.h"
#include "platform/vbstrings.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vb {

// ---- Key codes -------------------------------------------------------------------------

namespace {
// KeyCodeOf and QtKeyOf both search the table in order, so for a code listed twice QtKeyOf gives
// the first Qt key: 9 gives Key_Tab and 186 gives Key_Semicolon.
struct KeyPair {
    int qt;
    int code;
};
// Keys whose code is not their letter or digit.
const KeyPair kKeyTable[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},     {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},       {Qt::Key_Home, 36},      {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},        {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Print, 42},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},      {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},   {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},     {Qt::Key_Comma, 188},    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},  {Qt::Key_Slash, 191},    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};
// Shifted digits on a United States keyboard report the digit's code.
const char kShiftedDigits[] = ")!@#$%^&*(";

// Characters typed are reported by their Windows-1252 code.
int AnsiCodeOf(QChar c) { return vb::ToAnsi(c); }

// Codes 1 to 255 go through the Windows-1252 mapping; 0 or any other value is taken as a raw
// UTF-16 unit, though callers mask with 0xFF first.
QChar CharOfAnsi(int code)
{
    return code > 0 && code < 256 ? vb::FromAnsi(static_cast<unsigned char>(code)) : QChar(char16_t(code));
}
} // namespace

int KeyCodeOf(const QKeyEvent& e)
{
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // The keypad is checked first because Qt reports keypad digits as Key_0..Key_9 with
    // KeypadModifier: keypad 7 gives 96 + 7 = 103, not 55. Other keypad keys, such as keypad
    // Enter, fall through to the general rules.
    if (keypad) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return 96 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    // Qt reports Shift+1 as Key_Exclam (0x21); strchr finds '!' at index 1, giving 48 + 1 = 49,
    // the code of "1". The range check keeps char(k) a single ASCII character.
    if (k >= 0x20 && k < 0x7f) {
        const char* p = std::strchr(kShiftedDigits, char(k));
        if (p && *p)
            return 48 + int(p - kShiftedDigits);
    }
    for (const KeyPair& kp : kKeyTable)
        if (kp.qt == k)
            return kp.code;
    // Keys not covered above give 0, and JudgeKey then raises no KeyDown for them.
    return 0;
}

// The inverse of KeyCodeOf for letters, digits and F1 (112) to F24 (135); every other code is
// looked up in the table, so the keypad codes 96 to 111 find no entry and give Key_unknown.
int QtKeyOf(int keyCode)
{
    if (keyCode >= 65 && keyCode <= 90)
        return Qt::Key_A + (keyCode - 65);
    if (keyCode >= 48 && keyCode <= 57)
        return Qt::Key_0 + (keyCode - 48);
    if (keyCode >= 112 && keyCode <= 135)
        return Qt::Key_F1 + (keyCode - 112);
    for (const KeyPair& kp : kKeyTable)
        if (kp.code == keyCode)
            return kp.qt;
    return Qt::Key_unknown;
}

int ShiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int KeyAsciiOf(const QKeyEvent& e)
{
    // Tab, Backtab and Delete type no character here, so JudgeKey governs them by KeyCode alone.
    switch (e.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    // Ctrl with a letter gives its control code: Ctrl+C is 1 + 2 = 3.
    if ((e.modifiers() & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        return 1 + (e.key() - Qt::Key_A);
    const QString t = e.text();
    // An empty text, a control character or DEL types nothing and gives 0.
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127)
        return 0;
    return AnsiCodeOf(t.at(0));
}

KeyVerdict JudgeKey(const QKeyEvent& e, const std::function<void(int&, int)>& keyDown,
                    const std::function<void(int&)>& keyPress)
{
    KeyVerdict v;
    const int code = KeyCodeOf(e);
    int newCode = code;
    // KeyDown is raised only for keys with a code; newCode keeps whatever the handlers leave in
    // it.
    if (code != 0)
        keyDown(newCode, ShiftOf(e.modifiers()));

    const int ascii = KeyAsciiOf(e);
    // A key that types a character returns from this branch, so a KeyCode change is ignored for
    // it. If KeyPress turns 97 ('a') into 65, the verdict is replaced with qtKey unknown and text
    // "A". Turning it into 13 gives Key_Return with no text.
    if (ascii != 0) {
        int newAscii = ascii;
        keyPress(newAscii);
        if (newAscii == 0) {
            v.pass = false;
        } else if (newAscii != ascii) {
            v.replaced = true;
            switch (newAscii) {
            case 8: v.qtKey = Qt::Key_Backspace; break;
            case 13: v.qtKey = Qt::Key_Return; break;
            case 27: v.qtKey = Qt::Key_Escape; break;
            default:
                v.qtKey = Qt::Key_unknown;
                v.text = QString(CharOfAnsi(newAscii & 0xFF));
            }
        }
        return v;
    }
    // For a key that types nothing, KeyCode decides the outcome. Changed to 37 it acts as
    // Key_Left; changed to 0 or 2, QtKeyOf gives Key_unknown and the key is dropped.
    if (newCode != code) {
        const int qt = QtKeyOf(newCode);
        if (qt == Qt::Key_unknown) {
            v.pass = false;
        } else {
            v.replaced = true;
            v.qtKey = qt;
        }
    }
    return v;
}

void DeliverCommit(QInputMethodEvent* e, const QLineEdit* box, const std::function<void(int&)>& keyPress,
                   const std::function<void(QInputMethodEvent*)>& deliver)
{
    // Each character is judged, and put in when kept, before the next one is judged, so that a
    // handler that looks at the text (a list that stops typing at its length) sees it grow.
    // The first one put in replaces what the event replaces; when none goes in, the text to be
    // replaced stays, as a refused key leaves a selection. The rest of the event (what is still
    // being composed) comes last.
    const QString commit = e->commitString();
    if (commit.isEmpty()) {
        deliver(e); // composing only
        return;
    }
    // The range is counted from the cursor once the selection is taken out, and is kept within
    // the text: the edit part would fill a gap past the end with blanks.
    int replaceStart = 0;
    int replaceLength = 0;
    if (box) {
        // Example: with text "abcd", the cursor at 4, no selection, replacementStart -1 and length
        // 1, start is 3, from 3 and to 4, so replaceStart is -1 and replaceLength is 1. A start of
        // -10 is clamped to 0, giving replaceStart -4.
        const qint64 at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        const qint64 length = box->text().size() - box->selectedText().size();
        const qint64 start = at + e->replacementStart();
        const qint64 from = std::clamp(start, qint64(0), length);
        const qint64 to = std::clamp(start + e->replacementLength(), from, length);
        replaceStart = int(from - at);
        replaceLength = int(to - from);
    }
    bool put = false;
    // After the first insertion the range is zeroed, so later characters go in at the cursor
    // instead of replacing again.
    const auto putIn = [&](const QString& text) {
        QInputMethodEvent step;
        step.setCommitString(text, replaceStart, replaceLength);
        deliver(&step);
        replaceStart = replaceLength = 0;
        put = true;
    };
    QString unjudged; // with no handler to judge them, the characters go in at once
    for (qsizetype i = 0; i < commit.size();) {
        const bool pair = commit.at(i).isHighSurrogate() && i + 1 < commit.size() && commit.at(i + 1).isLowSurrogate();
        const QString typed = commit.mid(i, pair ? 2 : 1);
        i += typed.size();
        const QChar c = typed.at(0);
        // Control characters in the commit are skipped and never delivered.
        if (c.unicode() < 32 || c.unicode() == 127)
            continue;
        if (!keyPress) {
            unjudged += typed;
            continue;
        }
        const int code = AnsiCodeOf(c);
        int ascii = code;
        keyPress(ascii);
        // A result below 32, including 0, drops the character. A changed code is delivered as its
        // Windows-1252 character.
        if (ascii >= 32)
            putIn(ascii == code ? typed : QString(CharOfAnsi(ascii & 0xFF)));
    }
    if (!unjudged.isEmpty())
        putIn(unjudged);
    // The rest event is needed when a preedit or attributes remain, or when nothing went in, so
    // the composition is still updated and the text to be replaced stays.
    if (put && e->preeditString().isEmpty() && e->attributes().isEmpty())
        return;
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    rest.setCommitString(QString(), 0, 0);
    deliver(&rest);
}

void DeliverKey(QKeyEvent* e, const KeyVerdict& v,
                const std::function<void(QKeyEvent*)>& deliver)
{
    if (!v.pass)
        return;
    if (!v.replaced) {
        deliver(e);
        return;
    }
    // A replacement that types text is sent with no modifiers, so a held Ctrl or Alt does not go
    // with the new character. A replacement key with no text keeps the original modifiers.
    QKeyEvent replaced(QEvent::KeyPress, v.qtKey,
                       v.text.isEmpty() ? e->modifiers() : Qt::NoModifier, v.text);
    deliver(&replaced);
}

// ---- Focus and validation ---------------------------------------------------------------

namespace {
// A widget without this property counts as causing validation.
const char kCausesValidation[] = "vbCausesValidation";

// Eats the rest of a mouse click on a widget after validation refused to let the focus go.
class ClickSwallower : public QObject {
public:
    static ClickSwallower& instance()
    {
        // Made on first use and installed on the application, so it sees mouse events for every
        // widget before the widgets do. It is never deleted.
        static ClickSwallower* s = [] {
            auto* sw = new ClickSwallower;
            qApp->installEventFilter(sw);
            return sw;
        }();
        return *s;
    }
    void arm(QWidget* target) { m_target = target; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        // Disarmed, it lets everything through. Because m_target is a QPointer, it also disarms if
        // the target is deleted.
        if (!m_target)
            return false;
        const auto t = ev->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseButtonDblClick && t != QEvent::MouseMove)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || (w != m_target && !m_target->isAncestorOf(w)))
            return false;
        // Press, double click and moves on the target or its children are eaten until the release,
        // which is also eaten and ends the arming.
        if (t == QEvent::MouseButtonRelease)
            m_target = nullptr;
        return true;
    }

private:
    QPointer<QWidget> m_target;
};
} // namespace

// A message shown by Validate took the activation; the window that keeps the focus gets it
// back (the window manager would do the same once the message closes).
static void reactivate(QWidget* self)
{
    QWidget* window = self->window();
    if (window && !window->isActiveWindow())
        window->activateWindow();
}

bool CausesValidation(const QWidget* w)
{
    // Walks up from w to its window; the first widget that explicitly turns validation off
    // decides, and widgets in outer windows are not consulted.
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(kCausesValidation);
        if (v.isValid() && !v.toBool())
            return false;
        if (w->isWindow())
            break;
    }
    return true;
}

void SetCausesValidation(QWidget* w, bool on) { w->setProperty(kCausesValidation, on); }

FocusTracker::Outcome FocusTracker::focusIn(QFocusEvent*)
{
    // m_has keeps GotFocus to one per real change: a second focus-in while the tracker still holds
    // the focus (after a window switch or popup) raises none.
    if (m_has)
        return Ignore;
    m_has = true;
    return Raise;
}

FocusTracker::Outcome FocusTracker::focusOut(QWidget* self, FocusValidator* v, QFocusEvent* e)
{
    // While this tracker is taking the focus back, any focus-out reaching it is ignored.
    if (!m_has || m_restoring)
        return Ignore;
    const Qt::FocusReason r = e->reason();
    // Deactivation, popups and the menu bar leave m_has set, so the later focus-in raises no
    // GotFocus.
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason ||
        r == Qt::MenuBarFocusReason)
        return Ignore;
    // Only mouse and shortcut moves are validated here; Tab and Backtab are validated earlier in
    // mayTabAway, before the focus moves.
    const bool byUser = r == Qt::MouseFocusReason || r == Qt::ShortcutFocusReason;
    QWidget* taker = QApplication::focusWidget();
    // m_validating stops a nested validation if the Validate handler itself moves the focus.
    if (byUser && !m_validating && taker && taker != self &&
        CausesValidation(taker)) {
        m_validating = true;
        const bool mayLeave = v->RaiseValidate();
        m_validating = false;
        if (!mayLeave) {
            reactivate(self);
            if (r == Qt::MouseFocusReason)
                ClickSwallower::instance().arm(taker);
            m_restoring = true;
            // Taking the focus back returns Ignore and leaves m_has set, so no LostFocus is raised
            // and the returning focus-in raises no GotFocus.
            self->setFocus(Qt::OtherFocusReason);
            m_restoring = false;
            return Ignore;
        }
    }
    m_has = false;
    return Raise;
}

bool FocusTracker::mayTabAway(QWidget* self, FocusValidator* v)
{
    // A Tab during a running Validate does not move the focus.
    if (m_validating)
        return false;
    m_validating = true;
    const bool ok = v->RaiseValidate();
    m_validating = false;
    if (!ok)
        reactivate(self);
    return ok;
}

// ---- Fonts and tab stops ----------------------------------------------------------------

float FontSize(const QWidget* w) { return float(w->font().pointSizeF()); }

void SetFontSize(QWidget* w, float points)
{
    // Zero, negative and NaN sizes are ignored, since !(points > 0) is true for each of them.
    if (!(points > 0))
        return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

QString FontName(const QWidget* w) { return w->font().family(); }

void SetFontName(QWidget* w, const QString& family)
{
    QFont f = w->font();
    f.setFamily(family);
    w->setFont(f);
}

bool FontBold(const QWidget* w) { return w->font().bold(); }

void SetFontBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

bool TabStop(const QWidget* w) { return w->focusPolicy() & Qt::TabFocus; }

// Only the Tab bit changes: StrongFocus without it becomes ClickFocus, so a click still focuses
// the control.
void SetTabStop(QWidget* w, bool on)
{
    const int p = int(w->focusPolicy());
    if (on)
        w->setFocusPolicy(Qt::FocusPolicy(p | Qt::TabFocus));
    else
        w->setFocusPolicy(Qt::FocusPolicy(p & ~int(Qt::TabFocus)));
}

// ---- Back style and colours --------------------------------------------------------------

int BackStyle(const QWidget* w) { return w->autoFillBackground() ? vbOpaque : vbTransparent; }

// Any style other than vbOpaque makes the control transparent.
void SetBackStyle(QWidget* w, int style) { w->setAutoFillBackground(style == vbOpaque); }

QColor BackColor(const QWidget* w) { return w->palette().color(QPalette::Window); }

void SetBackColor(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
}

QColor ForeColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

void SetForeColor(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, color);
    w->setPalette(pal);
}

// ---- Command buttons --------------------------------------------------------------------

namespace {
// Presses a focused button on Enter. Buttons get it when recorded, so a window's own key
// filters, installed later, still see the key first and may take it.
class EnterPresser : public QObject {
public:
    static EnterPresser& instance()
    {
        // One filter object serves every button and is never deleted.
        static EnterPresser* s = new EnterPresser;
        return *s;
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(ev);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Only Enter alone, or keypad Enter, presses the button; Shift, Ctrl or Alt with Enter
        // passes on.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Keys come to a button only while it has the focus.
        auto* button = static_cast<QAbstractButton*>(obj);
        if (!button->isEnabled())
            return false;
        // An auto-repeated Enter is still taken but does not click again, so holding Enter clicks
        // once.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};
} // namespace

void PressOnEnter(QAbstractButton* button)
{
    if (button)
        button->installEventFilter(&EnterPresser::instance());
}

// ---- Text box ---------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), m_typing(new TypingLimit(this))
{
    // The edit part's own limit is not the user's MaxLength, which goes to the typing limit in
    // setMaxLength.
    QLineEdit::setMaxLength(32767);
    setValidator(m_typing);
    connect(this, &QLineEdit::textChanged, this, &TextBox::onTextChanged);
}

void TextBox::setText(const QString& t)
{
    // The rollback marks the change as made by code for the typing limit and resets the flag when
    // setText returns.
    const QScopedValueRollback<bool> byProgram(m_typing->byProgram, true);
    QLineEdit::setText(t);
    // A text the program puts in is shown from its first character, not scrolled to its end.
    setCursorPosition(0);
}

void TextBox::setMaxLength(int n)
{
    // A negative length becomes 0, meaning no limit.
    m_maxLength = std::max(0, n);
    m_typing->limit = m_maxLength;
}

// The events that insert text; one whose insertion the limit refused puts in what fits after.
bool TextBox::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease: { // pasting the selection with the middle button
        // The limit's record is cleared before the base handler runs, so insertWhatFits acts only
        // on what this event's insertion tried to put in.
        m_typing->forget();
        const bool done = QLineEdit::event(e);
        m_typing->insertWhatFits();
        return done;
    }
    default:
        return QLineEdit::event(e);
    }
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    m_typing->forget();
    QMenu* menu = createStandardContextMenu();
    // popup does not wait for the user's choice, so the menu deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste runs later, when the user chooses it. Connected after the menu's own
    // slots, this puts in what fits once the chosen action is done.
    for (QAction* action : menu->actions())
        connect(action, &QAction::triggered, m_typing, &TypingLimit::insertWhatFits);
    menu->popup(e->globalPos());
}

void TextBox::onTextChanged(const QString& t)
{
    // During a commit, m_committing holds back the per-character Change; comparing with m_lastText
    // keeps a new text equal to the last one from raising another.
    if (m_committing || t == m_lastText)
        return;
    m_lastText = t;
    emit Change();
}

bool TextBox::RaiseValidate()
{
    bool cancel = false;
    emit Validate(cancel);
    return !cancel;
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const KeyVerdict v = JudgeKey(
        *e, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); });
    // KeyDown and KeyPress are emitted synchronously, so the handlers' changes to the reference
    // arguments are seen before DeliverKey.
    DeliverKey(e, v, [this](QKeyEvent* k) { QLineEdit::keyPressEvent(k); });
}

void TextBox::inputMethodEvent(QInputMethodEvent* e)
{
    // A limit cuts a commit where typing would stop, which takes its characters one by one.
    std::function<void(int&)> keyPress;
    // With no limit and no KeyPress handler, keyPress stays empty and DeliverCommit inserts the
    // printable characters as one event.
    if (m_maxLength > 0 || isSignalConnected(QMetaMethod::fromSignal(&TextBox::KeyPress)))
        keyPress = [this](int& ascii) { emit KeyPress(ascii); };
    {
        const QScopedValueRollback<bool> oneChange(m_committing, true);
        DeliverCommit(e, this, keyPress, [this](QInputMethodEvent* m) { QLineEdit::inputMethodEvent(m); });
    }
    // After the commit, a single Change is raised if the text differs: a commit of "ab" inserts
    // twice but raises one Change.
    onTextChanged(text());
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (m_focus.focusIn(e) == FocusTracker::Raise)
        emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // The box is both the widget whose focus may be taken back and the validator whose Validate is
    // raised.
    if (m_focus.focusOut(this, this, e) == FocusTracker::Raise)
        emit LostFocus();
}

bool TextBox::focusNextPrevChild(bool next)
{
    // Returning true reports the Tab as handled, so the focus stays. The hasFocus check validates
    // only when this box actually holds the focus.
    if (hasFocus() && !m_focus.mayTabAway(this, this))
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

// ---- Line -------------------------------------------------------------------------------

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    // Mouse events pass to the controls underneath, and no background is filled, so only the line
    // is painted.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::setPoints(float x1, float y1, float x2, float y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    applyGeometry();
}

void LineControl::setBorderColor(uint32_t bgr)
{
    m_color = bgr;
    update();
}

void LineControl::setBorderWidth(int px)
{
    // Widths below 1 become 1.
    m_width = std::max(1, px);
    applyGeometry();
}

void LineControl::applyGeometry()
{
    const int px1 = TwipsToPixelsX(m_x1), py1 = TwipsToPixelsY(m_y1);
    const int px2 = TwipsToPixelsX(m_x2), py2 = TwipsToPixelsY(m_y2);
    // The box is padded by the pen width on every side, plus one pixel. For end points at pixels
    // (0,0) and (100,0) with width 2, the widget is placed at (-2,-2) with size 105 by 5.
    const int pad = m_width;
    const int left = std::min(px1, px2) - pad, top = std::min(py1, py2) - pad;
    setGeometry(left, top, std::abs(px2 - px1) + 2 * pad + 1, std::abs(py2 - py1) + 2 * pad + 1);
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(FromVbColor(m_color), m_width));
    // The end points are in the container's coordinates, so the widget's position is subtracted to
    // draw in its own coordinates.
    const QPoint o = pos();
    p.drawLine(QPoint(TwipsToPixelsX(m_x1), TwipsToPixelsY(m_y1)) - o,
               QPoint(TwipsToPixelsX(m_x2), TwipsToPixelsY(m_y2)) - o);
}

// ---- Timer ------------------------------------------------------------------------------

TimerControl::TimerControl(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    // The QTimer is this control's child, so it is deleted with the control.
    connect(m_timer, &QTimer::timeout, this, &TimerControl::Timer);
}

void TimerControl::setInterval(int ms)
{
    // A negative interval becomes 0, which stops the timer.
    m_interval = std::max(0, ms);
    restart();
}

void TimerControl::setEnabled(bool on)
{
    m_enabled = on;
    restart();
}

bool TimerControl::isRunning() const { return m_timer->isActive(); }

void TimerControl::restart()
{
    // Stopping first makes every change of interval or Enabled start the count again, even
    // setEnabled(true) on a timer already running.
    m_timer->stop();
    if (m_enabled && m_interval > 0)
        m_timer->start(m_interval);
}

} // namespace vb
