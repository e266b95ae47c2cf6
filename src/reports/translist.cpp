/*
 * Lays register rows out as fixed-width text lines and prints them page by page. The constructor
 * prints the first header and sets the line count to 5. Each row adds two lines, the row and a
 * blank. A new page with its header starts only when a row arrives while the count has reached 65.
 */
#include "reports/translist.h"

#include "platform/vbdates.h"
#include "platform/vbstrings.h"
#include "reports/printjob.h"

namespace reports {
namespace {

// 5 header lines plus 30 rows of 2 lines make the 65 lines of a page, so each page holds
// TransRowsPerPage rows.
constexpr int kHeaderLines = 5;
constexpr int kPageLines = 65;
const QString kNoAmount = QStringLiteral(" -----  ");

// A cell index past the list reads as an empty text.
QString Cell(const RegisterCells& cells, int c) { return c < cells.size() ? cells[c] : QString(); }

} // namespace

// Keeps the result within 68 characters. For example, a 40-character payee with a 30-character
// memo gives 70 > 62 and p > 35, so the result is 35 + " (" + 27 + ")" = 65 characters. A payee of
// 35 or fewer gives at most p + 2 + (65 - p) + 1 = 68.
QString TransDescription(const QString& payee, const QString& memo)
{
    const int p = int(payee.size());
    if (memo.isEmpty())
        return payee.left(65);
    if (p + memo.size() <= 62)
        return payee + QStringLiteral(" (") + memo + QLatin1Char(')');
    if (p <= 35)
        return vb::Trim(payee + QStringLiteral(" (") + memo.left(65 - p)) + QLatin1Char(')');
    return payee.left(35) + QStringLiteral(" (") + memo.left(27) + QLatin1Char(')');
}

QString TransRowLine(const RegisterCells& cells)
{
    const QString cleared = Cell(cells, 9);
    const auto amount = [&cells](int c) {
        const QString a = Cell(cells, c);
        return a.isEmpty() ? kNoAmount : a;
    };
    // A blank date-cleared cell (column 9) prints as "Open". The payee comes from cell 3 and the
    // memo from cell 5, while the category cell 4 is not printed.
    return Field(vb::Trim(cleared).isEmpty() ? QStringLiteral("Open") : cleared, 10) + Field(Cell(cells, 1), 20)
        + Field(Cell(cells, 2), 12) + Field(TransDescription(Cell(cells, 3), Cell(cells, 5)), 68)
        + Field(amount(6), 12) + Field(amount(7), 12) + Field(Cell(cells, 8), 12);
}

QString TransTitleLine(const RegisterCells& titles)
{
    const auto title = [&titles](int c) { return vb::Trim(Cell(titles, c)); };
    return Field(title(0), 10) + Field(title(1), 20) + Field(title(2), 15)
        + Field(title(3) + QStringLiteral(" (Memo)"), 65) + Field(title(6), 12) + Field(title(7), 12)
        + Field(title(8), 12);
}

void PrintHeader(vb::Printer& p, const RegisterCells& titles, int pageNo, const QString& account,
                 const QDate& today)
{
    p.Print(QStringLiteral("Page %1  %2    %3").arg(pageNo).arg(account, vb::FormatMMDDYYYY(today)));
    p.Print(QStringLiteral(" "));
    p.Print(QStringLiteral(" "));
    p.SetFontBold(true);
    p.Print(TransTitleLine(titles));
    p.Print();
    p.SetFontBold(false);
}

TransListPrinter::TransListPrinter(vb::Printer& p, RegisterCells titles, QString account, QDate today)
    : p_(p), titles_(std::move(titles)), account_(std::move(account)), today_(today)
{
    StartReport(p_, 8, vb::vbPRORLandscape);
    PrintHeader(p_, titles_, pageNo_, account_, today_);
    lines_ = kHeaderLines;
}

void TransListPrinter::row(const RegisterCells& cells)
{
    // The page break is tested before printing, so a page filled by its 30th row breaks only if
    // another row follows.
    if (lines_ >= kPageLines) {
        ++pageNo_;
        p_.NewPage();
        PrintHeader(p_, titles_, pageNo_, account_, today_);
        lines_ = kHeaderLines;
    }
    p_.Print(TransRowLine(cells));
    p_.Print();
    lines_ += 2;
}

} // namespace reports
