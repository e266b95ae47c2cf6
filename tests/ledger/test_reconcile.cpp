/*
 * Drives the entry window's "Balance Account" reconciliation from start to finish. A fixture
 * writes a checking account and a card account, opens the statement pane from the accounts menu,
 * types the statement date and balances, and clicks grid cells as a user would. Tests check the
 * computed, difference and caption fields after each tick; that ticks reach the transaction file
 * only when Okay is pressed; and that the disagreement window's choices either write a correction
 * record or adopt the bank's figure. A last group calls ledger::Figures, RoundToCents and
 * DisagreementText directly, to pin down rounding to cents and the exact wording without a window.
 */
#include "ledger/frmadhoc.h"
#include "ledger/reconcilemath.h"
#include "support/windowfixture_entry.h"

#include <QFile>
#include <limits>

using namespace entryfixture;
using namespace Module1Ledgr;

namespace {

class Reconcile : public EntryWindowTest {
protected:
    void SetUp() override
    {
        EntryWindowTest::SetUp();
        // Fixing today's date makes the statement date box's default and the correction record's
        // Date predictable.
        prompts.setToday(QDate(2024, 3, 8));
    }

    // Checking (82.66): 1 start 100 cleared, 2 deposit 50 open, 3 withdrawal 20 open,
    // 4 withdrawal 30 cleared ("CL" with blanks), 5 open of 0, 6 status "XX", 7 withdrawal 12.34
    // open. Visa (card, -200) with its start cleared.
    void writeStatementSet()
    {
        // Checking's stored balance 82.66 is the sum of its seven records: 100 + 50 - 20 - 30 + 0
        // - 5 - 12.34. Visa's -200 is its cleared start alone.
        writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", 82.66), Bank(2, "CC", "Visa", -200)});
        writeRecords<rec::BudgetRec>("Budget.Dat", {Category(1, "Food", "0", 40), Category(2, "Visa", "0", 0, 2)});
        rec::TransRec opening = start(100);
        opening.Status = "CL";
        rec::TransRec cleared = entry(-30, 1, "Food");
        // A status of "CL" with trailing blanks must still count as cleared, so record 4 is taken
        // into the starting balance and not listed as open.
        cleared.Status = "CL  ";
        rec::TransRec odd = entry(-5, 1, "Food");
        // Record 6's status "XX" is neither open nor cleared, so it is neither listed nor counted
        // in the starting balance.
        odd.Status = "XX";
        rec::TransRec card = start(-200, rec::kCCTrans);
        card.Status = "CL";
        writeTrans("Checking", {opening, entry(50, 1, "Food"), entry(-20, 1, "Food"), cleared, entry(0, 1, "Food"), odd,
                                entry(-12.34, 0, "-- None --")});
        writeTrans("Visa", {card});
    }

    // The window is shown and exposed before the menu choice, because clickCell works from the
    // grid's viewport geometry.
    void openStatement(int bankNum = 1)
    {
        open(bankNum);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        chooseAccountsItem(3); // "Balance Account"
    }

    // Index 6 of cmbDate and cmbamt holds the statement date and starting balance, and cmbamt[7]
    // holds the ending balance.
    void typeStatement(const QString& date, const QString& start, const QString& end)
    {
        w->cmbDate[6]->setText(date);
        w->cmbamt[6]->setText(start);
        w->cmbamt[7]->setText(end);
    }

    // Clicks a cell of the statement grid, as the user does.
    void clickCell(int r, int c)
    {
        // Scrolls to the top and subtracts the fixed rows to turn grid row r into a viewport row.
        // It then clicks 2 pixels inside column c, halfway down the row. processEvents lets the
        // scroll settle before positions are read.
        FlexGrid* g = w->flxgdBSTrans;
        g->setTopRow(1);
        QCoreApplication::processEvents();
        const int v = r - g->FixedRows();
        const QPoint at(g->columnViewportPosition(c) + 2, g->rowViewportPosition(v) + g->rowHeight(v) / 2);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    }

    // Reports whether column 0 of row r shows the Checked picture; this moves the grid's current
    // cell as a side effect.
    bool marked(int r)
    {
        FlexGrid* g = w->flxgdBSTrans;
        g->setRow(r);
        g->setCol(0);
        return g->IsCellPicture(w->Checked);
    }

    void answerAdHoc(const char* button)
    {
        // Queues the answer for the next modal window, so the call that raises it returns without
        // user input.
        prompts.answerModal([button](QWidget* window) { vb::ScriptedPrompts::clickButton(window, button); });
    }

    QString adHocText;
    // Like answerAdHoc, but first copies the frmAdHoc hint text into adHocText, so the test can
    // compare the whole explanation.
    void readAdHocAndAnswer(const char* button)
    {
        prompts.answerModal([this, button](QWidget* window) {
            adHocText = static_cast<frmAdHoc*>(window)->lblHint[0]->text();
            vb::ScriptedPrompts::clickButton(window, button);
        });
    }
};

} // namespace

TEST_F(Reconcile, EnteringListsTheOpenTransactionsAndTheClearedStartingBalance)
{
    writeStatementSet();
    openStatement();
    FlexGrid* g = w->flxgdBSTrans;
    EXPECT_EQ(w->StatementView, 1);
    EXPECT_EQ(w->StmtBankNum, 1);
    // The starting balance 70.00 is the cleared start of 100 plus the cleared withdrawal of -30;
    // open records and the "XX" record are left out.
    EXPECT_EQ(w->txtat[0]->Text(), "70.00");
    EXPECT_EQ(RegStartBal, C(70));
    EXPECT_EQ(g->Rows(), 13);
    // Item i of the column is grid row i+1. Deposits list record 2, and Withdrawals list records 3
    // and 7. Record 5 (amount 0) and record 6 ("XX") do not appear, and the New Transactions
    // heading sits on row 8, which is StmtLastRow.
    EXPECT_EQ(column(g, 3).mid(0, 8), (QStringList{"           Deposits ", "Grocer", "", "           Withdrawals ",
                                                   "Grocer", "Grocer", "", "          New Transactions"}));
    EXPECT_EQ(column(g, 8).mid(0, 8), (QStringList{"", "2", "", "", "3", "7", "", ""}));
    EXPECT_EQ(g->TextMatrix(2, 6), "$50.00");
    // Record 7's withdrawal shows as a positive $12.34 in column 7, and its "-- None --" category
    // shows blank.
    EXPECT_EQ(g->TextMatrix(6, 7), "$12.34");
    EXPECT_EQ(g->TextMatrix(6, 4), "") << "no category";
    EXPECT_EQ(w->StmtLastRow, 8);
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(w->Label[64]->text(), " All Open Transactions for " + w->lblEntryGrid->text());
    EXPECT_FALSE(w->picAccts[3]->isHidden());
    EXPECT_FALSE(w->PicGrid[3]->isHidden());
    EXPECT_FALSE(w->pictransaction[1]->isHidden());
    EXPECT_TRUE(w->Label[87]->isHidden());
    EXPECT_TRUE(w->cmdAcctsA[0]->isEnabled());
    EXPECT_FALSE(w->cmdAcctsA[3]->isEnabled());
    EXPECT_FALSE(w->cmdBudOpt->isEnabled());
    // The statement date picker starts on today's date.
    EXPECT_EQ(w->caldate[6]->Value(), QDate(2024, 3, 8));
}

TEST_F(Reconcile, TickingMovesTheFiguresAndOkayClearsExactlyTheTickedRecords)
{
    writeStatementSet();
    openStatement();
    const QByteArray before = folder.read("Data/trans Checking.Dat");
    // With nothing ticked, the computed figure is the starting 70, which is 30 short of the ending
    // 100, so the caption reads "under by 30.00".
    typeStatement("3/5/24", "70", "100");
    EXPECT_EQ(w->txtat[1]->Text(), "70.00");
    EXPECT_EQ(w->Label[77]->text(), "Balance under by");
    EXPECT_EQ(w->txtat[2]->Text(), "30.00");

    struct Step {
        int row;
        const char* computed;
        const char* caption;
        const char* diff;
        bool balanced;
    };
    // Ticking row 2 (deposit 50) gives 120, which is over by 20. Ticking row 5 (withdrawal 20)
    // gives 100, which balances: the difference hides and Label[34] shows. Ticking row 6 (12.34)
    // gives 87.66, under by 12.34. A second click on row 6 removes that tick and brings the figure
    // back to 100.
    const std::vector<Step> steps = {
        {2, "120.00", "Balance over by", "20.00", false},
        {5, "100.00", "", "0.00", true},
        {6, "87.66", "Balance under by", "12.34", false},
        {6, "100.00", "", "0.00", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        clickCell(s.row, 0);
        EXPECT_EQ(w->txtat[1]->Text(), s.computed);
        EXPECT_EQ(w->Label[77]->text(), s.caption);
        EXPECT_EQ(w->txtat[2]->Text(), s.diff);
        EXPECT_EQ(w->txtat[2]->isHidden(), s.balanced);
        EXPECT_EQ(w->Label[34]->isHidden(), !s.balanced);
    }
    EXPECT_TRUE(marked(2));
    EXPECT_TRUE(marked(5));
    EXPECT_FALSE(marked(6));
    EXPECT_EQ(folder.read("Data/trans Checking.Dat"), before) << "ticks are not written before Okay";

    w->cmdOKBankState->click();
    QByteArray expected = before;
    for (int k : {2, 3}) {
        // Rows 2 and 5 hold records 2 and 3. Each record is 380 bytes; the expected bytes decode
        // it, set Status "CL" and DateClear to the typed statement date, and encode it again, so
        // every other byte in the file must stay the same.
        rec::TransRec t = rec::TransRec::decode(before.mid((k - 1) * 380, 380));
        t.Status = "CL";
        t.DateClear = "3/5/24";
        expected.replace((k - 1) * 380, 380, t.encode());
    }
    EXPECT_EQ(folder.read("Data/trans Checking.Dat"), expected);
    // After Okay, the window leaves statement view, re-enables the menu items it had disabled, and
    // shows the register panes again.
    EXPECT_EQ(w->StatementView, 0);
    EXPECT_TRUE(w->cmdAcctsA[3]->isEnabled());
    EXPECT_TRUE(w->cmdBudOpt->isEnabled());
    EXPECT_FALSE(w->picAccts[1]->isHidden());
    EXPECT_FALSE(w->PicGrid[1]->isHidden());
}

TEST_F(Reconcile, UnbalancedIncompleteOrCancelledStatementsWriteNothing)
{
    writeStatementSet();
    openStatement();
    const auto before = snapshot();

    // With the starting balance empty, a click shows the error label, sets ErrorPending and hides
    // Okay, and it does not tick the row; cmdBkSterror clears the error.
    typeStatement("3/5/24", "", "100");
    clickCell(2, 0);
    EXPECT_EQ(w->Label[75]->text(), "Enter Bank Statement Information");
    EXPECT_EQ(w->ErrorPending, 1);
    EXPECT_TRUE(w->cmdOKBankState->isHidden());
    EXPECT_FALSE(marked(2));
    w->cmdBkSterror->click();
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(w->cmdOKBankState->isHidden());

    // An empty statement date stops Okay with a single "Not a valid date" message box.
    typeStatement("", "70", "100");
    w->cmdOKBankState->click();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, " Not a valid date!");

    typeStatement("3/5/24", "70", "100");
    // With only row 2 ticked, the figure is 120 against the ending 100, so Okay reports the
    // statement as not balanced.
    clickCell(2, 0);
    w->cmdOKBankState->click();
    EXPECT_EQ(w->Label[75]->text(), " Statement is not balanced");
    w->cmdBkSterror->click();

    w->cmdCancelBankState->click();
    EXPECT_EQ(w->StatementView, 0);
    // Cancel leaves every file as it was, and reopening the statement lists the same open records,
    // so no tick was stored.
    EXPECT_EQ(snapshot(), before);
    chooseAccountsItem(3);
    EXPECT_EQ(column(w->flxgdBSTrans, 8).mid(0, 6), (QStringList{"", "2", "", "", "3", "7"}));
}

TEST_F(Reconcile, ATransactionEnteredMeanwhileIsListedUnderNewTransactionsAndCanBeTicked)
{
    writeStatementSet();
    openStatement();
    typeStatement("3/5/24", "70", "85");
    // A deposit entered while the statement is open is appended as record 8 of Checking.
    fill("Deposit", "15", "Food");
    w->cmdEnterTrans->click();
    ASSERT_EQ(transCount("Checking"), 8);
    FlexGrid* g = w->flxgdBSTrans;
    // The new record is listed below the New Transactions heading, which moves StmtLastRow to 9.
    // It is unticked and drawn with its own background.
    EXPECT_EQ(w->StmtLastRow, 9);
    EXPECT_EQ(g->TextMatrix(9, 8), "8");
    EXPECT_EQ(g->TextMatrix(9, 6), "$15.00");
    EXPECT_FALSE(marked(9));
    EXPECT_EQ(backAt(g, 9, 3), vb::FromVbColor(0xE1FFFF));
    EXPECT_FALSE(w->picAccts[3]->isHidden());

    // Ticking it balances the statement: 70 + 15 = 85.
    clickCell(9, 0);
    EXPECT_TRUE(marked(9));
    EXPECT_FALSE(w->Label[34]->isHidden());
    w->cmdOKBankState->click();
    EXPECT_EQ(trans("Checking", 8).Status.trimmed(), "CL");
    // Okay clears only the ticked record 8; record 2 stays open.
    EXPECT_EQ(trans("Checking", 2).Status.trimmed(), "OP");
}

TEST_F(Reconcile, TheDisagreementWindowExplainsAndUseBankStatementWorksFromTheBanksFigure)
{
    writeStatementSet();
    openStatement();
    const auto before = snapshot();
    // The typed start of 120 differs from the register's cleared 70, so the first click raises the
    // "WARNING !" window for a difference of 50, and "Use Bank Statement" is chosen.
    typeStatement("3/5/24", "120", "170");
    readAdHocAndAnswer("Use Bank Statement");
    clickCell(2, 0);
    ASSERT_EQ(prompts.modals().size(), 1u);
    EXPECT_EQ(prompts.modals()[0].windowTitle, "WARNING !");
    EXPECT_EQ(adHocText, ledger::DisagreementText(C(50), C(70)));
    EXPECT_FALSE(marked(2)) << "the click that found the disagreement does nothing more";
    EXPECT_EQ(w->txtat[0]->Text(), "120");
    // Using the bank's figure keeps 120 as the start and writes nothing, so StartBalSettled stays
    // 0.
    EXPECT_EQ(w->StartBalSettled, 0);
    // The figures follow the bank's starting balance at once.
    EXPECT_EQ(w->txtat[1]->Text(), "120.00");
    // Computed 120 against the ending 170 gives a difference of 50 at once, before any tick.
    EXPECT_EQ(w->txtat[2]->Text(), "50.00");

    // Now that the figures agree, a second click ticks row 2 and raises no window: 120 + 50 = 170
    // balances.
    clickCell(2, 0);
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(w->Label[34]->isHidden());
    EXPECT_EQ(prompts.modals().size(), 1u) << "the figures agree now";
    EXPECT_EQ(snapshot(), before);

    // Back to a figure that disagrees: Cancel leaves everything.
    w->cmbamt[6]->setText("60");
    answerAdHoc("Cancel");
    bool keep = false;
    w->cmbamt_Validate(6, keep);
    EXPECT_EQ(prompts.modals().size(), 2u);
    EXPECT_EQ(w->StartBalSettled, 0);
    EXPECT_EQ(snapshot(), before);

    // An empty box is no figure to compare.
    w->cmbamt[6]->setText("");
    w->cmbamt_Validate(6, keep);
    EXPECT_EQ(prompts.modals().size(), 2u);
}

TEST_F(Reconcile, CorrectRegisterAppendsTheCorrectionOfTheRightType)
{
    struct Case {
        int bankNum;
        const char* start;
        const char* type;
        double diff;
        double balanceAfter;
    };
    // The correction is the bank's start minus the register's cleared start. 120 - 70 gives a
    // deposit of 50, so the balance becomes 82.66 + 50 = 132.66. 50 - 70 gives a withdrawal of
    // -20, making it 62.66. For Visa, -150 - (-200) gives a credit of 50, and -210.5 - (-200)
    // gives a charge of -10.5.
    const std::vector<Case> cases = {
        {1, "120", "Deposit", 50, 132.66},
        {1, "50", "Withdrawal", -20, 62.66},
        {2, "-150", "Credit", 50, -150},
        {2, "-210.5", "Charge", -10.5, -210.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        writeStatementSet();
        openStatement(c.bankNum);
        const QString account = c.bankNum == 1 ? "Checking" : "Visa";
        const int count = transCount(account);
        // An ending balance of 0 never balances; Okay meets the disagreement first, the answer is
        // Correct Register, and the window stays in statement view.
        typeStatement("3/5/24", c.start, "0");
        answerAdHoc("Correct Register");
        w->cmdOKBankState->click();
        ASSERT_EQ(transCount(account), count + 1);
        // The expected correction record, field by field: the next Tranno, today's date, a
        // description carrying the statement date as MM/DD/YYYY, the account itself as
        // CCBankName/CCBankNum, and the normal transaction class.
        rec::TransRec expected = ledger::BlankTrans();
        expected.Tranno = int16_t(count + 1);
        expected.Type = c.type;
        expected.TypeNum = 0;
        expected.Date = "03/08/2024";
        expected.Description = "Correction to Starting Balance for Statement dated 03/05/2024";
        expected.BudName = "";
        expected.TransClass = rec::kNormTrans;
        expected.CCBankName = account;
        expected.CCBankNum = int16_t(c.bankNum);
        expected.PaidFromBankName = "";
        expected.PaidToBankName = "";
        expected.Amount = C(c.diff);
        EXPECT_EQ(trans(account, count + 1).encode(), expected.encode());
        EXPECT_EQ(bank(c.bankNum).BankBalance, C(c.balanceAfter));
        EXPECT_EQ(CurBankBalance, C(c.balanceAfter));
        EXPECT_EQ(w->StartBalSettled, 1);
        // Once the start is settled by a correction, the starting balance box is disabled.
        EXPECT_FALSE(w->cmbamt[6]->isEnabled());
        EXPECT_EQ(w->StatementView, 1) << "Okay stopped at the disagreement";
        FlexGrid* g = w->flxgdBSTrans;
        // The correction is listed on the last row, unticked.
        EXPECT_EQ(g->TextMatrix(w->StmtLastRow, 8), QString::number(count + 1));
        EXPECT_FALSE(marked(w->StmtLastRow));
        // Label[87] is shown only for the card account.
        EXPECT_EQ(w->Label[87]->isHidden(), c.bankNum == 1);
        // Cancel ends the statement before the next case writes the files again.
        w->cmdCancelBankState->click();
    }
}

TEST_F(Reconcile, TheCorrectionIsRefusedInAFullFileBeforeAnyWrite)
{
    writeStatementSet();
    QByteArray full = folder.read("Data/trans Checking.Dat");
    // Copies of one existing 380-byte record pad the file to 32767 records, leaving no room for a
    // correction.
    const QByteArray filler = full.mid(4 * 380, 380); // a cleared withdrawal of 30
    full.reserve(32767 * 380);
    while (full.size() < 32767 * 380)
        full += filler;
    folder.write("Data/trans Checking.Dat", full);
    openStatement();
    const auto before = snapshot();
    typeStatement("3/5/24", "1", "0");
    answerAdHoc("Correct Register");
    clickCell(2, 0);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    // The refusal is one message box whose text names the 32,767 limit; no file changes and the
    // start stays unsettled.
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("32,767"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(w->StartBalSettled, 0);
}

// ---- The figures without the window ------------------------------------------------------------

TEST(ReconcileMath, DifferencesAreWorkedInCentsAndAHalfCentShortIsBalanced)
{
    struct Case {
        double start, marked, bank;
        double difference;
        const char* caption;
    };
    // The difference is bank minus (start + marked), rounded to cents; a negative result is "over"
    // and a positive one "under". 70 + 50 against 100 gives -20, which is over. 70.004 against 70
    // rounds to 0, so it balances. 0.005 against 0 gives -0.005, which rounds away from zero to
    // -0.01.
    const std::vector<Case> cases = {
        {70, 50, 100, -20, "Balance over by"},
        {70, 0, 100, 30, "Balance under by"},
        {70.004, 0, 70, 0, ""},
        {70, 0.0049, 70, 0, ""},
        {-200, -10.5, -210.5, 0, ""},
        {0, 0.005, 0, -0.01, "Balance over by"},
    };
    for (const Case& c : cases) {
        const auto f = ledger::Figures(C(c.start), C(c.marked), C(c.bank));
        EXPECT_EQ(f.difference, C(c.difference)) << c.start << " " << c.marked << " " << c.bank;
        EXPECT_EQ(f.caption, c.caption);
    }
    EXPECT_EQ(ledger::RoundToCents(C(-0.005)), C(-0.01));
    EXPECT_EQ(ledger::RoundToCents(C(0.0049)), C(0));
    // The ends of the stored range round without leaving it.
    const std::pair<int64_t, int64_t> extremes[] = {
        {std::numeric_limits<int64_t>::max(), 9223372036854775800},
        {9223372036854775750, 9223372036854775800},
        {std::numeric_limits<int64_t>::min(), -9223372036854775800},
        {-9223372036854775750, -9223372036854775800},
    };
    for (const auto& [raw, rounded] : extremes)
        EXPECT_EQ(ledger::RoundToCents(vb::Currency::fromRaw(raw)).raw(), rounded) << raw;
}

TEST(ReconcileMath, TheDisagreementTextNamesTheDirectionAndTheAmounts)
{
    // The text has 21 lines joined by CRLF. A positive difference of 50 with a register start of
    // 70 reads "less than" and offers a deposit that increases the balance.
    const QString above = ledger::DisagreementText(C(50), C(70));
    const QStringList lines = above.split("\r\n");
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QString(56, ' ') + "Quillby does not agree with your Bank.");
    EXPECT_EQ(lines[2], "     Quillby's starting bank balance is $70.00 which is less than the Bank Statement by $50.00");
    EXPECT_EQ(lines[4], QString(94, ' ') + "OPTIONS");
    EXPECT_EQ(lines[13], "         Clicking Correct Register will enter a deposit transaction of $50.00 to make Quillby");
    EXPECT_EQ(lines[14], "         equal your Bank Statement starting balance. This will also increase your current "
                         "balance  by $50.00.");
    EXPECT_EQ(lines[20], QString(37, ' ') + "For more information see the User Manual, Quillby Buttons/Balance Accounts");

    // A negative difference reads "greater than" and offers a withdrawal that decreases the
    // balance. The register's negative start shows in parentheses, and the difference shows as a
    // positive amount.
    const QStringList below = ledger::DisagreementText(C(-20), C(-70)).split("\r\n");
    EXPECT_EQ(below[2], "     Quillby's starting bank balance is ($70.00) which is greater than the Bank Statement by $20.00");
    EXPECT_EQ(below[13], "         Clicking Correct Register will enter a withdrawal transaction of $20.00 to make Quillby");
    EXPECT_TRUE(below[14].contains("This will also decrease your current balance  by $20.00."));
}

TEST_F(Reconcile, ATransferOpenedFromTheStatementIsChangedInItsOwnRow)
{
    writeStatementSet();
    // Checking pays 25.00 to Visa: record 8 of Checking, record 2 of Visa.
    rec::TransRec pay = entry(-25, 0, "");
    pay.Type = "Withdrawal";
    pay.TypeNum = 7;
    pay.Description = "To the card";
    pay.TransClass = rec::kTransferFrom;
    pay.PaidFromBankName = "Checking";
    pay.PaidFromBankNum = 1;
    pay.PaidFromBankTransRecNum = 8;
    pay.PaidToBankName = "Visa";
    pay.PaidToBankNum = 2;
    pay.PaidToBankTransRecNum = 2;
    rec::TransRec rcv = pay;
    rcv.Type = "Credit";
    rcv.TypeNum = 5;
    rcv.TransClass = rec::kTransferTo;
    rcv.Amount = C(25);
    pay.Tranno = 8;
    rcv.Tranno = 2;
    folder.write("Data/trans Checking.Dat", folder.read("Data/trans Checking.Dat") + pay.encode());
    folder.write("Data/trans Visa.Dat", folder.read("Data/trans Visa.Dat") + rcv.encode());
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", 57.66), Bank(2, "CC", "Visa", -175)});
    openStatement();
    FlexGrid* g = w->flxgdBSTrans;
    // Record 8 is listed among the withdrawals on row 7, after records 3 and 7.
    ASSERT_EQ(g->TextMatrix(7, 8), "8");
    typeStatement("3/5/24", "70", "0");

    // A click on the payee column rather than the tick column opens the record for editing in
    // transfer mode, showing its amount as a positive 25.
    clickCell(7, 3);
    ASSERT_EQ(TransMode, 1);
    EXPECT_FALSE(w->pictransaction[3]->isHidden());
    EXPECT_FALSE(w->picAccts[3]->isHidden()) << "the statement pane stays";
    EXPECT_EQ(w->cmbamt[2]->Text(), "25");
    w->cmbamt[2]->setText("40");
    w->cmdAcctTransfer->click();

    // The change to 40 updates both sides (-40 and +40) and both balances: 82.66 - 40 = 42.66 and
    // -200 + 40 = -160.
    EXPECT_EQ(trans("Checking", 8).Amount, C(-40));
    EXPECT_EQ(trans("Visa", 2).Amount, C(40));
    EXPECT_EQ(bank(1).BankBalance, C(42.66));
    EXPECT_EQ(bank(2).BankBalance, C(-160));
    // Row 7 is rewritten in place, and no row is added under New Transactions.
    EXPECT_EQ(g->TextMatrix(7, 7), "$40.00");
    EXPECT_EQ(g->TextMatrix(7, 8), "8");
    EXPECT_EQ(w->StmtLastRow, 9) << "nothing added under New Transactions";
    EXPECT_EQ(TransMode, 0);
    EXPECT_EQ(w->StmtRecNum, 0);
    EXPECT_FALSE(w->PicGrid[3]->isHidden());
    // "EnterTransaction", pressed by the save, brings back the statement pane and the entry pane.
    EXPECT_FALSE(w->picAccts[3]->isHidden());
    EXPECT_FALSE(w->pictransaction[1]->isHidden());
    EXPECT_EQ(CurBankName, "Checking");

    // Ticking the changed row gives 70 - 40 = 30.
    clickCell(7, 0);
    EXPECT_EQ(w->txtat[1]->Text(), "30.00");
}

// "Balance Account" opens only the current account's own register: a stored name that cannot
// be a file name, or a register file that is missing, is said and no reconciliation starts.
TEST_F(Reconcile, BalanceAccountWithoutAUsableRegisterSaysSoAndStartsNothing)
{
    struct Case {
        QString storedName;
        QString message;
    };
    // Account 2's stored name is set to each value in turn. Visa's register file is removed, while
    // a "trans Budget.Dat" file and a "Data/trans .." folder are created, so only "Visa" is
    // refused as missing and the other two are refused for their names.
    const Case cases[] = {
        {"Budget", "The account name \"Budget\" cannot be used as a file name."},
        {"../../x", "The account name \"../../x\" cannot be used as a file name."},
        {"Visa", "The file \"trans Visa.Dat\" is missing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedName.toStdString());
        writeStatementSet();
        writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", 82.66), Bank(2, "CC", c.storedName, -200)});
        QFile::remove(dataFile("trans Visa.Dat"));
        writeTrans("Budget", {start(5)}); // the budget-transfer file's name
        QDir(folder.path()).mkpath("Data/trans ..");
        open(2);
        const auto before = snapshot();
        prompts.clearLog();

        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        chooseAccountsItem(3); // "Balance Account"
        // Each case gives exactly one message box with the exact text. Statement view is not
        // entered, the menu item stays enabled, the pane stays hidden and no file changes.
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        EXPECT_EQ(prompts.msgBoxes()[0].request.text, c.message);
        EXPECT_EQ(w->StatementView, 0);
        EXPECT_TRUE(w->cmdAcctsA[3]->isEnabled());
        EXPECT_TRUE(w->picAccts[3]->isHidden());
        EXPECT_EQ(snapshot(), before);
        // Removes the Budget file so the next case starts from the same set of files.
        QFile::remove(dataFile("trans Budget.Dat"));
    }
}

