// The printed account summary: the portrait report of the accounts grid, every account under
// its type group with dot leaders to its balance, then the totals and the net balance.
#pragma once

#include "platform/printer.h"
#include "platform/vbnumbers.h"

#include <QDate>
#include <QString>
#include <vector>

namespace reports {

// One row of the accounts grid below its titles.
struct AcctsRow {
    QString name;     // column 0 as shown
    QString balance;  // column 1 as shown
    bool account = false; // written from an account record (not a group or empty row)
};

// Prints the page header and leaves the printer at 10 points.
void AcctsHeader(vb::Printer& p, int pageNo, const QDate& today);

// Prints the whole report (the caller ends the job). Returns the last page number.
int PrintAccts(vb::Printer& p, const std::vector<AcctsRow>& rows, vb::Currency bankTotal, vb::Currency ccTotal,
               const QDate& today);

} // namespace reports
