// The rows of the budget grid, the budget total and the disposable cash, worked out from the
// category records: ordinary categories in file order, each followed by its sub-categories,
// then under a "Credit Cards" heading the card categories the same way.
#pragma once

#include "records/budgetrecords.h"

#include <array>
#include <utility>
#include <vector>

namespace budget {

enum class RowKind { Category, SubCategory, CardHeading };
enum class Arrow { None, Down, Up };

struct BudgetRow {
    RowKind kind = RowKind::Category;
    std::array<QString, 8> cells;
    bool hidden = false;     // a sub-category row of a collapsed category
    Arrow arrow = Arrow::None;
    int16_t budNum = 0;      // the record the row was written from (0 for the heading)
};

using ListItem = std::pair<QString, int16_t>; // text, item data

struct BudgetSummary {
    std::vector<BudgetRow> rows; // rows under the header
    vb::Currency budgetTotal;    // sum of the amounts per period
    vb::Currency ordinaryBalances;
    vb::Currency cardBalances;
    vb::Currency disposableCash; // bank total less every category balance
    bool overflow = false;       // a sum left the money range
    // The five category lists without their fixed first entries, in the order they are filled.
    std::vector<ListItem> budCat, budItems, creditCards, budFrom, budTo;
};

// records: budget records 1..n in file order (index 0 is record 1).
BudgetSummary BuildBudget(const std::vector<rec::BudgetRec>& records, vb::Currency bankTotal);

// Header texts of the budget grid; column 2 is the period word when it is one of the three.
std::array<QString, 8> BudgetHeader(const QString& periodName);
// An amount text in the currency format; a text that is not a number is shown unchanged.
QString AmountTextCell(const QString& text);
// The period total line: "Monthly Budget $ 1234.5".
QString PeriodTotalCaption(const QString& periodName, vb::Currency budgetTotal);

} // namespace budget
