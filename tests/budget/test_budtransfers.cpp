// The bookkeeping of budget transfers over real record files: the balance moves of each kind of
// transfer and of a change, the rows taken off the list, and the texts.
#include "budget/budtransfers.h"
#include "records/datafiles.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace budget;
using vb::Currency;

namespace {

Currency M(const char* v) { return Currency::fromText(v); }

class BudTransfers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Balances start at Food 30, Rent 500, Deleted 0 and Visa 10, with period amounts 100,
        // 400, 0 and 25; category 3 is the one named "Deleted", and every later expectation is
        // traced from these four records.
        writeCategories({cat(1, "Food", "100", "30"), cat(2, "Rent", "400", "500"), cat(3, "Deleted", "0", "0"),
                         cat(4, "Visa", "25", "10")});
        // The transfer file is opened apart from the categories, so tests that never call
        // writeTransfers leave it untouched.
        trans.open(folder.file("trans Budget.Dat"), rec::BudTransRecLen);
    }

    // The amount is stored as text straight from the argument, while the balance goes through
    // Currency::fromText.
    static rec::BudgetRec cat(int num, const char* name, const char* amount, const char* balance)
    {
        rec::BudgetRec r;
        r.BudNum = int16_t(num);
        r.BudName = name;
        r.BudAmount = amount;
        r.BudBalance = M(balance);
        return r;
    }
    // Records are encoded back to back, so record k of Budget.Dat is recs[k-1]; the file is then
    // opened with the budget record length.
    void writeCategories(const std::vector<rec::BudgetRec>& recs)
    {
        QByteArray bytes;
        for (const auto& r : recs)
            bytes += r.encode();
        folder.write("Budget.Dat", bytes);
        budget.open(folder.file("Budget.Dat"), rec::BudgetRecLen);
    }
    // Defaults give a 10.00 transfer from 0 to category 1; the date and memo are fixed so that
    // only the description tells records apart.
    static rec::BudTransRec transfer(const char* desc, int from = 0, int to = 1, const char* amount = "10")
    {
        rec::BudTransRec t;
        t.Date = "02/01/2024";
        t.Description = desc;
        t.Memo = "m";
        t.FromBudNum = int16_t(from);
        t.ToBudNum = int16_t(to);
        t.Amount = M(amount);
        return t;
    }
    // RecordFile records are numbered from 1, so recs[0] goes to record 1.
    void writeTransfers(const std::vector<rec::BudTransRec>& recs)
    {
        for (size_t k = 0; k < recs.size(); ++k)
            trans.put(int(k) + 1, recs[k]);
    }
    // Balances come back in record order, 1 to count, so index 0 is Food.
    std::vector<Currency> balances()
    {
        std::vector<Currency> out;
        for (int k = 1; k <= budget.count(); ++k)
            out.push_back(budget.get<rec::BudgetRec>(k).BudBalance);
        return out;
    }
    // CheckWritable runs before Commit, as the code under test expects; nothing reaches the files
    // until Commit.
    template <class F> void commit(F build)
    {
        ledger::SaveBatch batch;
        build(batch);
        batch.CheckWritable();
        batch.Commit();
    }

    TempFolder folder;
    vb::RecordFile budget, trans;
};

} // namespace

TEST_F(BudTransfers, PeriodTransferAddsEachAmountAndItsRemovalStopsAtZero)
{
    // Adding each listed category's period amount: Food 30+100, Rent 500+400, Visa 10+25; category
    // 3 is not listed and stays 0.
    commit([&](ledger::SaveBatch& b) { MovePeriodAmounts(b, budget, {1, 2, 4}, false); });
    EXPECT_EQ(balances(), (std::vector<Currency>{M("130"), M("900"), M("0"), M("35")}));
    // The first removal undoes the addition exactly, back to 30, 500, 0 and 10.
    commit([&](ledger::SaveBatch& b) { MovePeriodAmounts(b, budget, {1, 2, 4}, true); });
    // The second removal floors at zero: Food 30-100 and Visa 10-25 stop at 0, Rent 500-400 gives
    // 100; category 3 takes off 0, and number 99 matches no record and is passed over without an
    // error.
    commit([&](ledger::SaveBatch& b) { MovePeriodAmounts(b, budget, {1, 2, 4, 3, 99}, true); });
    EXPECT_EQ(balances(), (std::vector<Currency>{M("0"), M("100"), M("0"), M("0")}));
}

TEST_F(BudTransfers, IndividualTransferEmptiesAShortSourceAndGivesTheTargetAll)
{
    ledger::SaveBatch check;
    // Number 0 is not a category record, so its source balance reads as 0 rather than failing.
    EXPECT_EQ(SourceBalance(check, budget, 1), M("30"));
    EXPECT_EQ(SourceBalance(check, budget, 0), M("0"));
    // Food holds only 30 of the 50 asked, so it drops to 0 while Rent still gains the full 50:
    // 500+50 = 550.
    commit([&](ledger::SaveBatch& b) { MoveIndividual(b, budget, 1, 2, M("50")); });
    EXPECT_EQ(balances(), (std::vector<Currency>{M("0"), M("550"), M("0"), M("10")}));
    // From 0 nothing is taken and Visa gains 5 (10 to 15); moving 550 from Rent to 0 empties Rent
    // and credits no record.
    commit([&](ledger::SaveBatch& b) { MoveIndividual(b, budget, 0, 4, M("5")); });
    commit([&](ledger::SaveBatch& b) { MoveIndividual(b, budget, 2, 0, M("550")); });
    EXPECT_EQ(balances(), (std::vector<Currency>{M("0"), M("0"), M("0"), M("15")}));
}

TEST_F(BudTransfers, ChangeMovesOldFiguresBackAndNewOnesWithoutFloor)
{
    // 30.00 from cash to Food becomes 50.00 from Rent to Food: Food +20, Rent -50.
    commit([&](ledger::SaveBatch& b) { MoveChanged(b, budget, transfer("x", 0, 1, "30"), 2, 1, M("50")); });
    // Food: 30 - 30 + 50 = 50; Rent: 500 - 50 = 450.
    EXPECT_EQ(balances(), (std::vector<Currency>{M("50"), M("450"), M("0"), M("10")}));
    // A change may take a balance below zero; a freed category is left alone.
    commit([&](ledger::SaveBatch& b) { MoveChanged(b, budget, transfer("x", 3, 4, "5"), 4, 3, M("100")); });
    // Undoing the old 5 brings Visa to 5, then the new 100 takes it to 5 - 100 = -95; category 3
    // stays 0 both as old source and as new target.
    EXPECT_EQ(balances(), (std::vector<Currency>{M("50"), M("450"), M("0"), M("-95")}));
}

TEST_F(BudTransfers, RemovingRowsMovesLaterRecordsDownAndFreesTheLast)
{
    // Records 1 to 5 hold a to e and record 6 is already a tombstone.
    writeTransfers({transfer("a"), transfer("b"), transfer("c"), transfer("d"), transfer("e"), TransferTombstone()});
    int removed = 0;
    // The block's ends may come in either order: 3,2 takes records 2 and 3, out of 5 listed rows.
    commit([&](ledger::SaveBatch& b) { removed = RemoveTransferRows(b, trans, 3, 2, 5); });
    EXPECT_EQ(removed, 2);
    QStringList descs;
    for (int k = 1; k <= trans.count(); ++k)
        descs << trans.get<rec::BudTransRec>(k).Description.trimmed();
    // d and e move down to 2 and 3, records 4 and 5 become tombstones, and the file keeps its 6
    // records.
    EXPECT_EQ(descs, QStringList({"a", "d", "e", "Deleted", "Deleted", "Deleted"}));
    // A freed record matches the tombstone's encoding byte for byte.
    EXPECT_EQ(trans.read(4), TransferTombstone().encode());
    // The first free record after the shift is the next slot offered for a new transfer.
    EXPECT_EQ(NewTransferSlot(trans), 4);
}

TEST_F(BudTransfers, RemovingRowsOutsideTheListTouchesNothing)
{
    writeTransfers({transfer("a"), transfer("b")});
    const QByteArray before = folder.read("trans Budget.Dat");
    // Row 0, rows past the two listed, and a negative block each leave the file as it was.
    for (auto [lo, hi] : std::vector<std::pair<int, int>>{{0, 0}, {3, 4}, {-2, 0}}) {
        int removed = -1;
        commit([&](ledger::SaveBatch& b) { removed = RemoveTransferRows(b, trans, lo, hi, 2); });
        EXPECT_EQ(removed, 0) << lo << ".." << hi;
    }
    EXPECT_EQ(folder.read("trans Budget.Dat"), before);
    // A block reaching past the list takes only the listed rows.
    commit([&](ledger::SaveBatch& b) { RemoveTransferRows(b, trans, 0, 1, 2); });
    EXPECT_EQ(trans.get<rec::BudTransRec>(1).Description.trimmed(), "b");
    EXPECT_EQ(trans.get<rec::BudTransRec>(2).Description.trimmed(), "Deleted");
    EXPECT_EQ(trans.count(), 2);
}

TEST_F(BudTransfers, AMissingRecordStopsTheWholeMoveBeforeAnythingIsWritten)
{
    const QByteArray before = folder.read("Budget.Dat");
    ledger::SaveBatch batch;
    // The move is only queued; the batch is never committed, so no write is pending on Budget.Dat.
    MoveIndividual(batch, budget, 1, 2, M("5"));
    // Record 9 does not exist among the four categories, so Get refuses.
    EXPECT_THROW(batch.Get<rec::BudgetRec>(budget, 9), ledger::SaveRefused);
    EXPECT_EQ(folder.read("Budget.Dat"), before);
}

TEST(BudTransferTexts, MessagesAndDescriptions)
{
    // The category name's trailing blank is dropped, and the part taken from disposable cash is
    // the shortfall 50 - 20 = 30.
    EXPECT_EQ(ShortSourceMessage("50", "Food ", M("20"), M("50")),
              vb::FormatCurrency(M("50")) + " exceeds the Food balance of " + vb::FormatCurrency(M("20")) + ". " +
                  vb::FormatCurrency(M("30")) + " will be taken from disposable cash)");
    // An empty amount text still leaves both spaces around it, giving the double space.
    EXPECT_EQ(TransferDescription("", "-- Disposable Cash --", "Food"), "Transfer  from -- Disposable Cash -- to Food");
    EXPECT_EQ(PeriodTransferDescription(M("1250.5"), "Weekly", "02/01/2024"),
              "Transfer " + vb::FormatCurrency(M("1250.5")) + " to Budget for Weekly Period starting on 02/01/2024");
    // An empty date leaves the text ending in "starting on ".
    EXPECT_EQ(PeriodRemovalDescription(M("5"), "Monthly", ""),
              "Remove Transfer of " + vb::FormatCurrency(M("5")) + " from Budget for Monthly Period starting on ");
    // The hint is chosen from the number: 32000 gives the Remove hint, which ends in a blank, and
    // 31000 gives the Make hint, which does not.
    EXPECT_EQ(PeriodTransferHint(32000, "Monthly"), "To Change: Use Remove a Monthly Budget Transfer. ");
    EXPECT_EQ(PeriodTransferHint(31000, "Monthly"), "To Change: Use Make a Monthly Budget Transfer.");
}
