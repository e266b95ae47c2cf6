/*
 * The calculator window: it builds its controls from CalcLayout and wires each button to a
 * handler. The handler passes the key to its CalcEngine and redraws through showResult. One window
 * exists at a time, kept in gWindow. OpenFromMenu shows it modeless without Enter Amount;
 * OpenForAmount shows it modal and hands the value back through Module1Ledgr's CalcValue and
 * CalcCancelled. An event filter turns typed characters into the same handlers, and after each key
 * the focus returns to the unseen picSetFocus.
 */
#include "calculator/frmcalculator.h"

#include "calculator/calcprint.h"
#include "mainwindow/module1ledgr.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "platform/system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The one open window; QPointer turns null when the window is deleted on close, and Form_Unload
// clears it too, so the openers then build a new one.
QPointer<frmCalculator> gWindow;

const QString MaximumMessage = QStringLiteral("          Maximum Number 90,000,000,000");
const QString NegativeMessage = QStringLiteral("                 Cannot enter a negative number");

// The window procedures of the main module that fit a window being loaded to the screen.
void fitToScreen(vb::Form& window)
{
    // Centering follows scaling, so the scaled size is the one centered.
    Module1Ledgr::ScaleToScreen(window);
    Module1Ledgr::CenterForm(window);
}

vb::ControlKind formKind(ui::CtlKind k)
{
    switch (k) {
    case ui::CtlKind::Label: return vb::ControlKind::Label;
    case ui::CtlKind::ListBox: return vb::ControlKind::ListBox;
    case ui::CtlKind::OptionButton: return vb::ControlKind::OptionButton;
    case ui::CtlKind::PictureBox: return vb::ControlKind::PictureBox;
    case ui::CtlKind::Image: return vb::ControlKind::Image;
    // Every kind not named here, command buttons included, becomes a command button.
    default: return vb::ControlKind::CommandButton;
    }
}

} // namespace

frmCalculator::frmCalculator(QWidget* owner)
    : vb::Form(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmCalculator"));
    // Closing deletes the window; the destructor then runs Form_Unload only if closeEvent has not
    // already.
    setAttribute(Qt::WA_DeleteOnClose);
    Move(0, 0, 5565, 3525);
    buildControls();
    connectHandlers();
    // Order matters: Form_Load uses the controls just built and, through optDecPlace's toggled
    // signal, the handlers just connected.
    gWindow = this;
    Form_Load();
}

frmCalculator::~frmCalculator()
{
    if (!m_released)
        Form_Unload();
}

void frmCalculator::buildControls()
{
    for (const ui::LayoutRow& s : CalcLayout()) {
        const QString name = QString::fromLatin1(s.name);
        const QString caption = QString::fromLatin1(s.caption);
        const vb::ControlKind kind = formKind(s.kind);
        QWidget* w = nullptr;
        switch (kind) {
        case vb::ControlKind::Label:
        case vb::ControlKind::Image: {
            auto* label = addControl<QLabel>(kind, name, s.index, nullptr, s.left, s.top, s.width, s.height);
            label->setText(caption);
            w = label;
            break;
        }
        case vb::ControlKind::ListBox:
            w = addControl<QListWidget>(kind, name, s.index, nullptr, s.left, s.top, s.width, s.height);
            break;
        case vb::ControlKind::OptionButton: {
            auto* opt = addMember(optDecPlace, kind, s.index, nullptr, s.left, s.top, s.width, s.height);
            opt->setText(caption);
            w = opt;
            break;
        }
        case vb::ControlKind::PictureBox:
            w = addControl<QWidget>(kind, name, s.index, nullptr, s.left, s.top, s.width, s.height);
            break;
        default: {
            // Buttons of the three keypad arrays join their control array at their index; any
            // other button stands alone.
            vb::ControlArray<QPushButton>* array = name == cmdNumber.name()     ? &cmdNumber
                                                   : name == cmdOperator.name() ? &cmdOperator
                                                   : name == cmdMemory.name()   ? &cmdMemory
                                                                                : nullptr;
            auto* button = array ? addMember(*array, kind, s.index, nullptr, s.left, s.top, s.width, s.height)
                                 : addControl<QPushButton>(kind, name, s.index, nullptr, s.left, s.top,
                                                           s.width, s.height);
            button->setText(caption);
            w = button;
            break;
        }
        }
        // Array members get their index appended, for example "cmdNumber7"; single controls keep
        // the plain name.
        w->setObjectName(s.index < 0 ? name : name + QString::number(s.index));
        if (s.fontSize > 0)
            vb::SetFontSize(w, s.fontSize);
    }

    auto single = [this](const char* name) { return qobject_cast<QWidget*>(find(QLatin1String(name))); };
    Image1 = qobject_cast<QLabel*>(single("Image1"));
    lblResult = qobject_cast<QLabel*>(single("lblResult"));
    lstTape = qobject_cast<QListWidget*>(single("lstTape"));
    lblFix = qobject_cast<QLabel*>(single("lblFix"));
    picSetFocus = single("picSetFocus");
    // Both lists must keep the same length and order, since each pointer is filled from the name
    // at its position.
    QPushButton** buttons[] = {&cmdClose, &cmdCancel, &cmdCancelEntry, &cmdBackspace, &cmdDecimal,
                               &cmdNegitive, &cmdPercent, &cmd1OverX, &cmdEnter, &cmdClear,
                               &cmdSave, &cmdPrint};
    const char* names[] = {"cmdClose", "cmdCancel", "cmdCancelEntry", "cmdBackspace", "cmdDecimal",
                           "cmdNegitive", "cmdPercent", "cmd1OverX", "cmdEnter", "cmdClear",
                           "cmdSave", "cmdPrint"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        *buttons[i] = qobject_cast<QPushButton*>(single(names[i]));

    Image1->setScaledContents(true);
    lblResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblResult->setFrameShape(QFrame::Panel);
    lblResult->setFrameShadow(QFrame::Sunken);
    lblResult->setContentsMargins(0, 0, 6, 0);
    vb::SetBackStyle(lblResult, vb::vbOpaque);
    vb::SetBackColor(lblResult, Qt::white);
    vb::SetForeColor(lblResult, Qt::black);
    lstTape->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTape->setUniformItemSizes(true);
    picSetFocus->setFocusPolicy(Qt::StrongFocus);
    // In the layout, index 2 is MR and 3 is MC.
    cmdMemory[2]->setToolTip(QStringLiteral("Recall"));
    cmdMemory[3]->setToolTip(QStringLiteral("Clear"));

    // The window sees every typed character before the control that has the focus.
    installEventFilter(this);
    // Only the children existing now are filtered; a control created later would not pass its keys
    // to the window.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void frmCalculator::connectHandlers()
{
    for (auto it = cmdNumber.begin(); it != cmdNumber.end(); ++it)
        connect(*it, &QPushButton::clicked, this, [this, i = it.index()] { cmdNumber_Click(i); });
    for (auto it = cmdOperator.begin(); it != cmdOperator.end(); ++it)
        connect(*it, &QPushButton::clicked, this, [this, i = it.index()] { cmdOperator_Click(i); });
    for (auto it = cmdMemory.begin(); it != cmdMemory.end(); ++it)
        connect(*it, &QPushButton::clicked, this, [this, i = it.index()] { cmdMemory_Click(i); });
    for (auto it = optDecPlace.begin(); it != optDecPlace.end(); ++it)
        connect(*it, &QRadioButton::toggled, this, [this, i = it.index()](bool on) {
            // toggled also fires for the option turned off; only the one turned on acts. Because
            // this is connected before Form_Load, its setChecked already sets the engine's places
            // through here.
            if (on)
                optDecPlace_Click(i);
        });
    const std::pair<QPushButton*, void (frmCalculator::*)()> singles[] = {
        {cmdDecimal, &frmCalculator::cmdDecimal_Click},     {cmdNegitive, &frmCalculator::cmdNegitive_Click},
        {cmdPercent, &frmCalculator::cmdPercent_Click},     {cmd1OverX, &frmCalculator::cmd1OverX_Click},
        {cmdBackspace, &frmCalculator::cmdBackspace_Click}, {cmdCancelEntry, &frmCalculator::cmdCancelEntry_Click},
        {cmdCancel, &frmCalculator::cmdCancel_Click},       {cmdClear, &frmCalculator::cmdClear_Click},
        {cmdPrint, &frmCalculator::cmdPrint_Click},         {cmdEnter, &frmCalculator::cmdEnter_Click},
        {cmdClose, &frmCalculator::cmdClose_Click},         {cmdSave, &frmCalculator::cmdSave_Click},
    };
    for (const auto& [button, handler] : singles)
        connect(button, &QPushButton::clicked, this, handler);
    connect(lstTape, &QListWidget::itemClicked, this, [this] { lstTape_Click(); });
}

// ---- Openers ------------------------------------------------------------------------------

frmCalculator* frmCalculator::Current()
{
    return gWindow.data();
}

frmCalculator* frmCalculator::OpenFromMenu(QWidget* owner)
{
    frmCalculator* w = gWindow.data();
    if (w) {
        // An open window keeps its state and tape and only loses Enter Amount; a new one gets
        // CalcFromMenu, which Form_Load reads to hide the button and then resets.
        w->cmdEnter->setVisible(false);
    } else {
        Module1Ledgr::CalcFromMenu = 1;
        w = new frmCalculator(owner);
    }
    w->QWidget::show();
    w->raise();
    w->activateWindow();
    return w;
}

std::optional<QString> frmCalculator::OpenForAmount(QWidget* owner)
{
    frmCalculator* w = gWindow.data();
    if (!w)
        w = new frmCalculator(owner);
    // Only an accepted Enter Amount hands a value back; hiding the window (Save Result, a
    // double Enter) or closing it leaves the box as it was.
    Module1Ledgr::CalcCancelled = 1;
    w->cmdEnter->setVisible(true);
    // A window open from the menu is hidden before it is shown modally.
    if (w->isVisible())
        w->hide();
    vb::ShowModal(w);
    // The window is not touched after ShowModal, as a close deletes it; CalcCancelled is 0 only
    // after an accepted Enter Amount, when CalcValue holds the display text.
    if (Module1Ledgr::CalcCancelled != 0)
        return std::nullopt;
    return Module1Ledgr::CalcValue;
}

// ---- Creation and release ---------------------------------------------------------------

void frmCalculator::Form_Load()
{
    cmdEnter->setVisible(Module1Ledgr::CalcFromMenu != 1);
    Module1Ledgr::CalcFromMenu = 0;
    // Every control except the picture box and the image gets Arial.
    for (int i = 0; i < controlCount(); ++i) {
        const vb::ControlRecord& r = control(i);
        if (r.kind != vb::ControlKind::PictureBox && r.kind != vb::ControlKind::Image && r.widget())
            vb::SetFontName(r.widget(), QStringLiteral("Arial"));
    }
    Image1->setPixmap(vb::LoadPicture(Module1Ledgr::AppPath + QStringLiteral("/1024 x 768 Images/Calc ")
                                      + Module1Ledgr::Theme + QStringLiteral(".jpg")));
    fitToScreen(*this);
    // A value handed back earlier is forgotten on each load.
    Module1Ledgr::CalcValue.clear();
    // Read only; a stored value that is not a whole 0 to 4 gives 2 places.
    const int places = CalcEngine::decimalPlacesSetting(
        vb::GetSetting(vb::App::Title(), QStringLiteral("Options"), QStringLiteral("CalculatorFP"),
                       QStringLiteral("2")));
    optDecPlace[places]->setChecked(true);
    m_engine.optDecPlace(places);
    lblResult->setText(m_engine.displayText());
}

void frmCalculator::Form_Unload()
{
    m_released = true;
    Module1Ledgr::CalcFromMenu = 0;
    // Only a pointer to this window is cleared, so a newer window stays current.
    if (gWindow == this)
        gWindow = nullptr;
}

void frmCalculator::closeEvent(QCloseEvent* event)
{
    // The close box cancels as Close does; only an accepted Enter Amount leaves 0.
    if (!m_valueAccepted)
        Module1Ledgr::CalcCancelled = 1;
    // m_released, set here, makes the destructor that follows the close skip Form_Unload.
    Form_Unload();
    event->accept();
}

void frmCalculator::showEvent(QShowEvent* event)
{
    // The size reached after scaling is fixed on every show, so the window cannot be resized.
    setFixedSize(size());
    vb::Form::showEvent(event);
    // Focus needs a visible window, so it is set after the show.
    focusHolder();
}

// ---- Keys ---------------------------------------------------------------------------------

void frmCalculator::showResult(const CalcKeyResult& result)
{
    lblResult->setText(m_engine.displayText());
    for (int i = 0; i < result.tapeRemoved && lstTape->count() > 0; ++i)
        delete lstTape->takeItem(0);
    const QStringList& tape = m_engine.tape();
    // Rows are first removed from the top, then the last tapeAdded engine lines are copied,
    // matching the engine's append-then-trim. With 10 lines and 2 added, rows 8 and 9 are copied.
    // The list equals the tape only while every key passes through here.
    for (int i = int(tape.size()) - result.tapeAdded; i < tape.size(); ++i)
        lstTape->addItem(tape.at(i));
    if (result.tapeSelection) {
        const int row = *result.tapeSelection;
        // Nothing is selected for -1 or for a row the list does not have.
        if (row >= 0 && row < lstTape->count()) {
            lstTape->setCurrentRow(row);
            lstTape->scrollToItem(lstTape->item(row));
        } else {
            lstTape->setCurrentRow(-1);
            lstTape->clearSelection();
        }
    }
    switch (result.alert) {
    case CalcAlert::None: break;
    case CalcAlert::Beep: vb::Beep(); break;
    case CalcAlert::DivideByZero:
    case CalcAlert::Overflow: vb::MsgBox(CalcEngine::alertMessage(result.alert), vb::vbExclamation); break;
    }
    focusHolder();
}

void frmCalculator::focusHolder()
{
    // No focus is set while the window is hidden or still being built.
    if (picSetFocus && isVisible())
        picSetFocus->setFocus();
}

void frmCalculator::cmdNumber_Click(int Index) { showResult(m_engine.cmdNumber(Index)); }
void frmCalculator::cmdOperator_Click(int Index) { showResult(m_engine.cmdOperator(Index)); }
void frmCalculator::cmdMemory_Click(int Index) { showResult(m_engine.cmdMemory(Index)); }
void frmCalculator::cmdDecimal_Click() { showResult(m_engine.cmdDecimal()); }
void frmCalculator::cmdNegitive_Click() { showResult(m_engine.cmdNegitive()); }
void frmCalculator::cmdPercent_Click() { showResult(m_engine.cmdPercent()); }
void frmCalculator::cmd1OverX_Click() { showResult(m_engine.cmd1OverX()); }
void frmCalculator::cmdBackspace_Click() { showResult(m_engine.cmdBackspace()); }
void frmCalculator::cmdCancelEntry_Click() { showResult(m_engine.cmdCancelEntry()); }
void frmCalculator::cmdCancel_Click() { showResult(m_engine.cmdCancel()); }
void frmCalculator::cmdClear_Click() { showResult(m_engine.cmdClear()); }
void frmCalculator::lstTape_Click() { focusHolder(); }

void frmCalculator::optDecPlace_Click(int Index)
{
    m_engine.optDecPlace(Index);
    focusHolder();
}

void frmCalculator::cmdPrint_Click()
{
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the disabled window and the wait cursor appear before PrintCalcTape runs, which returns
    // only when the job is done.
    QApplication::processEvents();
    const CalcPrintOutcome outcome = PrintCalcTape(m_engine.tape());
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    focusHolder();
    // A PDF written for want of a printer is named, a print beeps, and a failure shows its reason.
    // The reason is prefixed unless no printer was found, when it is the whole message.
    if (outcome.printed && !outcome.pdfFile.isEmpty())
        vb::MsgBox(QStringLiteral("No printer is installed: the tape was saved as ") + outcome.pdfFile,
                   vb::vbInformation, vb::App::Title());
    else if (outcome.printed)
        vb::Beep();
    else
        vb::MsgBox(outcome.noPrinter ? outcome.error : QStringLiteral("The tape was not printed. ") + outcome.error,
                   vb::vbExclamation);
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            int KeyAscii = vb::KeyAsciiOf(*static_cast<QKeyEvent*>(event));
            // A key with a character code is consumed here and goes to Form_KeyPress, so the
            // focused control never sees it; keys without one, such as arrows, go on as usual.
            if (KeyAscii != 0) {
                Form_KeyPress(KeyAscii);
                return true;
            }
        }
    }
    return vb::Form::eventFilter(watched, event);
}

void frmCalculator::Form_KeyPress(int& KeyAscii)
{
    // "=" acts as Enter (13); Escape (27) clears like C, and 8 is Backspace.
    int key = KeyAscii == '=' ? 13 : KeyAscii;
    KeyAscii = 0;
    if (key >= '0' && key <= '9') {
        cmdNumber_Click(key - '0');
    } else {
        switch (key) {
        case '*': cmdOperator_Click(2); break;
        case '+': cmdOperator_Click(1); break;
        case '-': cmdOperator_Click(3); break;
        case '/': cmdOperator_Click(0); break;
        case 13: cmdOperator_Click(4); break;
        case '%': cmdPercent_Click(); break;
        case '.': cmdDecimal_Click(); break;
        case 'E': case 'e': cmdCancelEntry_Click(); break;
        case 'C': case 'c': case 27: cmdCancel_Click(); break;
        case 'S': case 's': cmdSave_Click(); break;
        case 'P': case 'p': cmdPrint_Click(); break;
        case 'L': case 'l': cmdClear_Click(); break;
        case 8: cmdBackspace_Click(); break;
        default: break;
        }
    }
    // Two Enters in a row run "=" twice and then Save Result, which hides the window; any other
    // key in between breaks the pair.
    if (key == 13 && m_lastKey == 13)
        cmdSave_Click();
    m_lastKey = key;
}

// ---- Commands -----------------------------------------------------------------------------

void frmCalculator::cmdEnter_Click()
{
    const CalcEngine::HandBack verdict = m_engine.checkHandBack(Module1Ledgr::AllowNegAmt != 0);
    if (verdict == CalcEngine::HandBack::TooLarge) {
        vb::Beep();
        // The refusal is shown in the window caption, and the window stays open.
        setCaption(MaximumMessage);
        return;
    }
    // From here CalcCancelled is 0 even when a negative amount is refused; Close, the close box or
    // Save Result set it back to 1.
    Module1Ledgr::CalcCancelled = 0;
    if (verdict == CalcEngine::HandBack::Negative) {
        setCaption(NegativeMessage);
        vb::Beep();
        return;
    }
    setCaption(QString());
    Module1Ledgr::CalcValue = m_engine.displayText();
    m_valueAccepted = true;
    // With m_valueAccepted set, closeEvent leaves CalcCancelled at 0, and the window is then
    // deleted.
    close();
}

void frmCalculator::cmdClose_Click()
{
    Module1Ledgr::CalcCancelled = 1;
    close();
}

void frmCalculator::cmdSave_Click()
{
    // Hidden with its whole state; an amount box that opened it receives nothing.
    Module1Ledgr::CalcCancelled = 1;
    // The window survives, so the next OpenFromMenu or OpenForAmount finds it through gWindow with
    // its tape.
    hide();
}
