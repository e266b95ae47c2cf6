#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/settingsstore.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "support/asuser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMessageBox>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace vb;

namespace {
// Points the settings store at a temporary folder for one test.
struct SettingsFolderFixture : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override { SetSettingsFolder(dir.path()); }
    void TearDown() override { SetSettingsFolder(QString()); }
};
} // namespace

using SystemSettings = SettingsFolderFixture;

TEST_F(SystemSettings, RoundTripAndDefaults)
{
    EXPECT_EQ(GetSetting("Quillby", "Options", "Show Tips at Startup", "1"), "1"); // no file yet
    const QString values[] = {"0", "", "a, b", " leading and trailing ", "@Variant(x)", "x=y;z", "line\r\nbreak"};
    for (const QString& v : values) {
        ASSERT_TRUE(SaveSetting("Quillby", "Options", "Show Tips at Startup", v));
        EXPECT_EQ(GetSetting("Quillby", "Options", "Show Tips at Startup", "1"), v);
    }
    EXPECT_EQ(GetSetting("Quillby", "Options", "CalculatorFP", "2"), "2");
    EXPECT_EQ(GetSetting("Quillby", "Other", "Show Tips at Startup", "d"), "d"); // sections apart
    EXPECT_EQ(GetSetting("Another", "Options", "Show Tips at Startup", "d"), "d"); // applications apart
    EXPECT_TRUE(QFileInfo(SettingsFile("Quillby")).absolutePath() == QFileInfo(dir.path()).absoluteFilePath());
}

TEST_F(SystemSettings, NamesCannotLeaveTheFolderOrNestGroups)
{
    ASSERT_TRUE(SaveSetting("../evil", "a/b", "c\\d", "v"));
    EXPECT_EQ(QFileInfo(SettingsFile("../evil")).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(GetSetting("../evil", "a/b", "c\\d"), "v");
    EXPECT_EQ(GetSetting("../evil", "a", "b/c\\d", "none"), "none");
}

TEST_F(SystemSettings, UnwritableFolderIsReported)
{
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetSettingsFolder(dir.filePath("file/settings"));
    EXPECT_FALSE(SaveSetting("Quillby", "Options", "CalculatorFP", "3"));
    EXPECT_EQ(GetSetting("Quillby", "Options", "CalculatorFP", "2"), "2");
}

TEST(SystemInstance, SecondLockOnTheSameFolderIsRefused)
{
    QTemporaryDir dir;
    auto first = std::make_unique<InstanceLock>("Quillby", dir.path());
    ASSERT_TRUE(first->acquire());
    InstanceLock second("Quillby", dir.path());
    EXPECT_FALSE(second.acquire());

    // A lock held for hours is still held: age alone never makes it stale.
    const QDateTime hoursAgo = QDateTime::currentDateTime().addSecs(-3 * 3600);
    QFile lockFile(first->fileName());
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lockFile.setFileTime(hoursAgo, QFileDevice::FileModificationTime));
    lockFile.close();
    EXPECT_FALSE(second.acquire());

    first.reset(); // the first instance ends
    EXPECT_TRUE(second.acquire());
    EXPECT_TRUE(second.held());
}

TEST(SystemInstance, LockLeftByAnEndedProcessIsTakenOver)
{
    QTemporaryDir dir;
    InstanceLock lock("Quillby", dir.path());
    QFile left(lock.fileName());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // No process has this number (beyond the largest process id Linux gives).
    left.write("4194400\nQuillby\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    EXPECT_TRUE(lock.acquire());
}

// Whatever a lock file was left as, by a crash, a power cut, a copy to another machine or
// anyone who can write the folder, it never keeps a start out, and taking the lock writes
// nothing outside the lock's folder.
TEST(SystemInstance, NoLeftoverLockFileKeepsAStartOut)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    struct Case {
        const char* what;
        std::function<bool(const QString& lock, const QString& outside)> leave;
    };
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const Case cases[] = {
        {"empty", [&](const QString& lock, const QString&) { return writeFile(lock, ""); }},
        {"unreadable",
         [&](const QString& lock, const QString&) {
             return writeFile(lock, "12\n" + host + "\n") && QFile::setPermissions(lock, QFileDevice::Permissions());
         }},
        {"another host", [&](const QString& lock, const QString&) { return writeFile(lock, "12\nfar-away-host\n"); }},
        {"holder gone", [&](const QString& lock, const QString&) { return writeFile(lock, "4194400\n" + host + "\n"); }},
        {"a folder", [](const QString& lock, const QString&) { return QDir().mkdir(lock); }},
        {"a link to a file outside",
         [&](const QString& lock, const QString& outside) {
             return writeFile(outside + "/precious", "keep me") && QFile::link(outside + "/precious", lock);
         }},
        {"a link to nowhere outside",
         [](const QString& lock, const QString& outside) { return QFile::link(outside + "/made", lock); }},
        {"a named pipe",
         [](const QString& lock, const QString&) { return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir, outside;
        auto lock = std::make_unique<InstanceLock>("Quillby", dir.path());
        ASSERT_TRUE(c.leave(lock->fileName(), outside.path()));
        const QStringList outsideBefore = QDir(outside.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);

        EXPECT_TRUE(lock->acquire());
        EXPECT_TRUE(lock->held());
        if (!QFileInfo(lock->fileName()).isDir()) {
            QFile made(lock->fileName());
            EXPECT_FALSE(QFileInfo(made).isSymLink());
            ASSERT_TRUE(made.open(QIODevice::ReadOnly));
            EXPECT_EQ(made.readLine().trimmed().toLongLong(), qint64(::getpid()));
        }
        InstanceLock second("Quillby", dir.path());
        EXPECT_FALSE(second.acquire());
        EXPECT_TRUE(second.heldElsewhere());

        EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), outsideBefore);
        if (!outsideBefore.isEmpty()) {
            QFile precious(outside.path() + "/precious");
            ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
            EXPECT_EQ(precious.readAll(), "keep me");
        }
        lock.reset();
        EXPECT_TRUE(second.acquire());
    }
}

// A lock file that is another name of a file elsewhere (a hard link, as a snapshot of the folder
// made with links leaves, or anyone who can write the folder can make) is not the program's to
// cut, write or open up to other users: taking the lock changes nothing of that file.
TEST(SystemInstance, ALockFileWithAnotherNameLeavesThatFileAsItWas)
{
    QTemporaryDir dir, outside;
    const QString precious = outside.filePath("precious");
    {
        QFile f(precious);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(precious).constData(), 0600), 0);
    InstanceLock lock("Quillby", dir.path());
    ASSERT_EQ(::link(QFile::encodeName(precious).constData(), QFile::encodeName(lock.fileName()).constData()), 0);

    const bool taken = lock.acquire();
    InstanceLock second("Quillby", dir.path());
    EXPECT_FALSE(taken && second.acquire()) << "both programs run";

    QFile f(precious);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(precious).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file was opened up to every user";
}

// A second name made for the lock file of a running program (a snapshot of the Data folder made
// with links, "ln", a backup tool that links) keeps the next start out as before and leaves
// that program's lock file where it is; once that program has ended, the next start makes a
// lock file of its own and leaves the snapshot's as it was.
TEST(SystemInstance, ASecondNameForAHeldLockFileStillKeepsTheNextStartOut)
{
    QTemporaryDir dir, snapshot;
    auto first = std::make_unique<InstanceLock>("Quillby", dir.path());
    ASSERT_TRUE(first->acquire());
    const QByteArray path = QFile::encodeName(first->fileName());
    const QByteArray linked = QFile::encodeName(snapshot.filePath("Quillby.lock"));
    ASSERT_EQ(::link(path.constData(), linked.constData()), 0);
    const auto inode = [](const QByteArray& name) {
        struct stat st {};
        return ::lstat(name.constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t held = inode(path);

    InstanceLock second("Quillby", dir.path());
    EXPECT_FALSE(second.acquire()) << "two programs run on one Data folder";
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(inode(path), held) << "the running program's lock file was replaced";

    QFile snapshotFile(snapshot.filePath("Quillby.lock"));
    ASSERT_TRUE(snapshotFile.open(QIODevice::ReadOnly));
    const QByteArray holder = snapshotFile.readAll();
    first.reset();
    EXPECT_TRUE(second.acquire());
    EXPECT_NE(inode(path), held);
    EXPECT_EQ(inode(linked), held);
    snapshotFile.seek(0);
    EXPECT_EQ(snapshotFile.readAll(), holder);
}

// A lock is judged by whether a live process holds it, never by the text in its file.
// A copy built before the lock moved to the folder holds its lock on the lock file itself, and
// keeps a start of this build out while it runs, as this build keeps the copy out: the two never
// write one Data folder together, whichever started first.
TEST(SystemInstance, ALockFileHeldAsEarlierBuildsHoldItKeepsTheNextStartOut)
{
    QTemporaryDir dir;
    InstanceLock lock("Quillby", dir.path());
    const int earlier = ::open(QFile::encodeName(lock.fileName()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(earlier, 0);
    ASSERT_EQ(::flock(earlier, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(lock.acquire());
    EXPECT_TRUE(lock.heldElsewhere());
    ::close(earlier);
    EXPECT_TRUE(lock.acquire());
}

TEST(SystemInstance, ALiveProcessHoldingTheLockRefusesTheStartUntilItEnds)
{
    QTemporaryDir dir;
    InstanceLock theirs("Quillby", dir.path());
    InstanceLock ours("Quillby", dir.path());
    int ready[2], finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const char held = theirs.acquire() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        char done;
        (void)!::read(finish[0], &done, 1);
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    {
        // Its text says nothing of the child: the lock still holds.
        QFile f(ours.fileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    EXPECT_FALSE(ours.acquire());
    EXPECT_TRUE(ours.heldElsewhere());

    ASSERT_EQ(::write(finish[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(ours.acquire());
    for (int fd : {ready[0], ready[1], finish[0], finish[1]})
        ::close(fd);
}

// An unreadable lock file that no program holds (which an ordinary user cannot even open) is made
// anew.
TEST(SystemInstanceAsUser, AnUnreadableLockFileIsMadeAnew)
{
    SKIP_UNLESS_ORDINARY_USER();
    QTemporaryDir dir;
    auto lock = std::make_unique<InstanceLock>("Quillby", dir.path());
    {
        QFile left(lock->fileName());
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(lock->fileName(), QFileDevice::Permissions()));
    EXPECT_TRUE(lock->acquire());
    InstanceLock second("Quillby", dir.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.heldElsewhere());
}

// The running program's lock stands whatever its own user does to the lock file meanwhile (an
// unreadable one shows it only for an ordinary user; root reads it anyway): the next start is
// refused and leaves the folder as it found it; once the program ends, the next start is let in.
TEST(SystemInstanceAsUser, WhateverIsDoneToAHeldLockFileTheNextStartIsRefused)
{
    struct Case {
        const char* what;
        std::function<bool(const QString& lock)> tamper;
    };
    const Case cases[] = {
        {"made unreadable", [](const QString& lock) { return QFile::setPermissions(lock, QFileDevice::Permissions()); }},
        {"removed", [](const QString& lock) { return QFile::remove(lock); }},
        {"moved aside", [](const QString& lock) { return QFile::rename(lock, lock + ".old"); }},
    };
    const auto entries = [](const QString& folder) {
        std::map<QString, std::tuple<ino_t, mode_t, off_t>> out;
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            struct stat st {};
            ::lstat(QFile::encodeName(folder + "/" + name).constData(), &st);
            out[name] = {st.st_ino, st.st_mode, st.st_size};
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        auto first = std::make_unique<InstanceLock>("Quillby", dir.path());
        ASSERT_TRUE(first->acquire());
        ASSERT_TRUE(c.tamper(first->fileName()));
        const auto before = entries(dir.path());

        InstanceLock second("Quillby", dir.path());
        EXPECT_FALSE(second.acquire()) << "two programs run on one Data folder";
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_TRUE(entries(dir.path()) == before);
        EXPECT_TRUE(first->held());

        first.reset();
        EXPECT_TRUE(second.acquire());
    }
}

// A folder where no lock file can be made is locked all the same; only one that is missing or
// cannot be opened has no lock to give.
TEST(SystemInstanceAsUser, OnlyAFolderThatCannotBeOpenedNorWrittenHasNoLock)
{
    SKIP_UNLESS_ORDINARY_USER();
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString folder;
        InstanceLock::Refusal refusal; // None: the lock is taken
        const char* reason = "";
    };
    const QString blocked = dir.filePath("blocked"), readOnly = dir.filePath("read-only"), closed = dir.filePath("closed"),
                  writeOnly = dir.filePath("write-only");
    ASSERT_TRUE(QDir().mkpath(blocked + "/Quillby.lock"));
    ASSERT_EQ(::chmod(QFile::encodeName(blocked + "/Quillby.lock").constData(), 0), 0);
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
    ASSERT_TRUE(QDir().mkpath(closed));
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0), 0);
    ASSERT_TRUE(QDir().mkpath(writeOnly));
    ASSERT_EQ(::chmod(QFile::encodeName(writeOnly).constData(), 0300), 0);
    const Case cases[] = {
        {"a folder of mode 000 in the lock file's place", blocked, InstanceLock::Refusal::None},
        {"a read-only folder", readOnly, InstanceLock::Refusal::None},
        {"a folder of mode 000", closed, InstanceLock::Refusal::FolderUnwritable},
        {"a missing folder", dir.filePath("missing"), InstanceLock::Refusal::FolderUnwritable},
        // Its files can be made and written: a start without the lock is refused.
        {"a folder that can be written but not read", writeOnly, InstanceLock::Refusal::Failed, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstanceLock lock("Quillby", c.folder);
        EXPECT_EQ(lock.acquire(), c.refusal == InstanceLock::Refusal::None);
        EXPECT_EQ(lock.refusal(), c.refusal);
        EXPECT_EQ(lock.reason(), c.reason);
    }
    EXPECT_TRUE(QFileInfo(blocked + "/Quillby.lock").isDir());
    ::chmod(QFile::encodeName(blocked + "/Quillby.lock").constData(), 0700);
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);
    ::chmod(QFile::encodeName(closed).constData(), 0755);
    ::chmod(QFile::encodeName(writeOnly).constData(), 0755);
}

// A folder where no file can be made but whose data files can still be written is not a
// folder that cannot be written at all: two programs must not both run on it.
TEST(SystemInstanceAsUser, AFolderWhoseFilesCanBeWrittenKeepsASecondProgramOut)
{
    SKIP_UNLESS_ORDINARY_USER();
    QTemporaryDir dir;
    const QString data = dir.filePath("Data");
    ASSERT_TRUE(QDir().mkpath(data));
    {
        QFile file(data + "/BankAcctName.Dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
    // A program starts unless another holds the lock, or the lock is refused for a reason.
    const auto starts = [](InstanceLock& lock) {
        return lock.acquire() || lock.refusal() == InstanceLock::Refusal::FolderUnwritable;
    };
    InstanceLock first("Quillby", data), second("Quillby", data);
    const bool firstStarts = starts(first);
    EXPECT_FALSE(firstStarts && starts(second)) << "both programs run, and both can write \"BankAcctName.Dat\"";
    ::chmod(QFile::encodeName(data).constData(), 0755);
}

// A program that found the folder read-only locks the folder itself; one that can make files
// there (another user with more rights, or the same after the folder was made writable again)
// must still find the Data folder held, not take a lock of its own beside it.
TEST(SystemInstanceAsUser, AFolderLockedWhileReadOnlyKeepsOutAProgramThatCanWriteIt)
{
    SKIP_UNLESS_ORDINARY_USER();
    QTemporaryDir dir;
    const QString data = dir.filePath("Data");
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
    InstanceLock first("Quillby", data);
    ASSERT_TRUE(first.acquire());
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0755), 0);
    InstanceLock second("Quillby", data);
    EXPECT_FALSE(second.acquire()) << "two programs run on one Data folder";
    EXPECT_TRUE(second.heldElsewhere());
}

namespace {
struct OpenerFixture : ::testing::Test {
    QTemporaryDir dir;
    std::vector<QUrl> opened;
    bool answer = true;
    void SetUp() override
    {
        SetDocumentOpener([this](const QUrl& u) { opened.push_back(u); return answer; });
    }
    void TearDown() override { SetDocumentOpener(nullptr); }
};
} // namespace

using SystemOpen = OpenerFixture;

TEST_F(SystemOpen, OnlyExistingFilesAndWebAddressesOpen)
{
    const QString manual = dir.filePath("UserManual.htm");
    QFile f(manual);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    QString error;
    EXPECT_TRUE(OpenDocument(manual, &error));
    EXPECT_TRUE(OpenDocument("https://example.com/videos"));
    EXPECT_TRUE(OpenDocument("HTTP://example.com"));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(manual));
    EXPECT_EQ(opened[1], QUrl("https://example.com/videos"));

    const QString refused[] = {dir.filePath("Help/missing.htm"), dir.path(), "", "ftp://example.com/x",
                               "file://" + manual, "javascript:alert(1)", "http://", "mailto:a@b.c"};
    for (const QString& target : refused) {
        error.clear();
        EXPECT_FALSE(OpenDocument(target, &error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(SystemOpen, FailureOfTheOpenerIsReported)
{
    answer = false;
    QString error;
    EXPECT_FALSE(OpenDocument("https://example.com", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SystemStartProgram, OnlyExecutableFilesStart)
{
    QTemporaryDir dir;
    std::vector<QString> started;
    SetProgramStarter([&](const QString& p) { started.push_back(p); return true; });
    const QString tool = dir.filePath("msinfo");
    QFile f(tool);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    EXPECT_FALSE(StartProgram(tool));
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    EXPECT_TRUE(StartProgram(tool));
    EXPECT_FALSE(StartProgram(dir.filePath("missing")));
    EXPECT_FALSE(StartProgram(dir.path()));
    SetProgramStarter(nullptr);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], QFileInfo(tool).absoluteFilePath());
}

TEST(SystemClipboard, TextRoundTripAndClear)
{
    const QString grid = "\tType\tDate\r\nOpen\tCheck # 101\t03/01/24";
    Clipboard::Clear();
    Clipboard::SetText(grid);
    EXPECT_EQ(Clipboard::GetText(), grid);
    Clipboard::Clear();
    EXPECT_TRUE(Clipboard::GetText().isEmpty());
}

TEST(SystemScreen, SizeInTwipsFollowsTheOverrides)
{
    Screen::OverrideSizePixels(1024, 768);
    OverrideTwipsPerPixel(15, 15);
    EXPECT_DOUBLE_EQ(Screen::Width(), 15360);
    EXPECT_DOUBLE_EQ(Screen::Height(), 11520);
    OverrideTwipsPerPixel(12, 12); // 120 dpi
    Screen::OverrideSizePixels(799, 600);
    EXPECT_DOUBLE_EQ(Screen::Width() / Screen::TwipsPerPixelX(), 799);
    EXPECT_DOUBLE_EQ(Screen::Height(), 7200);
    OverrideTwipsPerPixel(0, 0);
    Screen::OverrideSizePixels(0, 0);
    EXPECT_GT(Screen::Width(), 0);
}

TEST(SystemApp, FactsOfTheProgram)
{
    EXPECT_EQ(App::Title(), "Quillby");
    EXPECT_EQ(App::EXEName(), "quillby_tests");
    EXPECT_EQ(QDir(App::Path()), QDir(QCoreApplication::applicationDirPath()));
    App::SetPath("/opt/quillby");
    EXPECT_EQ(App::Path(), "/opt/quillby");
    App::SetPath(QString());

    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(QString("%1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision()), "1.0.0");
    QCoreApplication::setApplicationVersion("2.10.3");
    EXPECT_EQ(QString("%1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision()), "2.10.3");
    QCoreApplication::setApplicationVersion(saved);
}

TEST(SystemWindowDrag, UnsupportedPlatformDoesNothing)
{
    QWidget w;
    w.show();
    EXPECT_FALSE(StartWindowDrag(&w)); // the offscreen platform cannot move windows
    EXPECT_FALSE(StartWindowDrag(nullptr));
}

TEST(SystemPictures, JpegAndBmpLoadAndBadFilesGiveNullPictures)
{
    QTemporaryDir dir;
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("Calc Blue.jpg"), "JPG"));
    ASSERT_TRUE(image.save(dir.filePath("Down1.bmp"), "BMP"));
    ASSERT_TRUE(image.save(dir.filePath("Calc Red.jpg"), "BMP")); // misnamed: the content decides
    QFile junk(dir.filePath("Calc Green.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    for (const char* name : {"Calc Blue.jpg", "Down1.bmp", "Calc Red.jpg"}) {
        const QPixmap p = LoadPicture(dir.filePath(name));
        EXPECT_EQ(p.size(), QSize(12, 8)) << name;
    }
    EXPECT_TRUE(LoadPicture(dir.filePath("Calc Green.jpg")).isNull());
    EXPECT_TRUE(LoadPicture(dir.filePath("missing.jpg")).isNull());
    EXPECT_TRUE(LoadPicture(QString()).isNull());
}

// A picture read ahead serves the first load of its file only: a later load, or one after the
// pictures read ahead were dropped, reads the file as it is then.
TEST(SystemPictures, ReadAheadServesTheFirstLoadOnly)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, Qt::GlobalColor colour) {
        QImage image(10, 6, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(dir.filePath(name), "BMP");
    };
    const auto colourOf = [&](const char* name) { return LoadPicture(dir.filePath(name)).toImage().pixelColor(2, 2); };
    ASSERT_TRUE(write("a.bmp", Qt::red) && write("b.bmp", Qt::green));

    ReadPicturesAhead({dir.filePath("a.bmp"), dir.filePath("b.bmp"), dir.filePath("missing.bmp")});
    EXPECT_EQ(colourOf("a.bmp"), QColor(Qt::red));
    EXPECT_TRUE(LoadPicture(dir.filePath("missing.bmp")).isNull());
    ASSERT_TRUE(write("a.bmp", Qt::blue));
    EXPECT_EQ(colourOf("a.bmp"), QColor(Qt::blue)) << "read again once the one read ahead was taken";

    ForgetPicturesReadAhead();
    ASSERT_TRUE(write("b.bmp", Qt::yellow));
    EXPECT_EQ(colourOf("b.bmp"), QColor(Qt::yellow)) << "nothing read ahead outlives the drop";
}

TEST(Fonts, WindowsFontNamesResolveToTheShippedFonts)
{
    InstallFontSubstitutions();
    InstallFontSubstitutions(); // twice changes nothing
    struct Case { const char* name; const char* family; };
    for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"MS Sans Serif", "Liberation Sans"},
                          Case{"Times New Roman", "Liberation Serif"}, Case{"Lucida Console", "Liberation Mono"}}) {
        EXPECT_EQ(QFont::substitute(c.name).toLower(), QString(c.family).toLower()) << c.name;
        EXPECT_EQ(ResolvedFontFamily(c.name), c.family) << c.name;
    }
    EXPECT_TRUE(ResolvesToFixedPitch("Lucida Console"));
    EXPECT_FALSE(ResolvesToFixedPitch("Arial"));
}

TEST(Fonts, MessageBoxesUseTheProgramsProportionalFace)
{
    const int size = QApplication::font().pointSize();
    UseProgramFontForDialogs();
    QMessageBox box(QMessageBox::Information, "Quillby", "Saved.");
    const QFontInfo shown(box.font());
    EXPECT_EQ(shown.family(), "Liberation Sans");
    EXPECT_FALSE(shown.fixedPitch());
    EXPECT_EQ(QApplication::font().pointSize(), size) << "only the face changes";
}

TEST(Fonts, TickIsACheckMark)
{
    EXPECT_EQ(TickText(), QString::fromUtf8("\u2713"));
    EXPECT_TRUE(IsTickText(TickText()));
    EXPECT_TRUE(IsTickText(QString(QChar(252))));
    EXPECT_FALSE(IsTickText(""));
    EXPECT_FALSE(IsTickText("x"));
}
