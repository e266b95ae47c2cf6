// The transfer pane: choosing the paying and the receiving account, the type and its
// description, saving a new or changed transfer (both records, then both balances, in one
// batch), the pane's inline error, and the Accounts menu's "Transfer Money".
#include "mainwindow/frmLedgr1024.h"

#include "budget/frmfund.h"
#include "ledger/datecheck.h"
#include "ledger/transferrows.h"
#include "mainwindow/gridcolors.h"
#include "platform/controlevents.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"

using namespace Module1Ledgr;

namespace {

// Swallowing keys in cmbTransType_KeyDown turns every key into this code, so that no key action
// reaches the type box.
constexpr int kNoKey = 2; // a key code that no key sends

// Every refusal and overflow from the save in cmdAcctTransfer_Click is shown through this: a modal
// box with OK only, under its own title.
void ShowTransferNotSaved(const QString& message)
{
    vb::MsgBox(message, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Transfer Not Saved"));
}

} // namespace

// Wires the transfer pane's controls to their handlers. The error button's LostFocus comes from
// vb::EventsOf rather than a QPushButton signal.
void frmLedgr1024::connectTransferHandlers()
{
    connect(cmbAcctFrom, &vb::ComboBox::Click, this, &frmLedgr1024::cmbAcctFrom_Click);
    connect(cmbAcctTo, &vb::ComboBox::Click, this, &frmLedgr1024::cmbAcctTo_Click);
    connect(cmbTransType, &vb::ComboBox::Change, this, &frmLedgr1024::cmbTransType_Change);
    connect(cmbTransType, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbTransType_KeyDown);
    connect(cmbTransType, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbTransType_KeyPress);
    connect(cmdAcctTransfer, &QPushButton::clicked, this, [this] { cmdAcctTransfer_Click(); });
    connect(cmderror, &QPushButton::clicked, this, [this] { cmderror_Click(); });
    connect(vb::EventsOf(cmderror), &vb::ControlEvents::LostFocus, this, &frmLedgr1024::cmderror_LostFocus);
}

// Rebuilt from the three boxes' current texts after any account or type change, so a description
// typed by hand is replaced each time.
void frmLedgr1024::RebuildTransferDescription()
{
    txtDescTransfer->setText(ledger::TransferDescription(cmbTransType->Text(), cmbAcctFrom->Text(), cmbAcctTo->Text()));
}

// Paying account chosen. In entry mode (TransMode 0) the pane is cleared first. The account's grid
// row is then painted, the check-number entry hidden and the type list emptied. The account is
// made current and its files opened, and only after that is the type list refilled.
void frmLedgr1024::cmbAcctFrom_Click()
{
    const int index = cmbAcctFrom->ListIndex();
    if (index == -1)
        return;
    const int bankNum = cmbAcctFrom->ItemData(index);
    if (TransMode == 0)
        cmdClear_Click(3);

    AcctFromRow = AccountRowOf(bankNum);
    PaintAccountRows(AcctFromRow);

    lblstartcknotrans->hide();
    txtChknoTrans->hide();
    cmdchknoenter->hide();
    cmbTransType->Clear();
    txtDescTransfer->setText(QString());
    RebuildTransferDescription();

    // The chosen account becomes current as a whole, or not at all.
    try {
        // A record number outside 1..count, or a deleted record, ends here with an empty type
        // list, and whichever account was current stays current.
        if (bankNum < 1 || bankNum > BankFile.count() || BankFile.get<rec::BankRec>(bankNum).isDeleted())
            return;
        MakeAccountCurrent(bankNum);
        OpenTransPayeeFiles();
    } catch (const vb::RecordFileError& e) {
        // A file error also stops before the pane is shown and before any type is offered.
        ReportFileError(e);
        return;
    }
    ShowTransForm(3);
    // The offered types depend on CurBankType as it stands after MakeAccountCurrent.
    for (const QString& type : ledger::TransferTypes(CurBankType))
        cmbTransType->AddItem(type);
}

// Receiving account chosen. The previous receiving row is unpainted unless it is also the paying
// row, whose highlight must stay.
void frmLedgr1024::cmbAcctTo_Click()
{
    const int index = cmbAcctTo->ListIndex();
    if (index == -1)
        return;
    txtDescTransfer->setText(QString());
    FlexGrid* g = flxgdBankAcct;
    if (AcctToRow > 0 && AcctToRow != AcctFromRow)
        PaintGridBlock(g, AcctToRow, AcctToRow, 0, g->Cols() - 1, colors::White);

    const int bankNum = cmbAcctTo->ItemData(index);
    const int payingIndex = cmbAcctFrom->ListIndex();
    const int row = AccountRowOf(bankNum);
    // The same account on both sides is caught by grid row or by record number, since an account
    // with no grid row has row 0. The choice is then undone with a beep.
    if ((row > 0 && row == AcctFromRow) || (payingIndex >= 0 && cmbAcctFrom->ItemData(payingIndex) == bankNum)) {
        vb::Beep();
        AcctToRow = 0;
        cmbAcctTo->setListIndex(-1);
        return;
    }
    // Row 0 (an account with no row in the grid) is kept, but nothing is painted or scrolled for
    // it.
    AcctToRow = row;
    if (row > 0) {
        g->setRow(row);
        if (row < g->TopRow())
            g->setTopRow(row);
        PaintGridBlock(g, row, row, 0, g->Cols() - 1, colors::Highlight);
    }
    RebuildTransferDescription();
}

void frmLedgr1024::cmbTransType_Change()
{
    RebuildTransferDescription();
}

// Every key reaching the type box is dropped, here and in KeyPress with a zero character, so a
// type can only be picked from the list.
void frmLedgr1024::cmbTransType_KeyDown(int& KeyCode, int)
{
    KeyCode = kNoKey;
}

void frmLedgr1024::cmbTransType_KeyPress(int& KeyAscii)
{
    KeyAscii = 0;
}

// Puts the pane into its error state. The memo and the Transfer button are hidden, and the message
// shows with its button focused. ErrorPending 1 makes cmdAcctTransfer_Click beep and keeps the
// focus on cmderror until cmderror_Click clears it.
void frmLedgr1024::TransferError(const QString& message)
{
    AcknowledgeOtherErrors(cmderror);
    txtMemoTransfer->hide();
    lblTrsMonyMemo->hide();
    cmdAcctTransfer->hide();
    lblErrorTrans->setText(message);
    lblErrorTrans->show();
    cmderror->show();
    cmderror->setFocus();
    ErrorPending = 1;
    vb::Beep();
}

// Undoes TransferError: the message and its button go, and the Transfer button and memo come back.
void frmLedgr1024::cmderror_Click()
{
    lblErrorTrans->hide();
    cmderror->hide();
    cmdAcctTransfer->show();
    txtMemoTransfer->show();
    lblTrsMonyMemo->show();
    ErrorPending = 0;
}

// While the error is pending, leaving the error button sends the focus back, so the error must be
// acknowledged.
void frmLedgr1024::cmderror_LostFocus()
{
    if (ErrorPending == 1)
        KeepErrorFocus(cmderror, true);
}

void frmLedgr1024::cmdAcctTransfer_Click()
{
    // A pending inline error must be acknowledged before any save is tried.
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    // Both transfer dates are checked with ValidDate's second argument false, and the two
    // statement dates with it true.
    QString dates[4] = {cmbDate[2]->Text(), cmbDate[3]->Text(), cmbDate[13]->Text(), cmbDate[14]->Text()};
    if (!ValidDate(dates[0], false) || !ValidDate(dates[1], false) || !ValidDate(dates[2], true) ||
        !ValidDate(dates[3], true)) {
        ledger::ShowInvalidDateMessage();
        return;
    }
    const QString fromText = cmbAcctFrom->Text(), toText = cmbAcctTo->Text();
    // A blank box, no list choice, or a check number still being entered (its Enter button
    // showing) stops the save. Equal account names get their own message.
    if (fromText == toText || txtDescTransfer->Text().isEmpty() || cmbamt[2]->Text().isEmpty() || toText.isEmpty() ||
        cmbTransType->Text().isEmpty() || fromText.isEmpty() || !cmdchknoenter->isHidden() ||
        cmbAcctFrom->ListIndex() < 0 || cmbAcctTo->ListIndex() < 0) {
        TransferError(fromText == toText ? QStringLiteral("Select two Different Accounts")
                                         : QStringLiteral("Some entries are not complete"));
        return;
    }
    txtMemoTransfer->show();
    lblTrsMonyMemo->show();
    cmdAcctTransfer->show();
    lblErrorTrans->hide();
    cmderror->hide();

    // Change mode edits the transfer whose paying record number is transrecnum; otherwise a new
    // transfer is built.
    const bool change = TransMode == 1;
    ledger::TransferEntry e;
    e.fromBankNum = cmbAcctFrom->ItemData(cmbAcctFrom->ListIndex());
    e.toBankNum = cmbAcctTo->ItemData(cmbAcctTo->ListIndex());
    e.fromName = fromText;
    e.toName = toText;
    e.typeText = cmbTransType->Text();
    e.fromDate = cmbDate[2]->Text();
    e.toDate = cmbDate[3]->Text();
    e.fromClear = cmbDate[13]->Text();
    e.toClear = cmbDate[14]->Text();
    e.fromTicked = vb::IsTickText(lblCheck[2]->text());
    e.toTicked = vb::IsTickText(lblCheck[3]->text());
    e.description = txtDescTransfer->Text();
    e.memo = txtMemoTransfer->Text();

    try {
        // Parsed inside the try, so any exception it throws reaches the catches below.
        e.amount = vb::Currency::fromText(cmbamt[2]->Text());
        ledger::SaveBatch batch;
        // TransFile is the current account's transaction file. It serves as the paying file only
        // while the paying account is still current.
        vb::RecordFile* paying = &TransFile;
        if (CurBankNum != e.fromBankNum) {
            // The paying account's file, when another account has become current meanwhile.
            if (!ledger::SaveBatch::InFile(BankFile, e.fromBankNum))
                throw ledger::SaveRefused{QStringLiteral("The paying account could not be found. The transfer was not saved.")};
            const QString name = BankFile.get<rec::BankRec>(e.fromBankNum).BankName.trimmed();
            // A name failing IsSafeAccountName is refused like a missing account, before it is
            // used to build a file path.
            if (!rec::IsSafeAccountName(name))
                throw ledger::SaveRefused{QStringLiteral("The paying account could not be found. The transfer was not saved.")};
            // Opened through the batch rather than into TransFile, so the current account's open
            // file is left as it is.
            paying = &batch.OpenTransFile(rec::TransFilePath(rec::DataFolder(AppPath), name));
        }
        const ledger::TransferFiles files{BankFile, *paying, rec::DataFolder(AppPath)};

        // The overdraft test of a paying bank account, against its balance as on file.
        const rec::BankRec from = BankFile.get<rec::BankRec>(e.fromBankNum);
        // Accounts of type "CC" skip the overdraft test entirely.
        if (from.BankType.trimmed() != QLatin1String("CC")) {
            vb::Currency oldAmount;
            if (change) {
                // A separate batch, so whatever the lookup puts into it is discarded rather than
                // committed with the save.
                ledger::SaveBatch probe;
                oldAmount = ledger::StoredTransferAmount(probe, files, transrecnum);
            }
            // The stored amount is taken back out. For example, balance 100, new amount 50 and
            // stored amount -30 give 100 - 50 + 30 = 80, with "before" shown as 130. For a new
            // transfer oldAmount stays zero and 100 - 50 = 50.
            const vb::Currency after = from.BankBalance - e.amount - oldAmount;
            // Only a negative result prompts; a balance of exactly zero passes.
            if (after < vb::Currency()) {
                FundTitle = ledger::kTransferExceededTitle;
                FundMessage = ledger::TransferExceededMessage(e.amount, from.BankName.str(),
                                                              from.BankBalance - oldAmount, after);
                vb::Beep();
                frmFund::Prompt(this);
                // FundCancel is reset before leaving so the next prompt starts clear. A cancel
                // returns before BuildTransfer, with nothing written.
                if (FundCancel == 1) {
                    FundCancel = 0;
                    return;
                }
            }
        }

        // CheckWritable runs before Commit. An exception from either one, or from BuildTransfer,
        // lands in the catches below.
        ledger::BuildTransfer(batch, files, e, change ? transrecnum : 0);
        batch.CheckWritable();
        batch.Commit();
        // The cached current account follows its record.
        if (const rec::BankRec* bank = batch.Pending<rec::BankRec>(BankFile, CurBankNum)) {
            tBank = *bank;
            CurBankBalance = tBank.BankBalance;
            CurLastCheckNum = tBank.LastCheckNum;
        }
    } catch (const ledger::SaveRefused& err) {
        ShowTransferNotSaved(err.message);
        return;
    } catch (const vb::OverflowError&) {
        ShowTransferNotSaved(QStringLiteral("The amount would take a balance beyond the largest figure the program "
                                            "can keep. The transfer was not saved."));
        return;
    } catch (const vb::RecordFileError& err) {
        ReportFileError(err);
        return;
    }

    // Outside a reconciliation the pane is cleared and the ledger grid shown again. transrecnum
    // survives only in change mode.
    if (StatementView == 0) {
        if (!change)
            transrecnum = 0;
        cmdClear_Click(3);
        ShowTransForm(1);
        TotAllBankAccts();
        OpenTransPayeeFiles();
        ShowGridForm(1);
        TransMode = 0;
        return;
    }
    ShowAcctsForm(3);
    // The pane is reached during a reconciliation only to change a transfer listed in it.
    if (change) {
        TransMode = 1;
        BankStateTrans(StmtRow);
    }
    // Mode and record numbers are reset only after BankStateTrans, which therefore still sees
    // change mode and transrecnum.
    TransMode = 0;
    transrecnum = 0;
    StmtRecNum = 0;
    cmdAcctsA_Click(0); // "EnterTransaction" pressed in code
    ShowGridForm(3);
}

void frmLedgr1024::MenuTransferMoney()
{
    // Opens the pane with the current account chosen as the paying one.
    ShowTransForm(3);
    cmbAcctFrom->SelectItemData(CurBankNum);
}
