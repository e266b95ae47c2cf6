/*
 * Checks that PrintCalcTape sends a tape to the installed printer as right-aligned columns on
 * portrait pages, prints subtraction and negative lines in red, still prints one page for an empty
 * tape, and reports each failure with its reason. Every test in the fixture records its output
 * through a RecordingPrinter that stays installed for the test's lifetime. The last test installs
 * a Qt printer that writes a PDF file instead.
 */
#include "calculator/calcprint.h"

#include "calculator/calctape.h"
#include "platform/qtprinter.h"
#include "platform/recordingprinter.h"
#include "support/qtprint.h"
#include "support/tempfolder.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The recording printer: 120 twips a character and 240 twips a line at 10 points, 10.5 inches
// (15120 twips) of printable height. The set-up line leaves the tape's top at 240 twips.
constexpr double Inch = 1440;
// One line height in twips. The 15120 twips of printable height hold 63 such lines.
constexpr double Line = 240;

// Members are constructed in declaration order, so printer_ exists before install_ is built from
// it, and install_ is destroyed first.
class CalcPrint : public ::testing::Test {
protected:
    vb::RecordingPrinter printer_;
    vb::PrinterInstaller install_{printer_};
};

// Builds the lines "+ 1.00" through "+ n.00". An n of 0 gives an empty tape.
QStringList numbered(int n)
{
    QStringList tape;
    for (int i = 1; i <= n; ++i)
        tape << QStringLiteral("+ %1.00").arg(i);
    return tape;
}

TEST_F(CalcPrint, FillsFourColumnsAPageThenStartsANewPageAtTheTop)
{
    // Worked layout for 330 lines. Page 1 columns start at 240 twips and end at the 60th line,
    // because below = 61 × 240 = 14640 leaves 480 twips. Four such columns hold 240 lines. Page
    // 2's first column starts at 0 and holds 61 lines. The remaining 29 lines go into a sixth
    // column.
    const QStringList tape = numbered(330);
    const CalcPrintOutcome out = PrintCalcTape(tape);
    ASSERT_TRUE(out.printed) << out.error.toStdString();
    EXPECT_EQ(printer_.jobsEnded(), 1);
    const auto& lines = printer_.lines();
    ASSERT_EQ(lines.size(), size_t(tape.size()));

    // Split the printed lines into columns: a column is a run on one page and one right edge.
    struct Column {
        int page;
        double right;
        std::vector<size_t> lines;
    };
    std::vector<Column> columns;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        EXPECT_EQ(l.text, tape[int(i)]);
        EXPECT_EQ(l.font.name, "Times New Roman");
        EXPECT_EQ(l.font.size, 10);
        EXPECT_EQ(l.orientation, vb::vbPRORPortrait);
        // The recording printer gives every character 120 twips, so x plus the text width gives
        // the line's right edge.
        const double right = l.xTwips + 120 * l.text.size();
        // A new column starts when the page changes or the right edge moves by more than rounding.
        if (columns.empty() || columns.back().page != l.page || std::abs(columns.back().right - right) > 0.01)
            columns.push_back({l.page, right, {}});
        columns.back().lines.push_back(i);
    }
    // Each entry is a page and a right edge in inches, with columns 1.5 inches apart.
    const std::pair<int, double> layout[] = {{1, 1.5}, {1, 3.0}, {1, 4.5}, {1, 6.0}, {2, 1.5}, {2, 3.0}};
    ASSERT_EQ(columns.size(), std::size(layout));
    for (size_t c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(columns[c].page, layout[c].first);
        EXPECT_NEAR(columns[c].right, layout[c].second * Inch, 0.01);
        // Page 1 starts below the set-up line; page 2's first column at the top of the page.
        const double top = c == 4 ? 0 : Line;
        for (size_t k = 0; k < columns[c].lines.size(); ++k)
            EXPECT_NEAR(lines[columns[c].lines[k]].yTwips, top + k * Line, 0.01);
        if (c + 1 < columns.size()) {
            // A column ends when fewer than two line heights remain below its last line.
            const double below = lines[columns[c].lines.back()].yTwips + Line;
            EXPECT_LE(15120 - below, 2 * Line + 0.01);
            EXPECT_GT(15120 - below, Line);
        }
    }
    // Both columns start at the set-up top on page 1, so they hold the same number of lines.
    EXPECT_EQ(columns[0].lines.size(), columns[3].lines.size());
    EXPECT_EQ(printer_.pages().size(), 2u);
}

TEST_F(CalcPrint, SubtractionsAndNegativeNumbersPrintRed)
{
    // The last line is the separator, which is printed in black.
    const QStringList tape = {"+ 5.00", "- 3.00", "= 2.00", "+ -4.00", "***********************"};
    ASSERT_TRUE(PrintCalcTape(tape).printed);
    const uint32_t expected[] = {CalcTapePrint::Black, CalcTapePrint::Red, CalcTapePrint::Black,
                                 CalcTapePrint::Red, CalcTapePrint::Black};
    ASSERT_EQ(printer_.lines().size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(printer_.lines()[i].foreColor, expected[i]) << tape[int(i)].toStdString();
    EXPECT_EQ(printer_.ForeColor(), CalcTapePrint::Black); // the next job starts black
}

TEST_F(CalcPrint, AnEmptyTapePrintsOnePageWithTheSetUpLineOnly)
{
    // An empty tape still ends one job with one page.
    ASSERT_TRUE(PrintCalcTape({}).printed);
    EXPECT_EQ(printer_.jobsEnded(), 1);
    EXPECT_EQ(printer_.pages().size(), 1u);
    EXPECT_TRUE(printer_.lines().empty());
}

TEST_F(CalcPrint, FailuresAreReportedWithTheirReason)
{
    // With no printer installed, no job ends and the outcome carries a non-empty reason.
    printer_.setInstalled(false);
    CalcPrintOutcome out = PrintCalcTape(numbered(3));
    EXPECT_FALSE(out.printed);
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_EQ(printer_.jobsEnded(), 0);

    printer_.setInstalled(true);
    // When the job fails after two lines, it is abandoned rather than ended, and the printer's own
    // message is returned.
    printer_.failAfterLines(2, QStringLiteral("Paper jam."));
    out = PrintCalcTape(numbered(5));
    EXPECT_FALSE(out.printed);
    EXPECT_EQ(out.error, "Paper jam.");
    EXPECT_EQ(printer_.jobsAbandoned(), 1);
    EXPECT_EQ(printer_.jobsEnded(), 0);

    // The line failure is set to -1 with no message before only the end of the job is made to
    // fail.
    printer_.clear();
    printer_.failAfterLines(-1, QString());
    printer_.failEnd(QStringLiteral("Spooler stopped."));
    out = PrintCalcTape(numbered(5));
    EXPECT_FALSE(out.printed);
    EXPECT_EQ(out.error, "Spooler stopped.");
}

TEST_F(CalcPrint, WritesAPdfFileWithTheQtPrinter)
{
    TempFolder temp;
    vb::QtPrinter pdf;
    // The output is forced to a PDF in the temp folder, and the file must start with the "%PDF"
    // signature.
    pdf.setForcePdf(true);
    pdf.setPdfOutput(temp.path());
    vb::PrinterInstaller install(pdf);
    const CalcPrintOutcome out = PrintCalcTape(numbered(70));
    ASSERT_TRUE(out.printed) << out.error.toStdString();
    QFile file(pdf.LastDestination().pdfFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(file.read(4) == "%PDF");
}

} // namespace
