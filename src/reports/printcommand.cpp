// The print panel's "Print": the checks of the panel's choices in their order, then the chosen
// report; a transaction list asks before it prints how many pages it makes.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/datecheck.h"
#include "platform/prompts.h"
#include "records/readall.h"
#include "reports/printchoice.h"
#include "reports/translist.h"

using namespace Module1Ledgr;

namespace {

bool ConfirmPages(int pages)
{
    return vb::MsgBox(QStringLiteral("This will print %1 page(s).").arg(pages), vb::vbOKCancel + vb::vbQuestion,
                      QStringLiteral("Number of Pages"))
        == vb::vbOK;
}

} // namespace

void frmLedgr1024::cmdPrint_Click()
{
    if (!PrinterInstalled()) {
        vb::Beep();
        ErrorPending = 0;
        ShowPrintMessage(QStringLiteral("No Printer Installed"));
        return;
    }
    const reports::TransChoice choice{cmbPrintSel->ListIndex() >= 0, txtprintnum->Text(), cmbDate[10]->Text(),
                                      cmbDate[11]->Text()};
    if (optTrans->isChecked()) {
        switch (const reports::PanelProblem problem = reports::CheckTransChoice(choice)) {
        case reports::PanelProblem::None:
            break;
        case reports::PanelProblem::InvalidDate:
            ledger::ShowInvalidDateMessage();
            return;
        case reports::PanelProblem::ToBeforeFrom:
            ShowPrintMessage(reports::PanelMessage(problem));
            ErrorPending = 1;
            return;
        default:
            vb::Beep();
            ShowPrintMessage(reports::PanelMessage(problem));
            ErrorPending = 1;
            return;
        }
    }

    if (optprintAccts->isChecked()) {
        PrintAccts();
    } else if (optPrintBud->isChecked()) {
        PrintBudget();
    } else if (optTrans->isChecked() && !choice.count.isEmpty()) {
        if (const auto first = reports::LastNFirst(choice.count, TransFile.count()))
            PrintLastN(*first);
    } else if (optTrans->isChecked()) {
        PrintDateRange(*reports::StoredDate(choice.from), *reports::StoredDate(choice.to));
    }
}

void frmLedgr1024::PrintLastN(int first)
{
    const int last = TransFile.count();
    if (!ConfirmPages(reports::TransPages(last - first + 1)))
        return;
    const int16_t savedStart = ShowAllRegisterRows();
    SetUpPrintColumns();
    PrintList(flxgdtrans, first, last);
    RestoreRegisterView(savedStart);
}

void frmLedgr1024::PrintDateRange(const QDate& from, const QDate& to)
{
    // The job's page count starts before the question, so a cancelled print leaves it at 1.
    PageNo = 1;
    const int16_t savedStart = ShowAllRegisterRows();
    // The register shows record r in row r now; the range is judged on the stored dates.
    std::vector<int> rows;
    try {
        QStringList dates;
        for (const rec::TransRec& t : rec::ReadAll<rec::TransRec>(TransFile))
            dates << t.Date.str();
        rows = reports::RecordsInRange(dates, from, to);
    } catch (const vb::RecordFileError& e) {
        RestoreRegisterView(savedStart);
        ReportFileError(e);
        return;
    }
    if (ConfirmPages(reports::TransPages(int(rows.size())))) {
        SetUpPrintColumns();
        PrintRegisterRows(flxgdtrans, rows);
    }
    RestoreRegisterView(savedStart);
}

// The register shows every record for the print, without storing that view on the account.
int16_t frmLedgr1024::ShowAllRegisterRows()
{
    const int16_t saved = CurStartRec;
    CurStartRec = 1;
    FillRegisterGrid();
    return saved;
}

void frmLedgr1024::RestoreRegisterView(int16_t startRec)
{
    CurStartRec = startRec;
    FillRegisterGrid();
}

// The printed list shows the memo, not the category: the register's columns follow.
void frmLedgr1024::SetUpPrintColumns()
{
    if (MemoShown[0] == 0)
        cmdMemo_Click(0);
    if (CatShown[0] == 1)
        cmdCat_Click(0);
}
