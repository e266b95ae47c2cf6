// The balance questions before a save and the reversal of a changed transaction.
#include "support/windowfixture_entry.h"

using namespace entryfixture;
using namespace Module1Ledgr;

namespace {

// Adds to the entry-window fixture a way to answer the single modal prompt that a check raises,
// plus a reversal helper; the three strings hold what the last answered prompt showed.
class BalanceCheck : public EntryWindowTest {
protected:
    // Answers the next prompt with its button and keeps what it showed.
    void answer(const QString& button)
    {
        // The handler runs later, when the check under test opens its prompt, so button is
        // captured by value rather than by reference to the caller's argument.
        prompts.answerModal([this, button](QWidget* win) {
            auto* fund = qobject_cast<frmFund*>(win);
            ASSERT_NE(fund, nullptr);
            // Title, message and caption are read before the click, since the click is what
            // answers the prompt.
            shownTitle = fund->Text2->Text();
            shownMessage = fund->Text1->toPlainText();
            caption = fund->windowTitle();
            // clickButton reports whether the button was found and pressed; a button text that is
            // not on the prompt fails the test here.
            EXPECT_TRUE(vb::ScriptedPrompts::clickButton(win, button));
        });
    }
    // The reversal step of a change, written on its own.
    void undo()
    {
        ledger::SaveBatch batch;
        // Undotransaction is handed the batch, and the batch is committed straight after, so the
        // bank() and category() reads that follow see the reversed balances.
        w->Undotransaction(batch);
        batch.Commit();
    }
    QString shownTitle, shownMessage, caption;
};

TEST_F(BalanceCheck, BudgetOverrunShowsSpendBalanceAndShortfall)
{
    // The standard set gives Food a balance of 40; the 60 withdrawal exceeds it by 60 - 40 = 20,
    // the sum named as taken from disposable cash.
    writeStandardSet("100");
    open();
    fill("Withdrawal", "60", "Food");
    answer("Enter Transaction");
    w->budgetcheck();
    EXPECT_EQ(shownTitle, "Budget Balance Exceeded");
    EXPECT_EQ(caption, "Balance is exceeded");
    EXPECT_EQ(FundMessage, "The new transaction amount of $60.00 exceeds the Food budget balance of $40.00. \r\n\r\n"
                           "$20.00 will be taken from disposable cash.");
    // The form's text box holds the message with each CR LF turned into a single line feed, as
    // plain text reads it back.
    EXPECT_EQ(shownMessage, QString(FundMessage).replace("\r\n", "\n"));
    EXPECT_EQ(FundCancel, 0);
    EXPECT_EQ(prompts.beeps(), 1);
}

TEST_F(BalanceCheck, BudgetQuestionIsNotAskedWhenNothingIsSpentBeyondTheBalance)
{
    writeStandardSet("100");
    open();
    struct Case {
        const char* type;
        const char* amount;
    } cases[] = {{"Deposit", "500"}, {"Withdrawal", "0"}, {"Withdrawal", "40"}};
    for (const Case& c : cases) {
        fill(c.type, c.amount, "Food");
        w->budgetcheck();
    }
    EXPECT_TRUE(prompts.modals().empty());
}

TEST_F(BalanceCheck, ChangedAmountGivesTheOldAmountBackOnlyInItsOwnCategory)
{
    writeStandardSet("100");
    writeTrans("Checking", {start(1000), entry(-50, 1, "Food")});
    open();
    loadForChange(2);
    fill("Withdrawal", "80", "Food");
    w->budgetcheck(); // 40 - 80 + 50 = 10
    EXPECT_TRUE(prompts.modals().empty());

    // Rent is added at the same 40 balance; reopening BudgetFile makes the window read the
    // rewritten records instead of the ones opened before.
    writeRecords<rec::BudgetRec>("Budget.Dat", {Category(1, "Food", "100", 40), Category(2, "Rent", "100", 40)});
    BudgetFile.open(BudgetFile.path(), rec::BudgetRecLen);
    fill("Withdrawal", "80", "Rent");
    answer("Cancel");
    // The old 50 goes back to Food only, so Rent still offers 40 against 80 and the shortfall is
    // 80 - 40 = 40; Cancel sets FundCancel to 1.
    w->budgetcheck();
    EXPECT_EQ(FundMessage, "The new transaction amount of $80.00 exceeds the Rent budget balance of $40.00. \r\n\r\n"
                           "$40.00 will be taken from disposable cash.");
    EXPECT_EQ(FundCancel, 1);
}

TEST_F(BalanceCheck, AccountQuestionComesOneCentPastZero)
{
    writeStandardSet();
    open();
    // Checking holds 1000.00, so an equal withdrawal passes, while one cent more asks and names
    // the excess of 0.01.
    fill("Withdrawal", "1000");
    w->TransAmtCheck();
    EXPECT_TRUE(prompts.modals().empty());

    fill("Withdrawal", "1000.01");
    answer("Cancel");
    w->TransAmtCheck();
    EXPECT_EQ(shownTitle, "Account Balance Exceeded");
    EXPECT_EQ(FundMessage, "The transaction amount of $1,000.01 exceeds the Checking balance of $1,000.00 by $0.01."
                           "\r\n\r\n     ---- The Account will go negative. ----");
    EXPECT_EQ(FundCancel, 1);
}

TEST_F(BalanceCheck, ChangeCountsTheBalanceBeforeTheOldTransaction)
{
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", 30)});
    // The bank record's 30 already has the old 100 taken out, so a change counts 30 + 100 = 130 as
    // available.
    writeTrans("Checking", {start(130), Trans(-100)});
    open();
    loadForChange(2);
    fill("Withdrawal", "120"); // 130 - 120 = 10
    w->TransAmtCheck();
    EXPECT_TRUE(prompts.modals().empty());
}

TEST_F(BalanceCheck, CreditTypePayingACardIsRefusedEvenAfterTheBalanceQuestion)
{
    writeStandardSet();
    open();
    // A deposit type paying the card is refused outright: FundCancel 1 and the error label, with
    // ErrorPending set until cmdTransError_Click clears both.
    fill("Deposit", "10", "-- None --", "Visa");
    w->TransAmtCheck();
    EXPECT_EQ(FundCancel, 1);
    EXPECT_EQ(w->lblTranserror->text(), " Incorrect payment type");
    EXPECT_FALSE(w->lblTranserror->isHidden());
    EXPECT_EQ(w->ErrorPending, 1);
    w->cmdTransError_Click();
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_TRUE(w->lblTranserror->isHidden());

    // The refusal leaves FundCancel at 1, so it is reset, or the next expectation could not tell a
    // later cancel from this one.
    FundCancel = 0;
    // 5000 is past the 1000 balance, so the balance question comes and is answered with Enter
    // Transaction.
    fill("Withdrawal", "5000", "-- None --", "Visa");
    answer("Enter Transaction");
    w->TransAmtCheck();
    EXPECT_EQ(FundCancel, 0); // a debit type may pay a card
}

TEST_F(BalanceCheck, ClosingThePromptWithoutAButtonIsCancel)
{
    writeStandardSet();
    open();
    fill("Withdrawal", "2000");
    prompts.answerModal([](QWidget* win) { win->close(); });
    w->TransAmtCheck();
    EXPECT_EQ(FundCancel, 1);
}

TEST_F(BalanceCheck, UndoOfACardPaymentTakesBackTheOldCardNotTheNewOne)
{
    writeStandardSet();
    writePaymentToVisa(50);
    open();
    loadForChange(2, 2);
    // The pane now names another card, but the reversal still goes to bank 2, the card the stored
    // payment went to.
    choose(w->cmbCreditCards, kLongCard.left(20));
    undo();
    // Bank 1 gets the 50 back: 1000 + 50 = 1050.
    EXPECT_EQ(bank(1).BankBalance, C(1050));
    EXPECT_EQ(bank(2).BankBalance, C(-250));  // the old card owes the payment again
    EXPECT_EQ(bank(3).BankBalance, C(-100));
    EXPECT_EQ(category(3).BudBalance, C(130)); // no floor on a reversal either way
    EXPECT_EQ(category(4).BudBalance, C(50));
}

TEST_F(BalanceCheck, UndoOfADeletedCategoryGoesToTheCategoryChosenNowAndHasNoFloor)
{
    writeStandardSet();
    writeTrans("Checking", {start(1000), Trans(25, "OP", "Gone")});
    open();
    loadForChange(2);
    // OldCatGone -1 marks the loaded entry's category as deleted, so the reversal goes to the
    // category now chosen in the combo.
    w->OldCatGone = -1;
    choose(w->cmbBudItems, "Food");
    undo();
    // Taking back the 25 deposit lowers Food from 40 to 40 - 25 = 15.
    EXPECT_EQ(category(1).BudBalance, C(15));
    w->OldAmount = C(90);
    undo(); // 15 - 90
    EXPECT_EQ(category(1).BudBalance, C(-75));
}

TEST_F(BalanceCheck, UndoOfACardAccountsStartingBalanceMovesNoCategory)
{
    writeStandardSet();
    // open(2) makes account 2, the card, current, and record 1 is its starting balance.
    open(2);
    loadForChange(1);
    // The budget file's bytes are kept before the reversal; byte equality afterwards shows that no
    // category was written.
    const QByteArray budget = folder.read("Data/Budget.Dat");
    undo();
    EXPECT_EQ(folder.read("Data/Budget.Dat"), budget);
    EXPECT_EQ(bank(2).BankBalance, C(0));
}

} // namespace
