/*
 * Pure helpers behind the category editor, with no window access: they turn money and typed text
 * into the plain number text the boxes and records hold, total and pack the itemize rows into a
 * BudgetRec, pick the record a save writes, build a removed category's record, check names and
 * move the floating cell editor. Callers pass the budget records as a vector with record 1 at
 * index 0. FindSaveSlot and OtherCategoryNamed both compare names trimmed and case-sensitively, so
 * a clash found by one agrees with the slot the other picks.
 */
#include "budget/budgetedit.h"

#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

namespace budget {

namespace {

// The itemize grid's last row; NextItemCell never moves past it.
constexpr int kItemRows = 15;

} // namespace

QString PlainMoneyText(vb::Currency value)
{
    return vb::PlainNumber(value.toDouble());
}

QString AmountFieldText(const QString& typed)
{
    return vb::PlainNumber(vb::Val(typed));
}

bool ItemsTotal(const std::vector<QString>& amounts, vb::Currency& total)
{
    vb::Currency sum;
    for (const QString& a : amounts) {
        vb::Currency v;
        // A text with no leading number counts 0 through Val. A value that cannot become a
        // Currency, or a running sum that overflows, ends the loop with false, and total is left
        // as it was because it is only written after the loop.
        if (!vb::Currency::tryFromDouble(vb::Val(a), v) || !vb::Currency::tryAdd(sum, v, sum))
            return false;
    }
    total = sum;
    return true;
}

void PackItems(rec::BudgetRec& r, const std::vector<ItemRow>& rows)
{
    int slot = 0;
    for (const ItemRow& row : rows) {
        // Non-blank rows beyond MaxItems are dropped without notice.
        if (slot >= rec::BudgetRec::MaxItems)
            break;
        const QString amount = vb::Trim(row.amount);
        // Blank rows close up: rows ("Gas", " 5 "), ("", " "), ("Tolls", "") fill slots 0 and 1
        // and NumItems becomes 2. The name is stored untrimmed, the amount trimmed.
        if (vb::Trim(row.name).isEmpty() && amount.isEmpty())
            continue;
        r.ItemName[size_t(slot)] = row.name;
        r.ItemAmount[size_t(slot)] = amount;
        ++slot;
    }
    r.NumItems = int16_t(slot);
    // Slots left over from an earlier, longer list are blanked so they cannot show again.
    for (int k = slot; k < rec::BudgetRec::MaxItems; ++k) {
        r.ItemName[size_t(k)] = "";
        r.ItemAmount[size_t(k)] = "";
    }
}

SaveSlot FindSaveSlot(const std::vector<rec::BudgetRec>& records, const QString& name, int openedNum)
{
    const QString wanted = vb::Trim(name);
    const int n = int(records.size());
    // The opened category wins while its name still matches, so when two records share a name the
    // one the user opened is rewritten, not the first.
    if (openedNum >= 1 && openedNum <= n && records[size_t(openedNum - 1)].BudName.trimmed() == wanted)
        return {openedNum, true};
    for (int k = 1; k <= n; ++k)
        if (records[size_t(k - 1)].BudName.trimmed() == wanted)
            return {k, true};
    // Reached only when no record has the name: with record 1 "Food", record 2 deleted and name
    // "Rent" the result is {2, false}; with three live records it is {4, false}.
    for (int k = 1; k <= n; ++k)
        if (records[size_t(k - 1)].isDeleted())
            return {k, false};
    return {n + 1, false};
}

rec::BudgetRec FreedCategory(int16_t budNum)
{
    rec::BudgetRec r;
    r.BudNum = budNum;
    r.BudName = rec::kDeleted;
    r.BudReserved = "0";
    r.CCBankRecnum = 0;
    r.BudAmount = "0";
    r.BudBalance = vb::Currency();
    r.NumItems = 0;
    r.ItemsExpanded = 0;
    // Unlike PackItems, a freed record's item slots hold "0" rather than blank text.
    for (int k = 0; k < rec::BudgetRec::MaxItems; ++k) {
        r.ItemName[size_t(k)] = "0";
        r.ItemAmount[size_t(k)] = "0";
    }
    return r;
}

bool IsReservedName(const QString& name)
{
    return vb::Trim(name) == rec::kDeleted;
}

int OtherCategoryNamed(const std::vector<rec::BudgetRec>& records, const QString& name, int exceptNum)
{
    const QString wanted = vb::Trim(name);
    for (size_t i = 0; i < records.size(); ++i) {
        const int k = int(i) + 1;
        // Deleted records never count, and exceptNum lets a category keep its own name: renaming
        // record 3 to "Food" while record 5 is "Food" returns 5, but with exceptNum 5 it returns
        // 0.
        if (k != exceptNum && !records[i].isDeleted() && records[i].BudName.trimmed() == wanted)
            return k;
    }
    return 0;
}

ItemCell NextItemCell(ItemCell from, ItemKey key)
{
    switch (key) {
    case ItemKey::Enter:
        // Enter moves from the name column (1) to the amount column (2) of the same row, then to
        // column 1 of the next row; on row 15 it stays put.
        if (from.col == 1)
            return {from.row, 2};
        return from.row < kItemRows ? ItemCell{from.row + 1, 1} : from;
    case ItemKey::Down:
        return from.row < kItemRows ? ItemCell{from.row + 1, from.col} : from;
    case ItemKey::Up:
        return from.row > 1 ? ItemCell{from.row - 1, from.col} : from;
    }
    return from;
}

ItemChar JudgeItemAmountChar(int keyAscii, const QString& text)
{
    // Backspace (8) and digits pass; a second decimal point is dropped with a beep, and every
    // other character, a minus sign included, is dropped silently.
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return ItemChar::Pass;
    if (keyAscii == '.')
        return text.contains(u'.') ? ItemChar::DropWithBeep : ItemChar::Pass;
    return ItemChar::Drop;
}

} // namespace budget
