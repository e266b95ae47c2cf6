// The start-up roll-back trusts a journal no further than a save could have written it: a link,
// a pipe, a journal too large for any save, one that would grow a file, or take a step no save
// takes (on the account list, the lock, the journal, the budget transfers, one file in two
// steps) is refused with a message naming the journal; nothing is written, inside the Data
// folder or out of it, and the start never hangs nor runs out of memory. A journal a save may
// well have written, but that cannot be used as things are (a file of it with a second name,
// an earlier version's, one larger than the memory left), is kept the same way.
#include "platform/journal.h"
#include "platform/recordcommit.h"
#include "support/tempfolder.h"

#include <QDataStream>
#include <QDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Image {
    quint32 file;
    qint64 offset;
    QByteArray bytes;
};

struct Step {
    quint8 kind; // 1 created, 2 renamed
    QString name, to;
    QByteArray created = {}; // what a created file was given
};

using vb::journal::Sum;

// A journal as a save writes it, with a sum that holds, naming what the test wants: files with
// their old length (the new one the same), the old bytes of records, and file steps.
QByteArray Forged(const std::vector<std::pair<QString, qint64>>& files, const std::vector<Image>& images,
                  const std::vector<Step>& steps = {})
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(0x51424A33) << quint32(files.size());
    for (const auto& [name, oldLength] : files)
        out << name << oldLength << oldLength;
    out << quint32(images.size());
    for (const Image& i : images)
        out << i.file << i.offset << i.bytes;
    out << quint32(images.size()); // each record written with new bytes of its own length
    for (const Image& i : images)
        out << i.file << i.offset << QByteArray(i.bytes.size(), 'N');
    out << quint32(steps.size());
    for (const Step& s : steps)
        out << s.kind << s.name << s.to << s.created;
    out << Sum(body);
    return body;
}

constexpr quint32 kRecordsOnly = 0x51424A31; // an older version: files and record images
constexpr quint32 kWithSteps = 0x51424A32;   // an older version: with file steps
constexpr quint32 kWithSums = 0x51424A33;    // with new lengths and the new bytes

struct FileLengths {
    QString name;
    qint64 oldLength, newLength;
};

// A journal of the version given, with a sum that holds, whose files have the lengths given and
// no record written, and whose steps are those given.
QByteArray NoRecords(quint32 version, const std::vector<FileLengths>& files, const std::vector<Step>& steps = {})
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << version << quint32(files.size());
    for (const FileLengths& f : files) {
        out << f.name << f.oldLength;
        if (version == kWithSums)
            out << f.newLength;
    }
    out << quint32(0); // record images
    if (version == kWithSums)
        out << quint32(0); // records written
    if (version != kRecordsOnly) {
        out << quint32(steps.size());
        for (const Step& s : steps) {
            out << s.kind << s.name << s.to;
            if (version == kWithSums)
                out << s.created;
        }
    }
    out << Sum(body);
    return body;
}

// The kind and size of a folder entry, without following a link or reading it.
std::pair<mode_t, off_t> Entry(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, 0};
    return {st.st_mode & S_IFMT, st.st_size};
}

class JournalTrust : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(root.path()).mkdir("Data");
        root.write("Data/a.Dat", QByteArray(10, 'a') + QByteArray(10, 'b'));
        root.write("outside.Dat", "outside");
    }
    QString data() const { return root.file("Data"); }
    QString journal() const { return root.file("Data/" + vb::kJournalName); }

    // Bounds a child process as the start is bounded: a little time, and 512 MB of memory more
    // than it has (or the room given).
    static void BoundTheChild(rlim_t more = rlim_t(512) << 20)
    {
        alarm(20);
        long pages = 0;
        if (FILE* f = fopen("/proc/self/statm", "r")) {
            if (fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            fclose(f);
        }
        const rlim_t room = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + more;
        const rlimit limit{room, room};
        setrlimit(RLIMIT_AS, &limit);
    }

    // Runs the start-up roll-back (or what is given) in a child process that may use little
    // memory and time; the message it refused with, or "" when it did not refuse.
    QString recoverInChild(const std::function<void()>& run = {}, rlim_t more = rlim_t(512) << 20)
    {
        const pid_t child = fork();
        if (child == 0) {
            BoundTheChild(more);
            try {
                if (run)
                    run();
                else
                    vb::RecoverJournal(data());
            } catch (const vb::RecordFileError& e) {
                root.write("message", e.message.toUtf8());
                _exit(0);
            } catch (...) { // ended by what it could not handle
                _exit(2);
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the roll-back hung or ran out of memory";
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "it ended by an error with no message";
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(root.read("message")) : QString();
    }

    // Makes the folder as `make` says and starts over it: the journal is named as not used,
    // with what to do to go on, and nothing in the folder or out of it has changed. Returns the
    // message.
    QString expectNotUsed(const std::function<void()>& make, const QString& toGoOn = kMoveItOut)
    {
        const QByteArray local = QFile::encodeName(journal());
        ::unlink(local.constData());
        for (const char* name : {"link.Dat", "trans Budget.Dat", "Quillby.lock", "trans A.Dat.deleting", "trans A.Dat",
                                 "trans B.Dat", "trans C.Dat", "Archive A.Dat", "Archive B.Dat"})
            QFile::remove(root.file("Data/") + name);
        make();
        const auto journalBefore = Entry(journal());
        const auto names = [&] {
            return QDir(data()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden).join(" | ").toStdString();
        };
        const std::string namesBefore = names();

        const QString message = recoverInChild();
        EXPECT_TRUE(message.startsWith("The journal \"Quillby.jnl\" in the Data folder was not used:")) << message.toStdString();
        EXPECT_TRUE(message.endsWith("Nothing was undone; " + toGoOn + ".")) << message.toStdString();
        EXPECT_EQ(root.read("outside.Dat"), "outside");
        EXPECT_EQ(root.read("Data/a.Dat"), QByteArray(10, 'a') + QByteArray(10, 'b'));
        EXPECT_EQ(Entry(journal()), journalBefore); // kept as it was
        EXPECT_EQ(names(), namesBefore);
        for (const auto& [name, bytes] : {std::pair<QString, QByteArray>{"Quillby.lock", "1 host"}, {"trans Budget.Dat", "budget"}}) {
            if (QFile::exists(root.file("Data/" + name))) {
                EXPECT_EQ(root.read("Data/" + name), bytes);
            }
        }
        return message;
    }

    static inline const QString kMoveItOut = "move it out of the Data folder to go on";

    TempFolder root;
};

TEST_F(JournalTrust, AJournalNoSaveCouldWriteIsRefusedAndNothingIsWritten)
{
    const QByteArray dataName = QFile::encodeName(root.file("Data/a.Dat"));
    const QByteArray local = QFile::encodeName(journal());
    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"names a link to a file outside",
         [&] {
             QFile::link(root.file("outside.Dat"), root.file("Data/link.Dat"));
             root.write("Data/" + vb::kJournalName, Forged({{"link.Dat", 2}}, {{0, 0, "XX"}}));
         }},
        {"is a link to an endless device", [&] { QFile::link("/dev/zero", journal()); }},
        {"is a link to a journal outside",
         [&] {
             root.write("outside.jnl", Forged({{"a.Dat", 10}}, {{0, 0, QByteArray(10, 'X')}}));
             QFile::link(root.file("outside.jnl"), journal());
         }},
        {"is a named pipe", [&] { ASSERT_EQ(mkfifo(local.constData(), 0600), 0); }},
        {"is a huge sparse file",
         [&] {
             const int fd = ::open(local.constData(), O_WRONLY | O_CREAT, 0600);
             ASSERT_EQ(::ftruncate(fd, off_t(1) << 40), 0);
             ::close(fd);
         }},
        {"would grow a file", [&] { root.write("Data/" + vb::kJournalName, Forged({{"a.Dat", qint64(1) << 40}}, {})); }},
        {"names a file outside the folder",
         [&] { root.write("Data/" + vb::kJournalName, Forged({{"../outside.Dat", 7}}, {{0, 0, "XXXXXXX"}})); }},
        {"made a file outside the folder",
         [&] { root.write("Data/" + vb::kJournalName, Forged({{"a.Dat", 20}}, {}, {{1, "../outside.Dat", {}}})); }},
        {"puts bytes back past the end of the offsets",
         [&] {
             const qint64 farEnd = std::numeric_limits<qint64>::max() - 1;
             root.write("Data/" + vb::kJournalName, Forged({{"a.Dat", 20}}, {{0, farEnd, "XX"}}));
         }},
        {"names a file that shrank",
         [&] { root.write("Data/" + vb::kJournalName, Forged({{"a.Dat", 30}}, {{0, 20, QByteArray(10, 'X')}})); }},
        {"made the account list",
         [&] { root.write("Data/" + vb::kJournalName, Forged({}, {}, {{1, "a.Dat", {}, QByteArray(20, 'a')}})); }},
        {"made the budget transfers",
         [&] {
             root.write("Data/trans Budget.Dat", "budget");
             root.write("Data/" + vb::kJournalName, Forged({}, {}, {{1, "trans Budget.Dat", {}, "budget"}}));
         }},
        {"renamed a file to the account list",
         [&] { root.write("Data/" + vb::kJournalName, Forged({}, {}, {{2, "trans A.Dat", "a.Dat"}})); }},
        {"renamed a file to the lock",
         [&] {
             root.write("Data/Quillby.lock", "1 host");
             root.write("Data/" + vb::kJournalName, Forged({}, {}, {{2, "trans A.Dat", "Quillby.lock"}}));
         }},
        {"renamed a file to the journal",
         [&] { root.write("Data/" + vb::kJournalName, Forged({}, {}, {{2, "trans A.Dat", vb::kJournalName}})); }},
        {"put records back into the journal",
         [&] { root.write("Data/" + vb::kJournalName, Forged({{vb::kJournalName, 4}}, {{0, 0, "XXXX"}})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNotUsed(c.make);
    }
}

TEST_F(JournalTrust, AJournalOfAnOlderVersionOrOfStepsNoSaveTakesIsRefused)
{
    // A register of one record, as a new account has, and of three, more than any save creates.
    const QByteArray oneRecord(380, 'r'), threeRecords(3 * 380, 'r');
    // An earlier version undoes its own journals when it starts.
    const QString startThatVersion = "start that version once to finish it, then start this one again";
    const struct Case {
        const char* name;
        QByteArray journal;
        QByteArray transA; // the register "trans A.Dat"
        QString toGoOn = kMoveItOut;
    } cases[] = {
        {"made a register, in a journal of an older version", NoRecords(kWithSteps, {}, {{1, "trans A.Dat", {}}}),
         threeRecords, startThatVersion},
        // No save creates a file longer than one record: a shorter file is not the start of it.
        {"made a register, with more bytes than a record",
         NoRecords(kWithSums, {}, {{1, "trans A.Dat", {}, QByteArray(600, 'N')}}), oneRecord},
        {"cut a file to nothing, in a journal of an older version", NoRecords(kRecordsOnly, {{"a.Dat", 0, 0}}),
         threeRecords, startThatVersion},
        {"grew a file without writing a record into it", NoRecords(kWithSums, {{"a.Dat", 0, 20}}), threeRecords},
        {"renamed a register from its set-aside name",
         NoRecords(kWithSums, {}, {{2, "trans A.Dat.deleting", "trans A.Dat"}}), threeRecords},
        {"renamed one account's archive to another account's register",
         NoRecords(kWithSums, {}, {{2, "Archive B.Dat", "trans A.Dat"}}), threeRecords},
        {"names a folder", NoRecords(kWithSums, {{"folder.Dat", 0, 0}}), threeRecords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = expectNotUsed(
            [&] {
                root.write("Data/a.Dat", QByteArray(10, 'a') + QByteArray(10, 'b'));
                root.write("Data/trans A.Dat", c.transA);
                QDir(data()).mkdir("folder.Dat");
                root.write("Data/" + vb::kJournalName, c.journal);
            },
            c.toGoOn);
        if (c.toGoOn == startThatVersion) {
            EXPECT_EQ(message, "The journal \"Quillby.jnl\" in the Data folder was not used: it was written by an "
                               "earlier version of Quillby. Nothing was undone; start that version once to finish "
                               "it, then start this one again.");
        }
        EXPECT_TRUE(root.read("Data/trans A.Dat") == c.transA) << "the register was changed";
    }
}

// Every save takes at most one step on a file, and none on a file whose records it writes: a
// journal naming a file twice would be undone part way (the first step undone, the second
// finding nothing to move back; records put back into a file the step then moves over). It is
// refused before anything is undone.
TEST_F(JournalTrust, AJournalNamingOneFileTwiceIsRefusedWhole)
{
    const QByteArray reg(380, 'r'); // a register of one record
    const Step setAside{2, "trans A.Dat", "trans A.Dat.deleting"};
    const auto stepsOnly = [](const std::vector<Step>& steps) { return NoRecords(kWithSums, {}, steps); };
    const struct Case {
        const char* name;
        QByteArray journal;
        const char* registerAt; // where the register is when the start finds the journal
    } cases[] = {
        {"set one register aside twice", stepsOnly({setAside, setAside}), "trans A.Dat.deleting"},
        {"renamed one register twice", stepsOnly({{2, "trans A.Dat", "trans B.Dat"}, {2, "trans A.Dat", "Archive A.Dat"}}),
         "Archive A.Dat"},
        {"renamed two registers to one name",
         stepsOnly({{2, "trans A.Dat", "trans C.Dat"}, {2, "trans B.Dat", "trans C.Dat"}}), "trans C.Dat"},
        {"renamed what an earlier step renamed",
         stepsOnly({{2, "trans A.Dat", "trans B.Dat"}, {2, "trans B.Dat", "Archive B.Dat"}}), "Archive B.Dat"},
        {"made one register twice", stepsOnly({{1, "trans A.Dat", {}, reg}, {1, "trans A.Dat", {}, reg}}), "trans A.Dat"},
        {"set aside the register it made", stepsOnly({{1, "trans A.Dat", {}, reg}, setAside}), "trans A.Dat.deleting"},
        {"wrote a record of the register it set aside",
         Forged({{"trans A.Dat", 380}}, {{0, 0, QByteArray(380, 'o')}}, {setAside}), "trans A.Dat.deleting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = expectNotUsed([&] {
            root.write(QString("Data/") + c.registerAt, reg);
            root.write("Data/" + vb::kJournalName, c.journal);
        });
        EXPECT_EQ(message, "The journal \"Quillby.jnl\" in the Data folder was not used: it holds what no save of "
                           "Quillby writes. Nothing was undone; move it out of the Data folder to go on.");
        EXPECT_EQ(root.read(QString("Data/") + c.registerAt), reg);
    }
}

// A copy of the Data folder made by linking its files (cp -al) after a crash gives each file a
// second name: the roll-back would write the copy too. The message names the file and says how
// to go on, and once the other name is gone the start undoes the save.
TEST_F(JournalTrust, AFileWithASecondNameIsNamedAndTheJournalKeptUntilTheNameIsGone)
{
    const QString removeTheName = "remove the file's other name, then start Quillby again";
    const auto linked = [&](const QString& file, const QString& to) {
        ASSERT_EQ(::link(QFile::encodeName(root.file(file)).constData(), QFile::encodeName(root.file(to)).constData()), 0);
    };
    const struct Case {
        const char* name;
        std::function<void()> make;
        const char* named; // the file of the Data folder with a second name
    } cases[] = {
        // The crash came once the save had written its record into the register.
        {"a copy of the folder made by linking",
         [&] {
             QDir(root.file("Data.bak")).removeRecursively();
             QDir(root.path()).mkdir("Data.bak");
             root.write("Data/trans A.Dat", QByteArray(10, 'N'));
             linked("Data/trans A.Dat", "Data.bak/trans A.Dat");
             root.write("Data/" + vb::kJournalName, Forged({{"trans A.Dat", 10}}, {{0, 0, QByteArray(10, 'o')}}));
         },
         "trans A.Dat"},
        {"a data file linked to one outside",
         [&] {
             linked("outside.Dat", "Data/link.Dat");
             root.write("Data/" + vb::kJournalName, Forged({{"link.Dat", 2}}, {{0, 0, "XX"}}));
         },
         "link.Dat"},
        {"a register set aside linked to one outside",
         [&] {
             linked("outside.Dat", "Data/trans A.Dat.deleting");
             root.write("Data/" + vb::kJournalName, Forged({}, {}, {{2, "trans A.Dat", "trans A.Dat.deleting"}}));
         },
         "trans A.Dat.deleting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expectNotUsed(c.make, removeTheName),
                  QString("The journal \"Quillby.jnl\" in the Data folder was not used: \"%1\" has another name (a hard "
                          "link). Nothing was undone; remove the file's other name, then start Quillby again.")
                      .arg(c.named));
    }
    // The copy's name removed, as the message says: the start undoes the save.
    expectNotUsed(cases[0].make, removeTheName);
    QDir(root.file("Data.bak")).removeRecursively();
    EXPECT_EQ(vb::RecoverJournal(data()), vb::JournalOutcome::RolledBack);
    EXPECT_EQ(root.read("Data/trans A.Dat"), QByteArray(10, 'o'));
    EXPECT_EQ(Entry(journal()).first, mode_t(0));
}

// A journal a save can write, longer than the memory the program has left, is refused at the
// start and at a save that finds it, not ended by the lack of memory; it is kept for a start
// with more room.
TEST_F(JournalTrust, AJournalLargerThanTheMemoryLeftIsRefusedAndKept)
{
    const QByteArray local = QFile::encodeName(journal());
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(::ftruncate(fd, off_t(64) << 20), 0); // within the longest journal of a save
    ::close(fd);
    const QString refused = "The journal \"Quillby.jnl\" in the Data folder was not used: there is not enough memory "
                            "to read it. Nothing was undone; close other programs, then start Quillby again.";
    const rlim_t room = rlim_t(16) << 20;
    EXPECT_EQ(recoverInChild({}, room), refused);
    EXPECT_EQ(recoverInChild(
                  [&] {
                      vb::RecordFile a;
                      a.open(root.file("Data/a.Dat"), 10);
                      vb::CommitRecords({{&a, 1, QByteArray(10, 'N')}});
                  },
                  room),
              refused + " Nothing was saved.");
    EXPECT_EQ(root.read("Data/a.Dat"), QByteArray(10, 'a') + QByteArray(10, 'b'));
    EXPECT_EQ(Entry(journal()), std::make_pair(mode_t(S_IFREG), off_t(64) << 20));
}

// The longest journal any save can write (every file full of the longest records, each with its
// old and new bytes) is read and checked within the start's bounds of memory and time.
TEST_F(JournalTrust, TheLongestJournalASaveCanWriteIsReadWithinBoundsOfMemory)
{
    constexpr int kRecords = vb::RecordFile::MaxRecords, kLength = 606;
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        const qint64 length = qint64(kRecords) * kLength;
        out << kWithSums << vb::journal::kMaxFiles;
        for (quint32 f = 0; f < vb::journal::kMaxFiles; ++f)
            out << QString("gone %1.Dat").arg(f) << length << length;
        // As many records as a save writes at most, filling the files one after another.
        const QByteArray record(kLength, 'r');
        for (int list = 0; list < 2; ++list) {
            out << quint32(vb::journal::kMaxRecordsInSave);
            for (qint64 n = 0; n < vb::journal::kMaxRecordsInSave; ++n)
                out << quint32(n / kRecords) << qint64(n % kRecords) * kLength << record;
        }
        out << quint32(0);
        out << Sum(body);
    }
    root.write("Data/" + vb::kJournalName, body);
    body = QByteArray();
    // The files it names are gone: it undoes nothing. Run with the start's bounds: 0 when it
    // went through, 1 when it refused, 2 when it failed in any other way.
    const pid_t child = fork();
    if (child == 0) {
        BoundTheChild();
        try {
            vb::RecoverJournal(data());
        } catch (const vb::RecordFileError&) {
            _exit(1);
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the roll-back hung or was killed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the roll-back failed (2: it ran out of memory)";
}

// A save writes whole records from the old end on (a short tail's gap is less than a record):
// no save leaves the bytes between a file's old length and the records it wrote unaccounted
// for. A journal that names one write far past the end must not cut the file back over bytes
// no record of the save covers.
TEST_F(JournalTrust, AWritePastTheEndDoesNotLetTheRollBackCutBytesNoRecordCovered)
{
    const auto forged = [](const QString& name, qint64 oldLength, qint64 offset, const QByteArray& written) {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << kWithSums << quint32(1) << name << oldLength << offset + written.size();
        out << quint32(0);                                   // no old bytes: nothing inside the old length
        out << quint32(1) << quint32(0) << offset << written; // one byte written far past the old end
        out << quint32(0);
        out << Sum(body);
        return body;
    };
    // The account list of 20 bytes, cut to nothing by a journal that never saw its bytes.
    expectNotUsed([&] { root.write("Data/" + vb::kJournalName, forged("a.Dat", 0, 20, "N")); });
    // Or cut to its first record.
    expectNotUsed([&] { root.write("Data/" + vb::kJournalName, forged("a.Dat", 10, 1000, "N")); });
}

} // namespace
