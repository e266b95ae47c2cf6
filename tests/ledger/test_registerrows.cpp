/*
 * Tests the window-free parts behind the account list and the register grid. BuildAccountList
 * groups bank records under type headings and totals them. RegisterRows loads transaction records
 * from a RecordFile, starting at a view start record, and gives each row a clear mark, display
 * cells and a running balance that begins from the opening balance of the records before the view
 * start. load returns the first row whose texts changed since the previous load; tests cover that
 * value, cell formatting, summing across blocks and running out of the money range.
 */
#include "ledger/accountlist.h"
#include "ledger/registerrows.h"
#include "support/qtprint.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace ledger;
using vb::Currency;

namespace {

rec::BankRec bank(const char* name, const char* type, const char* balance)
{
    rec::BankRec b;
    b.BankName = name;
    b.BankType = type;
    b.BankBalance = Currency::fromText(balance);
    return b;
}

// Builds a transaction with Memo always "m", so a test that changes the memo produces a visible
// difference.
rec::TransRec trans(const char* status, const char* type, const char* date, const char* payee,
                    const char* cat, const char* amount, const char* cleared = "")
{
    rec::TransRec t;
    t.Status = status;
    t.Type = type;
    t.Date = date;
    t.Description = payee;
    t.BudName = cat;
    t.Memo = "m";
    t.DateClear = cleared;
    t.Amount = Currency::fromText(amount);
    return t;
}

// Every row of the register with its texts.
std::vector<RegisterRow> AllRows(const RegisterRows& rows)
{
    std::vector<RegisterRow> all;
    for (int i = 0; i < rows.count(); ++i)
        all.push_back(rows.row(i));
    return all;
}

} // namespace

TEST(AccountList, GroupsByTypeInOrderAndSkipsTombstones)
{
    const std::vector<rec::BankRec> recs = {
        bank("Main", "CH", "1000"), bank("Card", "CC", "-150"), bank("Deleted", "SV", "5"),
        bank("Reserve", "SV", "0"),
    };
    // The record named "Deleted" is absent from the list and from the totals; Reserve keeps its
    // own record number, 4.
    const AccountList l = BuildAccountList(recs);
    QStringList names;
    std::vector<int> nums;
    for (const AccountRow& r : l.rows) {
        names << r.name;
        nums.push_back(r.bankNum);
    }
    // Headings carry bankNum 0, and each account row carries its 1-based record number.
    EXPECT_EQ(names, QStringList({"Checking", "Main", "Savings", "Reserve", "Credit Cards", "Card"}));
    EXPECT_EQ(nums, (std::vector<int>{0, 1, 0, 4, 0, 2}));
    EXPECT_EQ(l.firstAccountRow(), 2);
    // The bank total 1000 is Main plus Reserve's 0; the card total is -150.
    EXPECT_EQ(l.bankTotal, Currency::fromText("1000"));
    EXPECT_EQ(l.ccTotal, Currency::fromText("-150"));
    // A card total of zero or below is captioned as debts; a positive one is captioned as credit.
    EXPECT_EQ(CCDebtsCaption(l.ccTotal), "- Credit Card Debts");
    EXPECT_EQ(CCDebtsCaption(Currency()), "- Credit Card Debts");
    EXPECT_EQ(CCDebtsCaption(Currency::fromText("20")), "- Credit Card Credit");

    // Two accounts with one name still map to their own records.
    const AccountList twins = BuildAccountList({bank("Same", "CH", "1"), bank("Same", "CH", "2")});
    EXPECT_EQ(twins.rows[1].bankNum, 1);
    EXPECT_EQ(twins.rows[2].bankNum, 2);
    // For an empty list, firstAccountRow is 0.
    EXPECT_EQ(BuildAccountList({}).firstAccountRow(), 0);
}

TEST(RegisterRows, RowsFromTheViewStartWithTheOpeningBalanceCarriedIn)
{
    TempFolder dir;
    vb::RecordFile f;
    f.open(dir.file("trans Main.Dat"), rec::TransRec::Len);
    // Records 1 to 5: a cleared start of 100, a deposit with a short date, check 1001 for -40.5, a
    // withdrawal with status "XX" and a bad date, and a zero deposit.
    const rec::TransRec recs[] = {
        trans("CL", "Starting Balance", "01/01/2026", "Starting Balance", "na", "100", "01/31/2026"),
        trans("OP", "Deposit", "1/5/26", "Pay", "-- None --", "150"),
        trans("OP", "1001", "01/06/2026", "Grocer", "Groceries", "-40.5"),
        trans("XX", "Withdrawal", "bad date", "ATM", "NONE here", "-9.5"),
        trans("OP", "Deposit", "01/09/2026", "Zero", "na ", "0"),
    };
    for (int k = 0; k < 5; ++k)
        f.put(k + 1, recs[k]);

    RegisterRows fill;
    // Loading from record 3 carries in an opening of 100 + 150 = 250. The balances are 250 - 40.5
    // = 209.50, then 209.50 - 9.5 = 200.00, then 200 + 0 = 200.
    fill.load(f, 3);
    std::vector<RegisterRow> rows = AllRows(fill);
    EXPECT_EQ(fill.opening(), Currency::fromText("250"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].recNum, 3);
    EXPECT_EQ(rows[0].mark, ClearMark::Open);
    // Type shows as stored, the date is reformatted to MM/DD/YY, and the withdrawal shows as a
    // positive amount in column 7.
    EXPECT_EQ(rows[0].cells[1], "1001");
    EXPECT_EQ(rows[0].cells[2], "01/06/26");
    EXPECT_EQ(rows[0].cells[4], "Groceries");
    EXPECT_EQ(rows[0].cells[6], "");
    EXPECT_EQ(rows[0].cells[7], "$40.50");
    EXPECT_EQ(rows[0].cells[8], "$209.50");
    // Status "XX" gets no mark, and the bad date is shown unchanged. The categories "NONE here",
    // "na " and "-- None --" all show blank, while "Groceries" shows.
    EXPECT_EQ(rows[1].mark, ClearMark::None);
    EXPECT_EQ(rows[1].cells[2], "bad date");
    EXPECT_EQ(rows[1].cells[4], "");
    EXPECT_EQ(rows[1].cells[8], "$200.00");
    EXPECT_EQ(rows[2].cells[6], "$0.00"); // a zero amount shows as a deposit
    EXPECT_EQ(rows[2].cells[7], "");
    EXPECT_EQ(rows[2].cells[4], "");

    fill.load(f, 0); // 0 reads as 1
    rows = AllRows(fill);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].mark, ClearMark::Cleared);
    // The cleared record shows its clear date in column 9, reformatted to MM/DD/YY.
    EXPECT_EQ(rows[0].cells[9], "01/31/26");
    // The short date "1/5/26" is padded to 01/05/26.
    EXPECT_EQ(rows[1].cells[2], "01/05/26");
    EXPECT_EQ(rows[1].cells[4], ""); // "-- None --"

    // A view start past the end shows no rows.
    fill.load(f, 99);
    EXPECT_EQ(fill.count(), 0);
}

TEST(RegisterRows, HeadersByAccountKind)
{
    EXPECT_EQ(RegisterHeader(false)[6], "Deposit");
    EXPECT_EQ(RegisterHeader(false)[7], "Withdrawal");
    EXPECT_EQ(RegisterHeader(true)[6], "Credit");
    EXPECT_EQ(RegisterHeader(true)[7], "Charge");
    EXPECT_EQ(RegisterHeader(true)[9], "Date Cleared");
}

// A reload says from which row the register's texts changed, so only those are made again.
TEST(RegisterRows, ReloadFindsTheFirstChangedRow)
{
    TempFolder dir;
    vb::RecordFile f;
    f.open(dir.file("trans Main.Dat"), rec::TransRec::Len);
    for (int k = 1; k <= 6; ++k)
        f.put(k, trans("OP", "Deposit", "01/05/2026", "Pay", "na", "10"));
    RegisterRows rows;
    // A second identical load returns 6, the row count, which means no row changed.
    EXPECT_EQ(rows.load(f, 1), 0); // nothing held before
    EXPECT_EQ(rows.load(f, 1), 6);

    rec::TransRec t = trans("OP", "Deposit", "01/05/2026", "Pay", "na", "10");
    t.Memo = "changed";
    f.put(4, t);
    // A memo change in record 4 is reported from row 3, counting rows from the view start of
    // record 1.
    EXPECT_EQ(rows.load(f, 1), 3);
    EXPECT_EQ(rows.row(3).cells[5], "changed");

    // An amount changes every balance from its row down.
    f.put(2, trans("OP", "Deposit", "01/05/2026", "Pay", "na", "11"));
    // Record 2's amount changes row 1 and every balance below it: row 5 is 6 × 10 + 1 = 61.
    EXPECT_EQ(rows.load(f, 1), 1);
    EXPECT_EQ(rows.row(5).cells[8], "$61.00");

    f.put(7, trans("CL", "Deposit", "01/06/2026", "Pay", "na", "1", "01/31/2026"));
    // An appended record is reported as changed from its own row, 6, and is marked cleared.
    EXPECT_EQ(rows.load(f, 1), 6);
    EXPECT_EQ(rows.count(), 7);
    EXPECT_EQ(rows.mark(6), ClearMark::Cleared);

    // Another view start holds other rows.
    EXPECT_EQ(rows.load(f, 3), 0);
    EXPECT_EQ(rows.row(0).recNum, 3);
    EXPECT_EQ(rows.opening(), Currency::fromText("21"));

    // Texts come from the very bytes stored: blanks and NULs inside and around a field.
    rec::TransRec odd = trans("OP", "  1002", "01/07/2026", "A  B", "Food", "-1");
    // The memo's bytes are "x", a blank, a NUL, "y" and two blanks; each cell must equal the
    // stored field trimmed, and the blanks inside "A  B" stay.
    odd.Memo.bytes.fill('\0');
    std::copy_n("x \0y  ", 6, odd.Memo.bytes.data());
    f.put(8, odd);
    rows.load(f, 1);
    EXPECT_EQ(rows.row(7).cells[1], odd.Type.trimmed());
    EXPECT_EQ(rows.row(7).cells[3], "A  B");
    EXPECT_EQ(rows.row(7).cells[5], odd.Memo.trimmed());
}

// Balances across the blocks the rows are summed in, and a running balance that leaves the money
// range: from that row on the balance reads "Overflow", and the rows before keep theirs.
TEST(RegisterRows, BalancesAcrossBlocksAndFromAnOverflowOn)
{
    TempFolder dir;
    vb::RecordFile f;
    f.open(dir.file("trans Main.Dat"), rec::TransRec::Len);
    // Record k deposits k, so row i's balance is 1 + … + (i + 1) = (i + 1)(i + 2) / 2; the rows
    // checked sit on both sides of rows 64 and 128.
    for (int k = 1; k <= 200; ++k)
        f.put(k, trans("OP", "Deposit", "01/05/2026", "Pay", "na", QByteArray::number(k).constData()));
    RegisterRows rows;
    rows.load(f, 1);
    for (int i : {0, 62, 63, 64, 65, 127, 128, 199})
        EXPECT_EQ(rows.row(i).balance, Currency::fromText(QByteArray::number((i + 1) * (i + 2) / 2).constData())) << i;
    // The opening balance is the sum of 1 to 69, which is 2415; row 0 is 2415 + 70 = 2485, and row
    // 130 (record 200) is 20100.
    rows.load(f, 70); // the opening balance is carried in
    EXPECT_EQ(rows.row(0).cells[8], "$2,485.00");
    EXPECT_EQ(rows.row(130).cells[8], "$20,100.00");

    // One such amount fits in the money range, but two together exceed it, so row 150 (record 151)
    // is the first to read "Overflow".
    const rec::TransRec huge = trans("OP", "Deposit", "01/05/2026", "Pay", "na", "900000000000000");
    f.put(150, huge);
    f.put(151, huge);
    rows.load(f, 1);
    EXPECT_FALSE(rows.row(149).cells[8] == "Overflow");
    EXPECT_EQ(rows.row(150).cells[8], "Overflow");
    EXPECT_EQ(rows.row(199).cells[8], "Overflow");
    EXPECT_TRUE(rows.overflow());
}
