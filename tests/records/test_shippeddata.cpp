/*
 * Checks the data sets the build ships, and the tools around them. The plain set must hold the one
 * My Bank account. The sample set must pass CheckDataSet with budget replay and include every
 * account type and transaction class. The generator must repeat its bytes exactly, CheckDataSet
 * must catch one planted break per case, and a cmake script must seed a Data folder. Records reads
 * every record of a file through vb::RecordFile, numbered from 1, and Edit rewrites one record in
 * place; tests that change files work on copies written fresh into a TempFolder.
 */
#include "platform/recordfile.h"
#include "platform/vbdates.h"
#include "records/budgetrecords.h"
#include "records/datafiles.h"
#include "records/datasetcheck.h"
#include "records/geninforec.h"
#include "records/sampledata.h"
#include "support/qtprint.h"
#include "support/tempfolder.h"
#include "support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace rec;

namespace {

// The folder where the build lays out the shipped data sets.
const QString kShipped = testpaths::ShippedData();

template <class R>
std::vector<R> Records(const QString& path)
{
    vb::RecordFile f;
    f.open(path, R::Len, vb::RecordFile::Missing::Refuse);
    std::vector<R> out;
    // Record numbers run from 1 to count().
    for (int k = 1; k <= f.count(); ++k)
        out.push_back(f.get<R>(k));
    return out;
}

template <class R>
void Edit(const QString& path, int k, const std::function<void(R&)>& change)
{
    vb::RecordFile f;
    f.open(path, R::Len, vb::RecordFile::Missing::Refuse);
    // Reads record k, lets change alter it and puts it back at the same number, so a case can
    // break one field of one record.
    R r = f.get<R>(k);
    change(r);
    f.put(k, r);
}

bool AnyContains(const QStringList& problems, const QString& text)
{
    // Matches by substring, since CheckDataSet reports each problem as a full sentence that also
    // names the record.
    for (const QString& p : problems)
        if (p.contains(text))
            return true;
    return false;
}

} // namespace

TEST(ShippedData, OwnSetHoldsMyBankWithItsStartingBalance)
{
    ASSERT_TRUE(QFile::exists(kShipped + "/BankAcctName.Dat")) << "the build lays out the data sets";
    // An empty list means CheckDataSet found no problem.
    EXPECT_EQ(CheckDataSet(kShipped, false), QStringList());

    const auto banks = Records<BankRec>(kShipped + "/BankAcctName.Dat");
    ASSERT_EQ(banks.size(), 1u);
    EXPECT_EQ(banks[0].BankNum, 1);
    EXPECT_EQ(banks[0].BankType.str(), "CH");
    EXPECT_EQ(banks[0].BankName.trimmed(), "My Bank");
    EXPECT_TRUE(banks[0].BankBalance.isZero());
    // The shipped account starts at zero, and -1 means no check has been written yet.
    EXPECT_EQ(banks[0].LastCheckNum, -1);
    EXPECT_EQ(banks[0].StartRec, 1);

    // Each account has its own transaction file, named from the account. Its one record is the
    // Starting Balance entry, dated at the account's start.
    const auto trans = Records<TransRec>(kShipped + "/trans My Bank.Dat");
    ASSERT_EQ(trans.size(), 1u);
    EXPECT_EQ(trans[0].Tranno, 1);
    EXPECT_EQ(trans[0].TypeNum, 15);
    EXPECT_EQ(trans[0].Type.trimmed(), "Starting Balance");
    EXPECT_EQ(trans[0].TransClass.trimmed(), kNormTrans);
    EXPECT_EQ(trans[0].Date.trimmed(), banks[0].StartDate.trimmed());
    EXPECT_TRUE(trans[0].Amount.isZero());

    for (const char* empty : {"Payee.Dat", "Archive.Dat", "Budget.Dat", "trans Budget.Dat"}) {
        // These files exist but hold no records.
        const QFileInfo f(kShipped + "/" + empty);
        EXPECT_TRUE(f.isFile() && f.size() == 0) << empty;
    }
    // The first settings: an empty record but for the sample set's "Monthly" period.
    const std::vector<GenInfoRec> settings = Records<GenInfoRec>(kShipped + "/Geninfo.dat");
    ASSERT_EQ(settings.size(), 1u);
    GenInfoRec expected = GenInfoRec::decode(QByteArray(GenInfoRec::Len, '\0'));
    expected.SamplePeriodIndex = 2;
    EXPECT_EQ(settings[0].encode(), expected.encode());
}

TEST(ShippedData, SampleSetIsConsistentAndShowsEveryKindOfRecord)
{
    ASSERT_TRUE(QFile::exists(kShipped + "/Sample BankAcctName.Dat")) << "the build lays out the data sets";
    DataSetCheckOptions replay;
    replay.replayBudget = true;
    EXPECT_EQ(CheckDataSet(kShipped, true, replay), QStringList());

    // Every sample transaction must fall inside this window.
    const QDate first(2026, 1, 1), last(2026, 12, 10);
    std::set<QString> types, classes;
    int cleared = 0, open = 0;
    for (const BankRec& b : Records<BankRec>(kShipped + "/Sample BankAcctName.Dat")) {
        if (b.isDeleted())
            continue;
        types.insert(b.BankType.str());
        // No sample account may share the own set's account name, compared without regard to case.
        EXPECT_NE(b.BankName.trimmed().compare("My Bank", Qt::CaseInsensitive), 0);
        int lastCheck = -1;
        for (const TransRec& t : Records<TransRec>(kShipped + "/" + TransFileName(b.BankName.str()))) {
            classes.insert(t.TransClass.trimmed());
            const auto date = vb::CDate(t.Date.trimmed());
            ASSERT_TRUE(date.has_value());
            EXPECT_TRUE(*date >= first && *date <= last) << qPrintable(t.Date.str());
            // A cleared record needs a valid clear date, and the sample must hold both cleared and
            // open records.
            if (t.Status.trimmed() == "CL") {
                ++cleared;
                EXPECT_TRUE(vb::IsDate(t.DateClear.trimmed()));
            } else {
                ++open;
            }
            // TypeNum 6 marks a check, whose number Val reads from the Type text. Numbers must
            // rise within a file, and the last one must equal the account's LastCheckNum, which
            // stays -1 for an account with no checks.
            if (t.TypeNum == 6) {
                const int number = int(vb::Val(t.Type.str()));
                EXPECT_GT(number, lastCheck) << "checks are numbered upwards";
                lastCheck = number;
            }
        }
        EXPECT_EQ(b.LastCheckNum, lastCheck) << qPrintable(b.BankName.trimmed());
    }
    EXPECT_EQ(types, (std::set<QString>{"CH", "SV", "MM", "CC"}));
    EXPECT_EQ(classes, (std::set<QString>{kNormTrans, kCCTrans, kPayCCBankLedger, kPayCCCCLedger, kTransferFrom, kTransferTo}));
    EXPECT_GT(cleared, 0);
    EXPECT_GT(open, 0);

    bool groceries = false, card = false;
    for (const BudgetRec& c : Records<BudgetRec>(kShipped + "/Sample Budget.Dat")) {
        // A nonzero CCBankRecnum links a category to a card account; at least one category must
        // have it.
        card = card || c.CCBankRecnum != 0;
        if (c.BudName.trimmed() == "Groceries")
            groceries = c.NumItems == 2 && c.ItemName[0].trimmed() == "Food" && c.ItemName[1].trimmed() == "Household";
    }
    EXPECT_TRUE(groceries);
    EXPECT_TRUE(card);

    int period = 0, single = 0;
    for (const BudTransRec& t : Records<BudTransRec>(kShipped + "/Sample trans Budget.Dat"))
        (t.FromBudNum == kPeriodMarkerFrom && t.ToBudNum == kPeriodMarkerTo ? period : single)++;
    EXPECT_GT(period, 0);
    EXPECT_GT(single, 0);
}

TEST(ShippedData, GeneratorWritesTheSameBytesEveryTimeAndReplacesOldFiles)
{
    // Folder a is written twice, with junk appended in between, and b once. Equal file lists and
    // bytes show that the output does not vary and that a rewrite leaves nothing of a longer old
    // file.
    TempFolder a, b;
    WriteOwnDataSet(a.path());
    WriteSampleDataSet(a.path());
    // A longer file from an earlier run must not keep its extra records.
    QFile grown(a.file("trans Sample Checking.Dat"));
    ASSERT_TRUE(grown.open(QIODevice::Append));
    // Three whole records of junk, so the grown file still has a length that divides into records.
    grown.write(QByteArray(3 * TransRecLen, 'x'));
    grown.close();
    WriteOwnDataSet(a.path());
    WriteSampleDataSet(a.path());
    WriteOwnDataSet(b.path());
    WriteSampleDataSet(b.path());

    const QStringList files = QDir(a.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QDir(b.path()).entryList(QDir::Files, QDir::Name));
    for (const QString& f : files)
        EXPECT_EQ(a.read(f), b.read(f)) << qPrintable(f);
}

TEST(DataSetCheck, FindsEachKindOfBreak)
{
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> breakIt;
        const char* expected;
    };
    // Each case points at specific record numbers in the generated sample, so changing the sample
    // generator can move the record a case means to break.
    const std::vector<Case> cases = {
        {"a balance that is not the sum",
         [](const TempFolder& d) {
             Edit<BankRec>(d.file("Sample BankAcctName.Dat"), 1, [](BankRec& b) { b.BankBalance += vb::Currency::fromText("1"); });
         },
         "is not the sum of its transactions"},
        {"a card payment's twin that does not point back",
         [](const TempFolder& d) {
             Edit<TransRec>(d.file("trans Sample Visa Card.Dat"), 4, [](TransRec& t) { t.PaidFromBankTransRecNum = 13; });
         },
         "does not point back"},
        {"a transfer whose other side is of another class",
         [](const TempFolder& d) {
             Edit<TransRec>(d.file("trans Sample Savings.Dat"), 2, [](TransRec& t) { t.TransClass = kNormTrans; });
         },
         "is not a \"Transfer To\" record"},
        {"a transfer whose other side lies past the file's end",
         [](const TempFolder& d) {
             // 99 lies past the end of the checking file.
             Edit<TransRec>(d.file("trans Sample Checking.Dat"), 11, [](TransRec& t) { t.PaidToBankTransRecNum = 99; });
         },
         "does not exist"},
        {"a record that does not carry its own number",
         [](const TempFolder& d) { Edit<TransRec>(d.file("trans Sample Money Market.Dat"), 3, [](TransRec& t) { t.Tranno = 7; }); },
         "Tranno is 7"},
        {"a missing transaction file",
         [](const TempFolder& d) { QFile::remove(d.file("trans Sample Savings.Dat")); }, "is missing"},
        {"an account record at the wrong number",
         [](const TempFolder& d) { Edit<BankRec>(d.file("Sample BankAcctName.Dat"), 2, [](BankRec& b) { b.BankNum = 3; }); },
         "BankNum is 3"},
        {"a card category linked to a checking account",
         [](const TempFolder& d) { Edit<BudgetRec>(d.file("Sample Budget.Dat"), 8, [](BudgetRec& c) { c.CCBankRecnum = 1; }); },
         "is not a credit-card account"},
        {"a category balance the transfers and transactions do not give",
         [](const TempFolder& d) {
             Edit<BudgetRec>(d.file("Sample Budget.Dat"), 2, [](BudgetRec& c) { c.BudBalance += vb::Currency::fromText("5"); });
         },
         "worked out from the transfers and transactions"},
        {"an own account whose file is a sample account's",
         [](const TempFolder& d) { Edit<BankRec>(d.file("BankAcctName.Dat"), 1, [](BankRec& b) { b.BankName = "sample checking"; }); },
         "would share one file"},
        {"an account name that cannot be a file name",
         [](const TempFolder& d) { Edit<BankRec>(d.file("Sample BankAcctName.Dat"), 2, [](BankRec& b) { b.BankName = "Savings/2026"; }); },
         "cannot be part of a file name"},
    };
    DataSetCheckOptions replay;
    replay.replayBudget = true;
    for (const Case& c : cases) {
        TempFolder d;
        WriteOwnDataSet(d.path());
        WriteSampleDataSet(d.path());
        // The fresh copy must pass first, so the expected phrase can only come from the one
        // planted break.
        ASSERT_EQ(CheckDataSet(d.path(), true, replay), QStringList());
        c.breakIt(d);
        const QStringList problems = CheckDataSet(d.path(), true, replay);
        EXPECT_TRUE(AnyContains(problems, QString::fromUtf8(c.expected))) << c.what << ": " << problems.join("\n").toStdString();
    }
}

TEST(DataSetCheck, MissingBankFileIsAnEmptySetAndNothingIsCreated)
{
    TempFolder d;
    // A folder with no bank file reads as an empty set, and checking it must create no files.
    EXPECT_EQ(CheckDataSet(d.path(), false), QStringList());
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::Files).isEmpty());
}

// The build lays the shipped sets into the program's Data folder with this script.
TEST(ShippedData, TheBuildSeedsOnlyAFolderThatHoldsNoDataSet)
{
    // from holds the sets to ship, and fresh is an empty Data folder. inUse already holds a
    // BankAcctName.Dat filled with spaces, as left once its only account was deleted.
    TempFolder from, fresh, inUse;
    WriteOwnDataSet(from.path());
    WriteSampleDataSet(from.path());
    // The user deleted "My Bank": its file must not come back with the next build.
    inUse.write("BankAcctName.Dat", QByteArray(BankRecLen, ' '));

    // Runs the seed script with cmake -P and FROM and TO set. A run longer than 60 seconds or a
    // nonzero exit fails the test, and the script's error output is shown.
    auto seed = [&](const TempFolder& to) {
        QProcess cmake;
        cmake.start("cmake", {"-DFROM=" + from.path(), "-DTO=" + to.path(), "-P",
                              testpaths::SourceDir() + "/tools/scripts/seed_data_folder.cmake"});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().constData();
    };
    seed(fresh);
    seed(inUse);

    const QStringList shipped = QDir(from.path()).entryList(QDir::Files, QDir::Name);
    // The empty folder receives every shipped file, byte for byte.
    EXPECT_EQ(QDir(fresh.path()).entryList(QDir::Files, QDir::Name), shipped);
    for (const QString& f : shipped)
        EXPECT_EQ(fresh.read(f), from.read(f)) << qPrintable(f);
    // The folder that already held a data set keeps only its own file, unchanged, so seeding left
    // it alone.
    EXPECT_EQ(QDir(inUse.path()).entryList(QDir::Files), QStringList{"BankAcctName.Dat"});
    EXPECT_EQ(inUse.read("BankAcctName.Dat"), QByteArray(BankRecLen, ' '));
}
