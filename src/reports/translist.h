// The printed transaction list: the landscape listing of register rows in fixed-width
// columns, 30 rows a page, each page under a header with the page number, the account, the
// date and the column titles.
#pragma once

#include "platform/printer.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace reports {

// The register grid's cells of one row, columns 0 to 9 (cleared mark, type, date, payee,
// category, memo, deposit, withdrawal, balance, date cleared); missing cells read as empty.
using RegisterCells = QStringList;

constexpr int TransRowsPerPage = 30;

// The description column: the payee with the memo in brackets, cut to fit 68 characters.
QString TransDescription(const QString& payee, const QString& memo);
// One row's line: cleared date or "Open", type, date, description, deposit, withdrawal
// (" -----  " for an empty amount) and balance, each padded to its width.
QString TransRowLine(const RegisterCells& cells);
// The column titles from the grid's row 0; the payee title reads "<title> (Memo)".
QString TransTitleLine(const RegisterCells& titles);

// Prints the page header: "Page N  <account>    mm/dd/yyyy", two single-blank lines, the
// titles in bold and an empty line in bold.
void PrintHeader(vb::Printer& p, const RegisterCells& titles, int pageNo, const QString& account,
                 const QDate& today);

// Prints one transaction list. Construction sets up the printer (Lucida Console 8 points,
// landscape) and prints the first page's header; each row then prints with an empty line
// after it. A page that holds 30 rows is followed by a new page only when another row comes,
// so the pages printed are the pages announced (a list without rows is one header page).
class TransListPrinter {
public:
    TransListPrinter(vb::Printer& p, RegisterCells titles, QString account, QDate today);
    void row(const RegisterCells& cells);
    int pageNo() const { return pageNo_; }

private:
    vb::Printer& p_;
    RegisterCells titles_;
    QString account_;
    QDate today_;
    int pageNo_ = 1;
    int lines_ = 0;
};

// The pages a list of `rows` rows announces: 30 rows a page, a part page counted whole.
inline int TransPages(int rows) { return rows <= 0 ? 0 : (rows + TransRowsPerPage - 1) / TransRowsPerPage; }

} // namespace reports
