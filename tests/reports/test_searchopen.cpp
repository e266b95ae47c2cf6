// Opening a found transaction from the result grid, and the press that marks a result row.
#include "support/windowfixture_search.h"

#include "mainwindow/frmstart.h"
#include "mainwindow/gridcolors.h"
#include "platform/program.h"
#include "platform/recordcommit.h"
#include "records/typetable.h"

#include <unistd.h>

using namespace searchfixture;

namespace {

// Each test starts from the search data set, which SetUp writes after the base SetUp has run.
// searchAll must be called before a result row is clicked: it opens the set, switches to the
// search pane and runs a search with the pane's criteria as they stand.
class SearchOpen : public SearchWindowTest {
protected:
    void SetUp() override
    {
        SearchWindowTest::SetUp();
        writeSearchSet();
    }
    void searchAll()
    {
        openSet();
        chooseSearch();
        search();
    }
    // Reads record k of an account's transaction file, counting from 1, by slicing fixed-length
    // records. For example, k = 2 takes TransRecLen bytes starting at offset TransRecLen.
    rec::TransRec transRecord(const QString& account, int k) const
    {
        return rec::TransRec::decode(dataBytes(rec::TransFileName(account)).mid((k - 1) * rec::TransRecLen, rec::TransRecLen));
    }
    // Same slicing for the bank list, where k is the bank number used as a record position, so
    // bankRecord(kVisa) is Visa's own entry.
    rec::BankRec bankRecord(int k) const
    {
        return rec::BankRec::decode(dataBytes("BankAcctName.Dat").mid((k - 1) * rec::BankRecLen, rec::BankRecLen));
    }
};

// Result rows start at 1 under the header, so this row sits at found() index 10: Main's six
// records and Savings' three come before Visa's first.
constexpr int kVisaChargeRow = 11; // Visa's record 2, a charge of 40.00 to Food

} // namespace

// Clicking a Visa result while the current account is another one makes Visa current, loads record
// 2 in change mode and fills the entry boxes from it. Saving then rewrites only that record and
// Visa's balance.
TEST_F(SearchOpen, AResultOfAnotherAccountOpensInItsRegisterForChangeAndSaves)
{
    searchAll();
    // Guards the row-to-record mapping, so the checks below cannot silently compare a different
    // record.
    ASSERT_EQ(found()[kVisaChargeRow - 1], (std::pair<int, int>{kVisa, 2}));
    clickResultRow(kVisaChargeRow);

    // The search layout is left: the view flag returns to 0, the controls move back and the
    // search-only list and summary button hide.
    EXPECT_EQ(w->SearchView, 0);
    EXPECT_EQ(w->Left(w->cmdAcctOptions), 7500);
    EXPECT_EQ(w->Left(w->cmbType), 240);
    EXPECT_TRUE(w->cmblstBankSrch->isHidden());
    EXPECT_TRUE(w->cmdSrchSum->isHidden());
    EXPECT_EQ(Module1Ledgr::CurBankNum, kVisa);
    EXPECT_EQ(Module1Ledgr::CurBankName, "Visa");
    EXPECT_EQ(Module1Ledgr::TransFile.path(), dataFile("trans Visa.Dat"));
    EXPECT_EQ(Module1Ledgr::transrecnum, 2);
    EXPECT_EQ(Module1Ledgr::TransMode, 1);
    // The type and payee lists are reloaded for the opened account, a "CC" one, rather than kept
    // from the search pane.
    EXPECT_EQ(items(w->cmbType), rec::TypeListFor("CC"));
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Airline"}));
    EXPECT_FALSE(w->PicGrid[1]->isHidden());
    EXPECT_FALSE(w->pictransaction[1]->isHidden());
    // The register grid shows record 2 on its row 2, with that row marked.
    EXPECT_EQ(w->flxgdtrans->TextMatrix(2, 3), "Corner Grocer");
    EXPECT_EQ(backAt(w->flxgdtrans, 2, 1), colors::Highlight);
    EXPECT_EQ(w->cmbType->Text(), "Charge");
    EXPECT_EQ(w->cmbDesc->Text(), "Corner Grocer");
    EXPECT_EQ(w->cmbamt[0]->Text(), "40");
    EXPECT_EQ(w->cmbBudItems->Text(), "Food");
    EXPECT_EQ(w->cmdEnterTrans->text(), "Change");

    // Main's file is copied so the test can prove that a save from the opened result touches no
    // other account's file.
    const QByteArray main = dataBytes("trans Main.Dat");
    typeInto(w->cmbamt[0], "45");
    w->cmdEnterTrans->click();
    const rec::TransRec changed = transRecord("Visa", 2);
    // The charge is kept as a negative amount, so typing 45 stores -45. The balance of -265 (-300
    // - 40 + 75 from Visa's three records) moves by the 5.00 difference to -270.
    EXPECT_EQ(changed.Amount, Money(-45));
    EXPECT_EQ(changed.Description.trimmed(), "Corner Grocer");
    EXPECT_EQ(bankRecord(kVisa).BankBalance, Money(-270));
    // Still three records: the change rewrote record 2 in place instead of appending a new one.
    EXPECT_EQ(dataBytes("trans Visa.Dat").size(), 3 * rec::TransRecLen);
    EXPECT_EQ(dataBytes("trans Main.Dat"), main);
}

// Here Visa's register view starts after record 2. Opening record 2 pulls the start back to it,
// both in memory and in the bank file, and the start date becomes that record's date.
TEST_F(SearchOpen, ARecordBeforeTheRegisterViewStartMovesTheStartBackToIt)
{
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(kMain, "CH", "Main", 1055), Bank(kSavings, "SV", "Savings", 401.25),
                                                    Bank(kVisa, "CC", "Visa", -265, 3)});
    searchAll();
    clickResultRow(kVisaChargeRow);
    EXPECT_EQ(Module1Ledgr::CurStartRec, 2);
    EXPECT_EQ(bankRecord(kVisa).StartRec, 2);
    EXPECT_EQ(bankRecord(kVisa).StartDate.trimmed(), "01/25/2024");
    // With the start at 2, the register's first row is the opened charge.
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 1), "Charge");
    EXPECT_EQ(backAt(w->flxgdtrans, 1, 1), colors::Highlight);
}

// A found card payment before its register's view start, while the Data folder keeps the
// journal of an earlier save (one the start refused while "Budget.Dat" had a second name, usable
// once that name is gone): the click only looks, moving the view start back on screen and loading
// the payment, and writes and says nothing. The next save meets the journal, undoes that save and
// ends the run with one message, writing nothing after it.
TEST_F(SearchOpen, AResultOpenedWhileAJournalIsKeptWritesNothingAndTheNextSaveEndsTheRun)
{
    // Main's view start is 5 here, so Main's record 4, the payment to Visa, lies before it.
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(kMain, "CH", "Main", 1055, 5), Bank(kSavings, "SV", "Savings", 401.25),
                                                    Bank(kVisa, "CC", "Visa", -265)});
    // The original budget bytes; the undo at the end must bring the file back to exactly these.
    const QByteArray budget = dataBytes("Budget.Dat");
    {
        vb::RecordFile file;
        file.open(dataFile("Budget.Dat"), rec::BudgetRecLen);
        QByteArray journal;
        // The journal exists only while a commit runs. The hook copies it at the RecordsWritten
        // stage, and writing it back after the commit leaves the folder as a save stopped at that
        // stage would leave it.
        vb::SetCommitStageHook([&](vb::CommitStage at) {
            if (at == vb::CommitStage::RecordsWritten)
                journal = dataBytes(vb::kJournalName);
        });
        vb::CommitRecords({{&file, 1, Category(1, "Food", "0", 999).encode()}});
        // The hook is cleared at once so later commits in the test run without it.
        vb::SetCommitStageHook(nullptr);
        folder.write("Data/" + vb::kJournalName, journal);
    }
    const QString secondName = folder.file("Budget copy.Dat");
    // A hard link gives Budget.Dat a second name, the condition under which the start refuses the
    // journal.
    ASSERT_EQ(::link(QFile::encodeName(dataFile("Budget.Dat")).constData(), QFile::encodeName(secondName).constData()), 0);
    EXPECT_TRUE(frmStart::RecoverUnfinishedSave(folder.path() + "/Data"));
    ASSERT_EQ(prompts.msgBoxes().size(), 1u) << "the start refuses the journal";
    searchAll();
    // Scans the results for Main's record 4. Rows count from 1, so row stays 0 only when the
    // record is not found.
    int row = 0;
    for (size_t r = 0; r < found().size(); ++r)
        if (found()[r] == std::pair<int, int>{kMain, 4}) // Main's payment to Visa
            row = int(r) + 1;
    ASSERT_NE(row, 0);
    // With the second name gone the journal can be used, and the next save meets it.
    ASSERT_TRUE(QFile::remove(secondName));
    const QByteArray main = dataBytes("trans Main.Dat");
    const QByteArray visa = dataBytes("trans Visa.Dat");
    // Clearing the log lets the click's message count start from zero.
    prompts.clearLog();

    const QByteArray accounts = dataBytes("BankAcctName.Dat");
    clickResultRow(row);
    EXPECT_TRUE(prompts.msgBoxes().empty());
    EXPECT_EQ(Module1Ledgr::transrecnum, 4);
    EXPECT_EQ(Module1Ledgr::CurStartRec, 4);
    // Byte comparisons show that the click moved the view start only on screen.
    EXPECT_TRUE(dataBytes("BankAcctName.Dat") == accounts) << "the view start was written";
    EXPECT_TRUE(dataBytes("trans Main.Dat") == main) << "the payment's names were written";

    // "View", "All": a save the user asks for.
    int ended = -1;
    // The ender records the exit status instead of ending the test process; it is reset right
    // after the save so later code is unaffected.
    vb::SetProgramEnder([&](int status) { ended = status; });
    QTest::mouseClick(w->cmdView, Qt::LeftButton);
    QLineEdit* box = w->cmbDate[9]->lineEdit();
    // Ctrl+A selects the date box text so that typing "All" replaces it instead of adding to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "All");
    QTest::mouseClick(w->cmdviewdate, Qt::LeftButton);
    vb::SetProgramEnder({});
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text.toStdString(),
              "An earlier save that was not finished has been undone. Nothing was saved. Quillby closes now: start it "
              "again to go on.");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(dataBytes("Budget.Dat") == budget) << "the earlier save is undone";
    EXPECT_TRUE(dataBytes("trans Main.Dat") == main) << "the payment was written after the message";
    EXPECT_TRUE(dataBytes("trans Visa.Dat") == visa);
    EXPECT_TRUE(dataBytes("BankAcctName.Dat") == accounts);
}

// Row 7 is Savings' first record, its starting balance. Opening it keeps the type, category and
// card choices locked.
TEST_F(SearchOpen, TheStartingBalanceOpensWithItsChoicesLocked)
{
    searchAll();
    clickResultRow(7); // Savings' record 1
    EXPECT_EQ(Module1Ledgr::CurBankNum, kSavings);
    EXPECT_EQ(Module1Ledgr::transrecnum, 1);
    EXPECT_TRUE(w->cmbType->Locked());
    EXPECT_TRUE(w->cmbBudItems->Locked());
    EXPECT_TRUE(w->cmbCreditCards->Locked());
}

// A press on row 3 marks every column of that row and leaves row 2 white.
TEST_F(SearchOpen, APressMarksTheResultRowItIsOn)
{
    searchAll();
    clickResultRow(3);
    FlexGrid* g = w->flxgdSrchTrans;
    for (int c = 0; c < g->Cols(); ++c)
        EXPECT_EQ(backAt(g, 3, c), colors::Highlight) << c;
    EXPECT_EQ(backAt(g, 2, 0), colors::White);
}

// None of these rows opens anything: Main stays current, change mode and the record number stay 0,
// and row 13, the blank row after the twelve results, is never marked. Only the case with a
// pending inline message beeps.
TEST_F(SearchOpen, RowsThatAreNoResultOrWhoseRecordIsGoneOpenNothing)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        int row;
        int beeps;
    };
    // Row 9 is Savings' record 3, which is gone once the file is cut to two records. Row 8 is
    // Savings' record 2, whose file is removed.
    const Case cases[] = {
        {"the blank row after the results", [] {}, 13, 0},
        {"a record the file no longer holds",
         [&] { folder.write("Data/trans Savings.Dat", dataBytes("trans Savings.Dat").left(2 * rec::TransRecLen)); }, 9, 0},
        {"an account whose file is gone", [&] { QFile::remove(dataFile("trans Savings.Dat")); }, 8, 0},
        {"an inline message waiting", [&] { w->ErrorPending = 1; }, 2, 1},
        {"a row of the data set left behind",
         [&] {
             openSet();
             w->ShowGridForm(4);
         },
         2, 0},
    };
    for (const Case& c : cases) {
        // Each case rewrites the set and searches again, because earlier cases cut or remove
        // Savings' file.
        writeSearchSet();
        searchAll();
        c.before();
        // Taken after the case's setup, so the missing-file case checks that the click does not
        // create the file again.
        const bool savingsFileThere = QFile::exists(dataFile("trans Savings.Dat"));
        const int beeps = prompts.beeps();
        clickResultRow(c.row);
        EXPECT_EQ(Module1Ledgr::CurBankNum, kMain) << c.what;
        EXPECT_EQ(Module1Ledgr::TransMode, 0) << c.what;
        EXPECT_EQ(Module1Ledgr::transrecnum, 0) << c.what;
        EXPECT_EQ(prompts.beeps() - beeps, c.beeps) << c.what;
        EXPECT_EQ(QFile::exists(dataFile("trans Savings.Dat")), savingsFileThere) << c.what;
        EXPECT_EQ(backAt(w->flxgdSrchTrans, 13, 0), colors::White) << c.what;
        // Clears the pending message so the next case starts without it.
        w->ErrorPending = 0;
    }
}
