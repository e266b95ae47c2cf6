// The printed budget of the budget grid and the budget summary pane.
#include "mainwindow/frmLedgr1024.h"

#include "platform/prompts.h"
#include "reports/budgetreport.h"
#include "reports/printjob.h"

// Gathers every grid row below the titles and the three summary captions, then prints the report.
// It keeps the report's last page number in PageNo and tells how ending the job went.
void frmLedgr1024::PrintBudget()
{
    const FlexGrid* g = flxgdAcctBudget;
    std::vector<reports::BudgetPrintRow> rows;
    for (int r = 1; r < g->Rows(); ++r)
        rows.push_back({g->TextMatrix(r, 1), g->TextMatrix(r, 2), g->TextMatrix(r, 3),
                        vb::Val(g->TextMatrix(r, 4)) != 0});
    const reports::BudgetCaptions captions{Label[83]->text(), Label[84]->text(), Label[85]->text()};
    vb::Printer& p = vb::printer();
    PageNo = reports::PrintBudget(p, rows, BudgetTotal, captions, vb::Today());
    reports::TellPrintOutcome(reports::EndReport(p), QStringLiteral("Budget sent to printer"),
                              QStringLiteral("Sent to printer"));
}
