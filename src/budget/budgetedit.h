// The bookkeeping of the category editor and its itemize grid, apart from the window: the period
// total of the sub-categories, packing them into a category record, the record a save writes,
// a removed category's record, the name rules, and the moves of the floating sub-category
// editor.
#pragma once

#include "records/budgetrecords.h"

#include <QString>
#include <vector>

namespace budget {

// Money as the editor writes it back into a box: no sign, no grouping, no trailing zeros.
QString PlainMoneyText(vb::Currency value);
// The general number text stored in BudAmount: the leading number of the typed text, at most
// 15 significant digits, "0" when there is none.
QString AmountFieldText(const QString& typed);

// The sum of the amounts' leading numbers (an empty or non-numeric text counts 0). False when
// the sum leaves the money range.
bool ItemsTotal(const std::vector<QString>& amounts, vb::Currency& total);

// One row of the itemize grid, as its cells hold it.
struct ItemRow {
    QString name;
    QString amount;
};
// Packs the rows into the record's slots: a row with a name or an amount (trimmed) takes the
// next slot from 0, its name as typed and its amount trimmed; the slots after the last are
// blank. Sets NumItems.
void PackItems(rec::BudgetRec& r, const std::vector<ItemRow>& rows);

// Where "Enter" writes a category named `name`: the opened category when its name is that
// name, else the first record of that name; failing both, a new category in the first free
// record, or appended after the last. Record numbers are 1-based.
struct SaveSlot {
    int recNum = 0;
    bool existing = false; // a category of that name is rewritten
};
SaveSlot FindSaveSlot(const std::vector<rec::BudgetRec>& records, const QString& name, int openedNum);

// The record a category becomes when it is removed: a free record that keeps its number.
rec::BudgetRec FreedCategory(int16_t budNum);

// A name the user may not give a category: "Deleted" would mark its record free.
bool IsReservedName(const QString& name);
// The number of a live category other than `exceptNum` whose name is `name` (compared
// trimmed, with case), 0 when there is none.
int OtherCategoryNamed(const std::vector<rec::BudgetRec>& records, const QString& name, int exceptNum);

// The itemize grid's keys: where the floating editor goes from (row, col) of rows 1..15.
enum class ItemKey { Enter, Up, Down };
struct ItemCell {
    int row;
    int col;
};
ItemCell NextItemCell(ItemCell from, ItemKey key);

// A character typed into an amount cell of the itemize grid, judged on the cell's text.
enum class ItemChar { Pass, Drop, DropWithBeep };
ItemChar JudgeItemAmountChar(int keyAscii, const QString& text);

} // namespace budget
