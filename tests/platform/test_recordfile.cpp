/*
 * Tests RecordFile, which keeps numbered fixed-length records in one file: record k sits at offset
 * (k-1) times the record length. The tests cover how the record count is derived from the file
 * size, opening a missing file, reading and writing single records, scanning, finding a free slot,
 * the 32767-record cap, and failed opens and writes. They also check that links, devices and
 * read-only places are refused, and that random bytes always decode into records of their fixed
 * sizes.
 */
#include "platform/recordfile.h"
#include "records/ledgerrecords.h"
#include "support/asuser.h"
#include "support/qtprint.h"
#include "support/tempfolder.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using vb::RecordFile;
using vb::RecordFileError;

TEST(RecordFile, CountRoundsHalvesToEven)
{
    struct Case { qint64 length; int recLen; int count; };
    // CountFor rounds the length divided by the record length, and ties go to the even count:
    // 157/63 is 2.49, giving 2, while 350/100 is 3.5, giving 4, and 250/100 is 2.5, giving 2. The
    // last case is 40000 records' worth of bytes, which is capped at 32767.
    const Case cases[] = {
        {0, 63, 0}, {63, 63, 1}, {157, 63, 2} /* 2.49 */, {158, 63, 3}, {3 * 100 + 50, 100, 4},
        {2 * 100 + 50, 100, 2}, {1515, 606, 2}, {1700, 606, 3}, {50, 100, 0}, {51, 100, 1},
        {qint64(40000) * 34, 34, 32767},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordFile::CountFor(c.length, c.recLen), c.count) << c.length << "/" << c.recLen;
}

TEST(RecordFile, MissingFileIsCreatedEmptyOrRefused)
{
    TempFolder dir;
    RecordFile f;
    // In Refuse mode a missing file throws and no file is left behind.
    EXPECT_THROW(f.open(dir.file("trans Gone.Dat"), 380, RecordFile::Missing::Refuse), RecordFileError);
    EXPECT_FALSE(vb::FileExists(dir.file("trans Gone.Dat")));

    // By default, opening a missing file creates it empty.
    f.open(dir.file("BankAcctName.Dat"), 63);
    EXPECT_TRUE(vb::FileExists(dir.file("BankAcctName.Dat")));
    EXPECT_EQ(f.count(), 0);
    // A record beyond the end of the file reads as record-length zeros.
    EXPECT_EQ(f.read(1), QByteArray(63, '\0'));
    EXPECT_FALSE(vb::FileExists(dir.path())); // a folder is no file
}

TEST(RecordFile, ReadsAndWritesRecordsAtTheirPlace)
{
    TempFolder dir;
    // two and a half records: the half record reads zero-filled
    dir.write("x.Dat", QByteArray(10, 'a') + QByteArray(10, 'b') + QByteArray(5, 'c'));
    RecordFile f;
    f.open(dir.file("x.Dat"), 10);
    // A 25-byte file with 10-byte records is 2.5 records, which rounds to 2.
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.read(2), QByteArray(10, 'b'));
    // Record 3 still returns its five stored bytes, padded with zeros, even though count() does
    // not include it.
    EXPECT_EQ(f.read(3), QByteArray(5, 'c') + QByteArray(5, '\0'));
    EXPECT_EQ(f.read(99), QByteArray(10, '\0'));
    // Record 0 is out of range, like 99, and reads as zeros.
    EXPECT_EQ(f.read(0), QByteArray(10, '\0'));

    f.write(3, QByteArray(10, 'd'));
    // Writing record 3 makes the file 30 bytes long, so the half record is replaced.
    EXPECT_EQ(f.count(), 3);
    f.write(1, QByteArray(3, 'e')); // short buffers are zero-filled to the record
    f.close();
    EXPECT_EQ(dir.read("x.Dat"), QByteArray(3, 'e') + QByteArray(7, '\0') + QByteArray(10, 'b') + QByteArray(10, 'd'));
}

TEST(RecordFile, ScanVisitsEveryRecordAcrossBlocks)
{
    TempFolder dir;
    QByteArray all;
    // Each record holds its own number, left-justified in 10 bytes, so the callback can check that
    // record k arrives as the k-th record.
    for (int k = 1; k <= 30000; ++k)
        all += QByteArray::number(k).leftJustified(10, ' ');
    dir.write("many.Dat", all);
    RecordFile f;
    f.open(dir.file("many.Dat"), 10);
    int visited = 0;
    bool inOrder = true;
    // An upper bound past count() ends the scan at the last record.
    f.scan(0, 99999, [&](int k, const char* b) {
        inOrder = inOrder && QByteArray(b, 10).trimmed().toInt() == k;
        ++visited;
        return true;
    });
    EXPECT_EQ(visited, 30000);
    EXPECT_TRUE(inOrder);
    int last = 0;
    // The callback's false return on k = 29995 stops the scan, so that record is the last one
    // visited.
    f.scan(29990, 30000, [&](int k, const char*) { last = k; return k < 29995; });
    EXPECT_EQ(last, 29995);
}

TEST(RecordFile, FirstFreeSlotScansFromRecordOne)
{
    TempFolder dir;
    RecordFile f;
    f.open(dir.file("BankAcctName.Dat"), rec::BankRec::Len);
    auto isFree = [](const QByteArray& b) { return rec::BankRec::decode(b).isDeleted(); };
    // An empty file has no records, so the first slot to use is record 1.
    EXPECT_EQ(f.firstFree(isFree), 1);
    for (int k = 1; k <= 5; ++k) {
        rec::BankRec b;
        b.BankNum = int16_t(k);
        b.BankName = (k == 2 || k == 4) ? "Deleted" : "Acct";
        f.put(k, b);
    }
    EXPECT_EQ(f.firstFree(isFree), 2);
    rec::BankRec b = f.get<rec::BankRec>(2);
    b.BankName = "Reused";
    f.put(2, b);
    EXPECT_EQ(f.firstFree(isFree), 4);
    b.BankName = "Reused";
    f.put(4, b);
    // With no deleted records among 1 to 5, the answer is count() plus one, 6.
    EXPECT_EQ(f.firstFree(isFree), 6);
}

TEST(RecordFile, NeverGrowsPast32767Records)
{
    TempFolder dir;
    // This file holds exactly 32767 four-byte records, the most allowed.
    dir.write("full.Dat", QByteArray(qsizetype(32767) * 4, 'x'));
    RecordFile f;
    f.open(dir.file("full.Dat"), 4);
    EXPECT_EQ(f.count(), 32767);
    // Asking for a new slot, or a free slot when none is free, would go past the cap, so both
    // throw.
    EXPECT_THROW(f.nextNew(), RecordFileError);
    EXPECT_THROW(f.firstFree([](const QByteArray&) { return false; }), RecordFileError);
    EXPECT_THROW(f.write(32768, "abcd"), RecordFileError);
    // Writing the last existing slot leaves the file size unchanged.
    f.write(32767, "abcd"); // the last slot itself is fine
    f.close();
    EXPECT_EQ(dir.read("full.Dat").size(), qsizetype(32767) * 4);
}

TEST(RecordFile, FailedWritesAreReported)
{
    // A device in a data file's place is no data file, and a folder that cannot exist: both fail
    // for anyone.
    if (QFileInfo("/dev/full").exists()) {
        RecordFile full;
        try {
            full.open("/dev/full", 63);
            FAIL() << "a device was opened as a data file";
        } catch (const RecordFileError& e) {
            // The message names the file without its folder.
            EXPECT_EQ(e.message, "Could not open \"full\": it is not a regular file.");
        }
        // After a failed open, a write throws rather than writing anywhere.
        EXPECT_THROW(full.write(1, QByteArray(63, 'b')), RecordFileError);
    }
    TempFolder dir;
    dir.write("plain.Dat", "x");
    RecordFile g;
    // A path below a regular file cannot be created.
    EXPECT_THROW(g.open(dir.file("plain.Dat") + "/new.Dat", 63), RecordFileError);
    EXPECT_FALSE(g.isOpen());
    EXPECT_THROW(g.write(1, QByteArray(63, 'b')), RecordFileError);
}

TEST(RecordFile, ALinkInADataFilesPlaceIsNeitherFollowedNorMadeThrough)
{
    TempFolder dir;
    dir.write("outside", "outside");
    QFile::link(dir.file("outside"), dir.file("linked.Dat"));
    QFile::link(dir.file("nowhere"), dir.file("dangling.Dat"));
    // A link to an existing file and a link to a missing target are both refused.
    for (const char* name : {"linked.Dat", "dangling.Dat"}) {
        SCOPED_TRACE(name);
        RecordFile f;
        try {
            f.open(dir.file(name), 4);
            FAIL() << "a link was opened as a data file";
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.message, QString("Could not open \"%1\": it is not a regular file.").arg(name));
        }
        EXPECT_FALSE(f.isOpen());
    }
    // The target is untouched, and the dangling link's target was not created.
    EXPECT_EQ(dir.read("outside"), "outside");
    EXPECT_FALSE(QFileInfo::exists(dir.file("nowhere")));
}

TEST(RecordFileAsUser, ReadOnlyFilesAndFoldersAreReportedNamingTheFile)
{
    // Root ignores permission bits, so this test runs only as an ordinary user.
    SKIP_UNLESS_ORDINARY_USER();
    TempFolder dir;
    dir.write("ro.Dat", QByteArray(63, 'a'));
    chmod(dir.file("ro.Dat").toLocal8Bit().constData(), 0444);
    RecordFile f;
    // A read-only file still opens; the refusal comes at write time and names the file.
    f.open(dir.file("ro.Dat"), 63); // still readable
    EXPECT_EQ(f.read(1), QByteArray(63, 'a'));
    try {
        f.write(1, QByteArray(63, 'b'));
        FAIL() << "write to a read-only file succeeded";
    } catch (const RecordFileError& e) {
        EXPECT_TRUE(e.message.contains("ro.Dat")) << e.message.toStdString();
    }
    EXPECT_EQ(dir.read("ro.Dat"), QByteArray(63, 'a'));

    const QString ro = dir.file("rofolder");
    QDir().mkdir(ro);
    chmod(ro.toLocal8Bit().constData(), 0555);
    RecordFile g;
    EXPECT_THROW(g.open(ro + "/new.Dat", 63), RecordFileError);
    EXPECT_FALSE(g.isOpen());
    EXPECT_THROW(g.write(1, QByteArray(63, 'b')), RecordFileError);
}

TEST(RecordFile, WrongSizedAndRandomFilesDecodeWithinTheirTypes)
{
    TempFolder dir;
    QRandomGenerator rng(1234);
    for (int round = 0; round < 20; ++round) {
        // Lengths range up to six 380-byte records plus a partial record.
        const int length = int(rng.bounded(0, 380 * 6 + 200));
        QByteArray junk(length, '\0');
        for (char& c : junk)
            c = char(rng.bounded(256));
        dir.write("junk.Dat", junk);
        RecordFile f;
        f.open(dir.file("junk.Dat"), rec::TransRec::Len);
        const QByteArray all = f.readAll();
        ASSERT_EQ(all.size(), qsizetype(f.count()) * rec::TransRec::Len);
        // k runs from 0 to count()+1, so out-of-range reads are included.
        for (int k = 0; k <= f.count() + 1; ++k) {
            const rec::TransRec t = f.get<rec::TransRec>(k);
            EXPECT_EQ(t.Description.str().size(), 70);
            EXPECT_EQ(t.encode().size(), 380);
            // Encoding the decoded record again gives the same bytes.
            EXPECT_EQ(rec::TransRec::decode(t.encode()).encode(), t.encode());
        }
    }
}
