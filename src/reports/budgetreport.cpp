/*
 * Prints the budget report. It starts with a page header, then prints each grid row as one line,
 * counting lines and starting a new page with its header once the count passes SummaryPageLines. A
 * blank line goes before each category row but the first, and two more go before the card heading
 * row. After the rows, MakeRoomForSummary gets the count and the summary's size, and the summary
 * repeats the pane's captions with the budget total.
 */
#include "reports/budgetreport.h"

#include "platform/vbdates.h"
#include "platform/vbstrings.h"
#include "reports/printjob.h"

namespace reports {
namespace {

constexpr int kHeaderLines = 12;
constexpr int kSummaryLines = 14;
const QString kCardHeading = QStringLiteral("Credit Cards");

QString BudgetLine(const BudgetPrintRow& row)
{
    const QString name = vb::Trim(row.name);
    // A category's name is dotted to 40. A sub-category's name is led by a blank in a 20-wide
    // field. Both then get 15-wide amount and balance fields.
    const QString first = row.category ? Dotted(name, 40) : QLatin1Char(' ') + Field(name, 20);
    return Blanks(10) + first + Field(vb::Trim(row.amount), 15) + Field(vb::Trim(row.balance), 15);
}

void PrintSummary(vb::Printer& p, vb::Currency budgetTotal, const BudgetCaptions& captions, const QDate& today)
{
    const QString in = Blanks(10);
    for (int i = 0; i < 3; ++i)
        p.Print();
    p.Print(in + QStringLiteral("Budget Summary (") + vb::FormatMMDDYYYY(today) + QLatin1Char(')'));
    p.Print(in + QString(24, QLatin1Char('_')));
    p.Print();
    // The label says Monthly whatever the budget period is.
    p.Print(in + QStringLiteral("Monthly Budget...............  ") + vb::FormatCurrency(budgetTotal));
    p.Print();
    p.Print(in + QStringLiteral("Total Bank Accounts..........  ") + captions.bankTotal);
    p.Print();
    p.Print(in + QStringLiteral("-Total Budget Balance........  ") + captions.balances);
    p.Print(in + Blanks(30) + QString(14, QLatin1Char('_')));
    p.Print();
    p.Print(in + QStringLiteral("Disposable Cash................") + captions.disposable);
    p.Print();
}

} // namespace

void BudgetHeader(vb::Printer& p, int pageNo, const QDate& today)
{
    PrintPageLine(p, pageNo);
    p.Print(QStringLiteral(" "));
    p.Print(QStringLiteral(" "));
    p.SetFontSize(18);
    p.Print(QStringLiteral(" "));
    p.Print(Blanks(24) + QStringLiteral("Budget  "));
    p.SetFontSize(8);
    p.Print(Blanks(54) + QLatin1Char('(') + vb::FormatMMDDYYYY(today) + QLatin1Char(')'));
    for (int i = 0; i < 3; ++i)
        p.Print();
    p.SetFontSize(12);
    p.Print(Blanks(10) + QStringLiteral("Category                       Monthly      Balance "));
    p.Print(Blanks(8) + QString(55, QLatin1Char('_')));
    p.Print();
    p.SetFontSize(10);
}

int PrintBudget(vb::Printer& p, const std::vector<BudgetPrintRow>& rows, vb::Currency budgetTotal,
                const BudgetCaptions& captions, const QDate& today)
{
    StartReport(p, 10, vb::vbPRORPortrait);
    int pageNo = 1;
    BudgetHeader(p, pageNo, today);
    int lines = kHeaderLines;
    p.SetFontSize(10);
    for (size_t r = 0; r < rows.size(); ++r) {
        p.Print(BudgetLine(rows[r]));
        ++lines;
        // The last row leaves before the page check, so it never opens a page. The summary's room
        // is weighed after the loop instead.
        if (r + 1 == rows.size())
            break;
        const BudgetPrintRow& next = rows[r + 1];
        // Blanks are decided by the row that follows and printed before the page check, so they
        // end the old page. A category row named as the card heading gets three.
        if (next.category) {
            p.Print();
            ++lines;
        }
        // The name is compared untrimmed and exactly, while BudgetLine trims the name it prints.
        if (next.name == kCardHeading) {
            p.Print();
            p.Print();
            lines += 2;
        }
        if (lines > SummaryPageLines) {
            lines = kHeaderLines;
            ++pageNo;
            p.NewPage();
            BudgetHeader(p, pageNo, today);
        }
    }
    pageNo = MakeRoomForSummary(p, pageNo, lines, kSummaryLines);
    PrintSummary(p, budgetTotal, captions, today);
    return pageNo;
}

} // namespace reports
