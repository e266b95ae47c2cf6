/*
 * Tests Form_Load and Form_Unload of the main window against the settings record. A missing file
 * yields a fresh 236-byte record in the Blue theme, and a saved theme is taken only when the
 * sample flag is set. The column and help choices are read from the record, out-of-range values
 * make it start empty, and an unusable data folder stops the start with a message. Unload closes
 * the files and writes nothing. Each test starts from the shipped data the fixture copies.
 */
#include "support/windowfixture_appear.h"

#include <array>
#include <functional>

using namespace Module1Ledgr;

namespace {

class FormLoad : public AppearWindowTest {
protected:
    void SetUp() override
    {
        AppearWindowTest::SetUp();
        copyShippedData();
    }
};

// Pads s with blanks up to width, the way text fields sit in the record; "Blue" padded to 50 gets
// 46 spaces.
QByteArray padded(const QByteArray& s, int width) { return s + QByteArray(width - s.size(), ' '); }

} // namespace

TEST_F(FormLoad, WithoutSettingsFileStartsOwnSetInBlueAndWritesAFullRecord)
{
    QFile::remove(genInfoPath()); // the shipped first settings are not there
    ASSERT_FALSE(QFile::exists(genInfoPath()));
    frmLedgr1024 w;
    w.Form_Load();

    EXPECT_FALSE(SampleMode);
    EXPECT_EQ(Theme, "Blue");
    EXPECT_EQ(HelpShownText, "False");
    EXPECT_EQ(w.cmdHC[0]->text(), "Show Help");
    for (int i = 1; i <= 14; ++i)
        EXPECT_TRUE(w.cmdHelp[i]->isHidden()) << i;
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(w.MemoShown[g], 0) << g;
        EXPECT_EQ(w.CatShown[g], 0) << g;
    }
    EXPECT_TRUE(GenInfoFile.isOpen());

    const QByteArray onDisk = readGenInfo();
    ASSERT_EQ(onDisk.size(), 236);
    // Bytes 4 to 53 hold the theme name padded with blanks; bytes 54 to 65 are written as zeros.
    EXPECT_EQ(onDisk.mid(4, 50), padded("Blue", 50));
    EXPECT_EQ(onDisk.left(4), QByteArray(4, '\0')); // both period indexes 0
    EXPECT_EQ(onDisk.mid(54, 12), QByteArray(12, '\0'));

    // The window starts at full size, showing the start screen.
    EXPECT_TRUE(shows(w.imgMax, w.MaxNormTop));
    // Of the nine panes only pane 2 is shown at start.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(w.pictransaction[i]->isHidden(), i != 2) << i;
}

TEST_F(FormLoad, SavedThemeIsTakenOnlyWithTheSampleSet)
{
    struct Case {
        int16_t showSample;
        bool sample;
        const char* theme;
    };
    // With showSample 1 the saved Gold theme is used; with 0 the theme falls back to Blue and the
    // record is rewritten with it.
    for (const Case& c : {Case{1, true, "Gold"}, Case{0, false, "Blue"}}) {
        SCOPED_TRACE(c.showSample);
        resetModule();
        AppPath = folder.path();
        Bytes saved = genInfo(c.showSample, "Gold");
        // Fills bytes 66 to 235 (66 + 150 + 20 = 236) with known text so the test can see they are
        // written back unchanged.
        saved.text(66, 150, QByteArray(150, 'r')).text(216, 20, "reserved tail");
        writeGenInfo(saved);

        frmLedgr1024 w;
        w.Form_Load();
        EXPECT_EQ(SampleMode, c.sample);
        EXPECT_EQ(Theme, c.theme);
        // The calendar title colour follows whichever theme was chosen.
        EXPECT_EQ(w.caldate[3]->TitleBackColor(), themes::findTheme(c.theme)->calendarColour);

        const QByteArray onDisk = readGenInfo();
        ASSERT_EQ(onDisk.size(), 236);
        EXPECT_EQ(onDisk.mid(4, 50), padded(c.theme, 50));
        EXPECT_EQ(onDisk.mid(66), saved.bytes().mid(66)) << "reserved bytes go back as read";
    }
}

TEST_F(FormLoad, ColumnChoicesAndHelpButtonsFollowTheRecord)
{
    Bytes saved = genInfo(0, "");
    // Read against the expectations below: 3 at 58 shows both the memo and category columns of
    // group 0, 2 at 60 only the memo of group 1, 1 at 62 only the category of group 2, and 0 at 64
    // neither.
    saved.i16(56, 1).i16(58, 3).i16(60, 2).i16(62, 1).i16(64, 0);
    writeGenInfo(saved);

    frmLedgr1024 w;
    w.Form_Load();
    const std::array<int, 4> memo{1, 1, 0, 0}, cat{1, 0, 1, 0};
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(w.MemoShown[g], memo[size_t(g)]) << g;
        EXPECT_EQ(w.CatShown[g], cat[size_t(g)]) << g;
    }
    EXPECT_EQ(HelpShownText, "True");
    EXPECT_EQ(w.cmdHC[0]->text(), "Hide Help");
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(w.cmdHelp[i]->isHidden(), i == 10) << i;
}

TEST_F(FormLoad, OutOfRangeSettingsStartAsAnEmptyRecord)
{
    Bytes saved = genInfo(1, "../../Blue");
    // With these values the whole record is treated as empty: the theme falls back to Blue, help
    // is off and no extra column is shown.
    saved.i16(56, 2).i16(58, 7).i16(60, -1);
    writeGenInfo(saved);

    frmLedgr1024 w;
    w.Form_Load();
    EXPECT_EQ(Theme, "Blue");
    EXPECT_EQ(HelpShownText, "False");
    EXPECT_TRUE(w.cmdHelp[1]->isHidden());
    EXPECT_EQ(w.MemoShown[0] + w.CatShown[0] + w.MemoShown[1] + w.CatShown[1], 0);
}

TEST_F(FormLoad, UnusableDataFolderIsNamedAndTheStartStops)
{
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // Two ways to spoil the data folder: removing it, or putting a folder where the settings file
    // should be so it cannot be opened as a file.
    const QString dataPath = dataFolder();
    const Case cases[] = {
        {"folder missing", [&] { QDir(dataPath).removeRecursively(); }},
        {"settings file unopenable", [&] { QDir().mkpath(dataPath + "/Geninfo.dat"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModule();
        AppPath = folder.path();
        prompts.clearLog();
        c.spoil();

        frmLedgr1024 w;
        w.Form_Load();
        // Exactly one critical message is shown, and it names the folder with the platform's
        // native separators.
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains(QDir::toNativeSeparators(dataPath)));
        EXPECT_EQ(prompts.msgBoxes()[0].request.icon, vb::MsgIcon::Critical);
        EXPECT_FALSE(GenInfoFile.isOpen());
        EXPECT_EQ(w.ErrorPending, 1); // nothing was put in use
        EXPECT_TRUE(Theme.isEmpty());
        w.show(); // as the start-up window does: it closes at once
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(FormLoad, WriteGenInfoReportsAFailedWrite)
{
    frmLedgr1024 w;
    tGenInfo.ThemeName = QStringLiteral("Gold");
    EXPECT_FALSE(w.WriteGenInfo()); // no settings file is open
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("not open"));

    // Once the file is open the same call succeeds and the theme reaches the disk.
    GenInfoFile.open(genInfoPath(), 236);
    EXPECT_TRUE(w.WriteGenInfo());
    EXPECT_EQ(readGenInfo().mid(4, 50), padded("Gold", 50));
}

TEST_F(FormLoad, UnloadClosesEveryFileAndWritesNothing)
{
    frmLedgr1024 w;
    w.Form_Load();
    const QByteArray before = readGenInfo();
    tGenInfo.ThemeName = QStringLiteral("Red");
    BudTransFile.open(dataFolder() + "/trans Budget.Dat", 227);

    // The theme changed in memory just before is not saved: unload only closes the files, so the
    // record on disk stays byte for byte the same.
    w.Form_Unload();
    EXPECT_FALSE(GenInfoFile.isOpen());
    EXPECT_FALSE(BudTransFile.isOpen());
    EXPECT_EQ(readGenInfo(), before);
}
