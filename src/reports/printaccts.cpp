// The printed account summary of the accounts grid.
#include "mainwindow/frmLedgr1024.h"

#include "platform/prompts.h"
#include "reports/acctsreport.h"
#include "reports/printjob.h"

void frmLedgr1024::PrintAccts()
{
    const FlexGrid* g = flxgdBankAcct;
    std::vector<reports::AcctsRow> rows;
    for (int r = 1; r < g->Rows(); ++r) {
        // A row is an account's by the record it was written from, whatever its name says.
        const bool account = r < int(AcctRowMap.size()) && AcctRowMap[size_t(r)] != 0;
        rows.push_back({g->TextMatrix(r, 0), g->TextMatrix(r, 1), account});
    }
    vb::Printer& p = vb::printer();
    PageNo = reports::PrintAccts(p, rows, BankTotal, CCTotal, vb::Today());
    reports::TellPrintOutcome(reports::EndReport(p), QStringLiteral("Bank Accounts sent to printer"),
                              QStringLiteral("Sent to printer"));
}
