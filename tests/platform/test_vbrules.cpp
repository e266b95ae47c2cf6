/*
 * Checks the vb helpers' number, text and date rules against tables of inputs and expected
 * results. It covers Val's reading of a leading number, half-to-even rounding and CInt's range,
 * the fixed-point Currency with four decimals and its refusals on overflow, fixed and currency
 * formatting, blank-only trimming, fixed-width Windows-1252 fields and month-first date parsing.
 * Each test stands alone, and the table tests stream the failing input into the message so a
 * broken row names itself.
 */
#include "platform/vbdates.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

#include <gtest/gtest.h>

#include "support/qtprint.h"

using namespace vb;

TEST(VbRules, ValReadsTheLeadingDecimalNumber)
{
    struct Case { const char* text; double value; };
    // The table fixes where Val stops. Spaces inside the number are skipped ("1 2 3" gives 123),
    // and a second point or a comma ends it. A prefix such as "&H", "$" or a doubled sign gives 0,
    // and "1e3" gives 1, so no exponent is read.
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12.5", 12.5}, {"  42abc", 42}, {"1 2 3", 123}, {"-7.25", -7.25},
        {"+3", 3}, {".5", 0.5}, {"1.2.3", 1.2}, {"&H10", 0}, {"1e3", 1}, {"--5", 0},
        {"90000000000", 90000000000.0}, {"$5", 0}, {"12,345", 12}, {"Any", 0}, {"\t8", 8},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(VbRules, RoundingIsHalfToEven)
{
    // Ties go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2. With a second argument the
    // rounding is to that many decimals, so 1.25 gives 1.2.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.25, 1), 1.2);
    // CInt rounds the same way and then requires the 16-bit signed range. 32767.4 rounds to 32767
    // and fits. 32767.5 rounds to the even 32768 and throws, and so does -40000.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(8.5), 8);
    EXPECT_THROW(CInt(32767.5), OverflowError);
    EXPECT_THROW(CInt(-40000), OverflowError);
}

TEST(VbRules, CurrencyKeepsFourDecimalsAndRefusesOverflow)
{
    // raw() is the amount in ten-thousandths, so 12.34 becomes 123400.
    EXPECT_EQ(Currency::fromDouble(12.34).raw(), 123400);
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);   // tie to even
    EXPECT_EQ(Currency::fromDouble(0.00015).raw(), 2);
    EXPECT_EQ(Currency::fromText("90000000000").raw(), 900000000000000LL);
    // From text, the digits past the fourth decimal decide the rounding. -12.345678 is -123456.78
    // ten-thousandths and rounds to -123457. 0.00005 is an exact tie and goes to the even 0, while
    // 0.000051 is past the tie and rounds up to 1.
    EXPECT_EQ(Currency::fromText(" -12.345678").raw(), -123457);
    EXPECT_EQ(Currency::fromText("0.00005").raw(), 0);
    EXPECT_EQ(Currency::fromText("0.000051").raw(), 1);
    // Text with no number reads as zero rather than throwing.
    EXPECT_EQ(Currency::fromText("abc").raw(), 0);
    // Seventeen whole digits exceed what a 64-bit count of ten-thousandths can hold, so parsing
    // throws.
    EXPECT_THROW(Currency::fromText("99999999999999999"), OverflowError);
    EXPECT_THROW(Currency::fromDouble(1e300), OverflowError);

    const Currency big = Currency::fromRaw(INT64_MAX);
    Currency out = Currency::fromRaw(7);
    // tryAdd reports overflow by returning false and leaves out at 7, while the + and - operators
    // throw instead.
    EXPECT_FALSE(Currency::tryAdd(big, Currency::fromRaw(1), out));
    EXPECT_EQ(out.raw(), 7);
    EXPECT_THROW(big + Currency::fromRaw(1), OverflowError);
    EXPECT_THROW(Currency::fromRaw(INT64_MIN) - Currency::fromRaw(1), OverflowError);
    // 10.5 - 20 = -9.5, which is -95000 ten-thousandths.
    EXPECT_EQ((Currency::fromText("10.5") - Currency::fromText("20")).raw(), -95000);
}

// Fifteen whole digits pass the digit count yet can lie past the range (a damaged file's sums,
// averaged to a text of cents): refused as an overflow, not wrapped round.
TEST(VbRules, AmountsOfFifteenWholeDigitsPastTheRangeAreRefused)
{
    // INT64_MAX written with four decimals is the largest text that parses. With a fifth decimal
    // of exactly 5 after ...5806, the tie goes to the even ...5806, one below the maximum.
    EXPECT_EQ(Currency::fromText("922337203685477.5807").raw(), INT64_MAX);
    EXPECT_EQ(Currency::fromText("922337203685477.58065").raw(), INT64_MAX - 1); // a tie to even
    // Each of these lands past INT64_MAX after rounding. ...5808 does so directly, and ...58075
    // ties and rounds to the even ...5808. The two 15-digit whole numbers exceed it outright.
    for (const char* text : {"999999999999999", "922337203685478", "922337203685477.5808", "922337203685477.58075"})
        EXPECT_THROW(Currency::fromText(text), OverflowError) << text;
    Currency out = Currency::fromRaw(7);
    // tryFromDouble signals a refusal by returning false, and out keeps its earlier value.
    EXPECT_FALSE(Currency::tryFromDouble(922337203685477.5, out));
    EXPECT_EQ(out.raw(), 7);
}

TEST(VbRules, NumberFormats)
{
    // Ties in the decimal value round away from zero: 0.125 gives 0.13, 2.5 gives "3." and 999.995
    // carries into 1000.00. With no decimals a trailing point is kept, and a negative value that
    // rounds to zero prints without its sign.
    struct Case { double v; int dec; const char* text; };
    const Case cases[] = {
        {0, 2, "0.00"}, {12.5, 2, "12.50"}, {-3.456, 2, "-3.46"}, {1.005, 2, "1.01"},
        {0.125, 2, "0.13"}, {-0.001, 2, "0.00"}, {90000000000.0, 2, "90000000000.00"},
        {5, 0, "5."}, {2.5, 0, "3."}, {1234.5678, 4, "1234.5678"}, {0.05, 1, "0.1"}, {999.995, 2, "1000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.dec), QString::fromUtf8(c.text)) << c.v;

    // FormatCurrency groups thousands with commas, puts $ in front, shows a negative amount in
    // parentheses and rounds to cents, so 0.005 becomes $0.01.
    EXPECT_EQ(FormatCurrency(Currency::fromText("1234.56")), "$1,234.56");
    EXPECT_EQ(FormatCurrency(Currency::fromText("-1234.56")), "($1,234.56)");
    EXPECT_EQ(FormatCurrency(Currency::fromText("0.005")), "$0.01");
    EXPECT_EQ(FormatCurrency(Currency::fromText("90000000000")), "$90,000,000,000.00");

    // PlainNumber drops trailing zeros and the point, and writes 90000000000 in full rather than
    // in exponent form.
    EXPECT_EQ(PlainNumber(125.5), "125.5");
    EXPECT_EQ(PlainNumber(90000000000.0), "90000000000");
    EXPECT_EQ(PlainNumber(-3), "-3");
}

TEST(VbRules, TrimTakesBlanksOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    // Only spaces are trimmed; tabs on either side are kept.
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(RTrim("x  "), "x");
    EXPECT_EQ(LTrim("  x "), "x ");
}

TEST(VbRules, FixedTextIsWindows1252CutOrPadded)
{
    char field[6];
    // PutFixedText fills exactly the given number of bytes in Windows-1252. é and € take one byte
    // each, a short text is padded with spaces and a long one is cut.
    PutFixedText(field, 6, QStringLiteral("é€ab"));
    EXPECT_EQ(QByteArray(field, 6), QByteArray("\xE9\x80" "ab  ", 6));
    PutFixedText(field, 6, QStringLiteral("abcdefgh"));
    EXPECT_EQ(QByteArray(field, 6), QByteArray("abcdef"));
    // A character the code page lacks becomes one ? each, the emoji included even though it is two
    // UTF-16 units.
    PutFixedText(field, 6, QStringLiteral("a\u4E2D\U0001F600"));
    EXPECT_EQ(QByteArray(field, 6), QByteArray("a??   "));

    const char raw[5] = {'A', '\0', char(0xE9), char(0x80), ' '};
    // A NUL byte reads back as a space, as the expected text shows.
    EXPECT_EQ(GetFixedText(raw, 5), QStringLiteral("A é€ "));
    // Every byte survives a read and a write, the undefined ones included.
    for (int b = 1; b < 256; ++b) {
        // Byte 0 is left out of the loop because it reads back as a space, not as NUL.
        const char in = char(b);
        char out = 0;
        PutFixedText(&out, 1, GetFixedText(&in, 1));
        EXPECT_EQ(uint8_t(out), b);
    }
}

TEST(VbRules, MonthFirstDates)
{
    struct Case { const char* text; int y, m, d; };
    // Two-digit years pivot at 30: 00 to 29 fall in the 2000s and 30 to 99 in the 1900s. The
    // one-digit year 7 gives 2007. Dashes also separate, and a first field over 12 with a second
    // of 12 or less is read day-first.
    const Case good[] = {
        {"03/15/24", 2024, 3, 15}, {" 3/15/2024 ", 2024, 3, 15}, {"02/29/24", 2024, 2, 29},
        {"02/29/00", 2000, 2, 29}, {"1/5/29", 2029, 1, 5}, {"1/5/30", 1930, 1, 5},
        {"1/5/99", 1999, 1, 5}, {"1/5/7", 2007, 1, 5}, {"12/31/2250", 2250, 12, 31},
        {"01/01/1800", 1800, 1, 1}, {"3-15-2024", 2024, 3, 15}, {"13/01/2024", 2024, 1, 13},
    };
    for (const Case& c : good) {
        const auto d = CDate(c.text);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(*d, QDate(c.y, c.m, c.d)) << c.text;
    }
    // These are refused: a 29 February in a year that is not leap (1900 included), both fields
    // over 12, a missing or extra field, mixed or empty separators, trailing letters, a month of
    // 00 and a five-digit year.
    for (const char* bad : {"", "02/29/2023", "02/29/1900", "13/13/2024", "3/15", "3/15/2024/1",
                            "March 5, 2024", "3/15/24x", "3//24", "3/15-24", "00/10/2024", "1/1/12345"})
        EXPECT_FALSE(IsDate(bad)) << bad;

    // Month and day are zero-padded, and ShortDate gives the four-digit year.
    EXPECT_EQ(FormatMMDDYY(QDate(2024, 4, 9)), "04/09/24");
    EXPECT_EQ(FormatMMDDYYYY(QDate(2024, 4, 9)), "04/09/2024");
    EXPECT_EQ(ShortDate(QDate(1999, 12, 1)), "12/01/1999");
}
