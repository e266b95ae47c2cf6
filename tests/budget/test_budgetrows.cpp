/*
 * Checks BuildBudget on its own, with no window: it turns budget records and a bank total into
 * grid rows, totals, disposable cash and the combo lists. PeriodTotalCaption and BudgetHeader turn
 * a period name into captions. Records come from cat(), whose arguments fill the record fields
 * directly.
 */
#include "budget/budgetrows.h"
#include "support/qtprint.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace budget;
using vb::Currency;

namespace {

// Items fill the first slots in order and set NumItems, and the balance is parsed from text.
rec::BudgetRec cat(int num, const char* name, const char* amount, const char* balance, int ccBank = 0,
                   std::vector<std::pair<const char*, const char*>> items = {}, int expanded = 0)
{
    rec::BudgetRec r;
    r.BudNum = int16_t(num);
    r.BudName = name;
    r.BudAmount = amount;
    r.BudBalance = Currency::fromText(balance);
    r.CCBankRecnum = int16_t(ccBank);
    r.NumItems = int16_t(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        r.ItemName[k] = items[k].first;
        r.ItemAmount[k] = items[k].second;
    }
    r.ItemsExpanded = int16_t(expanded);
    return r;
}

} // namespace

TEST(BudgetRows, OrdinaryThenCardCategoriesWithSubCategories)
{
    const std::vector<rec::BudgetRec> recs = {
        cat(1, "Visa", "0", "50", 3),
        cat(2, "Groceries", "400", "100", 0, {{"Food", "300"}, {"Household", ""}, {"Misc", "x"}, {"Pet", "20.5"}}),
        cat(3, "Deleted", "0", "999"),
        cat(4, "Rent", "1200.5", "0", 0, {{"Base", "1200"}}, 1),
    };
    // The free Deleted record is skipped along with its 999 balance, and the card-linked Visa
    // (bank 3) goes after the Credit Cards heading. The total is 400 + 1200.5 + 0 = 1600.5, from
    // category amounts only. Disposable cash is 1000 − 100 ordinary − 50 card = 850.
    const BudgetSummary s = BuildBudget(recs, Currency::fromText("1000"));
    QStringList col1;
    for (const BudgetRow& r : s.rows)
        col1 << r.cells[1];
    EXPECT_EQ(col1, QStringList({"Groceries", "~ Food", "~ Household", "~ Misc", "~ Pet", "Rent", "~ Base",
                                 "Credit Cards", "Visa"}));
    EXPECT_EQ(s.rows[0].arrow, Arrow::Down);
    EXPECT_TRUE(s.rows[1].hidden);
    // Sub-amounts are formatted when numeric, blank when empty, and kept as typed otherwise.
    EXPECT_EQ(s.rows[1].cells[2], "$300.00");
    EXPECT_EQ(s.rows[2].cells[2], "");
    EXPECT_EQ(s.rows[3].cells[2], "x");
    EXPECT_EQ(s.rows[5].arrow, Arrow::Up);
    EXPECT_FALSE(s.rows[6].hidden);
    EXPECT_EQ(s.rows[5].cells[2], "$1,200.50");
    EXPECT_EQ(s.rows[5].cells[4], "4");
    EXPECT_EQ(s.rows[8].cells[5], "3");
    EXPECT_EQ(s.rows[8].arrow, Arrow::None);

    EXPECT_EQ(s.budgetTotal, Currency::fromText("1600.5"));
    EXPECT_EQ(s.ordinaryBalances, Currency::fromText("100"));
    EXPECT_EQ(s.cardBalances, Currency::fromText("50"));
    EXPECT_EQ(s.disposableCash, Currency::fromText("850"));
    EXPECT_EQ(PeriodTotalCaption("Monthly", s.budgetTotal), "Monthly Budget $ 1600.5");

    auto texts = [](const std::vector<ListItem>& l) {
        QStringList t;
        for (const ListItem& i : l)
            t << QStringLiteral("%1=%2").arg(i.first).arg(i.second);
        return t;
    };
    // Each list item pairs a name with its category number, and budFrom equals budCat here.
    EXPECT_EQ(texts(s.budItems), QStringList({"Groceries=2", "Rent=4"}));
    EXPECT_EQ(texts(s.creditCards), QStringList({"Visa=1"}));
    EXPECT_EQ(texts(s.budCat), QStringList({"Groceries=2", "Rent=4", "Visa=1"}));
    EXPECT_EQ(texts(s.budFrom), texts(s.budCat));
}

TEST(BudgetRows, EmptyAndNegativeDisposableCash)
{
    const BudgetSummary none = BuildBudget({}, Currency::fromText("10"));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.disposableCash, Currency::fromText("10"));
    EXPECT_EQ(PeriodTotalCaption("Weekly", none.budgetTotal), "Weekly Budget $ 0");

    // Disposable cash is not floored: 10 − 30 = −20. BudgetHeader leaves the period cell blank for
    // "Yearly".
    const BudgetSummary over = BuildBudget({cat(1, "Rent", "5", "30")}, Currency::fromText("10"));
    EXPECT_EQ(over.disposableCash, Currency::fromText("-20"));
    EXPECT_EQ(BudgetHeader("Bi-Monthly")[2], "Bi-Monthly");
    EXPECT_EQ(BudgetHeader("Yearly")[2], "");
}
