// Opening a data set and loading the current account: the bank-account and budget files, the
// register with its running balances, the payee list, and the column widths of the register-like
// grids.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"

#include "ledger/registermaker.h"
#include "ledger/registerreadahead.h"
#include "ledger/registerrows.h"
#include "platform/prompts.h"
#include "platform/recordcommit.h"
#include "platform/twips.h"
#include "records/datafiles.h"

#include <algorithm>

using namespace Module1Ledgr;

namespace {

constexpr int kRegisterMinRows = 11;
constexpr int kRegisterTailRows = 8;

} // namespace

bool frmLedgr1024::FileExists(const QString& path) const
{
    return vb::FileExists(path);
}

// Errors of the write reach the caller, which reports them where its operation started. Only
// the view start changes in the record as the file holds it: the window's other figures of the
// account may be older than the file.
void frmLedgr1024::WritesBank()
{
    if (CurBankNum < 1 || CurBankNum > BankFile.count())
        return;
    rec::BankRec stored = BankFile.get<rec::BankRec>(CurBankNum);
    stored.StartDate = CurStartDate;
    stored.StartRec = CurStartRec;
    vb::PutOneRecord(BankFile, CurBankNum, stored);
    tBank.StartDate = stored.StartDate;
    tBank.StartRec = stored.StartRec;
}

void frmLedgr1024::PaintGridBlock(FlexGrid* grid, int row1, int row2, int col1, int col2, const QColor& back)
{
    if (row1 > row2)
        std::swap(row1, row2);
    row1 = std::max(row1, 0);
    row2 = std::min(row2, grid->Rows() - 1);
    col2 = std::min(col2, grid->Cols() - 1);
    if (row1 > row2 || col1 > col2)
        return;
    grid->setRow(row1);
    grid->setCol(col1);
    grid->setRowSel(row2);
    grid->setColSel(col2);
    grid->setFillStyle(FlexGrid::FillRepeat);
    grid->setCellBackColor(back);
    grid->setFillStyle(FlexGrid::FillSingle);
}

// Every row from fromRow on takes the header row's height; every cell the navigation font.
void frmLedgr1024::FinishGridRows(FlexGrid* grid, int fromRow)
{
    const int height = grid->RowHeight(0);
    for (int r = std::max(fromRow, 0); r < grid->Rows(); ++r)
        grid->setRowHeight(r, height);
    grid->setRow(0);
    grid->setCol(0);
    grid->setRowSel(grid->Rows() - 1);
    grid->setColSel(grid->Cols() - 1);
    grid->setFillStyle(FlexGrid::FillRepeat);
    if (!NavFontName.isEmpty())
        grid->setCellFontName(NavFontName);
    if (NavFontSize > 0)
        grid->setCellFontSize(NavFontSize);
    grid->setCellFontBold(NavFontBold);
    grid->setFillStyle(FlexGrid::FillSingle);
    grid->setRow(0);
}

// What belongs to the data set left behind: selections, highlights and flags of the panes.
void frmLedgr1024::ResetWorkingState()
{
    SearchView = 0;
    TransMode = 0;
    ErrorPending = 0;
    transrecnum = 0;
    StmtRecNum = 0;
    StmtBankNum = 0;
    StatementView = 0;
    CalSavedDate.clear();
    CalSavedValid = 0;
    CalDatePicked = false;
    SelAnchorRow = SelEndRow = HiliteFromRow = HiliteToRow = RegLastRow = 0;
    AcctRowMap.clear();
    AcctRowCount = 0;
    BudFromRow = BudToRow = BudHiLiteRow = SelBudNum = 0;
    BudTransLoading = 0;
    BudTransSelFirst = BudTransSelLast = BudTransMarkFirst = BudTransMarkLast = SelBudTransNum = 0;
    // The last search's rows name accounts of the set left behind.
    SrchCount = 0;
    SrchRecNums.assign(1, 0);
    SrchBankNums.assign(1, 0);
    SelAcctNum = 0;
    SelAcctName.clear();
}

void frmLedgr1024::OpenDataSetFiles()
{
    BankFile.close();
    BankFile.open(rec::DataFile(AppPath, BankFileBase), rec::BankRecLen);
    BudgetFile.close();
    BudgetFile.open(rec::DataFile(AppPath, BudgetFileBase), rec::BudgetRecLen);
}

void frmLedgr1024::initial()
{
    ResetWorkingState();
    try {
        OpenDataSetFiles();
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        ShowEmptyDataSet();
        return;
    }

    bool anyAccount = false;
    BankFile.scan(1, BankFile.count(), [&](int, const char* bytes) {
        anyAccount = !rec::BankRec::decode(bytes).isDeleted();
        return !anyAccount;
    });
    if (!anyAccount) {
        cmbType->Clear();
        CurBankName.clear();
        CurBankType.clear();
        CurBankBalance = vb::Currency();
        CurBankNum = 0;
        TransFile.close();
        lblEntryGrid->setText(QStringLiteral("Account"));
        Label[62]->setText(QStringLiteral("Account"));
    }
    PickFirstAcct = 1;
    TotAllBankAccts();

    ShowAcctsForm(1);
    OpenTransBudget();
    OpenTransPayeeFiles();
    ShowGridForm(1);
    Budget();
    ShowTransForm(1);
}

// A data set whose files cannot be opened shows nothing of the set left behind.
void frmLedgr1024::ShowEmptyDataSet()
{
    BankFile.close();
    BudgetFile.close();
    BudTransFile.close();
    TransFile.close();
    CurBankName.clear();
    CurBankType.clear();
    CurBankBalance = vb::Currency();
    CurBankNum = 0;
    CurStartRec = 0;
    CurStartDate.clear();
    cmbType->Clear();
    cmbDesc->Clear();
    lblEntryGrid->setText(QStringLiteral("Account"));
    Label[62]->setText(QStringLiteral("Account"));
    PickFirstAcct = 1;
    TotAllBankAccts();
    FillRegisterGrid();
    flxgdBudTrans->Clear();
    Budget();
}

void frmLedgr1024::MoveViewStartTo(int recNum)
{
    CurStartRec = int16_t(recNum);
    tTrans = TransFile.get<rec::TransRec>(recNum);
    CurStartDate = tTrans.Date.trimmed();
    if (!LookingOnly())
        WritesBank();
}

void frmLedgr1024::OpenTransPayeeFiles()
{
    bool loaded = false;
    if (!CurBankName.isEmpty()) {
        TransFile.close();
        if (!rec::IsSafeAccountName(CurBankName)) {
            if (BadNameReported != CurBankName) {
                BadNameReported = CurBankName;
                vb::MsgBox(QStringLiteral("The account name \"%1\" cannot be used as a file name, so its "
                                          "transactions cannot be shown.").arg(CurBankName),
                           vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Bank Accounts"));
            }
        } else {
            try {
                TransFile.open(rec::TransFilePath(rec::DataFolder(AppPath), CurBankName), rec::TransRecLen,
                               vb::RecordFile::Missing::Refuse);
                loaded = true;
            } catch (const vb::RecordFileError& e) {
                TransFile.close();
                ReportFileError(e);
            }
        }
    }
    if (CurStartRec < 1 || CurStartRec > std::max(TransFile.count(), 1))
        CurStartRec = 1;
    try {
        if (transrecnum > 0 && transrecnum < CurStartRec && transrecnum <= TransFile.count())
            MoveViewStartTo(transrecnum);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        if (e.endsRun)
            return;
    }

    FillRegisterGrid();
    if (TransFile.count() == 0)
        return;
    ShowGridForm(StatementView == 1 ? 3 : 1);
    if (loaded)
        SetupPayeeList();
}

void frmLedgr1024::FillRegisterGrid()
{
    FlexGrid* g = flxgdtrans;
    g->setRedraw(false);
    const int count = TransFile.count();
    const int start = CurStartRec;
    // Rows for the register and a blank tail, or the empty register's rows; set once, so that a
    // large register is not cut and grown again.
    RegLastRow = count == 0 ? 0 : count - start + 1;
    g->setRows(RegLastRow + 1 >= kRegisterMinRows ? RegLastRow + 1 + kRegisterTailRows : kRegisterMinRows);
    g->Clear();
    if (g->Cols() < 10)
        g->setCols(10);
    const auto header = ledger::RegisterHeader(CurBankType.trimmed() == QLatin1String("CC"));
    for (int c = 0; c < 10; ++c)
        g->setTextMatrix(0, c, header[size_t(c)]);

    if (count == 0) {
        SelAnchorRow = SelEndRow = HiliteFromRow = HiliteToRow = 0;
        g->setRedraw(true);
        return;
    }
    // While the view prompt is open its box keeps what the user chose ("All" or a date).
    if (cmdviewdate->isHidden())
        cmbDate[9]->setText(vb::Trim(CurStartDate));
    Label[86]->setText(CurBankName);

    if (auto ahead = ledger::TakeRegisterReadAhead(TransFile.path(), start))
        RegRows = std::move(ahead);
    else
        RegRows->load(TransFile, start);
    g->SetRowMaker(1, RegRows->count(), ledger::RegisterRowMaker(RegRows, Checked, UnChecked));
    int selected = RegLastRow;
    if (transrecnum != 0) {
        const int r = transrecnum - start + 1;
        if (r >= 1 && r <= RegLastRow)
            selected = r;
    }
    SelAnchorRow = SelEndRow = HiliteFromRow = HiliteToRow = selected;
    PaintGridBlock(g, selected, selected, 0, g->Cols() - 1, colors::Highlight);
    FinishGridRows(g);
    g->setRedraw(true);
    g->setTopRow(selected);
}

void frmLedgr1024::SeeCol(int g, FlexGrid* grid)
{
    if (g < 0 || g > 3 || !grid)
        return;
    const int payee = g == 1 ? 4 : 3;
    const int memo = MemoShown[g], cat = CatShown[g];
    if ((memo == 0 || memo == 1) && (cat == 0 || cat == 1)) {
        const double w = GridColWidths[size_t(g)][size_t(payee)];
        const auto part = [w](double f) { return int(vb::RoundHalfEven(f * w)); };
        const double payeeShare = memo && cat ? 0.5 : (memo || cat ? 0.75 : 1.0);
        grid->setColWidth(payee, part(payeeShare));
        grid->setColWidth(payee + 1, cat ? part(0.25) : 0);
        grid->setColWidth(payee + 2, memo ? part(0.25) : 0);
        tGenInfo.GridColMode[size_t(g)] = int16_t(2 * memo + cat);
    }
    WriteGenInfo();
}
