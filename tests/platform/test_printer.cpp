/*
 * Tests the printer seam, with two implementations. RecordingPrinter keeps each printed line with
 * its job, page, position, font, colour and orientation, and can be told to fail at a chosen step.
 * QtPrinter writes PDF files here. The recording tests trace how lines advance by font height,
 * where pages break, how inch scale converts to twips, when orientation changes take effect, and
 * how a failure abandons the job. PrinterInstaller puts a test printer behind printer() for one
 * scope.
 */
#include "platform/printer.h"
#include "platform/qtprinter.h"
#include "platform/recordingprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vb;

TEST(PrinterRecording, RecordsLinesWithPagePositionFontAndOrientation)
{
    RecordingPrinter p;
    p.SetFontName("Lucida Console");
    ASSERT_TRUE(p.SetFontSize(8));
    ASSERT_TRUE(p.SetOrientation(vbPRORLandscape));
    EXPECT_TRUE(p.Print("Page 1  My Bank    03/15/2024"));
    EXPECT_TRUE(p.Print(" "));
    p.SetFontBold(true);
    EXPECT_TRUE(p.Print("Type"));
    p.SetFontBold(false);
    // Print() with no text advances a line but records nothing, so these five prints leave four
    // recorded lines.
    EXPECT_TRUE(p.Print());
    EXPECT_EQ(p.Page(), 1);
    EXPECT_TRUE(p.NewPage());
    EXPECT_EQ(p.CurrentY(), 0);
    EXPECT_TRUE(p.Print("Page 2  My Bank    03/15/2024"));
    EXPECT_TRUE(p.EndDoc());
    // After EndDoc no job is open, so Page() reads 0.
    EXPECT_EQ(p.Page(), 0);

    ASSERT_EQ(p.lines().size(), 4u); // the empty line advances but draws nothing
    // 8 points at 20 twips a point is 160 twips a line.
    const double line = 8 * 20; // Lucida Console lines are one em high
    EXPECT_EQ(p.lines()[1].text, " ");
    EXPECT_DOUBLE_EQ(p.lines()[1].yTwips, line);
    EXPECT_TRUE(p.lines()[2].font.bold);
    EXPECT_FALSE(p.lines()[0].font.bold);
    EXPECT_EQ(p.lines()[2].font.name, "Lucida Console");
    EXPECT_DOUBLE_EQ(p.lines()[2].font.size, 8);
    EXPECT_EQ(p.lines()[3].page, 2);
    EXPECT_DOUBLE_EQ(p.lines()[3].yTwips, 0);
    EXPECT_EQ(p.lines()[3].orientation, vbPRORLandscape);
    // pageTexts takes a job and then a page; this reads page 2 of job 1.
    EXPECT_EQ(p.pageTexts(1, 2), QStringList{"Page 2  My Bank    03/15/2024"});
    EXPECT_EQ(p.jobsEnded(), 1);
}

// The calculator tape places right-aligned lines by inches and starts columns from a saved height.
TEST(PrinterRecording, InchScaleAndCurrentPositionPlaceText)
{
    RecordingPrinter p;
    ASSERT_TRUE(p.SetScaleMode(vbInches));
    p.SetFontName("Times New Roman");
    // This Print() advances one line in the default font before the size changes, so y0 is not at
    // the top of the page.
    p.Print();
    p.SetFontSize(10);
    const double y0 = p.CurrentY();
    // In inch scale, twips are divided by 1440. A 10-point line is 240 twips high, and each
    // character here is measured at 120 twips.
    EXPECT_DOUBLE_EQ(p.TextHeight("TextString"), 240.0 / 1440);
    EXPECT_DOUBLE_EQ(p.TextWidth("12.00"), 5 * 120.0 / 1440);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 10.5);

    // Right-aligns at 3 inches: "- 7" is 3 × 120 = 360 twips, or 0.25 inch, so the line starts at
    // 2.75 inches.
    p.SetCurrentX(3.0 - p.TextWidth("- 7"));
    p.SetForeColor(0xFF);
    p.Print("- 7");
    // After a print, CurrentX goes back to 0 and CurrentY moves down one line.
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), y0 + 240.0 / 1440);
    p.SetCurrentY(y0);
    p.SetCurrentX(-0.5); // a wide line may start left of the printable area
    p.Print("x");
    ASSERT_TRUE(p.EndDoc());

    ASSERT_EQ(p.lines().size(), 2u);
    EXPECT_DOUBLE_EQ(p.lines()[0].xTwips + 3 * 120, 3.0 * 1440);
    EXPECT_DOUBLE_EQ(p.lines()[0].yTwips, y0 * 1440);
    EXPECT_EQ(p.lines()[0].foreColor, 0xFFu);
    // −0.5 inch × 1440 = −720 twips.
    EXPECT_DOUBLE_EQ(p.lines()[1].xTwips, -720);
}

TEST(PrinterRecording, LineRunningPastThePageBottomStartsANewPage)
{
    RecordingPrinter p;
    // 10.5 inches × 1440 = 15120 twips, and 15120 / 240 = 63 whole lines.
    p.SetFontSize(10); // 240 twips a line, 10.5 inches: 63 lines a page
    for (int i = 1; i <= 70; ++i)
        ASSERT_TRUE(p.Print(QString::number(i)));
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(p.pageTexts(1, 1).size(), 63);
    EXPECT_EQ(p.pageTexts(1, 2).size(), 7);
    EXPECT_EQ(p.pageTexts(1, 2).first(), "64");
    EXPECT_EQ(p.lines().back().yTwips, 6 * 240);
}

TEST(PrinterRecording, OrientationChangeAppliesFromTheNextPage)
{
    RecordingPrinter p;
    p.Print("portrait");
    p.SetOrientation(vbPRORLandscape);
    // The orientation set mid-page does not change the page already started; lines()[1] is still
    // portrait.
    p.Print("still portrait");
    p.NewPage();
    p.Print("landscape");
    p.EndDoc();
    // Printing after EndDoc opens a new job, job 2.
    p.Print("next job");
    p.EndDoc();
    ASSERT_EQ(p.pages().size(), 3u);
    EXPECT_EQ(p.pages()[0].orientation, vbPRORPortrait);
    EXPECT_EQ(p.pages()[1].orientation, vbPRORLandscape);
    EXPECT_EQ(p.pages()[2].job, 2);
    EXPECT_EQ(p.pages()[2].orientation, vbPRORLandscape); // settings carry over to the next job
    EXPECT_EQ(p.lines()[1].orientation, vbPRORPortrait);
}

TEST(PrinterRecording, FailuresAreReportedAndTheJobIsAbandoned)
{
    enum Where { Begin, Line, Page, End };
    // The printer fails once at each of four steps. Every case must end with EndDoc returning
    // false, the error text kept, and the job counted as abandoned rather than ended.
    for (Where where : {Begin, Line, Page, End}) {
        RecordingPrinter p;
        if (where == Begin) p.failBegin("printer offline");
        if (where == Line) p.failAfterLines(1, "printer offline");
        if (where == Page) p.failNewPage("printer offline");
        if (where == End) p.failEnd("printer offline");
        bool allOk = p.Print("one");
        // The call comes before `&& allOk`, so every step still runs after an earlier failure.
        allOk = p.NewPage() && allOk;
        allOk = p.Print("two") && allOk;
        const bool ended = p.EndDoc();
        // Only a failure at the end leaves all of the steps before EndDoc succeeding.
        EXPECT_EQ(allOk, where == End) << where;
        EXPECT_FALSE(ended) << where;
        EXPECT_EQ(p.LastError(), "printer offline") << where;
        EXPECT_EQ(p.jobsEnded(), 0) << where;
        EXPECT_EQ(p.jobsAbandoned(), 1) << where;
        EXPECT_FALSE(p.JobActive());
    }
    // After an abandoned job the next one starts afresh.
    RecordingPrinter p;
    p.failEnd("jam");
    p.Print("a");
    EXPECT_FALSE(p.EndDoc());
    p.failEnd(QString());
    EXPECT_TRUE(p.Print("b"));
    EXPECT_TRUE(p.EndDoc());
    // The new job's success also clears the error left by the abandoned one.
    EXPECT_TRUE(p.LastError().isEmpty());
}

TEST(PrinterRecording, SettingsOutsideTheirRangeAreRefused)
{
    RecordingPrinter p;
    EXPECT_FALSE(p.SetOrientation(0));
    EXPECT_FALSE(p.SetOrientation(3));
    EXPECT_FALSE(p.SetFontSize(0));
    EXPECT_FALSE(p.SetScaleMode(3));
    EXPECT_EQ(p.Orientation(), vbPRORPortrait);
    EXPECT_EQ(p.FontSize(), 10);
    EXPECT_EQ(p.ScaleMode(), vbTwips);
    // EndDoc with no open job returns true and counts no job as ended.
    EXPECT_TRUE(p.EndDoc()); // no job: nothing to do
    EXPECT_EQ(p.jobsEnded(), 0);
}

TEST(PrinterRecording, SeamInstallsTheTestPrinter)
{
    RecordingPrinter p;
    {
        PrinterInstaller install(p);
        EXPECT_EQ(&printer(), &p);
        p.setInstalled(false);
        // setInstalled(false) makes the free function PrinterInstalled() report false while this
        // printer is installed.
        EXPECT_FALSE(PrinterInstalled());
    }
    // Once the installer goes out of scope, printer() is a QtPrinter again.
    EXPECT_NE(dynamic_cast<QtPrinter*>(&printer()), nullptr);
}

// ---- the Qt printer, writing PDF files ------------------------------------------------------

namespace {
// Returns the first `n` bytes of the file, or an empty array if it cannot be opened.
QByteArray head(const QString& file, int n)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}
} // namespace

TEST(PrinterPdf, TwoPagesGoToAPdfFileInTheGivenFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPrinter p;
    // Output goes to a PDF file in the given folder; the job's destination then names the file and
    // no printer.
    p.setForcePdf(true);
    p.setPdfOutput(dir.path());
    EXPECT_TRUE(p.Installed());
    p.SetFontName("Lucida Console");
    p.SetFontSize(8);
    p.SetOrientation(vbPRORLandscape);
    EXPECT_GT(p.ScaleWidth(), p.ScaleHeight());
    // The transaction list's page: 65 lines of 146 characters.
    EXPECT_LE(65 * p.TextHeight(), p.ScaleHeight());
    EXPECT_LE(p.TextWidth(QString(146, 'x')), p.ScaleWidth());
    EXPECT_GT(p.TextWidth("WWWW"), p.TextWidth("WW"));
    // In a fixed-pitch font, narrow and wide letters take the same width.
    EXPECT_DOUBLE_EQ(p.TextWidth("iiii"), p.TextWidth("WWWW")); // fixed pitch
    ASSERT_TRUE(p.Print("Page 1  My Bank    03/15/2024"));
    ASSERT_TRUE(p.Print("Open      Check # 101         03/01/24    Rent (May)"));
    ASSERT_TRUE(p.NewPage());
    p.SetFontBold(true);
    ASSERT_TRUE(p.Print("Page 2  My Bank    03/15/2024"));
    ASSERT_TRUE(p.EndDoc()) << p.LastError().toStdString();

    const QString file = p.LastDestination().pdfFile;
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(p.LastDestination().printerName.isEmpty());
    // "%PDF" is the signature a PDF file begins with.
    EXPECT_EQ(head(file, 4), "%PDF");

    // The next job gets a file of its own.
    p.Print("again");
    ASSERT_TRUE(p.EndDoc());
    EXPECT_NE(p.LastDestination().pdfFile, file);
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(PrinterPdf, UnwritableFileIsReportedNotSilent)
{
    QTemporaryDir dir;
    // A plain file named "not a folder" is created, so a path that needs it as a folder cannot be
    // written.
    QFile blocker(dir.filePath("not a folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtPrinter p;
    p.setForcePdf(true);
    p.setPdfOutput(dir.filePath("not a folder/report.pdf"));
    // The failure already shows at the first Print, and the error text names the path.
    EXPECT_FALSE(p.Print("x"));
    EXPECT_FALSE(p.EndDoc());
    EXPECT_TRUE(p.LastError().contains("not a folder")) << p.LastError().toStdString();
}
