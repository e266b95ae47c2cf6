// The printed transaction list of the register grid, with its confirmation.
#include "mainwindow/frmLedgr1024.h"

#include "platform/prompts.h"
#include "reports/printjob.h"
#include "reports/translist.h"

using namespace Module1Ledgr;

namespace {

// Reads every column of one grid row; row 0's cells go to the list printer's constructor.
QStringList RowCells(const FlexGrid* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->Cols(); ++c)
        cells << grid->TextMatrix(row, c);
    return cells;
}

} // namespace

void frmLedgr1024::PrintList(FlexGrid* grid, int first, int last)
{
    // An inclusive range: first 5 and last 7 give rows 5, 6 and 7; a first above last gives no
    // rows.
    std::vector<int> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back(r);
    PrintRegisterRows(grid, rows);
}

void frmLedgr1024::PrintRegisterRows(FlexGrid* grid, const std::vector<int>& rows)
{
    vb::Printer& p = vb::printer();
    reports::TransListPrinter list(p, RowCells(grid, 0), CurBankName, vb::Today());
    for (const int r : rows)
        list.row(RowCells(grid, r));
    // PageNo takes the list's page count before the job ends, whether the end then succeeds or
    // fails.
    PageNo = list.pageNo();
    reports::TellPrintOutcome(reports::EndReport(p), QStringLiteral("Transactions sent to printer."),
                              QStringLiteral("Sent to Printer"));
}
