/*
 * Builds the main window from layout rows, binds the header's members to the new controls by name,
 * wires handlers, and reports data-file errors. The constructor needs its order: buildControls
 * creates every control from ui::MainWindowLayout, bindControls looks each one up by name, and
 * only then does connectHandlers attach signals to members that are now set. Picture boxes and
 * frames built earlier act as parents for later rows. Closing the window runs Form_Unload, which
 * closes the data files and ends the program. An error marked as ending the run shows one last
 * message and stops the program with status 1.
 */
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/mainlayout.h"
#include "platform/program.h"
#include "platform/prompts.h"
#include "platform/recordcommit.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "records/datafiles.h"

#include <QCloseEvent>
#include <QHash>

using vb::ControlKind;

namespace {

// Makes the widget for one layout row through addControl, sets its kind-specific text and style,
// then the properties common to every kind. Timer rows register a timer and return nullptr, and
// Other rows return nullptr. Both leave before the common steps, which use widget directly.
QWidget* createControl(vb::Form& form, const ui::LayoutRow& s, QWidget* container)
{
    const QString name = QString::fromUtf8(s.name);
    const QString caption = QString::fromUtf8(s.caption);
    const float l = s.left, t = s.top, w = s.width, h = s.height;
    QWidget* widget = nullptr;
    switch (s.kind) {
    case ControlKind::CommandButton: {
        auto* b = form.addControl<QPushButton>(s.kind, name, s.index, container, l, t, w, h);
        b->setText(caption);
        widget = b;
        break;
    }
    case ControlKind::TextBox: {
        auto* b = form.addControl<vb::TextBox>(s.kind, name, s.index, container, l, t, w, h);
        // A maxLength of 0 or less leaves the text box's default limit.
        if (s.maxLength > 0)
            b->setMaxLength(s.maxLength);
        b->setText(caption);
        widget = b;
        break;
    }
    case ControlKind::ComboBox: {
        auto* c = form.addControl<vb::ComboBox>(s.kind, name, s.index, container, l, t, w, h);
        // A list-only combo ignores the caption. An editable one takes it only when it is not
        // empty.
        if (s.listOnly)
            c->setComboStyle(vb::ComboBox::DropdownList);
        else if (!caption.isEmpty())
            c->setText(caption);
        widget = c;
        break;
    }
    case ControlKind::ListBox:
        widget = form.addControl<QListWidget>(s.kind, name, s.index, container, l, t, w, h);
        break;
    case ControlKind::Label: {
        auto* lab = form.addControl<QLabel>(s.kind, name, s.index, container, l, t, w, h);
        lab->setText(caption);
        lab->setWordWrap(true);
        // Labels are always top-aligned. Any alignment other than Right or Center falls back to
        // left.
        lab->setAlignment(s.align == ui::CtlAlign::Right    ? Qt::AlignRight | Qt::AlignTop
                          : s.align == ui::CtlAlign::Center ? Qt::AlignHCenter | Qt::AlignTop
                                                            : Qt::AlignLeft | Qt::AlignTop);
        widget = lab;
        break;
    }
    case ControlKind::OptionButton: {
        auto* o = form.addControl<QRadioButton>(s.kind, name, s.index, container, l, t, w, h);
        o->setText(caption);
        widget = o;
        break;
    }
    case ControlKind::CheckBox: {
        auto* c = form.addControl<QCheckBox>(s.kind, name, s.index, container, l, t, w, h);
        c->setText(caption);
        widget = c;
        break;
    }
    case ControlKind::Grid:
        widget = form.addControl<FlexGrid>(s.kind, name, s.index, container, l, t, w, h);
        break;
    case ControlKind::PictureBox:
    // Picture boxes and images both become QLabels that stretch their picture to the label's size.
    case ControlKind::Image: {
        auto* p = form.addControl<QLabel>(s.kind, name, s.index, container, l, t, w, h);
        p->setScaledContents(true);
        widget = p;
        break;
    }
    case ControlKind::Frame:
    case ControlKind::Shape:
        widget = form.addControl<QFrame>(s.kind, name, s.index, container, l, t, w, h);
        break;
    case ControlKind::ScrollBar:
        widget = form.addControl<QScrollBar>(s.kind, name, s.index, container, l, t, w, h);
        break;
    case ControlKind::Line:
        widget = form.addLine(name, s.index, container, l, t, w, h);
        break;
    case ControlKind::MonthCalendar:
        widget = form.addControl<vb::MonthCalendar>(s.kind, name, s.index, container, l, t, w, h);
        break;
    case ControlKind::Timer:
        form.addTimer(name, s.index);
        return nullptr;
    case ControlKind::Other:
        return nullptr;
    }
    // A size of 0 or less, or a null or empty font name, keeps the font the widget already has.
    if (s.fontSize > 0)
        vb::SetFontSize(widget, s.fontSize);
    if (s.fontName && *s.fontName)
        vb::SetFontName(widget, QString::fromUtf8(s.fontName));
    // The row's backColor is applied only to opaque rows. For all others it is ignored.
    if (s.opaque) {
        vb::SetBackColor(widget, vb::FromVbColor(uint32_t(s.backColor)));
        vb::SetBackStyle(widget, vb::vbOpaque);
    }
    widget->setEnabled(s.enabled);
    // Month calendars do not take the row's visible flag.
    if (s.kind != ControlKind::MonthCalendar)
        widget->setVisible(s.visible);
    return widget;
}

} // namespace

// Building must come before binding, because bind and bindArray find controls only once they
// exist. Binding must come before connecting, because the handlers use the bound members. Move
// sets the position and size in the same units as the layout rows.
frmLedgr1024::frmLedgr1024(QWidget* parent)
    : vb::Form(parent, Qt::FramelessWindowHint | Qt::Window)
{
    setCaption(QStringLiteral("Quillby"));
    buildControls();
    bindControls();
    Move(0, 0, 15195, 10530);
    connectHandlers();
}

frmLedgr1024::~frmLedgr1024() = default;

void frmLedgr1024::buildControls()
{
    // Only rows already processed are in this table, so a row's container must appear earlier in
    // the layout. A key that is missing gives nullptr from value, and the control is then created
    // without a container. For example, a row placed in picAccts index 1 looks up "picAccts#1".
    QHash<QString, QWidget*> containers; // "name#index" of the picture boxes and frames
    auto key = [](const char* name, int index) { return QString::fromUtf8(name) + u'#' + QString::number(index); };
    for (const ui::LayoutRow& s : ui::MainWindowLayout()) {
        QWidget* container = (s.container && *s.container) ? containers.value(key(s.container, s.containerIndex)) : nullptr;
        QWidget* w = createControl(*this, s, container);
        // Only picture boxes and frames are registered, so these are the only kinds that can hold
        // other rows' controls.
        if (w && (s.kind == ControlKind::PictureBox || s.kind == ControlKind::Frame))
            containers.insert(key(s.name, s.index), w);
    }
}

template <class W>
void frmLedgr1024::bind(W*& member, const char* name)
{
    // qobject_cast gives nullptr when no control has this name or when it has another type.
    // Q_ASSERT_X stops only debug builds, so a release build leaves the member null.
    member = qobject_cast<W*>(find(QString::fromUtf8(name)));
    Q_ASSERT_X(member, "frmLedgr1024", name);
}

template <class W>
void frmLedgr1024::bindArray(vb::ControlArray<W>& array)
{
    // Every created control is checked. One whose name matches but whose type differs from W is
    // skipped. The others join the array at the index their layout row gave.
    for (int i = 0; i < controlCount(); ++i) {
        const vb::ControlRecord& r = control(i);
        if (r.name == array.name())
            if (W* w = qobject_cast<W*>(r.object.data()))
                array.add(r.index, w);
    }
}

void frmLedgr1024::bindControls()
{
    bind(picBackground, "picBackground");
    bindArray(picAccts);
    bindArray(pictransaction);
    bindArray(PicGrid);
    bind(cmdHelpButtton, "cmdHelpButtton");
    bindArray(framehc);
    bindArray(cmdHC);
    bind(cmdBack, "cmdBack");
    bindArray(cmdcolor);
    bind(cmdAcctOptions, "cmdAcctOptions");
    bindArray(Frame);
    bindArray(cmdAcctsA);
    bind(cmdBudOpt, "cmdBudOpt");
    bind(cmdSrchSum, "cmdSrchSum");
    bind(imgDown, "imgDown");
    bind(imgUp, "imgUp");
    bind(imgMin, "imgMin");
    bind(imgMax, "imgMax");
    bind(imgClose, "imgClose");
    bindArray(Label);
    bindArray(cmdHelp);
    bind(flxgdBankAcct, "flxgdBankAcct");
    bind(lblBankAcctTot, "lblBankAcctTot");
    bind(lblCCDebts, "lblCCDebts");
    bind(lblCCTotal, "lblCCTotal");
    bind(lbltotbalamt, "lbltotbalamt");
    bind(flxgdAcctBudget, "flxgdAcctBudget");
    bind(Line1, "Line1");
    bindArray(cmbDate);
    bindArray(cmbamt);
    bindArray(txtat);
    bind(cmdOKBankState, "cmdOKBankState");
    bind(cmdCancelBankState, "cmdCancelBankState");
    bind(cmdBkSterror, "cmdBkSterror");
    bind(flxgdSrchSum, "flxgdSrchSum");
    bind(cmbType, "cmbType");
    bind(cmblstBankSrch, "cmblstBankSrch");
    bind(txtchkno, "txtchkno");
    bind(cmdchkno, "cmdchkno");
    bind(cmbDesc, "cmbDesc");
    bind(cmdAddDesc, "cmdAddDesc");
    bind(cmdDelDesc, "cmdDelDesc");
    bind(optcreditchng, "optcreditchng");
    bind(optdebitchng, "optdebitchng");
    bindArray(lblCheck);
    bind(cmbBudItems, "cmbBudItems");
    bind(cmbCreditCards, "cmbCreditCards");
    bind(lblMemo, "lblMemo");
    bind(txtBoxMemo, "txtBoxMemo");
    bind(lblTranserror, "lblTranserror");
    bind(cmdTransError, "cmdTransError");
    bind(cmdEnterTrans, "cmdEnterTrans");
    bind(cmdSearch, "cmdSearch");
    bind(cmdNew, "cmdNew");
    bindArray(cmdClear);
    bind(cmdClearSrchForm, "cmdClearSrchForm");
    bind(cmbAcctFrom, "cmbAcctFrom");
    bind(cmbAcctTo, "cmbAcctTo");
    bind(cmbTransType, "cmbTransType");
    bind(lblstartcknotrans, "lblstartcknotrans");
    bind(txtChknoTrans, "txtChknoTrans");
    bind(cmdchknoenter, "cmdchknoenter");
    bind(lblTrsferDesc, "lblTrsferDesc");
    bind(txtDescTransfer, "txtDescTransfer");
    bind(lblTrsMonyMemo, "lblTrsMonyMemo");
    bind(txtMemoTransfer, "txtMemoTransfer");
    bind(lblErrorTrans, "lblErrorTrans");
    bind(cmderror, "cmderror");
    bind(cmdAcctTransfer, "cmdAcctTransfer");
    bind(picopt, "picopt");
    bindArray(optAcct);
    bind(picArchive, "picArchive");
    bindArray(optArchive);
    bind(txtnewacct, "txtnewacct");
    bind(cmbBankAccts, "cmbBankAccts");
    bind(cmbArchiveList, "cmbArchiveList");
    bind(cmbBankTypes, "cmbBankTypes");
    bind(cmbBalType, "cmbBalType");
    bind(optCredit, "optCredit");
    bind(optDebit, "optDebit");
    bind(cmdCloseArch, "cmdCloseArch");
    bind(lblNewBkError, "lblNewBkError");
    bind(cmdBankerror, "cmdBankerror");
    bind(cmdDelArchive, "cmdDelArchive");
    bind(cmdAcctEnter, "cmdAcctEnter");
    bind(cmdArchive, "cmdArchive");
    bind(cmbBudCat, "cmbBudCat");
    bind(cmbPeriod, "cmbPeriod");
    bind(cmdCC, "cmdCC");
    bind(cmdBudEnter, "cmdBudEnter");
    bind(cmdRenameBudCat, "cmdRenameBudCat");
    bind(cmdRemoveBud, "cmdRemoveBud");
    bind(cmdClearList, "cmdClearList");
    bind(flxgdBuditem, "flxgdBuditem");
    bind(txtEditor, "txtEditor");
    bind(optprintAccts, "optprintAccts");
    bind(optPrintBud, "optPrintBud");
    bind(optTrans, "optTrans");
    bind(Label1, "Label1");
    bind(cmbPrintSel, "cmbPrintSel");
    bind(txtprintnum, "txtprintnum");
    bind(Label3, "Label3");
    bind(cmdOkPrint, "cmdOkPrint");
    bind(cmdPrint, "cmdPrint");
    bind(optIndTrans, "optIndTrans");
    bind(optMthlyTrans, "optMthlyTrans");
    bind(optRemMonTransfer, "optRemMonTransfer");
    bind(cmbBudFrom, "cmbBudFrom");
    bind(cmbBudTo, "cmbBudTo");
    bind(txtBudTransDesc, "txtBudTransDesc");
    bind(lblbudmemo, "lblbudmemo");
    bind(txtBudMemo, "txtBudMemo");
    bind(lblTransbudError, "lblTransbudError");
    bind(cmdBudTransOK, "cmdBudTransOK");
    bind(cmdTransBudget, "cmdTransBudget");
    bind(cmdChngBudTrans, "cmdChngBudTrans");
    bind(lblEntryGrid, "lblEntryGrid");
    bind(cmdView, "cmdView");
    bindArray(cmdMemo);
    bindArray(cmdCat);
    bind(flxgdtrans, "flxgdtrans");
    bind(cmdviewdate, "cmdviewdate");
    bind(flxgdBudTrans, "flxgdBudTrans");
    bind(flxgdBSTrans, "flxgdBSTrans");
    bind(flxgdSrchTrans, "flxgdSrchTrans");
    bind(flxgdArchive, "flxgdArchive");
    bindArray(caldate);
    bind(Timer1, "Timer1");
}

void frmLedgr1024::connectHandlers()
{
    connectPaneHandlers();
    connectAppearanceHandlers();
    connectLedgerHandlers();
    connectBudgetHandlers();
    connectFieldHandlers();
    connectTypeHandlers();
    connectEntryHandlers();
    connectRegisterHandlers();
    connectMenuHandlers();
    connectPrintHandlers();
    connectSearchHandlers();
    connectTransferHandlers();
    connectStatementHandlers();
    connectAccountHandlers();
    connectArchiveHandlers();
}

// Form_Unload closes every data file and ends the program. The event is always accepted, so
// closing cannot be cancelled here.
void frmLedgr1024::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    e->accept();
}

void frmLedgr1024::ReportFileError(const QString& message)
{
    // A modal box with an OK button and the critical icon, titled with the application's title.
    vb::MsgBox(message, vb::vbOKOnly + vb::vbCritical, vb::App::Title());
}

void frmLedgr1024::ReportFileError(const vb::RecordFileError& e)
{
    // Once a run-ending error has been shown, every later report is silent, including those raised
    // while the program stops.
    if (RunEnding)
        return; // the message that ends the run was the last
    ReportFileError(e.message);
    // RunEnding is set before EndProgram(1), so any report triggered while ending falls into the
    // silent branch above.
    if (e.endsRun) {
        RunEnding = true;
        vb::EndProgram(1);
    }
}

bool frmLedgr1024::LookingOnly() const
{
    // Asked of the Data folder on each call, with no cached answer, so a journal that appears or
    // goes away is seen on the next call.
    return vb::JournalKept(rec::DataFolder(Module1Ledgr::AppPath));
}
