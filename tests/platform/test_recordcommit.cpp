// The all-or-nothing commit: a failure at any write puts every file back byte for byte, a
// short write leaves no stub, and a journal left by a crash is rolled back at the next start.
#include "platform/recordcommit.h"
#include "support/asuser.h"
#include "support/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using vb::CommitRecords;
using vb::RecordFile;
using vb::RecordFileError;

namespace {

class RecordCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.write("a.Dat", QByteArray(10, 'a') + QByteArray(10, 'b'));
        dir.write("b.Dat", QByteArray(4, 'x') + QByteArray(4, 'y') + QByteArray(2, 'z')); // a short tail
        a.open(dir.file("a.Dat"), 10);
        b.open(dir.file("b.Dat"), 4);
    }
    void TearDown() override
    {
        vb::SetWriteFaultHook(nullptr);
        vb::SetCommitStageHook(nullptr);
    }
    // Why the start's roll-back refused the folder's journal ("" after a failure when it did not).
    QString refusalOfTheStart()
    {
        try {
            vb::RecoverJournal(dir.path());
        } catch (const RecordFileError& e) {
            return e.message;
        }
        ADD_FAILURE() << "the roll-back went ahead";
        return QString();
    }
    // A record appended to a, one changed in a, one changed in b and one past b's short tail.
    std::vector<vb::RecordWrite> save()
    {
        return {{&a, 3, QByteArray(10, 'N')}, {&a, 1, QByteArray(10, 'A')}, {&b, 2, "YYYY"}, {&b, 4, "WWWW"}};
    }
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> out;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            out[f] = dir.read(f);
        return out;
    }
    bool journalExists() const { return QFile::exists(dir.file(vb::kJournalName)); }
    // A save that finds an earlier save's journal: the files go back to `before`, the save's
    // own records are not written, and the run ends (what it worked from is gone).
    void expectUndoneAndNothingSaved(const std::function<void()>& save, const std::map<QString, QByteArray>& before)
    {
        try {
            save();
            ADD_FAILURE() << "the save succeeded";
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.message, "An earlier save that was not finished has been undone. Nothing was saved. Quillby "
                                 "closes now: start it again to go on.");
            EXPECT_TRUE(e.endsRun);
        }
        EXPECT_EQ(files(), before);
        EXPECT_EQ(a.count(), 2);
        EXPECT_EQ(b.count(), 2);
    }

    TempFolder dir;
    RecordFile a, b;
};

TEST_F(RecordCommit, WritesEveryRecordInOrderAndLeavesNoJournal)
{
    std::vector<QString> order;
    vb::SetWriteFaultHook([&](const QString& path, qint64 offset) {
        order.push_back(QFileInfo(path).fileName() + "@" + QString::number(offset));
        return vb::WriteFault{};
    });
    CommitRecords(save());
    EXPECT_EQ(order, (std::vector<QString>{vb::kJournalName + "@0", "a.Dat@20", "a.Dat@0", "b.Dat@4", "b.Dat@12"}));
    EXPECT_EQ(dir.read("a.Dat"), QByteArray(10, 'A') + QByteArray(10, 'b') + QByteArray(10, 'N'));
    EXPECT_EQ(dir.read("b.Dat"), QByteArray("xxxxYYYYzz") + QByteArray(2, '\0') + "WWWW");
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(b.count(), 4);
    EXPECT_FALSE(journalExists());
}

// Records that already hold their bytes (a click that brings names up to date that were so)
// are not written: no journal, no record. A short last record padded out is a change.
TEST_F(RecordCommit, RecordsThatAlreadyHoldTheirBytesAreNotWritten)
{
    int writes = 0;
    vb::SetWriteFaultHook([&](const QString&, qint64) {
        ++writes;
        return vb::WriteFault{};
    });
    const auto before = files();
    CommitRecords({{&a, 1, QByteArray(10, 'a')}, {&b, 2, "yyyy"}});
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(files(), before);
    CommitRecords({{&a, 1, QByteArray(10, 'a')}, {&b, 3, "zz"}});
    EXPECT_EQ(writes, 3) << "the journal and both records";
    EXPECT_EQ(dir.read("b.Dat"), QByteArray("xxxxyyyyzz") + QByteArray(2, '\0'));
}

TEST_F(RecordCommit, AFailureAtAnyWriteLeavesEveryFileAsItWas)
{
    const auto before = files();
    for (int failAt = 1; failAt <= 5; ++failAt) {
        for (const int keep : {0, 3}) { // nothing of the record went out, or part of it
            SCOPED_TRACE(std::to_string(failAt) + " keeping " + std::to_string(keep));
            int n = 0;
            vb::SetWriteFaultHook([&](const QString&, qint64) {
                return ++n == failAt ? vb::WriteFault{ENOSPC, keep} : vb::WriteFault{};
            });
            try {
                CommitRecords(save());
                FAIL() << "the commit succeeded";
            } catch (const RecordFileError& e) {
                const QString name = failAt == 1 ? vb::kJournalName : failAt <= 3 ? "a.Dat" : "b.Dat";
                EXPECT_TRUE(e.message.startsWith("Could not write \"" + name + "\" (No space left on device)."))
                    << e.message.toStdString();
                EXPECT_TRUE(e.message.endsWith("Nothing was saved.")) << e.message.toStdString();
            }
            EXPECT_EQ(files(), before);
            EXPECT_EQ(a.count(), 2);
            EXPECT_EQ(b.count(), 2);
        }
    }
    // Once there is room, the same save goes through whole.
    vb::SetWriteFaultHook(nullptr);
    CommitRecords(save());
    EXPECT_EQ(a.count(), 3);
}

TEST_F(RecordCommit, AShortWriteOfASingleRecordIsCutBack)
{
    vb::SetWriteFaultHook([](const QString&, qint64) { return vb::WriteFault{EFBIG, 7}; });
    try {
        a.write(3, QByteArray(10, 'N'));
        FAIL() << "the write succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"a.Dat\" (File too large).");
    }
    EXPECT_EQ(dir.read("a.Dat"), QByteArray(10, 'a') + QByteArray(10, 'b'));
    EXPECT_THROW(a.write(1, QByteArray(10, 'N')), RecordFileError); // in place: the old bytes come back
    EXPECT_EQ(dir.read("a.Dat"), QByteArray(10, 'a') + QByteArray(10, 'b'));
    EXPECT_EQ(a.count(), 2);
}

TEST_F(RecordCommit, AFileThatCannotBeWrittenIsNamedBeforeAnythingIsWritten)
{
    const auto before = files();
    QFile::remove(dir.file("b.Dat"));
    try {
        CommitRecords(save());
        FAIL() << "the commit succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"b.Dat\": the file is missing. Nothing was saved.");
    }
    EXPECT_EQ(dir.read("a.Dat"), before.at("a.Dat"));
    EXPECT_FALSE(journalExists());
}

TEST_F(RecordCommit, ACrashIsRolledBackAtTheNextStart)
{
    const auto before = files();
    for (const vb::CommitStage stage : {vb::CommitStage::JournalWritten, vb::CommitStage::RecordsWritten}) {
        // The crash: the commit stops dead at that point (the exception stands in for the end of
        // the process; the roll-back of the running commit is bypassed by keeping its journal).
        QByteArray journal;
        vb::SetCommitStageHook([&](vb::CommitStage at) {
            if (at == stage)
                journal = dir.read(vb::kJournalName);
        });
        CommitRecords(save());
        vb::SetCommitStageHook(nullptr);
        ASSERT_FALSE(journal.isEmpty());
        dir.write(vb::kJournalName, journal);
        EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::RolledBack);
        EXPECT_EQ(files(), before);
        a.recount();
        b.recount();
    }
    EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::None);
}

// A save of thousands of records, old bytes read and files checked a stretch at a time: every
// record is put back, and one byte of neither the old nor the new record far into the file is
// still found.
TEST_F(RecordCommit, ALargeSaveIsRolledBackAndCheckedInEveryRecord)
{
    constexpr int kLength = 300, kRecords = 5000; // past a megabyte, and past a stretch of records
    QByteArray old;
    for (int k = 1; k <= kRecords; ++k)
        old += QByteArray(kLength, char('a' + k % 26));
    dir.write("c.Dat", old);
    RecordFile c;
    c.open(dir.file("c.Dat"), kLength);
    std::vector<vb::RecordWrite> writes;
    for (int k = kRecords + 1; k >= 1; k -= (k % 7 == 0 ? 2 : 1)) // backwards, with gaps
        writes.push_back({&c, k, QByteArray(kLength, char('A' + k % 26))});
    const auto before = files();
    QByteArray journal;
    vb::SetCommitStageHook([&](vb::CommitStage at) {
        if (at == vb::CommitStage::RecordsWritten)
            journal = dir.read(vb::kJournalName);
    });
    CommitRecords(writes);
    vb::SetCommitStageHook(nullptr);
    const QByteArray saved = dir.read("c.Dat");
    const qsizetype far = qsizetype(4502 - 1) * kLength + 17; // a record the save wrote

    for (const char* cut : {"", "part old", "neither"}) {
        SCOPED_TRACE(cut);
        QByteArray now = saved;
        if (QByteArray(cut) == "part old")
            now.replace(far, 100, old.mid(far, 100));
        if (QByteArray(cut) == "neither")
            now[far] = '#';
        dir.write("c.Dat", now);
        dir.write(vb::kJournalName, journal);
        if (QByteArray(cut) != "neither") {
            EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::RolledBack);
            EXPECT_EQ(files(), before);
            continue;
        }
        const QString refusal = refusalOfTheStart();
        EXPECT_TRUE(refusal.contains("\"c.Dat\" was changed after the save")) << refusal.toStdString();
        EXPECT_EQ(dir.read("c.Dat"), now);
        QFile::remove(dir.file(vb::kJournalName));
    }
}

TEST_F(RecordCommit, TheRollBackTouchesOnlyFilesAsTheSaveLeftThem)
{
    // A crash once every record is out and a transaction file made: the journal is on disk.
    const auto before = files();
    const QByteArray created(16, 'T');
    QByteArray journal;
    vb::SetCommitStageHook([&](vb::CommitStage at) {
        if (at == vb::CommitStage::RecordsWritten)
            journal = dir.read(vb::kJournalName);
    });
    CommitRecords(save(), {vb::FileStep::Created(dir.file("trans New.Dat"), created)});
    vb::SetCommitStageHook(nullptr);
    auto crashed = files();
    crashed[vb::kJournalName] = journal;

    const QByteArray aAfter = crashed.at("a.Dat"); // AAAAAAAAAA bbbbbbbbbb NNNNNNNNNN
    struct Case {
        const char* name;
        std::map<QString, QByteArray> changes;
        const char* changedFile; // nullptr: still as the save left it, and undone
    } cases[] = {
        {"untouched", {}, nullptr},
        {"a record cut short by the crash", {{"a.Dat", "AAAAAaaaaa" + aAfter.mid(10)}}, nullptr},
        {"the new file cut short", {{"trans New.Dat", created.left(5)}}, nullptr},
        // The save stopped while writing b's record 2, and the roll-back at the next start stopped
        // while putting back a's record 1: one record cut short by each.
        {"a crash in the save and another in its roll-back",
         {{"a.Dat", "aaaaaAAAAA" + aAfter.mid(10)}, {"b.Dat", "xxxxYYyyzz"}},
         nullptr},
        // Every byte the save's own, old or new: a state of the save or of its roll-back.
        {"two records part old and part new", {{"a.Dat", "AAAAAaaaaa" + aAfter.mid(10, 10) + "NNNNN"}}, nullptr},
        {"a record part old, part new and part neither", {{"a.Dat", "AAAaakaaaa" + aAfter.mid(10)}}, "a.Dat"},
        {"a backup copied in", {{"a.Dat", QByteArray(30, 'k')}}, "a.Dat"},
        {"a backup shorter than before the save", {{"b.Dat", "xxxx"}}, "b.Dat"},
        // A write cut short ends in the old bytes of its record, or ends the file: a whole record
        // of other bytes is the user's.
        {"a backup with one record of its own", {{"a.Dat", QByteArray(10, 'k') + QByteArray(10, 'b')}}, "a.Dat"},
        {"a backup with a record more of its own",
         {{"a.Dat", QByteArray(10, 'a') + QByteArray(10, 'b') + QByteArray(10, 'k')}}, "a.Dat"},
        {"a transaction file restored", {{"trans New.Dat", QByteArray(16, 'R')}}, "trans New.Dat"},
        {"a longer transaction file restored", {{"trans New.Dat", QByteArray(32, 'T')}}, "trans New.Dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.file(f));
        auto state = crashed;
        for (const auto& [name, bytes] : c.changes)
            state[name] = bytes;
        for (const auto& [name, bytes] : state)
            dir.write(name, bytes);

        if (!c.changedFile) {
            try {
                EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::RolledBack);
            } catch (const RecordFileError& e) {
                ADD_FAILURE() << e.message.toStdString();
            }
            EXPECT_EQ(files(), before);
            continue;
        }
        EXPECT_EQ(refusalOfTheStart(), QString("The journal \"Quillby.jnl\" in the Data folder was not used: \"%1\" was "
                                         "changed after the save. Nothing was undone; move it out of the Data folder "
                                         "to go on.").arg(c.changedFile));
        EXPECT_EQ(files(), state);
    }
}

TEST_F(RecordCommit, ADataFileWithAnotherNameIsRefusedBeforeTheJournal)
{
    // A hard link would carry the roll-back of a failed save to the other name.
    const auto before = files();
    ASSERT_EQ(::link(QFile::encodeName(dir.file("b.Dat")).constData(), QFile::encodeName(dir.file("b2.Dat")).constData()), 0);
    std::vector<QString> written;
    vb::SetWriteFaultHook([&](const QString& path, qint64) {
        written.push_back(path);
        return vb::WriteFault{};
    });
    try {
        CommitRecords(save());
        FAIL() << "the commit succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"b.Dat\": the file has more than one link. Nothing was saved.");
    }
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(journalExists());
    EXPECT_EQ(dir.read("a.Dat"), before.at("a.Dat"));
}

TEST_F(RecordCommit, OnlyFilesASaveSetAsideAreRemovedAtTheStart)
{
    for (const char* name : {"trans Old.Dat.deleting", "Archive Old.Dat.deleting", "notes.deleting", "Payee.Dat.deleting"})
        dir.write(name, "x");
    EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::None);
    EXPECT_FALSE(QFile::exists(dir.file("trans Old.Dat.deleting")));
    EXPECT_FALSE(QFile::exists(dir.file("Archive Old.Dat.deleting")));
    EXPECT_TRUE(QFile::exists(dir.file("notes.deleting")));
    EXPECT_TRUE(QFile::exists(dir.file("Payee.Dat.deleting")));
}

TEST_F(RecordCommit, AJournalCutShortIsRemovedAndTouchesNothing)
{
    QByteArray journal;
    vb::SetCommitStageHook([&](vb::CommitStage) {
        if (journal.isEmpty())
            journal = dir.read(vb::kJournalName);
    });
    CommitRecords(save());
    const auto after = files();
    for (const int cut : {0, 5, int(journal.size()) - 1}) {
        dir.write(vb::kJournalName, journal.left(cut));
        EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::Discarded);
        EXPECT_FALSE(journalExists());
        EXPECT_EQ(files(), after);
    }
    // Found by a save, it touched nothing the save worked from: the save goes ahead.
    dir.write(vb::kJournalName, journal.left(5));
    CommitRecords({{&a, 1, QByteArray(10, 'Q')}});
    EXPECT_EQ(dir.read("a.Dat").left(10), QByteArray(10, 'Q'));
    EXPECT_FALSE(journalExists());
}

TEST_F(RecordCommit, AJournalLeftBehindIsUndoneBeforeTheNextCommitOrRefusesIt)
{
    const auto before = files();
    // A save that could not be undone when it failed: its records are out, its journal kept.
    QByteArray journal;
    vb::SetCommitStageHook([&](vb::CommitStage at) {
        if (at == vb::CommitStage::RecordsWritten)
            journal = dir.read(vb::kJournalName);
    });
    CommitRecords(save());
    vb::SetCommitStageHook(nullptr);
    dir.write(vb::kJournalName, journal);

    // A journal that is no journal refuses the save and is kept; moved away, the next save
    // undoes the unfinished one first and then saves.
    QFile::rename(dir.file(vb::kJournalName), dir.file("kept"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.file(vb::kJournalName)).constData(), 0600), 0);
    const auto withPipe = files();
    try {
        CommitRecords({{&a, 1, QByteArray(10, 'Q')}});
        FAIL() << "the commit succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_TRUE(e.message.startsWith("The journal \"Quillby.jnl\" in the Data folder was not used"))
            << e.message.toStdString();
        EXPECT_TRUE(e.message.endsWith("Nothing was saved.")) << e.message.toStdString();
    }
    EXPECT_EQ(files(), withPipe);
    QFile::remove(dir.file(vb::kJournalName));
    QFile::rename(dir.file("kept"), dir.file(vb::kJournalName));

    // The save that finds it undoes it and saves nothing: what it was given came from the files
    // as the unfinished save left them. The run ends; after the next start the save goes through.
    expectUndoneAndNothingSaved([&] { CommitRecords({{&a, 1, QByteArray(10, 'Q')}}); }, before);
    EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::None);
    CommitRecords({{&a, 1, QByteArray(10, 'Q')}});
    auto expected = before;
    expected["a.Dat"] = QByteArray(10, 'Q') + QByteArray(10, 'b');
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(a.count(), 2);
    EXPECT_EQ(b.count(), 2);
}

// A save whose roll-back fails ends the run: nothing more is saved in it. The next start puts
// the files back, or says why it cannot; a save that meets the journal undoes it first.
TEST_F(RecordCommit, AFailedRollBackEndsTheRunAndTheJournalIsUndoneBeforeAnythingElse)
{
    // Every write to b fails while the disk is full: its records and their roll-back alike.
    bool full = true;
    vb::SetWriteFaultHook([&](const QString& path, qint64 offset) {
        const bool ownRecord = offset == 12; // b's new record goes out; what follows fails
        return full && path.endsWith("b.Dat") && !ownRecord ? vb::WriteFault{ENOSPC, 0} : vb::WriteFault{};
    });
    const auto before = files();
    std::vector<vb::RecordWrite> writes = {{&b, 4, "WWWW"}, {&b, 1, "XXXX"}};
    try {
        CommitRecords(writes);
        FAIL() << "the commit succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"b.Dat\" (No space left on device). The save could not be undone in "
                             "\"b.Dat\" (No space left on device). Nothing was saved. Quillby closes now and puts the "
                             "files back when it next starts: first make sure the disk has room and the files can be "
                             "written.");
        EXPECT_TRUE(e.endsRun);
    }
    EXPECT_TRUE(journalExists());
    const auto halfSaved = files();
    for (const auto& save : {std::function<void()>([&] { CommitRecords({{&a, 2, QByteArray(10, 'B')}}); }),
                             std::function<void()>([&] { vb::WriteOneRecord(a, 2, QByteArray(10, 'B')); })}) {
        try {
            save();
            ADD_FAILURE() << "a save after the end of the run";
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.message, "Quillby is closing: nothing more is saved.");
        }
    }
    EXPECT_EQ(files(), halfSaved);
    // Still full at the next start, which says why; a save that meets the journal cannot undo it
    // either, and says so as a save.
    try {
        vb::RecoverJournal(dir.path());
        ADD_FAILURE() << "the start undid the save";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Quillby stopped in the middle of a save when it last ran. The save could not be undone "
                             "in \"b.Dat\" (No space left on device). Make sure the disk has room and the files can be "
                             "written, then start Quillby again.");
        EXPECT_TRUE(e.endsRun);
    }
    EXPECT_EQ(files(), halfSaved);
    try {
        CommitRecords({{&a, 2, QByteArray(10, 'B')}});
        FAIL() << "the commit succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "An earlier save was not finished. The save could not be undone in \"b.Dat\" (No space left "
                             "on device). Nothing was saved. Quillby closes now and puts the files back when it next "
                             "starts: first make sure the disk has room and the files can be written.");
        EXPECT_TRUE(e.endsRun);
    }
    EXPECT_TRUE(journalExists());
    // A start that fails begins a run all the same. With room again, a single record written
    // outside a commit (a payee added) meets the journal as a commit does; after the next start
    // it is written.
    EXPECT_THROW(vb::RecoverJournal(dir.path()), RecordFileError);
    full = false;
    expectUndoneAndNothingSaved([&] { vb::WriteOneRecord(a, 2, QByteArray(10, 'B')); }, before);
    EXPECT_EQ(vb::RecoverJournal(dir.path()), vb::JournalOutcome::None);
    vb::WriteOneRecord(a, 2, QByteArray(10, 'B'));
    auto expected = before;
    expected["a.Dat"] = QByteArray(10, 'a') + QByteArray(10, 'B');
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(b.count(), 2);
}

// A crash while a register was set aside to be removed: the save is undone at the next start,
// so the register comes back. When a file of its name was put there meanwhile (a backup copied
// in to find the account's entries again), the register set aside is the newer one and the
// only copy of what the save undid: it must be neither removed nor taken for a leftover.
TEST_F(RecordCommit, ARegisterSetAsideIsNotRemovedWhenAFileOfItsNameWasPutBack)
{
    dir.write("trans A.Dat", QByteArray(20, 'r'));
    QByteArray journal;
    vb::SetCommitStageHook([&](vb::CommitStage at) {
        if (at == vb::CommitStage::RecordsWritten)
            journal = dir.read(vb::kJournalName);
    });
    CommitRecords({{&a, 1, QByteArray(10, 'D')}}, {vb::FileStep::Removed(dir.file("trans A.Dat"))});
    vb::SetCommitStageHook(nullptr);
    // The crash: the journal on disk, the register still set aside.
    dir.write(vb::kJournalName, journal);
    dir.write("trans A.Dat.deleting", QByteArray(20, 'r'));
    dir.write("a.Dat", QByteArray(10, 'D') + QByteArray(10, 'b'));
    dir.write("trans A.Dat", QByteArray(10, 'o')); // an older backup of the register
    try {
        vb::RecoverJournal(dir.path());
    } catch (const RecordFileError& e) {
        EXPECT_TRUE(e.message.contains("trans A.Dat")) << e.message.toStdString();
    }
    EXPECT_EQ(dir.read("trans A.Dat.deleting") + dir.read("trans A.Dat"),
              QByteArray(20, 'r') + QByteArray(10, 'o'))
        << "the register the save set aside was removed";
}

// A record written on its own (a payee added, the register's view start) meets the same checks
// a save's records do: a file replaced at its path since it was opened (a backup put in its
// place) or with another name is refused, never written where nobody will read it again.
TEST_F(RecordCommit, ARecordWrittenOnItsOwnIsRefusedLikeASavesForAReplacedOrLinkedFile)
{
    const auto refusedOrAtItsPath = [&](const char* what) {
        SCOPED_TRACE(what);
        try {
            vb::WriteOneRecord(a, 2, QByteArray(10, 'B'));
        } catch (const RecordFileError& e) {
            EXPECT_TRUE(e.message.startsWith("Could not write \"a.Dat\"")) << e.message.toStdString();
            return;
        }
        EXPECT_EQ(dir.read("a.Dat").mid(10, 10), QByteArray(10, 'B')) << "the record went to a file no longer there";
    };
    dir.write("backup", QByteArray(10, 'k') + QByteArray(10, 'l'));
    ASSERT_TRUE(::rename(QFile::encodeName(dir.file("backup")).constData(), QFile::encodeName(dir.file("a.Dat")).constData()) == 0);
    refusedOrAtItsPath("replaced");

    a.open(dir.file("a.Dat"), 10);
    ASSERT_EQ(::link(QFile::encodeName(dir.file("a.Dat")).constData(), QFile::encodeName(dir.file("a2")).constData()), 0);
    try {
        vb::WriteOneRecord(a, 2, QByteArray(10, 'B'));
        ADD_FAILURE() << "a file with another name was written on its own, and refused in a save";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"a.Dat\": the file has more than one link. Nothing was saved.");
    }
}

using RecordCommitAsUser = RecordCommit;

TEST_F(RecordCommitAsUser, AFailedSaveNeedsNoUndoForAFileItNeverWrote)
{
    SKIP_UNLESS_ORDINARY_USER();
    // b is made read-only once the save has begun, and a's write fails before b is written.
    vb::SetCommitStageHook([&](vb::CommitStage at) {
        if (at == vb::CommitStage::JournalWritten)
            chmod(QFile::encodeName(dir.file("b.Dat")).constData(), 0444);
    });
    vb::SetWriteFaultHook([](const QString& path, qint64) {
        return path.endsWith("a.Dat") ? vb::WriteFault{ENOSPC, 0} : vb::WriteFault{};
    });
    const auto before = files();
    try {
        CommitRecords({{&a, 3, QByteArray(10, 'N')}, {&b, 2, "YYYY"}});
        FAIL() << "the commit succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"a.Dat\" (No space left on device). Nothing was saved.");
    }
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(journalExists());
    chmod(QFile::encodeName(dir.file("b.Dat")).constData(), 0644);
}

// The Data folder made read-only while a save runs: a write fails and every file is put back,
// but the journal cannot be removed. The save says it was undone; so does the start, until the
// folder can be written again.
TEST_F(RecordCommitAsUser, AnUndoneSaveWhoseJournalCannotBeRemovedSaysItWasUndone)
{
    SKIP_UNLESS_ORDINARY_USER();
    const QByteArray folder = QFile::encodeName(dir.path());
    bool failed = false;
    vb::SetWriteFaultHook([&](const QString& path, qint64) {
        if (failed || !path.endsWith("b.Dat"))
            return vb::WriteFault{};
        failed = true;
        chmod(folder.constData(), 0555);
        return vb::WriteFault{ENOSPC, 0};
    });
    const auto before = files();
    const auto undoneButKept = [&] {
        auto now = files();
        EXPECT_TRUE(now.erase(vb::kJournalName)) << "the journal went";
        EXPECT_EQ(now, before);
    };
    try {
        CommitRecords(save());
        ADD_FAILURE() << "the commit succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"b.Dat\" (No space left on device). The save was undone, and nothing "
                             "was saved. The journal \"Quillby.jnl\" could not be removed (Permission denied). Make "
                             "sure the Data folder can be written.");
        EXPECT_FALSE(e.endsRun) << "the files are whole: the run goes on";
    }
    undoneButKept();
    try {
        vb::RecoverJournal(dir.path());
        ADD_FAILURE() << "the journal was removed from a read-only folder";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.message, "Quillby stopped in the middle of a save when it last ran. The unfinished save was undone. "
                             "The journal \"Quillby.jnl\" could not be removed (Permission denied). Make sure the Data "
                             "folder can be written.");
        EXPECT_FALSE(e.endsRun);
    }
    undoneButKept();
    // The next save removes it, finding nothing left to undo, and saves.
    chmod(folder.constData(), 0755);
    CommitRecords({{&a, 1, QByteArray(10, 'Q')}});
    EXPECT_FALSE(journalExists());
    auto expected = before;
    expected["a.Dat"] = QByteArray(10, 'Q') + QByteArray(10, 'b');
    EXPECT_EQ(files(), expected);
}

} // namespace
