/*
 * Prints the accounts report. It starts with a page header, then prints a line and a blank for
 * each grid row while counting lines, and starts a new page with the header again once the count
 * passes SummaryPageLines. StartReport first sets a 10-point portrait page, and the caller ends
 * the job. After the rows, MakeRoomForSummary gets the count and the summary's size, then the
 * totals and their sum end the report.
 */
#include "reports/acctsreport.h"

#include "platform/vbdates.h"
#include "platform/vbstrings.h"
#include "reports/printjob.h"

namespace reports {
namespace {

constexpr int kCountAfterHeader = 11; // the header prints 13 lines but counts as 11
// The summary prints twelve lines: three blanks, then nine lines of title, rule, blanks and
// totals.
constexpr int kSummaryLines = 12;

QString Money(vb::Currency v) { return vb::FormatCurrency(v); }

void PrintSummary(vb::Printer& p, vb::Currency bankTotal, vb::Currency ccTotal, const QDate& today)
{
    const QString in = Blanks(20);
    vb::Currency net;
    // The two totals are added as they stand. When the sum overflows, the net line reads
    // "Overflow" instead of a number.
    const QString netText = vb::Currency::tryAdd(bankTotal, ccTotal, net) ? Money(net) : QStringLiteral("Overflow");
    for (int i = 0; i < 3; ++i)
        p.Print();
    p.Print(in + QStringLiteral("Accounts Summary (") + vb::FormatMMDDYYYY(today) + QLatin1Char(')'));
    p.Print(in + QString(16, QLatin1Char('_')));
    p.Print();
    p.Print(in + QStringLiteral("Total Bank Accounts..........  ") + Money(bankTotal));
    p.Print();
    p.Print(in + QStringLiteral("- Credit Card Debts..........  ") + Money(ccTotal));
    p.Print(in + Blanks(31) + QString(15, QLatin1Char('_')));
    p.Print();
    p.Print(in + QStringLiteral("Net Balance..................  ") + netText);
}

} // namespace

void AcctsHeader(vb::Printer& p, int pageNo, const QDate& today)
{
    PrintPageLine(p, pageNo);
    for (int i = 0; i < 3; ++i)
        p.Print(QStringLiteral(" "));
    p.SetFontSize(18);
    p.Print(Blanks(16) + QStringLiteral(" Bank Accounts  "));
    p.SetFontSize(10);
    p.Print();
    p.Print(Blanks(35) + QLatin1Char('(') + vb::FormatMMDDYYYY(today) + QLatin1Char(')'));
    p.Print();
    p.Print(QStringLiteral(" "));
    p.Print();
    p.Print(Blanks(20) + QStringLiteral("Account Name                   Balance "));
    p.Print(Blanks(18) + QString(43, QLatin1Char('_')));
    p.Print();
}

int PrintAccts(vb::Printer& p, const std::vector<AcctsRow>& rows, vb::Currency bankTotal, vb::Currency ccTotal,
               const QDate& today)
{
    StartReport(p, 10, vb::vbPRORPortrait);
    int pageNo = 1;
    AcctsHeader(p, pageNo, today);
    int lines = kCountAfterHeader;
    p.SetFontSize(10);
    for (const AcctsRow& row : rows) {
        const QString name = vb::Trim(row.name);
        // An account row puts its name dotted to 30 after 20 blanks. A group or empty row starts
        // its name at column 33 with the balance right after it.
        if (row.account)
            p.Print(Blanks(20) + Dotted(name, 30) + row.balance);
        else
            p.Print(Blanks(33) + name + row.balance);
        p.Print();
        lines += 2;
        // The check comes after the row is printed, and each row counts as two lines. The row that
        // passes the limit still ends the old page.
        if (lines > SummaryPageLines) {
            ++pageNo;
            p.NewPage();
            AcctsHeader(p, pageNo, today);
            lines = kCountAfterHeader;
        }
    }
    pageNo = MakeRoomForSummary(p, pageNo, lines, kSummaryLines);
    PrintSummary(p, bankTotal, ccTotal, today);
    return pageNo;
}

} // namespace reports
