#include "calculator/calctape.h"

#include <gtest/gtest.h>

namespace {

// A page of 10 inches, lines 1 inch high, the set-up line ending at 1.25 inches and every
// character 0.1 inch wide: a column holds 7 lines from the set-up top and 8 from the top of a
// later page.
CalcTapeMetrics testMetrics()
{
    CalcTapeMetrics m;
    m.pageHeight = 10.0;
    m.lineHeight = 1.0;
    m.setupTop = 1.25;
    m.textWidth = [](const QString& s) { return 0.1 * s.size(); };
    return m;
}

QStringList numberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("+ %1.00").arg(i);
    return lines;
}

} // namespace

TEST(CalcTape, ColumnsAndPages)
{
    const CalcTapeMetrics m = testMetrics();
    const int page1 = 4 * 7, page2 = 8 + 3 * 7;

    const auto pages = LayoutCalcTape(numberedLines(page1 + page2 + 1), m);
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(int(pages[0].size()), page1);
    ASSERT_EQ(int(pages[1].size()), page2);
    ASSERT_EQ(pages[2].size(), 1u);

    const struct { int page, index; double right, top; const char* text; } spots[] = {
        {0, 0, 1.5, 1.25, "+ 1.00"},   // first column from the set-up top
        {0, 6, 1.5, 7.25, "+ 7.00"},   // fewer than two lines left: the column ends
        {0, 7, 3.0, 1.25, "+ 8.00"},
        {0, 21, 6.0, 1.25, "+ 22.00"},
        {0, 27, 6.0, 7.25, "+ 28.00"},
        {1, 0, 1.5, 0.0, "+ 29.00"},   // a new page's first column from the top
        {1, 7, 1.5, 7.0, "+ 36.00"},
        {1, 8, 3.0, 1.25, "+ 37.00"},  // its further columns from the set-up top
        {2, 0, 1.5, 0.0, "+ 58.00"},
    };
    for (const auto& s : spots) {
        SCOPED_TRACE(s.text);
        const CalcTapePrintLine& l = pages[s.page][s.index];
        EXPECT_EQ(l.text, s.text);
        EXPECT_DOUBLE_EQ(l.right, s.right);
        EXPECT_DOUBLE_EQ(l.left, s.right - 0.1 * l.text.size()); // right-aligned
        EXPECT_DOUBLE_EQ(l.top, s.top);
    }

    // A tape that exactly fills a page ends without a blank page; an empty tape still prints
    // its one page with the set-up line only.
    EXPECT_EQ(LayoutCalcTape(numberedLines(page1), m).size(), 1u);
    const auto empty = LayoutCalcTape({}, m);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].empty());
}

TEST(CalcTape, WideLinesReachLeft)
{
    const auto pages = LayoutCalcTape({"= 123456789012345678901234.00"}, testMetrics());
    EXPECT_LT(pages[0][0].left, 0.0);
    EXPECT_DOUBLE_EQ(pages[0][0].right, 1.5);
}

TEST(CalcTape, RedForSubtractionAndNegatives)
{
    const struct { QString line; uint32_t color; } cases[] = {
        {"- 3.00", CalcTapePrint::Red},
        {"+ -3.00", CalcTapePrint::Red},
        {"1/x -0.5", CalcTapePrint::Red},
        {QString(QChar(0x2013)) + " 3.00", CalcTapePrint::Red},
        {"+ 3.00", CalcTapePrint::Black},
        {"x 2.00", CalcTapePrint::Black},
        {"= 16.00", CalcTapePrint::Black},
        {"***********************", CalcTapePrint::Black},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcTapeLineColor(c.line), c.color) << c.line.toStdString();
        EXPECT_EQ(LayoutCalcTape({c.line}, testMetrics())[0][0].color, c.color);
    }
}
