// The account options pane: its Add, Rename and Delete layouts, the choice of an account in
// its list (which makes it the current account), the key filter of the name boxes, the Enter
// button, the inline error, and the Accounts menu items that open the pane.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/accountlist.h"
#include "ledger/accountops.h"
#include "ledger/accountname.h"
#include "ledger/savetrans.h"
#include "platform/controlevents.h"
#include "platform/controls.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"

#include <QButtonGroup>

using namespace Module1Ledgr;

namespace {

// Outside the Rename layout, cmbBankAccts_KeyDown swaps every key for this code, so the list box's
// text cannot be typed over.
constexpr int kNoKey = 2; // a key code that names no key

// A label painted in a back colour, or transparent.
void PaintLabel(QLabel* label, bool opaque, uint32_t vbColor = 0xFFFFFF)
{
    // The back colour is set on every call, even a transparent one, so each paint also resets it
    // (to white unless a colour is given).
    vb::SetBackColor(label, vb::FromVbColor(vbColor));
    vb::SetBackStyle(label, opaque ? vb::vbOpaque : vb::vbTransparent);
}

// Both name boxes share this filter. The judgement gets the length of the text before this key, so
// it can weigh the key against how long the name already is.
void FilterNameKey(int& KeyAscii, int length)
{
    switch (ledger::JudgeNameKey(KeyAscii, length)) {
    case ledger::NameKey::Pass:
        return;
    case ledger::NameKey::DropWithBeep:
        vb::Beep();
        // The beeping case goes on to drop the key as well.
        [[fallthrough]];
    case ledger::NameKey::Drop:
        KeyAscii = 0;
    }
}

} // namespace

// The list orders matter. AddNewAccount and cmbBankAccts_Click map a type's index to AcctTypeCodes
// by position, and index 3 (Credit Card) is the card test in AddNewAccount and cmbBankTypes_Click.
void frmLedgr1024::connectAccountHandlers()
{
    for (const char* type : {"Checking ", "Savings", "Money Market", "Credit Card"})
        cmbBankTypes->AddItem(QString::fromLatin1(type));
    // Index 0 ("Last Statement") is what AddNewAccount takes as a cleared starting balance.
    for (const char* type : {"Last Statement", "Deposit"})
        cmbBalType->AddItem(QString::fromLatin1(type));
    // Dropdown-list style: both boxes can only hold a listed entry, never typed text.
    cmbBankTypes->setComboStyle(vb::ComboBox::DropdownList);
    cmbBalType->setComboStyle(vb::ComboBox::DropdownList);
    // The pane's other option buttons lie in boxes inside it, which the toolkit would count
    // into the same group; a group of their own keeps Credit and Debit exclusive.
    auto* sign = new QButtonGroup(this);
    sign->addButton(optCredit);
    sign->addButton(optDebit);

    // Only the button turning on calls optAcct_Click, so moving from Rename to Delete lays out the
    // pane once. The button turning off also emits toggled(false).
    for (auto it = optAcct.begin(); it != optAcct.end(); ++it)
        connect(*it, &QRadioButton::toggled, this, [this, i = it.index()](bool on) {
            if (on)
                optAcct_Click(i);
        });
    connect(cmbBankAccts, &vb::ComboBox::Click, this, &frmLedgr1024::cmbBankAccts_Click);
    connect(cmbBankAccts, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbBankAccts_KeyDown);
    connect(cmbBankAccts, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbBankAccts_KeyPress);
    connect(txtnewacct, &vb::TextBox::KeyPress, this, &frmLedgr1024::txtnewacct_KeyPress);
    connect(cmbBankTypes, &vb::ComboBox::Click, this, &frmLedgr1024::cmbBankTypes_Click);
    connect(cmdAcctEnter, &QPushButton::clicked, this, [this] { cmdAcctEnter_Click(); });
    connect(cmdArchive, &QPushButton::clicked, this, [this] { cmdArchive_Click(); });
    connect(cmdBankerror, &QPushButton::clicked, this, [this] { cmdBankerror_Click(); });
    connect(vb::EventsOf(cmdBankerror), &vb::ControlEvents::LostFocus, this, &frmLedgr1024::cmdBankerror_LostFocus);
}

// The record files go by reference, so the operations write through the form's open BankFile and
// BudgetFile. The payee and archive list names differ between the sample set and the user's set.
ledger::AccountFiles frmLedgr1024::AccountDataFiles() const
{
    const rec::DataSetNames names = rec::DataSetNames::For(SampleMode);
    return {BankFile, BudgetFile, rec::DataFolder(AppPath), rec::DataFile(AppPath, names.PayeeFileBase),
            rec::DataFile(AppPath, names.ArchiveFileBase)};
}

// ---- Layouts ----------------------------------------------------------------------------------

void frmLedgr1024::CleanAcctOpts(int Index)
{
    // Index 0 is the Add layout, with the name box and editable type, balance type and amount. Any
    // other index is the list-based Rename/Delete layout, which shows the current balance in
    // Label[78] instead.
    const bool add = Index == 0;
    txtnewacct->setVisible(add);
    cmbBankAccts->setVisible(!add);
    if (add) {
        cmbArchiveList->hide();
    } else {
        cmbArchiveList->Clear();
    }
    // Outside Add the type comes from the chosen account (cmbBankAccts_Click), so it is cleared
    // and locked here.
    cmbBankTypes->setListIndex(-1);
    cmbBankTypes->setLocked(!add);
    cmbBankTypes->setEnabled(add);
    cmbBalType->setLocked(!add);
    cmbamt[4]->setText(QString());
    cmbamt[4]->setLocked(!add);
    cmbDate[7]->setText(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{cmbBalType, Label[35], cmbamt[4], Label[67], cmbDate[7], Label[40],
                                                      optDebit, optCredit, Label[36], Label[44], Label[37], Label[45]})
        w->setVisible(add);
    Label[78]->setVisible(!add);
    Label[41]->show();
    if (add) {
        Label[38]->show();
        Label[42]->show();
        picArchive->hide();
    }
}

// Index 0 is Add, 1 is Rename and 2 is Delete. The boxes are emptied before the layout so no
// earlier entry carries over.
void frmLedgr1024::AcctOpt(int Index)
{
    cmbBankTypes->setListIndex(-1);
    cmbBalType->setListIndex(-1);
    txtnewacct->setText(QString());
    cmbamt[4]->setText(QString());
    CleanAcctOpts(Index == 0 ? 0 : 1);
    switch (Index) {
    case 0:
        Label[41]->setText(QStringLiteral("Account Name"));
        Label[42]->setText(QStringLiteral("Starting Balance"));
        Label[37]->setText(QStringLiteral("Select Last Statement for Balance Type and enter ending balance of last Bank Statement."));
        Label[45]->setText(QStringLiteral("Select Initial Deposit as Balance Type and enter initial deposit as Starting Balance."));
        PaintLabel(Label[37], false);
        PaintLabel(Label[45], false);
        cmdAcctEnter->setText(QStringLiteral("Add"));
        // After the reset the type index is -1, so this checks Credit; only a card (index 3)
        // starts as Debit.
        cmbBankTypes_Click();
        return;
    case 1:
        cmbArchiveList->hide();
        Label[41]->setText(QStringLiteral("Account to Rename"));
        cmdAcctEnter->setText(QStringLiteral("Rename"));
        break;
    case 2:
        Label[41]->setText(QStringLiteral("Select Account to Delete"));
        cmdAcctEnter->setText(QStringLiteral("Delete"));
        break;
    default:
        return;
    }
    // Rename and Delete start with the current account picked in the list.
    cmbBankAccts->SelectItemData(CurBankNum);
}

void frmLedgr1024::optAcct_Click(int Index)
{
    AcctOpt(Index);
}

// ---- Choosing an account ----------------------------------------------------------------------

void frmLedgr1024::cmbBankAccts_Click()
{
    const int i = cmbBankAccts->ListIndex();
    if (i == -1)
        return;
    // ItemData holds the record number written in TotAllBankAccts. A number past the file's end is
    // ignored.
    const int bankNum = cmbBankAccts->ItemData(i);
    if (bankNum < 1 || bankNum > BankFile.count())
        return;
    // SelAcctNum is set only after the record was read, so a failed read leaves the previous
    // choice in force.
    try {
        MakeAccountCurrent(bankNum);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    }
    // SelAcctNum names the account the Enter and Archive buttons act on; AccountChosen checks the
    // list against it.
    SelAcctNum = bankNum;
    SelAcctName = cmbBankAccts->List(i);
    // The type code maps back to the list by the same order as AcctTypeCodes. A code matching none
    // leaves the type list as it was.
    for (int t = 0; t < 4; ++t)
        if (CurBankType == QLatin1String(ledger::AcctTypeCodes[t]))
            cmbBankTypes->setListIndex(t);
    cmbBankTypes->setLocked(true);

    Label[42]->setText(QStringLiteral("Current Balance"));
    Label[78]->setText(vb::FormatCurrency(CurBankBalance));
    const bool deleting = optAcct[2]->isChecked();
    if (deleting) {
        PaintLabel(Label[37], true, 0xB7FEFF);
        Label[37]->setText(QStringLiteral("To view this account in the future - Archive the account - deleting will "
                                          "permanently remove the file."));
        Label[37]->show();
    }
    if (deleting || optArchive[0]->isChecked()) {
        // Any nonzero balance warns, so an overdrawn or card account with a negative balance warns
        // too.
        if (CurBankBalance.raw() != 0) {
            PaintLabel(Label[45], true, 0xB7FEFF);
            Label[45]->setText(QStringLiteral("THIS ACCOUNT HAS A BALANCE - you may want to transfer the balance to "
                                              "another account before you remove it."));
            Label[45]->show();
        } else {
            Label[45]->hide();
        }
    }
    // The grid row is found by the record it was written from.
    PaintAccountRows(AccountRowOf(bankNum));
    // With transrecnum cleared, the register is reopened for the newly current account.
    transrecnum = 0;
    OpenTransPayeeFiles();
}

bool frmLedgr1024::AccountChosen() const
{
    // True only when the list has a selection, its trimmed text equals that entry, and the entry's
    // record is SelAcctNum. For example, SelAcctNum 3 with the text edited to "Savings2" gives
    // false.
    const int i = cmbBankAccts->ListIndex();
    const QString text = vb::Trim(cmbBankAccts->Text());
    return i != -1 && !text.isEmpty() && text == vb::Trim(cmbBankAccts->List(i)) && cmbBankAccts->ItemData(i) == SelAcctNum;
}

void frmLedgr1024::cmbBankAccts_KeyDown(int& KeyCode, int)
{
    if (!optAcct[1]->isChecked())
        KeyCode = kNoKey;
}

void frmLedgr1024::cmbBankAccts_KeyPress(int& KeyAscii)
{
    FilterNameKey(KeyAscii, int(cmbBankAccts->Text().size()));
}

void frmLedgr1024::txtnewacct_KeyPress(int& KeyAscii)
{
    FilterNameKey(KeyAscii, int(txtnewacct->Text().size()));
}

void frmLedgr1024::cmbBankTypes_Click()
{
    // Index 3 (card) gives Debit. Any other, including -1, gives Credit; AddNewAccount negates the
    // starting balance when Debit is checked.
    if (cmbBankTypes->ListIndex() == 3)
        optDebit->setChecked(true);
    else
        optCredit->setChecked(true);
}

// ---- Enter and the inline error ---------------------------------------------------------------

void frmLedgr1024::cmdAcctEnter_Click()
{
    // ErrorPending is held by a locking NewBankError and cleared only by cmdBankerror_Click.
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    // The sample set is refused before any layout is looked at.
    if (SampleMode) {
        vb::MsgBox(QStringLiteral("Sample Accounts cannot be changed."), vb::vbOKOnly, QStringLiteral("Bank Accounts"));
        return;
    }
    // With no option checked, nothing happens.
    if (optAcct[0]->isChecked())
        AddNewAccount();
    else if (optAcct[1]->isChecked())
        RenameChosenAccount();
    else if (optAcct[2]->isChecked())
        Del_or_Arch_Account(0);
}

// With lock, ErrorPending makes Enter, Archive and grid clicks beep until the error button is
// clicked. Without it, for name problems and refused operations, the message shows but nothing is
// blocked.
void frmLedgr1024::NewBankError(const QString& message, bool lock)
{
    AcknowledgeOtherErrors(cmdBankerror);
    lblNewBkError->setText(message);
    lblNewBkError->show();
    cmdBankerror->show();
    cmdBankerror->setFocus();
    vb::Beep();
    if (lock)
        ErrorPending = 1;
}

void frmLedgr1024::cmdBankerror_Click()
{
    ErrorPending = 0;
    lblNewBkError->hide();
    cmdBankerror->hide();
}

void frmLedgr1024::cmdBankerror_LostFocus()
{
    KeepErrorFocus(cmdBankerror, true);
}

// Runs an account operation with the current account's transaction file closed. A refusal
// shows in the pane, a failed file step or write in a message box; then the register is opened
// again. False when the operation did not go through.
bool frmLedgr1024::AccountOpDone(const std::function<void()>& op)
{
    // The operation may rename or remove the very transaction file the register holds open, so it
    // is closed first.
    TransFile.close();
    try {
        op();
        // On success the register is left closed: the caller makes an account current and reopens
        // it through ShowAccountsAfterChange.
        return true;
    } catch (const ledger::SaveRefused& e) {
        NewBankError(e.message, false);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        // For an error that ends the run, the register stays closed.
        if (e.endsRun)
            return false;
    }
    // After a refusal or an error that does not end the run, the files reopen for the account
    // still current.
    OpenTransPayeeFiles();
    return false;
}

// The views after an account was added, renamed or removed, with the pane still up.
void frmLedgr1024::ShowAccountsAfterChange()
{
    // The totals come first because they rebuild the grid's row map and the account lists the
    // later views read.
    TotAllBankAccts();
    Budget();
    transrecnum = 0;
    OpenTransPayeeFiles();
    ShowTransForm(4);
}

// ---- The Accounts menu's items ----------------------------------------------------------------

void frmLedgr1024::AccountOptionsMenuItem()
{
    if (SampleMode) {
        vb::MsgBox(QStringLiteral("Sample Accounts cannot be changed."), vb::vbOKOnly, QStringLiteral("Bank Accounts"));
        return;
    }
    // Clearing an option of a group takes the group's exclusiveness off for a moment.
    optArchive[0]->setAutoExclusive(false);
    optArchive[0]->setChecked(false);
    optArchive[0]->setAutoExclusive(true);
    picArchive->hide();
    picopt->show();
    // If Rename was not already checked, this triggers optAcct_Click(1); AcctOpt(1) below lays the
    // pane out either way.
    optAcct[1]->setChecked(true);
    cmdClear[1]->show();
    cmdAcctEnter->show();
    cmdCloseArch->hide();
    cmdArchive->hide();
    ShowTransForm(4);
    Label[35]->hide();
    Label[37]->hide();
    cmbBankTypes->setEnabled(false);
    cmbamt[4]->setLocked(false);
    for (int i = 0; i <= 2; ++i)
        optAcct[i]->show();
    for (QWidget* w : std::initializer_list<QWidget*>{picArchive, cmbArchiveList, cmbBalType, cmbBankAccts, txtnewacct})
        w->hide();
    Label[41]->setText(QStringLiteral("Account Name"));
    // The heading the Archive item replaced.
    Label[74]->setText(QStringLiteral("Add, Rename or Delete a Bank Account"));
    AcctOpt(1);
}

void frmLedgr1024::ArchiveMenuItem()
{
    optArchive[0]->setChecked(true);
    cmdCloseArch->show();
    cmdMemo[1]->hide();
    cmdCat[1]->hide();
    cmdMemo[2]->show();
    cmdCat[2]->show();
    optArchive[0]->setChecked(true);
    optArchive_Click(0);
    cmbamt[4]->hide();
    picArchive->show();
    picopt->hide();
    cmdAcctEnter->hide();
    // Archive takes Enter's place; cmdArchive_Click hands the choice to Del_or_Arch_Account(1).
    cmdArchive->show();
    ShowTransForm(4);
    for (int i : {35, 36, 37, 40, 44, 45})
        Label[i]->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbDate[7], cmbamt[4], txtnewacct, optAcct[0], optAcct[1],
                                                      optAcct[2], cmbArchiveList, cmbBalType, cmdClear[1]})
        w->hide();
    Label[78]->show();
    picArchive->show();
    cmbBankAccts->show();
    Label[74]->setText(QStringLiteral("Archive Account or View Archived Accounts"));
    // The current account is picked in the list to start.
    cmbBankAccts->SelectItemData(CurBankNum);
}
