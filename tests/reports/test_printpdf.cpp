// Each report of the sample data set printed to a PDF file by the system's printer: the text
// read back from the file (pdftotext) holds the report's lines in order, on pages of the
// report's size and orientation (pdfinfo). Needs poppler-utils; skipped without it.
// QB_PRINT_PDF_DIR=<folder> keeps the files there to look at them.
#include "platform/qtprinter.h"
#include "reports/translist.h"
#include "support/windowfixture_print.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace printfixture;

namespace {

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Squeezed(const QString& line) { return line.simplified(); }

class PrintPdf : public PrintWindowTest {
protected:
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
        const QDir shipped(QStringLiteral(QB_SHIPPED_DATA));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), dataFile(name));
        // Started on the own set, the user switches to the sample one from the Help menu.
        openSet();
        chooseFromMenu(w->cmdHelpButtton, w->cmdHC[3]);
        if (!Module1Ledgr::SampleMode)
            GTEST_FAIL() << "the Help menu did not switch to the sample set";
        pdf.setForcePdf(true);
        pdf.setPdfOutput(folder.path() + "/pdf");
    }

    // Runs `print` on the recording printer, then on the PDF printer, and checks that the PDF
    // holds every line the recording printer got, in order, on `pages` pages of the given size
    // in points. Returns the PDF file.
    QString printBoth(const std::function<void()>& print, int pages, const QString& pageSize)
    {
        printer.clear();
        print();
        QStringList expected;
        for (const auto& l : printer.lines())
            if (!Squeezed(l.text).isEmpty())
                expected << Squeezed(l.text);

        prompts.clearLog();
        {
            vb::PrinterInstaller usePdf(pdf);
            print();
        }
        const QString file = pdf.LastDestination().pdfFile;
        EXPECT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(prompts.msgBoxes().back().request.text,
                  "No printer is installed: the report was saved as " + QDir::toNativeSeparators(file));
        if (const QString keep = qEnvironmentVariable("QB_PRINT_PDF_DIR"); !keep.isEmpty()) {
            const QString kept = keep + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf";
            QDir().mkpath(keep);
            QFile::remove(kept);
            QFile::copy(file, kept);
        }

        const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "99", file});
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages)))) << info.toStdString();
        const auto sizes = QRegularExpression("Page\\s+\\d+ size:\\s+(\\S+ x \\S+) pts").globalMatch(info);
        int sized = 0;
        for (auto it = sizes; it.hasNext(); ++sized)
            EXPECT_EQ(it.next().captured(1), pageSize);
        EXPECT_EQ(sized, pages);

        QStringList text;
        for (const QString& line : RunTool("pdftotext", {"-layout", file, "-"}).split('\n'))
            if (!Squeezed(line).isEmpty())
                text << Squeezed(line);
        int at = 0;
        for (const QString& line : expected) {
            while (at < text.size() && text[at] != line)
                ++at;
            EXPECT_LT(at, text.size()) << "missing or out of order: " << line.toStdString();
        }
        EXPECT_EQ(text.size(), expected.size()) << text.join("\n").toStdString();
        return file;
    }

    vb::QtPrinter pdf;
};

TEST_F(PrintPdf, TheAccountSummaryIsOneLetterPortraitPage)
{
    printBoth([this] { chooseAccountsItem(5); w->cmdPrint->click(); }, 1, "612 x 792");
}

TEST_F(PrintPdf, TheBudgetIsOneLetterPortraitPage)
{
    printBoth([this] { chooseAccountsItem(5); w->optPrintBud->click(); w->cmdPrint->click(); }, 1, "612 x 792");
}

TEST_F(PrintPdf, TheRegisterIsALandscapeListingOfThirtyRowsAPage)
{
    const int records = Module1Ledgr::TransFile.count();
    ASSERT_GT(records, 30) << "the sample account should fill more than a page";
    const int pages = reports::TransPages(records);
    printBoth([this] {
        chooseAccountsItem(5);
        w->optTrans->click();
        type(w->txtprintnum, "a"); // any letter asks for all
        prompts.answerMsgBox(vb::vbOK);
        w->cmdPrint->click();
    }, pages, "792 x 612");
}

} // namespace
