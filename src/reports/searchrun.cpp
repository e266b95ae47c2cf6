// Running a search: the checks of the criteria, the scan of the chosen account's transaction
// file or of every account's, the result grid and the summary with counts, sums, averages and,
// for a statement search, the starting and ending balances. A search changes no record and
// leaves the current account's open file alone.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/datecheck.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/vbdates.h"
#include "platform/vbstrings.h"
#include "reports/searchmatch.h"
#include "reports/searchresults.h"

#include <algorithm>
#include <memory>

using namespace Module1Ledgr;

namespace {

const QStringList kResultTitles{"Account", "Cleared", "Type", "Date", "Description", "Category ",
                                "Memo", "Deposit", " Withdrawal"};
constexpr int kResultStartRows = 15;
const QColor kClearedDateColor = vb::FromVbColor(0xFF0000);

} // namespace

void frmLedgr1024::cmdSearch_Click()
{
    if (cmbCreditCards->ListIndex() > 1 && cmbBudItems->ListIndex() > 1) {
        lblTranserror->setText(QStringLiteral(" Select one: Budget or Credit Card"));
        transerror();
        return;
    }
    if (cmblstBankSrch->Text() == QLatin1String("All") && cmbDate[15]->Text() != reports::kAny) {
        lblTranserror->setText(QStringLiteral("Bank statement search: No bank selected"));
        transerror();
        return;
    }
    for (int i : {15, 1, 4}) {
        QString text = cmbDate[i]->Text();
        if (text != reports::kAny && !ValidDate(text, false)) {
            ledger::ShowInvalidDateMessage();
            return;
        }
    }

    reports::SearchCriteria c;
    c.type = cmbType->Text();
    const QString fromDate = cmbDate[1]->Text(), toDate = cmbDate[4]->Text();
    c.dateMode = reports::DateModeFor(fromDate, toDate);
    c.fromDate = vb::CDate(fromDate).value_or(QDate());
    c.toDate = vb::CDate(toDate).value_or(QDate());
    if (vb::Trim(cmbDesc->Text()).isEmpty())
        cmbDesc->setText(reports::kAny);
    c.payee = vb::Trim(cmbDesc->Text());
    const QString fromAmount = cmbamt[0]->Text(), toAmount = cmbamt[5]->Text();
    c.amountMode = reports::AmountModeFor(fromAmount, toAmount);
    c.fromAmount = vb::Val(fromAmount);
    c.toAmount = vb::Val(toAmount);
    c.category = cmbBudItems->Text();
    c.card = cmbCreditCards->Text();
    if (const int cardIndex = cmbCreditCards->ListIndex(); cardIndex > 1) {
        const int budNum = cmbCreditCards->ItemData(cardIndex);
        if (budNum >= 1 && budNum <= BudgetFile.count())
            c.cardBankNum = BudgetFile.get<rec::BudgetRec>(budNum).CCBankRecnum;
    }
    c.statement = vb::Trim(cmbDate[15]->Text());
    if (vb::Trim(txtBoxMemo->Text()).isEmpty())
        txtBoxMemo->setText(reports::kAny);
    c.memo = txtBoxMemo->Text();
    const std::optional<QDate> statementDate = c.statementDate();

    FlexGrid* g = flxgdSrchTrans;
    g->hide();
    flxgdArchive->hide();

    // Accounts by the record each list item names; "All" is every account of the list.
    std::vector<int> items;
    const int chosen = cmblstBankSrch->ListIndex();
    if (chosen == 0)
        for (int i = 1; i < cmblstBankSrch->ListCount(); ++i)
            items.push_back(i);
    else if (chosen > 0)
        items.push_back(chosen);

    auto found = std::make_shared<reports::SearchResults>();
    reports::SearchTotals totals;
    // An account whose file cannot be read has no cleared records, as an empty one has.
    std::optional<vb::Currency> startingBalance = vb::Currency();
    QStringList notSearched;
    for (int item : items) {
        const int bankNum = cmblstBankSrch->ItemData(item);
        if (bankNum < 1 || bankNum > BankFile.count())
            continue;
        const rec::BankRec bank = BankFile.get<rec::BankRec>(bankNum);
        if (bank.isDeleted())
            continue;
        const QString name = bank.BankName.trimmed();
        vb::RecordFile file;
        if (!reports::OpenAccountFile(file, AppPath, name)) {
            notSearched << name;
            continue;
        }
        found->startAccount(bankNum, name);
        reports::ScanAccount(file, c, [&](int recNum, const rec::TransRec& t) {
            found->add(recNum, t);
            totals.add(t.Amount);
        });
        if (statementDate)
            startingBalance = reports::StartingBalance(file, *statementDate);
    }

    SrchCount = found->count();
    SrchRecNums.assign(1, 0);
    SrchBankNums.assign(1, 0);
    SrchRecNums.reserve(size_t(SrchCount) + 1);
    SrchBankNums.reserve(size_t(SrchCount) + 1);

    g->setRedraw(false);
    g->Clear();
    if (g->Cols() < kResultTitles.size())
        g->setCols(int(kResultTitles.size()));
    for (int col = 0; col < kResultTitles.size(); ++col)
        g->setTextMatrix(0, col, kResultTitles[col]);
    // A blank row always follows the last result.
    g->setRows(std::max(kResultStartRows, SrchCount + 2));
    // Texts and the open mark's picture are made when a row is shown or read.
    g->SetRowMaker(1, SrchCount, reports::SearchResultMaker(found, UnChecked));
    for (int r = 1; r <= SrchCount; ++r) {
        SrchRecNums.push_back(found->recNum(r - 1));
        SrchBankNums.push_back(found->bankNum(r - 1));
        if (found->mark(r - 1) != reports::ResultMark::Cleared)
            continue;
        g->setRow(r);
        g->setCol(1);
        g->setCellForeColor(kClearedDateColor);
    }
    FinishGridRows(g);
    g->setRedraw(true);
    g->setRow(1);
    g->setTopRow(1);

    WriteSummaryGrid(reports::SummaryAfterSearch(totals, statementDate.has_value(), startingBalance));
    Label[96]->setText(QStringLiteral("Transactions Found for ") + cmblstBankSrch->Text() +
                       QStringLiteral(" Account(s)"));
    g->show();
    ShowGridForm(4);
    ShowAcctsForm(4);

    // A search reads files only: an account whose transactions cannot be read is left out and
    // named, never created.
    if (!notSearched.isEmpty())
        vb::MsgBox(QStringLiteral("The transactions of these accounts could not be read, so they were not "
                                  "searched:\r\n\r\n") +
                       notSearched.join(QStringLiteral("\r\n")),
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Search"));
}
