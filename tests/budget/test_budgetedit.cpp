// The category editor's bookkeeping: the period total, packing sub-categories, where a save
// writes, the freed record, the name rules and the floating editor's moves.
#include "budget/budgetedit.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

using namespace budget;
using vb::Currency;

namespace {

// Builds a record with only BudName set and every other field at its default, which is enough for
// lookups that compare names alone.
rec::BudgetRec named(const char* name)
{
    rec::BudgetRec r;
    r.BudName = name;
    return r;
}

} // namespace

// Each text adds its leading number or nothing: 20 + 0 ("") + 0 ("x1") + 12.5 ("12.5abc") + 0
// (".") + 0.25 = 32.75. The last pair sums to 1.8e15, which ItemsTotal is expected to refuse as an
// overflow.
TEST(BudgetEdit, ItemsTotalCountsLeadingNumbersAndRefusesOverflow)
{
    Currency total;
    ASSERT_TRUE(ItemsTotal({"20", "", "x1", "12.5abc", ".", "0.25"}, total));
    EXPECT_EQ(total, Currency::fromText("32.75"));
    EXPECT_EQ(PlainMoneyText(total), "32.75");
    EXPECT_EQ(PlainMoneyText(Currency()), "0");
    EXPECT_FALSE(ItemsTotal({"900000000000000", "900000000000000"}, total));
    EXPECT_EQ(total, Currency::fromText("32.75")) << "untouched on overflow";
}

// Trailing zeros drop ("125.50" gives "125.5"), a leading blank is skipped, and text with no
// leading number gives "0".
TEST(BudgetEdit, AmountFieldIsTheGeneralNumberOfTheLeadingNumber)
{
    EXPECT_EQ(AmountFieldText("125.50"), "125.5");
    EXPECT_EQ(AmountFieldText(" 12abc"), "12");
    EXPECT_EQ(AmountFieldText(""), "0");
    EXPECT_EQ(AmountFieldText("x"), "0");
}

TEST(BudgetEdit, PackClosesGapsKeepsTypedNamesAndBlanksTheRest)
{
    // Every name slot starts as "old", so blanks after packing show that leftover slots are
    // overwritten.
    rec::BudgetRec r;
    for (auto& n : r.ItemName)
        n = "old";
    // Rows whose name and amount are both blank, a lone space counting as blank, are dropped, and
    // the other three move up in order. Names keep their blanks and are padded to 20; amounts are
    // trimmed ("20") and padded to 15.
    PackItems(r, {{"", ""}, {"", " "}, {"", ""}, {" Bread ", " 20 "}, {"", "5"}, {"Milk", ""}});
    EXPECT_EQ(r.NumItems, 3);
    EXPECT_EQ(r.ItemName[0].str(), QString(" Bread ").leftJustified(20));
    EXPECT_EQ(r.ItemAmount[0].str(), QString("20").leftJustified(15));
    EXPECT_EQ(r.ItemName[1].trimmed(), "");
    EXPECT_EQ(r.ItemAmount[1].trimmed(), "5");
    EXPECT_EQ(r.ItemName[2].trimmed(), "Milk");
    for (int k = 3; k < 15; ++k)
        EXPECT_EQ(r.ItemName[size_t(k)].str(), QString(20, ' ')) << k;
}

// Record numbers count from 1: Food 1, Deleted 2, Rent 3, Deleted 4, Rent 5. A new name therefore
// lands in record 2.
TEST(BudgetEdit, SaveSlotFindsTheNameThenAFreeRecordThenAppends)
{
    const std::vector<rec::BudgetRec> recs = {named("Food"), named("Deleted"), named("Rent"), named("Deleted"),
                                              named("Rent")};
    struct Case {
        const char* name;
        int opened;
        int recNum;
        bool existing;
    } cases[] = {
        {" Rent ", 0, 3, true},   // the first of that name, blanks around it not counting
        {"Rent", 5, 5, true},     // the opened category, when its name is the one typed
        {"Rent", 1, 3, true},     // opened under another name: the first of the name
        {"rent", 0, 2, false},    // case counts: a new category in the first free record
        {"Re nt", 0, 2, false},
    };
    for (const Case& c : cases) {
        const SaveSlot s = FindSaveSlot(recs, c.name, c.opened);
        EXPECT_EQ(s.recNum, c.recNum) << c.name << c.opened;
        EXPECT_EQ(s.existing, c.existing) << c.name << c.opened;
    }
    // With no Deleted record, a new name takes the number after the last record: 2 after one
    // record, 1 for none.
    const SaveSlot appended = FindSaveSlot({named("Food")}, "New", 0);
    EXPECT_EQ(appended.recNum, 2);
    EXPECT_FALSE(appended.existing);
    EXPECT_EQ(FindSaveSlot({}, "New", 0).recNum, 1);
}

TEST(BudgetEdit, FreedCategoryIsTheTombstoneByteForByte)
{
    Bytes expected(606, ' ');
    // Bytes not written stay blanks. Item names run from 79 to 79 + 15 × 20 = 379, and amounts
    // from 381 to 381 + 15 × 15 = 606, the full record length.
    expected.i16(0, 7).text(2, 20, "Deleted").text(22, 30, "0").i16(52, 0).text(54, 15, "0").cur(69, 0).i16(77, 0);
    for (int k = 0; k < 15; ++k)
        expected.text(79 + 20 * k, 20, "0").text(381 + 15 * k, 15, "0");
    expected.i16(379, 0);
    EXPECT_EQ(FreedCategory(7).encode(), expected.bytes());
}

TEST(BudgetEdit, NameRules)
{
    // The reserved name ignores surrounding blanks but not case.
    EXPECT_TRUE(IsReservedName(" Deleted "));
    EXPECT_FALSE(IsReservedName("deleted"));
    const std::vector<rec::BudgetRec> recs = {named("Food"), named("Rent"), named("Deleted")};
    // The result is the number of a matching record other than the one given, or 0. Here " Rent"
    // from record 1 matches record 2.
    EXPECT_EQ(OtherCategoryNamed(recs, " Rent", 1), 2);
    EXPECT_EQ(OtherCategoryNamed(recs, "Rent", 2), 0) << "its own name";
    EXPECT_EQ(OtherCategoryNamed(recs, "Deleted", 0), 0) << "a free record is no category";
}

// Enter steps from the name column (1) to the amount column (2), then to the next row's name. Up
// and Down keep the column. Moving up from row 1, or down or Enter from row 15's amount, leaves
// the cell where it is.
TEST(BudgetEdit, EditorMovesStayInsideRowsOneToFifteen)
{
    struct Case {
        ItemCell from;
        ItemKey key;
        ItemCell to;
    } cases[] = {
        {{3, 1}, ItemKey::Enter, {3, 2}},  {{3, 2}, ItemKey::Enter, {4, 1}}, {{15, 2}, ItemKey::Enter, {15, 2}},
        {{15, 1}, ItemKey::Down, {15, 1}}, {{1, 2}, ItemKey::Up, {1, 2}},    {{5, 2}, ItemKey::Up, {4, 2}},
        {{5, 1}, ItemKey::Down, {6, 1}},
    };
    for (const Case& c : cases) {
        const ItemCell to = NextItemCell(c.from, c.key);
        EXPECT_EQ(to.row, c.to.row) << c.from.row << "," << c.from.col;
        EXPECT_EQ(to.col, c.to.col) << c.from.row << "," << c.from.col;
    }
}

// The second argument is the text already typed. A second '.' is refused with a beep, '-' and
// letters are dropped silently, and 8 (backspace) passes.
TEST(BudgetEdit, AmountCharacters)
{
    EXPECT_EQ(JudgeItemAmountChar('7', "1"), ItemChar::Pass);
    EXPECT_EQ(JudgeItemAmountChar(8, "1."), ItemChar::Pass);
    EXPECT_EQ(JudgeItemAmountChar('.', "12"), ItemChar::Pass);
    EXPECT_EQ(JudgeItemAmountChar('.', "1.2"), ItemChar::DropWithBeep);
    EXPECT_EQ(JudgeItemAmountChar('-', ""), ItemChar::Drop);
    EXPECT_EQ(JudgeItemAmountChar('a', "1"), ItemChar::Drop);
}
