// The save batch holds any record type, writes balances after the records they count, and
// writes all or nothing.
#include "ledger/savebatch.h"
#include "platform/recordcommit.h"
#include "records/datafiles.h"
#include "support/qtprint.h"
#include "support/tempfolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Sets up a temp folder holding a one-record bank file, budget transfer file and Checking
// register, each opened as a RecordFile with its own record length.
struct SaveBatchTest : ::testing::Test {
    void SetUp() override
    {
        rec::BankRec acct;
        acct.BankNum = 1;
        acct.BankName = "Checking";
        dir.write("BankAcctName.Dat", acct.encode());
        dir.write("trans Budget.Dat", rec::BudTransRec().encode());
        dir.write("trans Checking.Dat", rec::TransRec().encode());
        bank.open(dir.file("BankAcctName.Dat"), rec::BankRecLen);
        budTrans.open(dir.file("trans Budget.Dat"), rec::BudTransRecLen);
        trans.open(dir.file("trans Checking.Dat"), rec::TransRecLen);
    }
    // Clears the write fault hook so that a failing hook cannot reach later tests.
    void TearDown() override { vb::SetWriteFaultHook(nullptr); }

    // Touches the balance first, then a budget transfer and a transaction.
    void fill(ledger::SaveBatch& batch)
    {
        // The balance is assigned through Get's result, and Commit later writes that value, so Get
        // gives access to the copy the batch holds.
        batch.Get<rec::BankRec>(bank, 1).BankBalance = vb::Currency::fromDouble(12);
        rec::BudTransRec t = batch.Get<rec::BudTransRec>(budTrans, 1);
        t.Description = "Monthly";
        batch.Put(budTrans, 2, t);
        // Checking has only one record, so the Put at record 2 adds a record when committed.
        batch.Put(trans, 2, rec::TransRec());
    }

    TempFolder dir;
    vb::RecordFile bank, budTrans, trans;
};

TEST_F(SaveBatchTest, HoldsAnyRecordTypeAndWritesBalancesLast)
{
    ledger::SaveBatch batch;
    fill(batch);
    // Pending lookups are keyed by file, record number and type. A TransRec at the BudTransRec's
    // place is not found, and Get of a bank record the file lacks throws SaveRefused.
    ASSERT_NE(batch.Pending<rec::BudTransRec>(budTrans, 2), nullptr);
    EXPECT_EQ(batch.Pending<rec::BudTransRec>(budTrans, 2)->Description.trimmed(), "Monthly");
    EXPECT_EQ(batch.Pending<rec::TransRec>(budTrans, 2), nullptr); // another type is not pending there
    EXPECT_THROW(batch.Get<rec::BankRec>(bank, 2), ledger::SaveRefused);

    std::vector<QString> order;
    vb::SetWriteFaultHook([&](const QString& path, qint64) {
        order.push_back(QFileInfo(path).fileName());
        return vb::WriteFault{};
    });
    batch.Commit();
    // The journal comes first. The budget file is written once for each record the batch touched
    // there, and BankAcctName.Dat comes last even though its balance was touched first.
    EXPECT_EQ(order, (std::vector<QString>{vb::kJournalName, "trans Budget.Dat", "trans Budget.Dat", "trans Checking.Dat",
                                           "BankAcctName.Dat"}));
    EXPECT_EQ(budTrans.get<rec::BudTransRec>(2).Description.trimmed(), "Monthly");
    EXPECT_EQ(bank.get<rec::BankRec>(1).BankBalance, vb::Currency::fromDouble(12));
}

TEST_F(SaveBatchTest, AFailedBalanceWriteTakesBackTheRecordsBeforeIt)
{
    const QByteArray budBefore = dir.read("trans Budget.Dat"), transBefore = dir.read("trans Checking.Dat"),
                     bankBefore = dir.read("BankAcctName.Dat");
    ledger::SaveBatch batch;
    fill(batch);
    bool failed = false; // the first write of the balance fails; putting it back does not
    vb::SetWriteFaultHook([&](const QString& path, qint64) {
        if (failed || !path.endsWith("BankAcctName.Dat"))
            return vb::WriteFault{};
        failed = true;
        // ENOSPC with 0 bytes kept fails the balance write after both record files were written.
        // Commit then puts those files back and throws RecordFileError naming the file and the
        // system's reason.
        return vb::WriteFault{ENOSPC, 0};
    });
    try {
        batch.Commit();
        FAIL() << "the save succeeded";
    } catch (const vb::RecordFileError& e) {
        EXPECT_EQ(e.message, "Could not write \"BankAcctName.Dat\" (No space left on device). Nothing was saved.");
    }
    EXPECT_EQ(dir.read("trans Budget.Dat"), budBefore);
    EXPECT_EQ(dir.read("trans Checking.Dat"), transBefore);
    EXPECT_EQ(dir.read("BankAcctName.Dat"), bankBefore);
    // The record added at 2 is taken back too, so Checking still counts one record.
    EXPECT_EQ(trans.count(), 1);
}

} // namespace
