// The printed budget: the portrait report of the budget grid, every category with dot leaders
// to its amount per period and balance, the sub-categories indented under it, the card
// categories under their heading, then the budget summary.
#pragma once

#include "platform/printer.h"
#include "platform/vbnumbers.h"

#include <QDate>
#include <QString>
#include <vector>

namespace reports {

// One row of the budget grid below its titles, columns 1 to 3 as shown.
struct BudgetPrintRow {
    QString name;
    QString amount;
    QString balance;
    bool category = false; // a category's row (its record number in column 4 is not 0)
};

// The captions of the budget summary pane that the report repeats.
struct BudgetCaptions {
    QString bankTotal;     // the bank total
    QString balances;      // a minus sign and the total of the category balances
    QString disposable;    // the disposable cash
};

// Prints the page header and leaves the printer at 10 points.
void BudgetHeader(vb::Printer& p, int pageNo, const QDate& today);

// Prints the whole report (the caller ends the job). Returns the last page number.
int PrintBudget(vb::Printer& p, const std::vector<BudgetPrintRow>& rows, vb::Currency budgetTotal,
                const BudgetCaptions& captions, const QDate& today);

} // namespace reports
