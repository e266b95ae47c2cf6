// Reconciling an account with a bank statement: entering it (the open transactions listed as
// deposits and withdrawals, the register's starting balance), the rows written for
// transactions saved meanwhile, ticking rows and the figures that follow, "Okay" marking the
// ticked records cleared, "Cancel", and the Accounts menu's "Balance Account".
#include "mainwindow/frmLedgr1024.h"

#include "ledger/reconcilemath.h"
#include "ledger/savetrans.h"
#include "mainwindow/gridcolors.h"
#include "platform/prompts.h"
#include "platform/vbdates.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"
#include "records/typetable.h"

#include <algorithm>

using namespace Module1Ledgr;

namespace {

// Column 8 holds the record number, matching the header's ninth entry and the last cell
// StatementCells fills.
constexpr int kRecCol = 8;
const QColor kHeaderTick = vb::FromVbColor(0xFF0000);

// Writes a red heading into the Payee column, selecting the cell first because the colour setter
// acts on the current cell.
void WriteHeading(FlexGrid* g, int row, const QString& text)
{
    g->setRow(row);
    g->setCol(3);
    g->setCellForeColor(colors::Red);
    g->setTextMatrix(row, 3, text);
}

void SetMark(FlexGrid* g, int row, const QPixmap& picture)
{
    g->setRow(row);
    g->setCol(0);
    g->setCellPicture(picture);
    g->setCellPictureAlignment(FlexPicAlignCenterCenter);
}

// Opens the current account's transaction file afresh, by the account's checked name.
void ReopenCurrentTransFile()
{
    // Missing::Refuse is passed, so no empty file is set up under this name; every caller here
    // wraps the call in a try that reports vb::RecordFileError.
    TransFile.close();
    TransFile.open(rec::TransFilePath(rec::DataFolder(AppPath), CurBankName), rec::TransRecLen,
                   vb::RecordFile::Missing::Refuse);
}

} // namespace

void frmLedgr1024::connectStatementHandlers()
{
    connect(flxgdBSTrans, &FlexGrid::Click, this, &frmLedgr1024::flxgdBSTrans_Click);
    connect(cmdOKBankState, &QPushButton::clicked, this, [this] { cmdOKBankState_Click(); });
    connect(cmdCancelBankState, &QPushButton::clicked, this, [this] { cmdCancelBankState_Click(); });
    connect(cmdBkSterror, &QPushButton::clicked, this, [this] { cmdBkSterror_Click(); });
    connectStatementChecks();
}

// Returns false when StmtBankNum is outside 1..BankFile.count(), names a deleted account, or a
// file error is reported. The transaction and payee files are reopened only when the current
// account actually changed.
bool frmLedgr1024::MakeStatementAccountCurrent()
{
    try {
        if (StmtBankNum < 1 || StmtBankNum > BankFile.count() || BankFile.get<rec::BankRec>(StmtBankNum).isDeleted())
            return false;
        const bool other = CurBankNum != StmtBankNum;
        MakeAccountCurrent(StmtBankNum);
        if (other)
            OpenTransPayeeFiles();
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return false;
    }
    const QString kind = rec::AccountKindName(CurBankType);
    if (!kind.isEmpty())
        Label[62]->setText(CurBankName + QStringLiteral(" ") + kind);
    return true;
}

// StmtBankNum is set before the listing so later rows and saves stay tied to this account.
void frmLedgr1024::MenuBalanceAccount()
{
    StmtBankNum = CurBankNum;
    OpenTransBankState();
    caldate[6]->setValue(vb::Today());
}

// Does nothing and returns false unless a reconciliation is open.
bool frmLedgr1024::MenuEnterTransactionStatement()
{
    if (StatementView != 1)
        return false;
    MakeStatementAccountCurrent();
    ShowAcctsForm(3);
    return true;
}

// Beeps and stays put when no account is current. The register is read before anything on screen
// changes; an overflowing sum leaves an empty listing, so the grid has only headings and the
// starting figure is zero.
void frmLedgr1024::OpenTransBankState()
{
    if (CurBankName.isEmpty()) {
        vb::Beep();
        return;
    }
    // A register that cannot be read has nothing to reconcile: that is said, and the window
    // stays as it was.
    auto listing = std::make_shared<ledger::StatementListing>();
    try {
        ReopenCurrentTransFile();
        *listing = ledger::ListStatement(TransFile);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    } catch (const vb::OverflowError&) {
        *listing = {};
    }

    // Of the account buttons only the first stays enabled; these locks last until EndStatement.
    StatementView = 1;
    for (auto it = cmdAcctsA.begin(); it != cmdAcctsA.end(); ++it)
        (*it)->setEnabled(it.index() == 0);
    cmdBudOpt->setEnabled(false);
    cmdHC[7]->setEnabled(false);
    cmdHC[3]->setEnabled(false);

    // A fresh start: nothing ticked, no bank amounts, the tracked rows on row 1, and StmtRowLit 0,
    // which the click handler takes as no row lit.
    MarkedNet = vb::Currency();
    cmbamt[6]->setText(QString());
    cmbamt[7]->setText(QString());
    StmtPrevRow = StmtRow = StmtWrittenRow = 1;
    StmtRowLit = 0;
    cmbamt[6]->setEnabled(true);

    ShowAcctsForm(3);
    Label[87]->setVisible(CurBankType.trimmed() == QLatin1String("CC"));
    Label[64]->setText(QStringLiteral(" All Open Transactions for ") + lblEntryGrid->text());

    // Row 1 heads the deposits, then a blank row and the withdrawals' heading, then a blank row
    // and the heading of the transactions entered during the reconciliation.
    const int deposits = int(listing->deposits.size()), withdrawals = int(listing->withdrawals.size());
    // Example with 3 deposits and 2 withdrawals: deposits on rows 2 to 4, row 5 blank, heading on
    // 6, withdrawals on 7 and 8, row 9 blank, New Transactions heading on 10, and 15 grid rows.
    const int firstDeposit = 2;
    const int withdrawalsHeading = firstDeposit + deposits + 1;
    const int firstWithdrawal = withdrawalsHeading + 1;
    const int newHeading = firstWithdrawal + withdrawals + 1;

    FlexGrid* g = flxgdBSTrans;
    g->setRedraw(false);
    g->setRows(newHeading + 5);
    g->Clear();
    if (g->Cols() < 9)
        g->setCols(9);
    const QStringList header = {QString(), "Type", "Date", "Payee", "Category", "Memo", "Deposit", "Withdrawal", "recnum"};
    for (int c = 0; c < header.size() && c < g->Cols(); ++c)
        g->setTextMatrix(0, c, header[c]);
    // Cell (0, 0) stays selected, so the colour set next applies to the header tick.
    SetMark(g, 0, Checked);
    g->setCellForeColor(kHeaderTick);

    // The listed rows' texts and marks are made when shown.
    const QPixmap open = UnChecked;
    // The maker's range also spans the blank row and the withdrawals heading; for those at() finds
    // no record and nothing is written. In the example, row 6 gives 6 - 2 = 4, past the 3
    // deposits, and 6 - 7 = -1. The shared pointer keeps the listing alive after this function
    // returns.
    g->SetRowMaker(firstDeposit, firstWithdrawal + withdrawals - 1,
                   [listing, locale = QLocale(), open, firstDeposit, firstWithdrawal](int r, FlexRowOut& out) {
                       const auto at = [r](const auto& records, int first) {
                           const int i = r - first;
                           return i >= 0 && i < int(records.size()) ? &records[size_t(i)] : nullptr;
                       };
                       const auto* listed = at(listing->deposits, firstDeposit);
                       if (!listed)
                           listed = at(listing->withdrawals, firstWithdrawal);
                       if (!listed)
                           return;
                       const auto cells = ledger::StatementCells(listed->second, listed->first, locale);
                       for (int c = 1; c <= kRecCol; ++c)
                           out.setText(c, cells[size_t(c)]);
                       out.setPicture(0, open, FlexPicAlignCenterCenter);
                   });
    // StmtRows is indexed by grid row; a recNum of 0 is what the click handler and the tally take
    // as no record.
    StmtRows.assign(size_t(g->Rows()), StatementRow{});
    // Each listed record's row gets a white record-number cell and an unticked entry with its
    // account, record number and amount.
    auto list = [&](const std::vector<std::pair<int, rec::TransRec>>& records, int first) {
        for (int i = 0; i < int(records.size()); ++i) {
            const auto& [k, t] = records[size_t(i)];
            g->setRow(first + i);
            g->setCol(kRecCol);
            g->setCellForeColor(colors::White);
            StmtRows[size_t(first + i)] = {CurBankNum, k, t.Amount, false};
        }
    };
    WriteHeading(g, 1, QStringLiteral("           Deposits "));
    list(listing->deposits, firstDeposit);
    WriteHeading(g, withdrawalsHeading, QStringLiteral("           Withdrawals "));
    list(listing->withdrawals, firstWithdrawal);
    WriteHeading(g, newHeading, QStringLiteral("          New Transactions"));
    StmtLastRow = newHeading;

    FinishGridRows(g, 1);
    g->setTopRow(1);
    g->setRedraw(true);

    ShowGridForm(3);
    ShowTransForm(1);

    // The sum of cleared records is shown unrounded, but the figure ticked amounts are added to is
    // rounded to cents.
    ClearedTotal = listing->clearedTotal;
    txtat[0]->setText(vb::Format0_00(ClearedTotal.toDouble()));
    RegStartBal = ledger::RoundToCents(ClearedTotal);
    StmtStartFigure = RegStartBal;
}

// Rewriting a row also resets its entry to the statement account, unticked, growing StmtRows when
// the row lies past its end.
void frmLedgr1024::StatementRowCells(int row, const rec::TransRec& t, int recNum)
{
    FlexGrid* g = flxgdBSTrans;
    const auto cells = ledger::StatementCells(t, recNum, QLocale());
    for (int c = 1; c <= kRecCol; ++c)
        g->setTextMatrix(row, c, cells[size_t(c)]);
    if (row >= int(StmtRows.size()))
        StmtRows.resize(size_t(row) + 1);
    StmtRows[size_t(row)] = {StmtBankNum, recNum, t.Amount, false};
}

// For a new record (TransMode 0) the file's last record is written; otherwise StmtRecNum, set when
// a grid row was opened, names it. For a changed record the by-reference row moves to the row
// listing that record, and nothing is written when no row does.
void frmLedgr1024::BankStateTrans(int& row)
{
    FlexGrid* g = flxgdBSTrans;
    int recNum = transrecnum;
    if (TransMode == 0) {
        recNum = TransFile.count();
    } else if (StmtRecNum != 0) {
        transrecnum = StmtRecNum;
        recNum = StmtRecNum;
    }
    // The row keeps to the account being reconciled; a changed record is written into the row
    // that lists it.
    if (TransMode == 1 && (row < 1 || row >= int(StmtRows.size()) || StmtRows[size_t(row)].recNum != recNum)) {
        const auto it = std::find_if(StmtRows.begin(), StmtRows.end(),
                                     [&](const StatementRow& r) { return r.recNum == recNum && r.recNum != 0; });
        if (it == StmtRows.end())
            return;
        row = int(it - StmtRows.begin());
    }
    if (row < 1 || row >= g->Rows())
        return;

    // A record number outside the file writes nothing.
    rec::TransRec t;
    try {
        if (!MakeStatementAccountCurrent())
            return;
        SetupPayeeList();
        ReopenCurrentTransFile();
        if (recNum < 1 || recNum > TransFile.count())
            return;
        t = TransFile.get<rec::TransRec>(recNum);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    }
    SetMark(g, row, UnChecked);
    StatementRowCells(row, t, recNum);

    if (SavedAsNew == 1)
        HiLite(g, false, StmtRow, false, StmtWrittenRow);
    if (row == StmtRow)
        HiLite(g, true, row, true, 0);
    else
        HiLite(g, true, row, false, StmtWrittenRow);
    // Up to five rows stay visible above the written row.
    g->setTopRow(std::max(row - 5, 1));
    StmtRow = row;
    StmtWrittenRow = row;
    // StmtRowLit -1 tells the click handler a row is lit and must be unlit first.
    StmtRowLit = -1;
    // A changed row has just lost its tick and may hold a new amount, so the figures are worked
    // again.
    if (TransMode == 1)
        CalcBankStateBal();
}

// Only while the reconciled account is current: StmtLastRow grows by one (10 to 11 in the example,
// 16 grid rows) and the saved record is written there.
void frmLedgr1024::AddStatementRow()
{
    if (StatementView != 1 || CurBankNum != StmtBankNum)
        return;
    FlexGrid* g = flxgdBSTrans;
    ++StmtLastRow;
    g->setRows(StmtLastRow + 5);
    StmtRows.resize(size_t(g->Rows()));
    FinishGridRows(g, 1);
    BankStateTrans(StmtLastRow);
}

// An overflow leaves the shown figures as they were; the difference is shown as a magnitude and
// hidden once balanced.
void frmLedgr1024::ShowStatementFigures()
{
    ledger::StatementFigures f;
    try {
        f = ledger::Figures(StmtStartFigure, MarkedNet, vb::Currency::fromText(cmbamt[7]->Text()));
    } catch (const vb::OverflowError&) {
        return;
    }
    txtat[1]->setText(vb::Format0_00(f.computed.toDouble()));
    txtat[2]->setText(vb::Format0_00(f.difference.toDouble() < 0 ? -f.difference.toDouble() : f.difference.toDouble()));
    txtat[2]->setVisible(!f.balanced());
    Label[77]->setText(f.caption);
    if (f.balanced()) {
        vb::Beep();
        Label[34]->show();
    } else {
        Label[34]->hide();
    }
}

// On overflow MarkedNet keeps its old value and nothing is redrawn.
void frmLedgr1024::CalcBankStateBal()
{
    vb::Currency net;
    try {
        for (const StatementRow& r : StmtRows)
            if (r.marked && r.recNum != 0)
                net += r.amount;
    } catch (const vb::OverflowError&) {
        return;
    }
    MarkedNet = net;
    ShowStatementFigures();
}

// A row holding no transaction clears the entry pane; column 0 flips the tick and reworks the
// figures; any other column opens the record for editing. Nothing happens until the three
// statement checks pass.
void frmLedgr1024::flxgdBSTrans_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    FlexGrid* g = flxgdBSTrans;
    StmtRow = g->Row();
    StmtCol = g->Col();
    if (StatementIncomplete() || StatementDateBad() || StartBalanceDisagrees())
        return;
    const int row = StmtRow;
    if (row < 1 || row > StmtLastRow || row >= int(StmtRows.size()) || StmtRows[size_t(row)].recNum == 0) {
        cmdClear_Click(0);
        return;
    }
    StatementRow& line = StmtRows[size_t(row)];
    if (StmtCol == 0) {
        line.marked = !line.marked;
        SetMark(g, row, line.marked ? Checked : UnChecked);
        CalcBankStateBal();
        // A row lit by an earlier edit loses its highlight in both branches.
        if (StmtRowLit == -1) {
            StmtRowLit = 0;
            HiLite(g, false, StmtPrevRow, false, StmtLastRow);
        }
        StmtPrevRow = row;
        g->setRow(row);
        return;
    }

    if (StmtRowLit == -1) {
        StmtRowLit = 0;
        HiLite(g, false, StmtPrevRow, false, StmtLastRow);
    }
    StmtPrevRow = row;
    ShowTransForm(1);
    ShowAcctsForm(3);
    if (CurBankNum != StmtBankNum && !MakeStatementAccountCurrent())
        return;
    StmtRowLit = -1;
    HiLite(g, true, row, true, 0);
    try {
        ReopenCurrentTransFile();
        transrecnum = line.recNum;
        if (transrecnum > TransFile.count())
            return;
        tTrans = TransFile.get<rec::TransRec>(transrecnum);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    }
    // StmtRecNum lets BankStateTrans write the saved record back into this row.
    StmtRecNum = transrecnum;
    GridClick();
}

void frmLedgr1024::cmdOKBankState_Click()
{
    if (StatementDateBad())
        return;
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    if (StatementIncomplete() || StartBalanceDisagrees())
        return;
    // The figures are worked out again from the marks, never taken from the shown text.
    CalcBankStateBal();
    ledger::StatementFigures f;
    try {
        f = ledger::Figures(StmtStartFigure, MarkedNet, vb::Currency::fromText(cmbamt[7]->Text()));
    } catch (const vb::OverflowError&) {
        // An overflow is given a nonzero difference rather than a computed one.
        f.difference = vb::Currency::fromRaw(1);
    }
    if (!f.balanced()) {
        StatementError(QStringLiteral(" Statement is not balanced"));
        return;
    }

    if (CurBankNum != StmtBankNum && !MakeStatementAccountCurrent())
        return;
    try {
        ReopenCurrentTransFile();
        const QString clearDate = cmbDate[6]->Text();
        // The marked records are read a block at a time, in the order of the file.
        std::vector<bool> marked(size_t(TransFile.count()) + 1);
        // first starts past the file and last at 0; ticked rows narrow them so the scan reads only
        // that span. Unticked rows, rows without a record, another account's rows and records
        // outside the file are skipped.
        int first = TransFile.count() + 1, last = 0;
        for (int r = 1; r <= StmtLastRow && r < int(StmtRows.size()); ++r) {
            const StatementRow& line = StmtRows[size_t(r)];
            if (!line.marked || line.recNum == 0 || line.bankNum != StmtBankNum ||
                !ledger::SaveBatch::InFile(TransFile, line.recNum))
                continue;
            marked[size_t(line.recNum)] = true;
            first = std::min(first, line.recNum);
            last = std::max(last, line.recNum);
        }
        ledger::SaveBatch batch;
        TransFile.scan(first, last, [&](int k, const char* bytes) {
            if (marked[size_t(k)]) {
                rec::TransRec t = rec::TransRec::decode(bytes);
                // Each ticked record is marked cleared with the typed date, and the batch is
                // checked writable before anything is committed.
                t.Status = "CL";
                t.DateClear = clearDate;
                batch.Put(TransFile, k, t);
            }
            return true;
        });
        batch.CheckWritable();
        batch.Commit();
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    } catch (const ledger::SaveRefused& e) {
        vb::MsgBox(e.message, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Bank Statement"));
        return;
    }

    AllowNegAmt = 0;
    TotAllBankAccts();
    Budget();
    transrecnum = 0;
    OpenTransPayeeFiles();
    cmbamt[6]->setText(QStringLiteral("0"));
    cmbDate[6]->setText(QString());
    cmbamt[7]->setText(QStringLiteral("0"));
    txtat[0]->setText(QStringLiteral("0"));
    txtat[1]->setText(QStringLiteral("0"));
    EndStatement();
}

// Cancel writes nothing; it refreshes totals, budget and files and empties the statement fields.
void frmLedgr1024::cmdCancelBankState_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    TotAllBankAccts();
    transrecnum = 0;
    OpenTransPayeeFiles();
    Budget();
    AllowNegAmt = 0;
    cmbamt[6]->setText(QString());
    cmbDate[6]->setText(QString());
    cmbamt[7]->setText(QString());
    txtat[0]->setText(QString());
    EndStatement();
}

// The reconciliation closes: the entry pane, the register and the accounts list come back and
// the navigation it locked is unlocked.
void frmLedgr1024::EndStatement()
{
    StatementView = 0;
    StartBalSettled = 0;
    ShowTransForm(1);
    ShowGridForm(1);
    ShowAcctsForm(1);
    // This also re-enables cmdAcctOptions and the account buttons locked when the reconciliation
    // opened.
    for (QPushButton* item : cmdAcctsA)
        item->setEnabled(true);
    cmdHC[7]->setEnabled(true);
    cmdHC[3]->setEnabled(true);
    cmdBudOpt->setEnabled(true);
    cmdAcctOptions->setEnabled(true);
    StmtRows.clear();
    MarkedNet = vb::Currency();
}
