/*
 * Checks the fixed-width record types against their byte layouts. Each type's field widths must
 * add up to its record length. encode writes every field at a fixed offset: 16- or 32-bit
 * integers, Currency as 8 raw bytes, and Windows-1252 text cut to the field's width. decode
 * followed by encode must return the same bytes. It also covers zero-filled defaults, names that
 * mark a deleted record, the budget item arrays, transfers that carry the period markers, and
 * settings bytes past the fields the test reads.
 */
#include "records/budgetrecords.h"
#include "records/geninforec.h"
#include "records/ledgerrecords.h"
#include "support/bytes.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

using namespace rec;

TEST(Records, FieldWidthsAddUpToTheRecordLengths)
{
    // fieldBytes adds up the declared field widths, and each total must equal the record length,
    // so a changed width fails here first.
    EXPECT_EQ(TransRec::fieldBytes(), 380);
    EXPECT_EQ(BankRec::fieldBytes(), 63);
    EXPECT_EQ(PayeeRec::fieldBytes(), 164);
    EXPECT_EQ(ArchiveRec::fieldBytes(), 34);
    EXPECT_EQ(BudgetRec::fieldBytes(), 606);
    EXPECT_EQ(BudTransRec::fieldBytes(), 227);
    EXPECT_EQ(GenInfoRec::fieldBytes(), 236);
}

TEST(Records, TransRecMatchesTheLayoutByteForByte)
{
    TransRec t;
    t.Tranno = 7;
    t.Status = "OP";
    t.Type = "1042";
    t.TypeNum = 6;
    t.Date = "03/15/2024";
    t.DateClear = "";
    t.Description = QStringLiteral("Café €uro");
    t.Memo = QString(120, u'm'); // cut at 100
    t.BudNum = 3;
    t.BudName = "Groceries";
    t.TransClass = "PayCC BankLedger";
    t.CCBankName = "Visa";
    t.CCBankNum = 4;
    t.CCBudNum = 9;
    t.PaidFromBankName = "My Bank";
    t.PaidFromBankNum = 1;
    t.PaidFromBankTransRecNum = 7;
    t.PaidToBankName = "Visa";
    t.PaidToBankNum = 4;
    t.PaidToBankTransRecNum = -1;
    // -1234.5678 is raw -12345678, written as the last 8 bytes, from 372.
    t.Amount = vb::Currency::fromText("-1234.5678");

    // Bytes(n) starts zeroed, and each call puts one value at an offset: i16 takes 2 bytes, i32 4,
    // cur 8, and text a field of the given width. Each offset is the previous one plus its width,
    // with no gaps.
    const QByteArray expected = Bytes(380)
        .i16(0, 7).text(2, 4, "OP").text(6, 20, "1042").i16(26, 6).text(28, 15, "03/15/2024")
        .text(43, 15, "").text(58, 70, "Caf\xE9 \x80uro").text(128, 100, QByteArray(100, 'm'))
        .i16(228, 3).text(230, 20, "Groceries").text(250, 20, "PayCC BankLedger")
        .text(270, 30, "Visa").i16(300, 4).i16(302, 9).text(304, 30, "My Bank").i16(334, 1)
        .i16(336, 7).text(338, 30, "Visa").i16(368, 4).i16(370, -1).cur(372, -12345678);
    EXPECT_EQ(t.encode(), expected);

    // Decoded text fields keep their full width, so Description is trimmed before comparing and
    // Memo holds exactly 100 characters.
    const TransRec back = TransRec::decode(expected);
    EXPECT_EQ(back.encode(), expected);
    EXPECT_EQ(back.Description.trimmed(), QStringLiteral("Café €uro"));
    EXPECT_EQ(back.Memo.str().size(), 100);
    EXPECT_EQ(back.PaidToBankTransRecNum, -1);
    EXPECT_EQ(back.Amount.raw(), -12345678);
}

TEST(Records, UnassignedFieldsStayZeroAndNulReadsAsBlank)
{
    TransRec t;
    // A record with no field assigned encodes to all NUL bytes, not spaces. On decode those NULs
    // come back as blanks, so Description reads as 70 spaces.
    EXPECT_EQ(t.encode(), QByteArray(380, '\0'));
    const TransRec z = TransRec::decode(QByteArray(380, '\0'));
    EXPECT_EQ(z.Description.str(), QString(70, u' '));
    EXPECT_EQ(z.Description.trimmed(), "");
    // A short buffer reads as zero-filled.
    EXPECT_EQ(TransRec::decode(QByteArray(10, '\x01')).Amount.raw(), 0);
}

TEST(Records, BankPayeeArchiveLayouts)
{
    BankRec b;
    b.BankNum = 2;
    b.BankType = "CH";
    b.BankName = QString(35, u'N'); // cut at 30
    b.BankBalance = vb::Currency::fromText("-50.25");
    b.LastCheckNum = -1;
    b.StartDate = "01/01/2026";
    b.StartRec = 1;
    // LastCheckNum is the one 32-bit field here, at bytes 42 to 45, and -1 survives decoding.
    const QByteArray bank = Bytes(63).i16(0, 2).text(2, 2, "CH").text(4, 30, QByteArray(30, 'N'))
        .cur(34, -502500).i32(42, -1).text(46, 15, "01/01/2026").i16(61, 1);
    EXPECT_EQ(b.encode(), bank);
    // Only the 30 characters that fit come back.
    EXPECT_EQ(BankRec::decode(bank).BankName.trimmed().size(), 30);
    EXPECT_EQ(BankRec::decode(bank).LastCheckNum, -1);

    PayeeRec p;
    p.PayeeNum = 5;
    p.BankNum = 2;
    p.PayeeBankName = "My Bank";
    p.PayeeName = "Grocer";
    EXPECT_EQ(p.encode(), QByteArray(Bytes(164).i16(0, 5).i16(2, 2).text(4, 60, "My Bank").text(64, 100, "Grocer")));
    p.PayeeName = "   ";
    // A payee whose name is all blanks counts as free.
    EXPECT_TRUE(p.isFree());

    ArchiveRec a;
    a.ArchNum = 1;
    a.ArchType = "SV";
    a.ArchName = "Old Savings";
    EXPECT_EQ(a.encode(), QByteArray(Bytes(34).i16(0, 1).text(2, 2, "SV").text(4, 30, "Old Savings")));
}

TEST(Records, TombstonesAreTheWordDeletedAlone)
{
    BankRec b;
    b.BankName = "Deleted";
    // A record is a tombstone only when its trimmed name is exactly Deleted. A longer name that
    // begins with that word is a live record.
    EXPECT_TRUE(b.isDeleted());
    b.BankName = "Deleted Savings";
    EXPECT_FALSE(b.isDeleted());
    ArchiveRec a;
    a.ArchName = "  Deleted ";
    EXPECT_TRUE(a.isDeleted());
}

TEST(Records, BudgetAndTransferLayouts)
{
    BudgetRec r;
    r.BudNum = 3;
    r.BudName = "Groceries";
    r.BudReserved = "";
    r.CCBankRecnum = 0;
    r.BudAmount = "125.5";
    r.BudBalance = vb::Currency::fromText("80");
    r.NumItems = 2;
    r.ItemName[0] = "Food";
    r.ItemName[14] = "Last";
    r.ItemsExpanded = 1;
    r.ItemAmount[0] = "100";
    r.ItemAmount[14] = "25.5";
    // ItemName and ItemAmount each hold 15 entries, 20 and 15 bytes wide, laid back to back from
    // offsets 79 and 381. 79 + 20 * 15 = 379, where ItemsExpanded sits, and 381 + 15 * 15 = 606,
    // the record's end.
    Bytes expected(606);
    expected.i16(0, 3).text(2, 20, "Groceries").text(22, 30, "").i16(52, 0).text(54, 15, "125.5")
        .cur(69, 800000).i16(77, 2).text(79, 20, "Food").text(79 + 20 * 14, 20, "Last").i16(379, 1)
        .text(381, 15, "100").text(381 + 15 * 14, 15, "25.5");
    EXPECT_EQ(r.encode(), expected.bytes());
    EXPECT_EQ(BudgetRec::decode(expected).encode(), expected.bytes());

    BudTransRec t;
    t.Date = "04/01/2026";
    t.Description = "Transfer";
    t.Memo = "";
    t.FromBudNum = kPeriodMarkerFrom;
    t.ToBudNum = kPeriodMarkerTo;
    t.Amount = vb::Currency::fromText("500");
    // The period markers are written into the two budget-number fields as 32000 and 31000, and 500
    // becomes raw 5000000.
    EXPECT_EQ(t.encode(), QByteArray(Bytes(227).text(0, 15, "04/01/2026").text(15, 150, "Transfer")
                                         .text(165, 50, "").i16(215, 32000).i16(217, 31000).cur(219, 5000000)));
}

TEST(Records, GenInfoKeepsItsReservedBytes)
{
    Bytes raw(236);
    raw.i16(0, 2).i16(2, 1).text(4, 50, "Gold").i16(54, 1).i16(56, 1).i16(58, 3).i16(60, 2)
        .i16(62, 1).i16(64, 0);
    QByteArray bytes = raw;
    for (int i = 66; i < 236; ++i)
        bytes[i] = char(i * 7); // whatever another writer left there
    GenInfoRec g = GenInfoRec::decode(bytes);
    EXPECT_EQ(g.ThemeName.trimmed(), "Gold");
    EXPECT_EQ(g.GridColMode[0], 3);
    EXPECT_EQ(g.GridColMode[3], 0);
    g.ShowHelp = 0;
    QByteArray after = g.encode();
    EXPECT_EQ(after.mid(66), bytes.mid(66));
    EXPECT_EQ(after[56], '\0');
}
