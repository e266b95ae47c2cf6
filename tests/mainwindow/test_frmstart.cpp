/*
 * Tests the program's start-up through frmStart: writing the manifest beside the program, refusing
 * screens under 800x600, and the single-instance lock. The lock is checked through the lock
 * folder, through the Data folder across processes and program names, and with leftovers in its
 * place. Also tested are undoing a save that stopped part way, the tip of the day and the
 * first-frame exit used for timing. The fixture lays out a program folder with the shipped data
 * and a manifest, fixes the screen size and twips, points settings at a temporary folder, and
 * resets module state. It records every message box and modal window through scripted prompts, and
 * TearDown undoes the overrides.
 */
#include "mainwindow/frmstart.h"
#include "mainwindow/firstframeexit.h"
#include "mainwindow/frmLedgr1024.h"
#include "mainwindow/frmtip.h"
#include "mainwindow/module1ledgr.h"

#include "platform/recordcommit.h"
#include "platform/scriptedprompts.h"
#include "platform/settingsstore.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "records/datafiles.h"
#include "support/asuser.h"
#include "support/tempfolder.h"
#include "support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace M = Module1Ledgr;

namespace {

// The message texts several tests count by exact match.
const QString AlreadyRunning = "Quillby is already running";
const QString TooSmall = "Please make your screen resolution 800x600 or higher.";
const QString Undone = "Quillby stopped in the middle of a save when it last ran. The unfinished save was undone.";

class FrmStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A program folder with the shipped data set and the manifest already in place.
        QDir(app.path()).mkpath("Data");
        const QDir shipped(testpaths::ShippedData());
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), app.file("Data/" + name));
        vb::App::SetPath(app.path());
        // Writing the manifest up front means most tests see none missing and get no message about
        // it.
        app.write(vb::App::EXEName() + ".exe.Manifest", frmStart::ManifestText());

        // A 1024x768 screen at 15 twips per pixel passes the size check unless a test overrides
        // it.
        vb::Screen::OverrideSizePixels(1024, 768);
        vb::OverrideTwipsPerPixel(15, 15);
        vb::SetSettingsFolder(settings.path());
        // ColWidthsCaptured is saved here and put back in TearDown, so one test's start cannot
        // leave it changed for the next.
        savedCaptured = M::ColWidthsCaptured;
        M::AppPath.clear();
        M::Theme = "Blue";
        // The module values the start reads or sets are reset so each test begins from the same
        // state.
        M::ZoomStep = 0;
        M::TipRequested = 0;
        M::TipIndex = 0;
    }
    void TearDown() override
    {
        M::ColWidthsCaptured = savedCaptured;
        vb::App::SetPath(QString());
        vb::SetSettingsFolder(QString());
        vb::Screen::OverrideSizePixels(0, 0);
        vb::OverrideTwipsPerPixel(0, 0);
    }

    // Stores the tips option under the program's name in its Options section of the temporary
    // settings.
    static void storeTipsOption(const QString& v)
    {
        vb::SaveSetting(vb::App::EXEName(), "Options", "Show Tips at Startup", v);
    }
    // Counts message boxes with exactly this text, for tests where other messages may also appear.
    int boxesWithText(const QString& text) const
    {
        int n = 0;
        for (const auto& shown : prompts.msgBoxes())
            n += shown.request.text == text;
        return n;
    }
    // The data files, without the lock of a running program.
    std::map<QString, QByteArray> dataFiles() const
    {
        std::map<QString, QByteArray> out;
        for (const QString& f : QDir(app.file("Data")).entryList(QDir::Files))
            if (!f.endsWith(".lock"))
                out[f] = app.read("Data/" + f);
        return out;
    }
    // A save of the account list that stopped after its records were written, its journal
    // still there.
    void stopSaveAfterItsRecords()
    {
        // The commit replaces record 1 and appends a one-byte record, so the file's size changes,
        // which the undo test relies on.
        vb::RecordFile bank;
        bank.open(app.file("Data/BankAcctName.Dat"), rec::BankRecLen);
        QByteArray journal;
        // The journal is copied at the moment the records are written and put back once the commit
        // has ended, leaving the folder as a save that stopped after its records.
        vb::SetCommitStageHook([&](vb::CommitStage at) {
            if (at == vb::CommitStage::RecordsWritten)
                journal = app.read("Data/" + vb::kJournalName);
        });
        vb::CommitRecords({{&bank, 1, QByteArray(rec::BankRecLen, 'x')}, {&bank, bank.count() + 1, QByteArray("y")}});
        vb::SetCommitStageHook(nullptr);
        app.write("Data/" + vb::kJournalName, journal);
    }
    // Closes the tips window and remembers what the start-up had shown by then.
    void answerTipWindow()
    {
        // Runs when the tip window opens modally: it records the window's parent and whether that
        // parent was shown, then closes the window.
        prompts.answerModal([this](QWidget* window) {
            tipOwner = window->parentWidget();
            ownerVisible = tipOwner && tipOwner->isVisible();
            vb::ScriptedPrompts::clickButton(window, "Close");
        });
    }

    TempFolder app;
    TempFolder settings;
    TempFolder locks;
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer{prompts};
    bool savedCaptured = false;
    // Filled in by answerTipWindow and read by the tip test.
    QWidget* tipOwner = nullptr;
    bool ownerVisible = false;
};

TEST_F(FrmStart, MissingManifestIsWrittenAndReported)
{
    const QString path = app.file(vb::App::EXEName() + ".exe.Manifest");
    QFile::remove(path);
    {
        // Constructing frmStart checks for the manifest; the missing file is written and reported
        // with one message.
        frmStart first(locks.path());
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        const vb::MsgBoxRequest& box = prompts.msgBoxes()[0].request;
        EXPECT_EQ(box.text, "Did not find a Manifest file, so one has been created for you.\r\n"
                            "XP styles will be applied next time you run this application");
        EXPECT_EQ(box.icon, vb::MsgIcon::Information);
        EXPECT_EQ(box.buttons, vb::MsgButtons::OK);
        EXPECT_EQ(box.title, "Application manifest file missing");
        EXPECT_EQ(frmStart::ManifestPath(), path);
    }
    // The same text as the manifest the build lays beside the program.
    QFile shippedManifest(testpaths::ShippedManifest());
    ASSERT_TRUE(shippedManifest.open(QIODevice::ReadOnly));
    EXPECT_EQ(app.read(vb::App::EXEName() + ".exe.Manifest"), shippedManifest.readAll());

    // A second start finds the manifest just written and says nothing.
    prompts.clearLog();
    frmStart second(locks.path());
    EXPECT_TRUE(prompts.msgBoxes().empty());
}

TEST(Manifest, HoldsItsTwentyTwoLinesEachEndedByCrLf)
{
    const QByteArray text = frmStart::ManifestText();
    ASSERT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(text.count('\r'), 22);
    // The final \n is dropped before splitting, so the split gives exactly 22 parts, each still
    // ending in \r.
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), 22);
    for (const QByteArray& line : lines)
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r");
    EXPECT_EQ(lines[5], "name=\"Company Name.Application Name.Application Title\"\r");
    EXPECT_EQ(lines[13], "name=\"Microsoft.Windows.Common-Controls\"\r");
    EXPECT_EQ(lines[16], "publicKeyToken=\"6595b64144ccf1df\"\r");
    EXPECT_EQ(lines[21], "</assembly>\r");
}

TEST_F(FrmStart, ExistingManifestIsLeftAloneAndUnwritableFolderClaimsNothing)
{
    app.write(vb::App::EXEName() + ".exe.Manifest", "the user's own");
    frmStart present(locks.path());
    EXPECT_EQ(app.read(vb::App::EXEName() + ".exe.Manifest"), "the user's own");
    EXPECT_TRUE(prompts.msgBoxes().empty());

    // The program path now names a folder that does not exist, so the manifest cannot be written;
    // no file appears and no message claims one was made.
    vb::App::SetPath(app.file("no such folder"));
    frmStart unwritable(locks.path());
    EXPECT_FALSE(QFile::exists(frmStart::ManifestPath()));
    EXPECT_TRUE(prompts.msgBoxes().empty());
}

TEST_F(FrmStart, ScreenUnder800x600IsRefusedBeforeAnythingElse)
{
    struct Case {
        int width, height;
        bool accepted;
    };
    // 800x600 is the smallest size accepted; one pixel less in either width or height is refused.
    for (const Case& c : {Case{800, 600, true}, Case{799, 768, false}, Case{1024, 599, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        prompts.clearLog();
        M::AppPath.clear();
        // Tips are turned off so no modal window opens during a start.
        storeTipsOption("0");
        vb::Screen::OverrideSizePixels(c.width, c.height);
        frmStart start(locks.path());
        const frmStart::Outcome outcome = start.Form_Load();
        if (c.accepted) {
            EXPECT_EQ(outcome, frmStart::Outcome::Started);
            EXPECT_EQ(boxesWithText(TooSmall), 0);
            continue;
        }
        EXPECT_EQ(outcome, frmStart::Outcome::SmallScreen);
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        const vb::MsgBoxRequest& box = prompts.msgBoxes()[0].request;
        EXPECT_EQ(box.text, TooSmall);
        EXPECT_EQ(box.icon, vb::MsgIcon::Exclamation);
        EXPECT_EQ(box.title, "Screen Resolution too small");
        EXPECT_EQ(start.mainWindow(), nullptr);
        // AppPath stays empty because the size check comes before anything else is set up.
        EXPECT_TRUE(M::AppPath.isEmpty());
    }
}

TEST_F(FrmStart, SecondStartIsRefusedWhileTheFirstRuns)
{
    storeTipsOption("0");
    frmStart first(locks.path());
    ASSERT_EQ(first.Form_Load(), frmStart::Outcome::Started);
    ASSERT_NE(first.mainWindow(), nullptr);
    prompts.clearLog();

    frmStart second(locks.path());
    EXPECT_EQ(second.Form_Load(), frmStart::Outcome::AlreadyRunning);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    const vb::MsgBoxRequest& box = prompts.msgBoxes()[0].request;
    EXPECT_EQ(box.text, AlreadyRunning);
    EXPECT_EQ(box.icon, vb::MsgIcon::None);
    EXPECT_EQ(box.title, "Quillby");
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_TRUE(prompts.modals().empty());
    // The first instance is untouched and still holds the lock, even with its lock file gone.
    EXPECT_TRUE(first.mainWindow()->isVisible());
    ASSERT_TRUE(QFile::remove(locks.file("Quillby.lock")));
    frmStart third(locks.path());
    EXPECT_EQ(third.Form_Load(), frmStart::Outcome::AlreadyRunning);
    // Two messages, because the log was not cleared after the second start was refused.
    EXPECT_EQ(boxesWithText(AlreadyRunning), 2);
}

TEST_F(FrmStart, StartedRunSetsAppPathAndShowsTheMainWindow)
{
    storeTipsOption("0");
    frmStart start(locks.path());
    ASSERT_EQ(start.Form_Load(), frmStart::Outcome::Started);
    EXPECT_EQ(M::AppPath, app.path());
    ASSERT_NE(start.mainWindow(), nullptr);
    EXPECT_TRUE(start.mainWindow()->isVisible());
    EXPECT_EQ(boxesWithText(AlreadyRunning), 0);
}

TEST_F(FrmStart, TipOfTheDayOpensOnlyWhenTheOptionIsOne)
{
    struct Case {
        const char* stored; // nullptr: absent, which counts as 1
        bool opens;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // The settings file is removed so the absent case really has no stored value.
        QFile::remove(vb::SettingsFile(vb::App::EXEName()));
        if (c.stored)
            storeTipsOption(c.stored);
        prompts.clearLog();
        tipOwner = nullptr;
        ownerVisible = false;
        if (c.opens)
            answerTipWindow();

        frmStart start(locks.path());
        ASSERT_EQ(start.Form_Load(), frmStart::Outcome::Started);
        // ShowTipsAtStartup holds the stored number, or 1 when nothing is stored.
        EXPECT_EQ(start.ShowTipsAtStartup, c.stored ? QString(c.stored).toInt() : 1);
        if (!c.opens) {
            EXPECT_TRUE(prompts.modals().empty());
            continue;
        }
        // Exactly one modal window opened, the tip window, and it was the one scripted.
        ASSERT_EQ(prompts.modals().size(), 1u);
        EXPECT_EQ(prompts.modals()[0].objectName, "frmTip");
        EXPECT_EQ(prompts.modals()[0].windowTitle, "Tip of the Day");
        EXPECT_FALSE(prompts.modals()[0].unexpected);
        // Over the main window, which was already loaded and shown.
        EXPECT_EQ(tipOwner, start.mainWindow());
        EXPECT_TRUE(ownerVisible);
        EXPECT_EQ(M::TipRequested, 0);
    }
}

TEST_F(FrmStart, SecondProgramOnTheSameDataFolderIsRefusedWhateverItsRuntimeFolder)
{
    storeTipsOption("0");
    frmStart first; // the lock lives in the Data folder
    ASSERT_EQ(first.Form_Load(), frmStart::Outcome::Started);
    EXPECT_TRUE(QFile::exists(app.file("Data/Quillby.lock")));
    const auto before = dataFiles();
    prompts.clearLog();

    // Another program, started with its own runtime folder, as another login would have.
    TempFolder otherRuntime;
    // The second start runs in a child process, a separate program as far as the lock goes, and
    // reports through its exit code: 0 when refused as expected.
    const pid_t child = fork();
    if (child == 0) {
        // A different runtime folder shows the lock does not depend on it.
        setenv("XDG_RUNTIME_DIR", otherRuntime.path().toLocal8Bit().constData(), 1);
        frmStart second;
        const bool refused = second.Form_Load() == frmStart::Outcome::AlreadyRunning && !second.mainWindow() &&
                             prompts.msgBoxes().size() == 1 && prompts.msgBoxes()[0].request.text == AlreadyRunning;
        // _exit ends the child without running exit handlers or static destructors shared with the
        // parent's test process.
        _exit(refused ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The refused start changed no data file.
    EXPECT_TRUE(dataFiles() == before);
    EXPECT_TRUE(first.mainWindow()->isVisible());
}

// The lock has one name whatever the program file is called: this test program, named
// otherwise, is a renamed copy, and the program's own lock on the Data folder keeps it out.
TEST_F(FrmStart, ACopyUnderAnotherFileNameIsRefusedOnTheDataFolderTheProgramHolds)
{
    storeTipsOption("0");
    ASSERT_NE(vb::App::EXEName(), "Quillby");
    // The lock the program itself takes on the Data folder, held here under the program's name.
    vb::InstanceLock program("Quillby", app.file("Data"));
    ASSERT_TRUE(program.acquire());
    const auto before = dataFiles();
    prompts.clearLog();

    frmStart copy;
    EXPECT_EQ(copy.Form_Load(), frmStart::Outcome::AlreadyRunning);
    EXPECT_EQ(boxesWithText(AlreadyRunning), 1);
    EXPECT_EQ(copy.mainWindow(), nullptr);
    EXPECT_TRUE(dataFiles() == before);
}

TEST_F(FrmStart, UnfinishedSaveIsUndoneBeforeTheDataIsOpenedAndSaidOnce)
{
    storeTipsOption("0");
    const QByteArray before = app.read("Data/BankAcctName.Dat");
    stopSaveAfterItsRecords();
    // The stopped save left the account file a different size, so the undo can be seen.
    ASSERT_NE(app.read("Data/BankAcctName.Dat").size(), before.size());

    frmStart start(locks.path());
    ASSERT_EQ(start.Form_Load(), frmStart::Outcome::Started);
    EXPECT_EQ(boxesWithText(Undone), 1);
    EXPECT_TRUE(app.read("Data/BankAcctName.Dat") == before);
    EXPECT_FALSE(QFile::exists(app.file("Data/" + vb::kJournalName)));
    // The account file is opened after the undo, so its record count matches the restored file,
    // its size divided by BankRecLen.
    EXPECT_EQ(M::BankFile.count(), int(before.size() / rec::BankRecLen));

    prompts.clearLog();
    // Called again with no journal left, recovery says nothing.
    frmStart::RecoverUnfinishedSave(app.file("Data"));
    EXPECT_EQ(boxesWithText(Undone), 0);
}

// A start that cannot undo the save either (the disk is still full) says why and what to do,
// opens no window and changes nothing; the journal stays for the next start.
TEST_F(FrmStart, AStartWhoseUndoFailsEndsBeforeItsWindowOpens)
{
    storeTipsOption("0");
    stopSaveAfterItsRecords();
    const auto halfSaved = dataFiles();
    // Every write fails as on a full disk, so the undo cannot write the account file back.
    vb::SetWriteFaultHook([](const QString&, qint64) { return vb::WriteFault{ENOSPC, 0}; });
    frmStart start(locks.path());
    const frmStart::Outcome outcome = start.Form_Load();
    vb::SetWriteFaultHook(nullptr);
    EXPECT_EQ(outcome, frmStart::Outcome::UndoFailed);
    EXPECT_EQ(start.mainWindow(), nullptr);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text,
              "Quillby stopped in the middle of a save when it last ran. The save could not be undone in "
              "\"BankAcctName.Dat\" (No space left on device). Make sure the disk has room and the files can be "
              "written, then start Quillby again.");
    EXPECT_EQ(prompts.msgBoxes()[0].request.icon, vb::MsgIcon::Critical);
    // Nothing is changed, the journal included, so a later start can try the undo again.
    EXPECT_TRUE(dataFiles() == halfSaved);
}

// The start-up benchmark's seam: only with QB_EXIT_AFTER_FIRST_FRAME=1 does the program say
// that the main window's first frame is painted, and then close the window.
TEST_F(FrmStart, FirstFrameExitOnlyWhenAsked)
{
    storeTipsOption("0");
    for (const char* value : {"0", "1"}) {
        SCOPED_TRACE(value);
        // The variable is set before ArmFirstFrameExit in each round.
        setenv("QB_EXIT_AFTER_FIRST_FRAME", value, 1);
        mainwin::ArmFirstFrameExit();
        // Standard output is captured to see whether the first-frame line is printed.
        testing::internal::CaptureStdout();
        frmStart start(locks.path());
        ASSERT_EQ(start.Form_Load(), frmStart::Outcome::Started);
        frmLedgr1024* main = start.mainWindow();
        // Up to 250 waits of 20 ms, 5 seconds, for the window to close when asked; 10 waits, 200
        // ms, show it stays open otherwise.
        const int rounds = value[0] == '1' ? 250 : 10; // long enough for a frame to be painted
        for (int waited = 0; waited < rounds && main->isVisible(); ++waited)
            QTest::qWait(20);
        const std::string said = testing::internal::GetCapturedStdout();
        if (value[0] == '1') {
            EXPECT_EQ(said, "first frame painted\n");
            EXPECT_FALSE(main->isVisible()) << "closed after its first frame";
        } else {
            EXPECT_EQ(said, "");
            EXPECT_TRUE(main->isVisible());
        }
    }
    // Unset so later tests run without the first-frame exit.
    unsetenv("QB_EXIT_AFTER_FIRST_FRAME");
}

} // namespace

// A lock file left behind in the Data folder, whatever it holds, lets the program start.
TEST_F(FrmStart, ALeftoverLockInTheDataFolderLetsTheProgramStart)
{
    storeTipsOption("0");
    const QString lock = "Data/Quillby.lock";
    // Three leftovers: an empty file, a file naming another host, and a folder in the lock file's
    // place.
    const std::pair<const char*, QByteArray> leftovers[] = {
        {"empty", ""}, {"another host", "12\nfar-away-host\n"}, {"a folder", QByteArray()}};
    for (const auto& [what, text] : leftovers) {
        SCOPED_TRACE(what);
        if (QByteArray(what) == "a folder")
            ASSERT_TRUE(QDir(app.path()).mkpath(lock));
        else
            app.write(lock, text);
        prompts.clearLog();
        {
            // The start lives in its own block, so it is gone before the leftover is removed for
            // the next case.
            frmStart start;
            EXPECT_EQ(start.Form_Load(), frmStart::Outcome::Started);
            EXPECT_EQ(boxesWithText(AlreadyRunning), 0);
        }
        // Both removals are made because the leftover may be a folder or a file.
        QDir(app.file(lock)).removeRecursively();
        QFile::remove(app.file(lock));
    }
}

// A journal no save of the program wrote (here a link to one outside the program folder):
// the program starts, says which file it did not use and why, keeps it, and writes nothing
// outside the Data folder.
TEST_F(FrmStart, AJournalNoSaveWroteIsNamedAtTheStartAndKept)
{
    storeTipsOption("0");
    TempFolder outside;
    outside.write("Quillby.jnl", "not a journal");
    outside.write("a.Dat", "outside");
    // The journal in the Data folder is a link to a file outside the program folder.
    ASSERT_TRUE(QFile::link(outside.file("Quillby.jnl"), app.file("Data/" + vb::kJournalName)));

    frmStart start(locks.path());
    ASSERT_EQ(start.Form_Load(), frmStart::Outcome::Started);
    int named = 0;
    for (const auto& shown : prompts.msgBoxes())
        named += shown.request.text.startsWith("The journal \"Quillby.jnl\" in the Data folder was not used: it is a link.");
    EXPECT_EQ(named, 1);
    // The link is kept, and neither the file it points to nor the file beside it is changed.
    EXPECT_TRUE(QFileInfo(app.file("Data/" + vb::kJournalName)).isSymLink());
    EXPECT_EQ(outside.read("Quillby.jnl"), "not a journal");
    EXPECT_EQ(outside.read("a.Dat"), "outside");
}

using FrmStartAsUser = FrmStart;

// A Data folder where no lock file can be made (a folder the user cannot open in its place, or
// the Data folder read-only) still starts, and its lock keeps a second start out.
TEST_F(FrmStartAsUser, ADataFolderWhereNoLockFileCanBeMadeStartsOnceAtATime)
{
    // Runs only as an ordinary user, since file modes do not stop the superuser.
    SKIP_UNLESS_ORDINARY_USER();
    storeTipsOption("0");
    const auto onlyOneStarts = [this] {
        prompts.clearLog();
        // Both starts use the Data folder lock: the first takes it, so the second is refused.
        frmStart first, second;
        EXPECT_EQ(first.Form_Load(), frmStart::Outcome::Started);
        EXPECT_EQ(second.Form_Load(), frmStart::Outcome::AlreadyRunning);
        EXPECT_EQ(boxesWithText(AlreadyRunning), 1);
    };
    const QString lock = app.file("Data/Quillby.lock");
    ASSERT_TRUE(QDir().mkdir(lock));
    // Mode 000 on a folder in the lock file's place means no lock file can be made there.
    ASSERT_EQ(chmod(QFile::encodeName(lock).constData(), 0), 0);
    {
        SCOPED_TRACE("a folder of mode 000 in the lock file's place");
        onlyOneStarts();
        // The folder in the lock file's place is left as it was.
        EXPECT_TRUE(QFileInfo(lock).isDir());
    }

    ASSERT_TRUE(QDir().rmdir(lock));
    const QByteArray data = QFile::encodeName(app.file("Data"));
    // Mode 0555 makes the Data folder read-only, so no lock file can be created in it; it is made
    // writable again at the end.
    ASSERT_EQ(chmod(data.constData(), 0555), 0);
    {
        SCOPED_TRACE("a read-only Data folder");
        onlyOneStarts();
        // No lock file was created in the read-only folder, yet the second start was still
        // refused.
        EXPECT_FALSE(QFile::exists(lock));
    }
    chmod(data.constData(), 0755);
}
