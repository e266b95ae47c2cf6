// The printed reports laid out on the recording printer, without a window: their lines, fonts,
// places and page breaks.
#include "platform/recordingprinter.h"
#include "platform/scriptedprompts.h"
#include "reports/acctsreport.h"
#include "reports/budgetreport.h"
#include "reports/printjob.h"
#include "reports/translist.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

namespace {

using vb::RecordingPrinter;

// A fixed day for every report, so the date printed in page headers and summary captions is known
// in advance.
const QDate kToday(2024, 3, 15);

// Blanks and Under build the runs of spaces and underscores that the expected lines are padded
// with.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }
QString Under(int n) { return QString(n, QLatin1Char('_')); }

vb::Currency Money(double v) { return vb::Currency::fromDouble(v); }

// The lines of one page in order, each "<y in twips>|<points>|<text>", empty lines included
// as the gaps they leave: the test states where every line lands.
QStringList Placed(const RecordingPrinter& p, int page)
{
    QStringList out;
    // Walks the printer's record of every line on all pages; the point size comes from the font
    // each line was printed with, so a size change shows up in the result.
    for (const RecordingPrinter::Line& l : p.lines())
        if (l.page == page)
            out << QStringLiteral("%1|%2|%3").arg(l.yTwips).arg(l.font.size).arg(l.text);
    return out;
}

reports::RegisterCells Row(const QString& cleared, const QString& type, const QString& date, const QString& payee,
                           const QString& memo, const QString& deposit, const QString& withdrawal,
                           const QString& balance)
{
    // The cleared date is the first parameter but goes into the last cell, index 9; index 0 stays
    // empty and the category is always Food.
    return {QString(), type, date, payee, "Food", memo, deposit, withdrawal, balance, cleared};
}

// Column titles in the same ten-cell order as Row, so a card's titles can be made by replacing
// only the deposit and withdrawal cells, indexes 6 and 7.
const reports::RegisterCells kTitles = {QString(), "Type", "Date", "Payee", "Category", "Memo",
                                        "Deposit", "Withdrawal", "Balance", "Date Cleared"};

// ---- Transaction list --------------------------------------------------------------------------

TEST(TransList, DescriptionJoinsPayeeAndMemoWithinSixtyEightCharacters)
{
    const QString p20 = QString(20, 'p'), p40 = QString(40, 'p'), p70 = QString(70, 'p');
    const QString m50 = QString(45, 'm') + "nnnnn", m30 = QString(30, 'm');
    struct Case {
        QString payee, memo, expected;
    };
    // The joined text is the payee, a blank, then the memo in parentheses. A 20-character payee
    // uses 23 characters with the brackets, leaving 68 - 23 = 45 for the memo, so a 50-character
    // memo loses its last five letters. A 40-character payee is cut to 35 and the memo to 27,
    // giving 65 in all.
    const Case cases[] = {
        {"Rent", "May", "Rent (May)"},
        {p70, "", p70.left(65)},                                     // no memo: the payee, cut
        {p20, QString(42, 'm'), p20 + " (" + QString(42, 'm') + ")"}, // 62 together still fit
        {p20, m50, p20 + " (" + QString(45, 'm') + ")"},              // the memo cut to 68 in all
        {p20, QString(44, 'm') + "  x", p20 + " (" + QString(44, 'm') + ")"}, // blanks at the cut go
        {p40, m30, p40.left(35) + " (" + m30.left(27) + ")"},         // a long payee cut to 35
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(reports::TransDescription(c.payee, c.memo), c.expected);
        // Also checks that no expectation goes past the 68 characters the row line gives the
        // description.
        EXPECT_LE(c.expected.size(), 68);
    }
}

TEST(TransList, RowsAndTitlesPutTheAmountsInTheSameColumns)
{
    // An empty cleared cell prints as Open and an empty amount as a run of dashes. The fields are
    // 10 for the cleared mark, 20 for the type, 12 for the date and 68 for the description, then
    // 12 for each amount, so 10 + 20 + 12 + 68 = 110 is where Deposit starts.
    const QString open = reports::TransRowLine(Row("", "Check # 101", "03/01/24", "Rent", "May", "", "$750.00", "$1,250.00"));
    EXPECT_EQ(open, "Open      " + QString("Check # 101").leftJustified(20) + "03/01/24    " +
                        QString("Rent (May)").leftJustified(68) + " -----      " + "$750.00     " + "$1,250.00   ");
    const QString cleared =
        reports::TransRowLine(Row("03/05/24", "Deposit", "03/02/24", "Pay", "", "$2,000.00", "", "$3,250.00"));
    EXPECT_TRUE(cleared.startsWith("03/05/24  Deposit"));
    // Offset 110 is the deposit field: the deposit padded to 12, then the dash run that stands for
    // the empty withdrawal.
    EXPECT_EQ(cleared.mid(110, 24), "$2,000.00    -----      ");

    const QString titles = reports::TransTitleLine(kTitles);
    // The title fields have other widths, 15 for Date and 65 for the description, but they add up
    // to the same 110, which the two indexOf checks pin down.
    EXPECT_EQ(titles, Blanks(10) + QString("Type").leftJustified(20) + QString("Date").leftJustified(15) +
                          QString("Payee (Memo)").leftJustified(65) + "Deposit     Withdrawal  Balance     ");
    EXPECT_EQ(titles.indexOf("Deposit"), 110);
    EXPECT_EQ(open.indexOf(" -----"), 110);

    // A card's titles; an amount longer than its column is kept whole.
    reports::RegisterCells card = kTitles;
    card[6] = "Credit";
    card[7] = "Charge";
    EXPECT_EQ(reports::TransTitleLine(card).mid(110), "Credit      Charge      Balance     ");
    // A 14-character deposit overflows its 12-character field and is kept whole, which pushes the
    // withdrawal dashes and the balance two places to the right.
    EXPECT_TRUE(reports::TransRowLine(Row("", "x", "d", "p", "", "$12,345,678.00", "", "b")).contains("$12,345,678.00 -----      b"));
}

TEST(TransList, ThirtyRowsAPageUnderAHeaderOnEveryPage)
{
    struct Case {
        int rows;
        int pages;
    };
    // 30 rows fit on a page, so 31 rows need a second page and 61 a third. With no rows, one page
    // still carries the header.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{30, 1}, Case{31, 2}, Case{61, 3}}) {
        SCOPED_TRACE(c.rows);
        RecordingPrinter p;
        p.SetFontBold(true); // left over from another job
        reports::TransListPrinter list(p, kTitles, "My Bank", kToday);
        for (int k = 1; k <= c.rows; ++k)
            list.row(Row("", QString::number(k), "03/01/24", "Payee", "", "$1.00", "", "$1.00"));
        ASSERT_TRUE(p.EndDoc());
        EXPECT_EQ(list.pageNo(), c.pages);
        // TransPages counts pages from the rows alone and gives 0 for no rows, while the printer
        // still ends up with one page.
        EXPECT_EQ(reports::TransPages(c.rows), std::max(c.rows ? c.pages : 0, 0));
        ASSERT_EQ(int(p.pages().size()), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            const QStringList lines = Placed(p, page);
            // Rows on this page: a full 30 except on the last page, where 61 rows leave 1 for page
            // 3.
            const int rowsHere = std::min(30, c.rows - 30 * (page - 1));
            // Four header lines: the page line, two blank lines and the titles.
            ASSERT_EQ(lines.size(), 4 + rowsHere);
            // At 8 points lines are 160 twips apart, so the header runs from y 0 to 480 and the
            // title's blank line takes 640.
            EXPECT_EQ(lines[0], QString("0|8|Page %1  My Bank    03/15/2024").arg(page));
            EXPECT_EQ(lines[1], "160|8| ");
            EXPECT_EQ(lines[2], "320|8| ");
            EXPECT_EQ(lines[3], "480|8|" + reports::TransTitleLine(kTitles));
            // Rows start after the title's empty line, one empty line between rows.
            for (int k = 0; k < rowsHere; ++k)
                EXPECT_TRUE(lines[4 + k].startsWith(QString("%1|8|Open      %2 ").arg(800 + 320 * k).arg(30 * (page - 1) + k + 1)))
                    << lines[4 + k].toStdString();
            // Every page of the list is landscape, not only the first.
            EXPECT_EQ(p.pages()[size_t(page - 1)].orientation, vb::vbPRORLandscape);
        }
        for (const RecordingPrinter::Line& l : p.lines()) {
            EXPECT_EQ(l.font.name, "Lucida Console");
            // Bold is on only for the title line at y 480, even though the printer came in bold,
            // and it is off again once the job has ended.
            EXPECT_EQ(l.font.bold, l.yTwips == 480); // only the titles
        }
        EXPECT_FALSE(p.FontBold());
    }
}

// ---- Account summary ---------------------------------------------------------------------------

std::vector<reports::AcctsRow> AcctRows(int accounts)
{
    // The first row is a group caption with no balance and the flag false. Each following account
    // carries $10.00 and the flag true, so n accounts give n + 1 grid rows.
    std::vector<reports::AcctsRow> rows{{"Checking", "", false}};
    for (int k = 1; k <= accounts; ++k)
        rows.push_back({QString("Acct %1").arg(k), "$10.00", true});
    return rows;
}

TEST(AcctsReport, OneAccountWithItsGroupTheEmptyGridRowsAndTheSummary)
{
    RecordingPrinter p;
    auto rows = AcctRows(0);
    rows.push_back({"My Bank", "$1,234.50", true});
    rows.push_back({"", "", false});
    // PrintAccts returns the page count. The card debt is passed as a negative amount and printed
    // in parentheses, and Net Balance is the sum: 1234.50 - 250 = 984.50.
    ASSERT_EQ(reports::PrintAccts(p, rows, Money(1234.5), Money(-250), kToday), 1);
    ASSERT_TRUE(p.EndDoc());
    // At 10 points lines are 200 twips apart. Group captions are indented 33, account names start
    // at 20 and are dot-padded to 30 before the balance, and an empty row keeps its 33 blanks. The
    // summary starts five lines after the last grid row, going from 3400 to 4400.
    EXPECT_EQ(Placed(p, 1), (QStringList{
        "0|8|Page 1", "160|8| ", "320|8| ", "480|8| ",
        "640|18|" + Blanks(16) + " Bank Accounts  ",
        "1200|10|" + Blanks(35) + "(03/15/2024)",
        "1600|10| ",
        "2000|10|" + Blanks(20) + "Account Name                   Balance ",
        "2200|10|" + Blanks(18) + Under(43),
        "2600|10|" + Blanks(33) + "Checking",
        "3000|10|" + Blanks(20) + "My Bank......................." + "$1,234.50",
        "3400|10|" + Blanks(33),
        "4400|10|" + Blanks(20) + "Accounts Summary (03/15/2024)",
        "4600|10|" + Blanks(20) + Under(16),
        "5000|10|" + Blanks(20) + "Total Bank Accounts..........  $1,234.50",
        "5400|10|" + Blanks(20) + "- Credit Card Debts..........  ($250.00)",
        "5600|10|" + Blanks(51) + Under(15),
        "6000|10|" + Blanks(20) + "Net Balance..................  $984.50",
    }));
    // The account report is portrait, and the printer is left at 10 points when the report
    // returns.
    EXPECT_EQ(p.pages()[0].orientation, vb::vbPRORPortrait);
    EXPECT_EQ(p.lines()[0].font.name, "Lucida Console");
    EXPECT_DOUBLE_EQ(p.FontSize(), 10);
}

TEST(AcctsReport, AccountsAreTakenByRecordAndLongNamesGetNoDots)
{
    RecordingPrinter p;
    const QString thirty = "An Account Name Of Thirty Char";
    ASSERT_EQ(thirty.size(), 30);
    const std::vector<reports::AcctsRow> rows{
        {"Savings", "", false}, {"Savings", "$5.00", true}, {"  " + thirty + " ", "$7.00", true}};
    reports::PrintAccts(p, rows, Money(12), Money(0), kToday);
    ASSERT_TRUE(p.EndDoc());
    const QStringList texts = p.pageTexts(1, 1);
    // Only the first Savings is drawn as a group caption. The second has the flag set, so it
    // prints as an account even though its text repeats the group's.
    EXPECT_EQ(texts.count(Blanks(33) + "Savings"), 1);
    EXPECT_TRUE(texts.contains(Blanks(20) + "Savings......................." + "$5.00"));
    // Leading and trailing blanks are trimmed, and a 30-character name fills the field, so no dots
    // are added.
    EXPECT_TRUE(texts.contains(Blanks(20) + thirty + "$7.00"));
}

TEST(AcctsReport, TwentyEightRowsFillAPageAndTheSummaryNeedsTwelveLines)
{
    // The header counts 11 lines and every grid row 2.
    const QString summary = "760|10|" + Blanks(20) + "Accounts Summary (03/15/2024)";
    const QString header = "0|8|Page 2";
    struct Case {
        int gridRows;           // rows under the titles
        QStringList page2Start; // none when all fits on page 1
        int page2Drawn;
    };
    // A page holds 66 counted lines. 21 rows take 11 + 42 = 53 and leave 13, enough for the
    // summary's 12. 22 rows take 55 and leave 11. With 28 rows the count reaches 67, so page 2
    // opens with the full header, nine drawn lines, even though no row is left to go on it.
    const Case cases[] = {
        {21, {}, 0},                  // 53 lines: 13 left, the summary stays
        {22, {header, summary}, 7},   // 55 lines: 11 left, the summary starts a page of its own
        {28, {header}, 9 + 6},        // the 28th row ends the page: full header, then the summary
        {29, {header}, 9 + 1 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridRows);
        RecordingPrinter p;
        // AcctRows adds the group caption, so gridRows - 1 accounts give gridRows grid rows.
        reports::PrintAccts(p, AcctRows(c.gridRows - 1), Money(10), Money(0), kToday);
        ASSERT_TRUE(p.EndDoc());
        EXPECT_EQ(int(p.pages().size()), c.page2Drawn ? 2 : 1);
        const QStringList page2 = Placed(p, 2);
        ASSERT_EQ(page2.size(), c.page2Drawn);
        EXPECT_EQ(page2.mid(0, c.page2Start.size()), c.page2Start);
        // Wherever the break falls, the summary ends page 2 with the net balance.
        if (c.page2Drawn) {
            EXPECT_TRUE(page2.last().endsWith("Net Balance..................  $10.00"));
        }
    }
    // With 29 grid rows, the 29th row, Acct 28, is the tenth line of page 2 at y 2600, the same
    // place the first grid row takes on page 1.
    RecordingPrinter p;
    reports::PrintAccts(p, AcctRows(28), Money(10), Money(0), kToday);
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(Placed(p, 2)[9], "2600|10|" + Blanks(20) + QString("Acct 28").leftJustified(30, '.') + "$10.00");
}

// ---- Budget --------------------------------------------------------------------------------------

TEST(BudgetReport, CategoriesSubCategoriesCardsFillersAndTheSummary)
{
    RecordingPrinter p;
    // The flag marks a category: its name is dot-padded to 40 and followed by monthly and balance
    // amounts in 15-character fields. Rows without the flag get a leading blank and a 20-character
    // name, and their empty amounts still take 15 blanks each.
    const std::vector<reports::BudgetPrintRow> rows{
        {"Food", "$300.00", "$120.00", true},
        {"~ Groceries", "$200.00", "", false},
        {"~ Dining", "$100.00", "", false},
        {"Rent", "$900.00", "$0.00", true},
        {"Credit Cards", "", "", false},
        {"Visa", "$0.00", "($50.00)", true},
        {"", "", "", false},
    };
    // The three captions are printed as given, below the monthly budget, which is passed as money.
    const reports::BudgetCaptions captions{"$2,000.00", "-$70.00", "$1,930.00"};
    ASSERT_EQ(reports::PrintBudget(p, rows, Money(1200), captions, kToday), 1);
    ASSERT_TRUE(p.EndDoc());
    const QString in = Blanks(10);
    // Spacing follows the font: 160 twips at 8 points, 360 at 18, 240 at 12 and 200 at 10. Each
    // category after the first gets a blank line before it, Credit Cards lands three lines after
    // Rent, and the summary starts four lines below the last row.
    EXPECT_EQ(Placed(p, 1), (QStringList{
        "0|8|Page 1", "160|8| ", "320|8| ", "480|18| ",
        "840|18|" + Blanks(24) + "Budget  ",
        "1200|8|" + Blanks(54) + "(03/15/2024)",
        "1840|12|" + in + "Category                       Monthly      Balance ",
        "2080|12|" + Blanks(8) + Under(55),
        "2560|10|" + in + "Food...................................." + "$300.00        $120.00        ",
        "2760|10|" + in + " ~ Groceries         " + "$200.00        " + Blanks(15),
        "2960|10|" + in + " ~ Dining            " + "$100.00        " + Blanks(15),
        "3360|10|" + in + "Rent...................................." + "$900.00        $0.00          ",
        "3960|10|" + in + " Credit Cards        " + Blanks(30),
        "4360|10|" + in + "Visa...................................." + "$0.00          ($50.00)       ",
        "4560|10|" + in + Blanks(21) + Blanks(30),
        "5360|10|" + in + "Budget Summary (03/15/2024)",
        "5560|10|" + in + Under(24),
        "5960|10|" + in + "Monthly Budget...............  $1,200.00",
        "6360|10|" + in + "Total Bank Accounts..........  $2,000.00",
        "6760|10|" + in + "-Total Budget Balance........  -$70.00",
        "6960|10|" + in + Blanks(30) + Under(14),
        "7360|10|" + in + "Disposable Cash................$1,930.00",
    }));
    // Like the account report, the budget is portrait.
    EXPECT_EQ(p.pages()[0].orientation, vb::vbPRORPortrait);
}

TEST(BudgetReport, APageBreaksPastSixtySixLinesAndTheSummaryNeedsFourteen)
{
    // 12 header lines; n categories take 2n - 1 lines (an empty line before every category but
    // the first).
    struct Case {
        int categories;
        QStringList page2Start; // the first lines of page 2, none when it fits on one page
    };
    const QString summary = "760|10|" + Blanks(10) + "Budget Summary (03/15/2024)";
    // The summary needs 14 of the 66 lines. 20 categories use 12 + 39 = 51 and leave 15. 21 use 53
    // and leave 13, so the summary goes over. 28 use 67, yet page 2 gets no header of rows because
    // no further row follows. With 29, row 29 starts page 2 under a full header.
    const Case cases[] = {
        {20, {}},                          // 51 lines: 15 left for the summary
        {21, {"0|8|Page 2", summary}},     // 53 lines: 13 left, the summary goes over
        {28, {"0|8|Page 2", summary}},     // 67 lines: the last row never breaks the page
        {29, {"0|8|Page 2", "160|8| ", "320|8| ", "480|18| ", "840|18|" + Blanks(24) + "Budget  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categories);
        RecordingPrinter p;
        std::vector<reports::BudgetPrintRow> rows;
        for (int k = 1; k <= c.categories; ++k)
            rows.push_back({QString("Cat %1").arg(k), "$1.00", "$1.00", true});
        // Here the captions are plain text, since only their line counts matter.
        const int pages = reports::PrintBudget(p, rows, Money(1), {"a", "b", "c"}, kToday);
        ASSERT_TRUE(p.EndDoc());
        EXPECT_EQ(pages, c.page2Start.isEmpty() ? 1 : 2);
        EXPECT_EQ(int(p.pages().size()), pages);
        EXPECT_EQ(Placed(p, 2).mid(0, c.page2Start.size()), c.page2Start);
    }
    // Row 29 follows the header of page 2 and the summary fits below it.
    RecordingPrinter p;
    std::vector<reports::BudgetPrintRow> rows(29, {"Cat", "$1.00", "$1.00", true});
    reports::PrintBudget(p, rows, Money(1), {"a", "b", "c"}, kToday);
    ASSERT_TRUE(p.EndDoc());
    const QStringList page2 = Placed(p, 2);
    // The eight drawn header lines come first, as on page 1. Row 29 then stands at 2560, where the
    // first row of page 1 stands, and the seven summary lines follow it.
    ASSERT_EQ(page2.size(), 8 + 1 + 7); // the header, row 29, the summary
    EXPECT_TRUE(page2[8].startsWith("2560|10|" + Blanks(10) + "Cat....")) << page2[8].toStdString();
}

// ---- How a job ends --------------------------------------------------------------------------------

TEST(PrintOutcome, FailuresWarnWithTheReasonAndNeverSaySentToPrinter)
{
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller install(prompts);
    // Clears the log, reports the outcome, requires exactly one message box and returns what that
    // box was asked to show.
    const auto told = [&](const reports::PrintOutcome& o) {
        prompts.clearLog();
        reports::TellPrintOutcome(o, "Budget sent to printer", "Sent to printer");
        EXPECT_EQ(prompts.msgBoxes().size(), 1u);
        return prompts.msgBoxes().back().request;
    };

    RecordingPrinter p;
    // One printed line on a working printer ends as a success: the box shows the text and title
    // passed in, with the information icon.
    p.Print("x");
    auto request = told(reports::EndReport(p));
    EXPECT_EQ(request.text, "Budget sent to printer");
    EXPECT_EQ(request.title, "Sent to printer");
    EXPECT_EQ(request.icon, vb::MsgIcon::Information);

    // A failure at each stage gives the same warning built from the printer's reason, and no job
    // counts as ended. The stages are starting the job, after the first line, at the page break
    // and at the end.
    const QString failures[] = {"begin", "line", "page", "end"};
    for (const QString& where : failures) {
        SCOPED_TRACE(where.toStdString());
        RecordingPrinter f;
        if (where == "begin") f.failBegin("The printer is offline.");
        if (where == "line") f.failAfterLines(1, "The printer is offline.");
        if (where == "page") f.failNewPage("The printer is offline.");
        if (where == "end") f.failEnd("The printer is offline.");
        // The same lines and page break are sent for every failure point, so each one is reached.
        f.Print("a");
        f.Print("b");
        f.NewPage();
        f.Print("c");
        request = told(reports::EndReport(f));
        EXPECT_EQ(request.text, "The report was not printed. The printer is offline.");
        EXPECT_EQ(request.icon, vb::MsgIcon::Exclamation);
        EXPECT_EQ(f.jobsEnded(), 0);
    }

    // An outcome with its first field set and a file path tells where the report was saved, again
    // with the information icon.
    request = told({true, QString(), "/tmp/Quillby printout.pdf"});
    EXPECT_EQ(request.text, "No printer is installed: the report was saved as /tmp/Quillby printout.pdf");
    EXPECT_EQ(request.icon, vb::MsgIcon::Information);
}

} // namespace
