// Making budget transfers on the transfer pane: each mode with its record in
// "trans Budget.Dat" and the balances it moves, the prompt for a short source, and the checks.
#include "platform/program.h"
#include "platform/recordcommit.h"
#include "platform/recordfile.h"
#include "support/windowfixture_budget.h"

#include <cerrno>
#include <functional>

using namespace budgetfixture;
using namespace Module1Ledgr;

namespace {

// Builds the record a transfer should write, so its encoded 227 bytes can be compared with the
// file.
rec::BudTransRec Transfer(const QString& date, const QString& desc, const QString& memo, int from, int to, double amount)
{
    rec::BudTransRec t;
    t.Date = date;
    t.Description = desc;
    t.Memo = memo;
    t.FromBudNum = int16_t(from);
    t.ToBudNum = int16_t(to);
    t.Amount = Money(amount);
    return t;
}

// Each test opens the standard budget with the transfer pane shown by Accounts item 8. balances()
// reads records 1, 2 and 4, which start at 40, 500 and 10.
class BudgetTransfer : public BudgetWindowTest {
protected:
    void SetUp() override
    {
        BudgetWindowTest::SetUp();
        writeStandardBudget();
        open();
        chooseAccountsItem(8);
    }
    // 03/01/2024 is also the date the period modes start on in these tests.
    void fillIndividual(const QString& from, const QString& to, const QString& amount, const QString& date = "03/01/2024")
    {
        choose(w->cmbBudFrom, from);
        choose(w->cmbBudTo, to);
        w->cmbamt[3]->setText(amount);
        w->cmbDate[5]->setText(date);
        w->txtBudMemo->setText("memo");
    }
    void clickTransfer() { QTest::mouseClick(w->cmdTransBudget, Qt::LeftButton); }
    std::vector<vb::Currency> balances() { return {balance(1), balance(2), balance(4)}; }
};

} // namespace

TEST_F(BudgetTransfer, FromDisposableCashIntoACategory)
{
    EXPECT_EQ(w->optMthlyTrans->text(), "Make a Monthly Budget Transfer");
    EXPECT_EQ(w->optRemMonTransfer->text(), "Remove a Monthly Budget Transfer");
    fillIndividual("-- Disposable Cash --", "Food", "25");
    // The description is built as the fields are filled. 575 is the balances after the transfer,
    // 65 + 500 + 10, taken off the 1000 bank total.
    EXPECT_EQ(w->txtBudTransDesc->Text(), "Transfer " + Cur(25) + " from -- Disposable Cash -- to Food");
    EXPECT_TRUE(w->Label[82]->autoFillBackground()) << "disposable cash is marked as the source";
    clickTransfer();
    // The record runs from 0, the disposable-cash number, to Food's 1.
    EXPECT_EQ(record("trans Budget.Dat", 1, 227),
              Transfer("03/01/2024", "Transfer " + Cur(25) + " from -- Disposable Cash -- to Food", "memo", 0, 1, 25).encode());
    EXPECT_EQ(balances(), (std::vector<vb::Currency>{Money(65), Money(500), Money(10)}));
    EXPECT_EQ(w->Label[85]->text(), Cur(1000 - 575));
    EXPECT_EQ(w->flxgdBudTrans->TextMatrix(1, 3), Cur(25));
    EXPECT_EQ(w->cmbBudTo->Text(), "") << "the pane is reset";
    EXPECT_EQ(prompts.modals().size(), 0u);
}

TEST_F(BudgetTransfer, AShortSourceAsksAndCancelWritesNothing)
{
    // Food holds 40, so 50 is short by 10 and the frmFund prompt asks first. Cancel leaves both
    // files byte for byte.
    fillIndividual("Food", "Rent", "50");
    const auto budgetBefore = folder.read("Data/Budget.Dat");
    const auto transBefore = folder.read("Data/trans Budget.Dat");
    answerFund("Cancel");
    clickTransfer();
    EXPECT_EQ(fundTitle, "Budget Balance exceeded");
    EXPECT_EQ(fundMessage, Cur(50) + " exceeds the Food balance of " + Cur(40) + ". " + Cur(10) +
                               " will be taken from disposable cash)");
    EXPECT_EQ(folder.read("Data/Budget.Dat"), budgetBefore);
    EXPECT_EQ(folder.read("Data/trans Budget.Dat"), transBefore);
    EXPECT_EQ(w->cmbamt[3]->Text(), "50") << "the fields stay";
    EXPECT_EQ(FundCancel, 0);

    // Continuing empties Food to 0 rather than −10, with the 10 taken from disposable cash, while
    // Rent gains the full 50: 1000 − (0 + 550 + 10) = 440.
    answerFund("Enter Transaction");
    clickTransfer();
    EXPECT_EQ(balances(), (std::vector<vb::Currency>{Money(0), Money(550), Money(10)}));
    EXPECT_EQ(transfer(1).Amount, Money(50)) << "the record keeps the full amount";
    EXPECT_EQ(w->Label[85]->text(), Cur(1000 - 560));

    // Equal counts as enough: no prompt.
    fillIndividual("Visa", "-- Disposable Cash --", "10");
    clickTransfer();
    // The modal count stays at the two from the Food transfer.
    EXPECT_EQ(prompts.modals().size(), 2u);
    EXPECT_EQ(balance(4), Money(0));
}

TEST_F(BudgetTransfer, PeriodTransferAndItsRemovalFlooredAtZero)
{
    // The period mode fills To with Budget and locks the amount at the period amounts 100 + 400 +
    // 25 = 525.
    w->optMthlyTrans->setChecked(true);
    EXPECT_EQ(w->cmbBudTo->Text(), "Budget");
    EXPECT_TRUE(w->cmbamt[3]->Locked());
    EXPECT_EQ(w->cmbamt[3]->Text(), "525");
    w->cmbDate[5]->setText("03/01/2024");
    const QString desc = "Transfer " + Cur(525) + " to Budget for Monthly Period starting on 03/01/2024";
    EXPECT_EQ(w->txtBudTransDesc->Text(), desc);
    clickTransfer();
    // Period records carry 32000 and 31000 where category numbers go, and a removal swaps them.
    EXPECT_EQ(record("trans Budget.Dat", 1, 227), Transfer("03/01/2024", desc, "", 32000, 31000, 525).encode());
    // Each category gains its own amount: 40 + 100, 500 + 400, 10 + 25. The pane then returns to
    // individual mode.
    EXPECT_EQ(balances(), (std::vector<vb::Currency>{Money(140), Money(900), Money(35)}));
    EXPECT_TRUE(w->optIndTrans->isChecked());

    // Each removal takes the amounts off again but stops at zero: 140, 900, 35 become 40, 500, 10
    // and then 0, 100, 0, leaving 1000 − 100 = 900 disposable.
    for (int round = 0; round < 2; ++round) {
        w->optRemMonTransfer->setChecked(true);
        EXPECT_EQ(w->cmdTransBudget->text(), "Remove");
        EXPECT_EQ(w->cmbBudFrom->Text(), "Budget");
        EXPECT_EQ(w->cmbBudTo->Text(), "-- Disposable Cash --");
        w->cmbDate[5]->setText("04/01/2024");
        clickTransfer();
    }
    EXPECT_EQ(balances(), (std::vector<vb::Currency>{Money(0), Money(100), Money(0)}));
    const rec::BudTransRec removal = transfer(3);
    EXPECT_EQ(removal.Description.trimmed(),
              "Remove Transfer of " + Cur(525) + " from Budget for Monthly Period starting on 03/01/2024")
        << "the removal names the day the mode was chosen on; a later date does not rebuild it";
    EXPECT_EQ(removal.FromBudNum, 31000);
    EXPECT_EQ(removal.ToBudNum, 32000);
    EXPECT_EQ(removal.Amount, Money(525));
    EXPECT_EQ(w->Label[85]->text(), Cur(900));
}

TEST_F(BudgetTransfer, ChecksBeforeAnythingIsWritten)
{
    const auto before = folder.read("Data/trans Budget.Dat");
    // An empty date brings a message box and no save.
    fillIndividual("-- Disposable Cash --", "Food", "5", "");
    prompts.answerMsgBox(vb::vbOK);
    clickTransfer();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, " Not a valid date!");

    w->cmbDate[5]->setText("03/01/2024");
    // The reserved name is refused even with blanks around it.
    w->txtBudTransDesc->setText(" Deleted ");
    clickTransfer();
    EXPECT_EQ(w->lblTransbudError->text(), "\"Deleted\" cannot be the description of a transfer");
    QTest::mouseClick(w->cmdBudTransOK, Qt::LeftButton);

    choose(w->cmbBudFrom, "Food"); // the same entry in both boxes clears the other one
    EXPECT_EQ(w->cmbBudTo->Text(), "");
    clickTransfer();
    EXPECT_EQ(w->lblTransbudError->text(), "Complete all Entries");
    // The inline error hides the memo box and holds ErrorPending at 1 until its OK is pressed,
    // which shows the memo again.
    EXPECT_FALSE(w->lblTransbudError->isHidden());
    EXPECT_TRUE(w->txtBudMemo->isHidden());
    EXPECT_EQ(w->ErrorPending, 1);
    const int beeps = prompts.beeps();
    // Choosing a mode and pressing Transfer each beep once, giving two.
    w->optMthlyTrans->setChecked(true);
    clickTransfer();
    EXPECT_EQ(prompts.beeps(), beeps + 2) << "modes and buttons only beep while the error waits";
    QTest::mouseClick(w->cmdBudTransOK, Qt::LeftButton);
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(w->txtBudMemo->isHidden());
    EXPECT_EQ(folder.read("Data/trans Budget.Dat"), before);
}

TEST_F(BudgetTransfer, TheMenuRefusesWithoutABudget)
{
    // With no categories, Accounts item 8 only shows the information box.
    writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{});
    openSet();
    w->pictransaction[8]->hide();
    prompts.answerMsgBox(vb::vbOK);
    chooseAccountsItem(8);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "Set up a monthly budget to transfer money to a Budget ");
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, "Budget Transfer");
    EXPECT_EQ(prompts.msgBoxes()[0].request.icon, vb::MsgIcon::Information);
    EXPECT_TRUE(w->pictransaction[8]->isHidden());
}

// Descriptions the pane builds are shown and stored whole, past the 70 characters the user may
// type; the period modes start on today's date.
TEST_F(BudgetTransfer, BuiltDescriptionsAreKeptWhole)
{
    // Both strings exceed 70 characters, so any cut at the typing limit would show. The Remove
    // mode, chosen first, builds its text from 525 and today's date.
    const QString monthly = "Remove Transfer of " + Cur(525) + " from Budget for Monthly Period starting on 03/01/2024";
    const QString biMonthly = "Transfer " + Cur(525) + " to Budget for Bi-Monthly Period starting on 03/01/2024";
    ASSERT_GT(monthly.size(), 70);
    ASSERT_GT(biMonthly.size(), 70);

    QTest::mouseClick(w->optRemMonTransfer, Qt::LeftButton);
    EXPECT_EQ(w->cmbDate[5]->Text(), "03/01/2024");
    EXPECT_EQ(w->txtBudTransDesc->Text(), monthly);
    clickTransfer();
    EXPECT_EQ(transfer(1).Description.trimmed(), monthly);

    // The period is changed on pane 7, then the transfer pane is shown again so the period mode
    // builds the Bi-Monthly text.
    chooseAccountsItem(7);
    choose(w->cmbPeriod, "Bi-Monthly");
    chooseAccountsItem(8);
    QTest::mouseClick(w->optMthlyTrans, Qt::LeftButton);
    EXPECT_EQ(w->txtBudTransDesc->Text(), biMonthly);
    clickTransfer();
    EXPECT_EQ(transfer(2).Description.trimmed(), biMonthly);

    // What the user types still stops at 70 characters.
    w->txtBudTransDesc->setFocus();
    QTest::keyClicks(w->txtBudTransDesc, QString(75, QLatin1Char('x')));
    EXPECT_EQ(w->txtBudTransDesc->Text(), QString(70, QLatin1Char('x')));
}

// Enter presses the focused OK of the inline error, and the focused button of the prompt.
TEST_F(BudgetTransfer, EnterPressesTheFocusedButton)
{
    // An empty amount leaves the form incomplete, and the error's OK takes focus so Return presses
    // it.
    fillIndividual("-- Disposable Cash --", "Food", "");
    clickTransfer();
    ASSERT_EQ(w->lblTransbudError->text(), "Complete all Entries");
    ASSERT_EQ(w->focusWidget(), w->cmdBudTransOK);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w->cmdBudTransOK->isHidden());
    EXPECT_EQ(w->ErrorPending, 0);

    // The prompt opens on "Enter Transaction"; Enter takes it, Tab then Enter takes "Cancel".
    for (const bool cancel : {true, false}) {
        fillIndividual("Food", "Rent", "50");
        // Runs while the prompt is open, checking where focus starts and that Return closes the
        // window.
        prompts.answerModal([cancel](QWidget* win) {
            auto* fund = qobject_cast<frmFund*>(win);
            ASSERT_NE(fund, nullptr);
            ASSERT_EQ(fund->focusWidget(), fund->Continue);
            if (cancel)
                fund->Cancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(fund->focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(fund->isHidden());
        });
        clickTransfer();
        EXPECT_EQ(transferCount(), cancel ? 0 : 1);
    }
    // Only the second round is saved: Food 0, Rent 550, Visa 10, as in the short-source test.
    EXPECT_EQ(balances(), (std::vector<vb::Currency>{Money(0), Money(550), Money(10)}));
}

// A transfer whose save fails leaves the pane as it was typed; pressing "Transfer" again saves
// it once.
TEST_F(BudgetTransfer, AFailedSaveKeepsThePaneAndTheRetrySavesOnce)
{
    // One round fills an individual 25 into Food, the other a period transfer.
    const std::function<void()> modes[] = {
        [this] { fillIndividual("-- Disposable Cash --", "Food", "25"); },
        [this] { QTest::mouseClick(w->optMthlyTrans, Qt::LeftButton); },
    };
    for (const auto& fill : modes) {
        fill();
        const QString desc = w->txtBudTransDesc->Text();
        const QString from = w->cmbBudFrom->Text(), to = w->cmbBudTo->Text(), amount = w->cmbamt[3]->Text();
        const auto budgetBefore = folder.read("Data/Budget.Dat");
        const int before = transferCount();
        // Every write to the transfer file fails with ENOSPC, so the balances in Budget.Dat must
        // not move either.
        vb::SetWriteFaultHook([](const QString& path, qint64) {
            return path.endsWith("trans Budget.Dat") ? vb::WriteFault{ENOSPC, 0} : vb::WriteFault{};
        });
        prompts.answerMsgBox(vb::vbOK);
        clickTransfer();
        vb::SetWriteFaultHook(nullptr);
        EXPECT_EQ(prompts.msgBoxes().size(), 1u) << "the failure is reported";
        EXPECT_EQ(folder.read("Data/Budget.Dat"), budgetBefore);
        EXPECT_EQ(transferCount(), before);
        EXPECT_EQ(w->txtBudTransDesc->Text(), desc);
        EXPECT_EQ(w->cmbBudFrom->Text(), from);
        EXPECT_EQ(w->cmbBudTo->Text(), to);
        EXPECT_EQ(w->cmbamt[3]->Text(), amount);
        EXPECT_EQ(w->cmbDate[5]->Text(), "03/01/2024");
        EXPECT_FALSE(w->flxgdBudTrans->isHidden());

        clickTransfer();
        EXPECT_EQ(transferCount(), before + 1);
        EXPECT_EQ(transfer(before + 1).Description.trimmed(), desc);
        // Clears the prompt log so the next round again expects exactly one message box.
        prompts.clearLog();
    }
    // Food 40 + 25 + 100 = 165, Rent 500 + 400 = 900, Visa 10 + 25 = 35: each transfer is counted
    // once.
    EXPECT_EQ(balances(), (std::vector<vb::Currency>{Money(165), Money(900), Money(35)}));
}

// A period transfer laid out while a journal of an earlier save still held a larger budget in
// "Budget.Dat": the press undoes that save, saves nothing worked out from the budget as that save
// left it, and ends the program, whose window no longer shows the files as they are.
TEST_F(BudgetTransfer, APeriodTransferThatMeetsAnEarlierSaveSavesNothingAndEndsTheProgram)
{
    const QByteArray budgetBefore = folder.read("Data/Budget.Dat");
    vb::RecordFile budgetFile;
    budgetFile.open(folder.file("Data/Budget.Dat"), rec::BudgetRecLen);
    rec::BudgetRec food = rec::BudgetRec::decode(budgetFile.read(1));
    food.BudAmount = "300";
    QByteArray journal;
    // The journal is copied at RecordsWritten and put back after the commit ends, as if the save
    // had stopped there with Food's amount raised from 100 to 300.
    vb::SetCommitStageHook([&](vb::CommitStage at) {
        if (at == vb::CommitStage::RecordsWritten)
            journal = folder.read("Data/" + vb::kJournalName);
    });
    vb::CommitRecords({{&budgetFile, 1, food.encode()}});
    vb::SetCommitStageHook(nullptr);
    folder.write("Data/" + vb::kJournalName, journal); // a save cut short: its journal stays
    w->Budget();                                         // the window shows the budget as it was left

    QTest::mouseClick(w->optMthlyTrans, Qt::LeftButton);
    // The window was redrawn from the changed file, so the period amount is 300 + 400 + 25 = 725.
    ASSERT_EQ(w->cmbamt[3]->Text(), "725");
    int ended = -1;
    // The program ender is replaced so the test process keeps running and the exit status can be
    // read, then it is cleared.
    vb::SetProgramEnder([&](int status) { ended = status; });
    clickTransfer();
    vb::SetProgramEnder({});
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "An earlier save that was not finished has been undone. Nothing was "
                                                  "saved. Quillby closes now: start it again to go on.");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(transferCount(), 0);
    // Budget.Dat is back to its bytes from before the commit, and the journal file is gone.
    EXPECT_EQ(folder.read("Data/Budget.Dat"), budgetBefore);
    EXPECT_FALSE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
}
