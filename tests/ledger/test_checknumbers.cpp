/*
 * Tests how the ledger window fills in check numbers in the entry pane and in the transfer pane.
 * Next Check # offers CurLastCheckNum + 1 with a leading blank, or asks for a starting number when
 * CurLastCheckNum is -1; Enter Check # takes a typed number. Each number is compared by value with
 * the checks on record, and a match raises the "Duplicate Number" notice with a beep. ErrorPending
 * stays 1 while a number is still wanted, and the transfer pane checks only the rows the register
 * shows.
 */
#include "support/windowfixture_types.h"

using namespace typesfixture;
using namespace Module1Ledgr;

namespace {

class CheckNumbers : public TypesWindowTest {
protected:
    // Shown on its pane, whichever pane is up.
    static bool shown(const QWidget* control) { return !control->isHidden(); }
    // A checking account holding a deposit and the checks 500 and 501 (stored as the next-number
    // path stores them, blank-led), with the last saved check number given.
    void openChecking(int lastCheck)
    {
        // The deposit is record 1, then checks 500 and 501 are records 2 and 3.
        openAccount("CH", "Main", {Trans(100), Check(" 500"), Check(" 501")});
        // -1 means no check has been saved yet, and the next-number path answers that with a
        // prompt for the starting number.
        CurLastCheckNum = lastCheck;
        cards(false);
    }
    bool entryPromptShown() const { return shown(w->Label[2]) && shown(w->txtchkno); }
    bool entryBoxShown() const { return shown(w->txtchkno) || shown(w->cmdchkno); }
    // The duplicate notice is the label shown with this exact text and a filled background; the
    // same label otherwise carries a plain prompt.
    bool warning(QLabel* label) const
    {
        return shown(label) && label->text() == "Duplicate Number" && label->autoFillBackground();
    }
};

TEST_F(CheckNumbers, FirstCheckAsksForTheStartingNumberAndTakesItAsTyped)
{
    openChecking(-1);
    choose(w->cmbType, "Next Check #");
    EXPECT_TRUE(entryPromptShown());
    EXPECT_EQ(w->Label[2]->text(), "Enter Starting Check #");
    EXPECT_FALSE(w->Label[2]->autoFillBackground());
    EXPECT_EQ(w->ErrorPending, 1);

    // A typed number is taken as typed, without the blank that the next-number path adds.
    w->txtchkno->setText("502");
    w->cmdchkno_Click();
    EXPECT_EQ(w->cmbType->Text(), "Check #502");
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(shown(w->Label[2]));
    EXPECT_FALSE(entryBoxShown());
}

TEST_F(CheckNumbers, NextCheckOffersTheLastSavedPlusOneWithABlank)
{
    // 479 + 1 = 480, which no record holds, so no notice appears and the memo is cleared.
    openChecking(479); // 480 was typed by hand after 500 and 501
    w->txtBoxMemo->setText("typed memo");
    choose(w->cmbType, "Next Check #");
    EXPECT_EQ(w->cmbType->Text(), "Check # 480");
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(shown(w->Label[2]));
    EXPECT_EQ(w->txtBoxMemo->Text(), "");
    EXPECT_EQ(prompts.beeps(), 0);
}

TEST_F(CheckNumbers, NextNumberAlreadyInTheFileIsShownWithANotice)
{
    // 499 + 1 = 500 matches the stored " 500", so the number is still put in the type box but with
    // the notice, and the memo is kept.
    openChecking(499);
    w->txtBoxMemo->setText("kept");
    choose(w->cmbType, "Next Check #");
    EXPECT_EQ(w->cmbType->Text(), "Check # 500");
    EXPECT_TRUE(warning(w->Label[2]));
    EXPECT_FALSE(entryBoxShown());
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(w->txtBoxMemo->Text(), "kept");

    choose(w->cmbType, "Deposit"); // another choice puts the notice away
    EXPECT_FALSE(shown(w->Label[2]));
}

TEST_F(CheckNumbers, TypedNumbersCompareByValueWithEveryRecord)
{
    const struct {
        QString typed;
        bool duplicate;
    } cases[] = {{"500", true}, {"0500", true}, {"0", true} /* the deposit's word reads as 0 */, {"502", false}};
    for (const auto& c : cases) {
        openChecking(501);
        // The log is cleared each round, so the beep count belongs to this typed number alone.
        prompts.clearLog();
        choose(w->cmbType, "Enter Check #");
        EXPECT_EQ(w->Label[2]->text(), "Enter Check #");
        w->txtchkno->setText(c.typed);
        w->cmdchkno_Click();
        if (c.duplicate) {
            EXPECT_TRUE(warning(w->Label[2])) << c.typed.toStdString();
            EXPECT_TRUE(entryPromptShown()) << c.typed.toStdString();
            EXPECT_EQ(w->ErrorPending, 1) << c.typed.toStdString();
            EXPECT_EQ(w->cmbType->Text(), "Enter Check #") << c.typed.toStdString();
            EXPECT_EQ(prompts.beeps(), 1) << c.typed.toStdString();
        } else {
            EXPECT_EQ(w->cmbType->Text(), "Check #" + c.typed);
            EXPECT_EQ(w->ErrorPending, 0);
            EXPECT_FALSE(entryPromptShown());
        }
    }
}

TEST_F(CheckNumbers, EnterWithAnEmptyBoxDropsTheTypeAndThePrompt)
{
    openChecking(501);
    choose(w->cmbType, "Enter Check #");
    // An empty number withdraws the choice: the type goes to index -1 and the prompt closes
    // without a warning.
    w->txtchkno->setText("");
    w->cmdchkno_Click();
    EXPECT_EQ(w->cmbType->ListIndex(), -1);
    EXPECT_EQ(w->cmbType->Text(), "");
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(shown(w->Label[2]));
    EXPECT_FALSE(entryBoxShown());
}

TEST_F(CheckNumbers, ChoosingATypeWritesTheCardPaymentMemo)
{
    openChecking(501);
    cards(true);
    choose(w->cmbType, "Next Check #");
    // The memo names the type, then the paying account Main and the card Visa; the check number is
    // 501 + 1 = 502.
    EXPECT_EQ(w->txtBoxMemo->Text(), "Check # 502 payment from Main to Visa");
    choose(w->cmbType, "Withdrawal");
    EXPECT_EQ(w->txtBoxMemo->Text(), "Withdrawal payment from Main to Visa");

    // With SearchView 1 the card-payment memo is not written, and the memo reads Any.
    w->SearchView = 1;
    choose(w->cmbType, "Deposit");
    EXPECT_EQ(w->txtBoxMemo->Text(), "Any");
}

TEST_F(CheckNumbers, ChangingAStartingBalanceOnlyBeeps)
{
    openChecking(-1);
    // TransMode 1 with a starting-balance type number means an account's starting balance is being
    // changed, and a check type is refused there.
    TransMode = 1;
    tTrans.TypeNum = rec::TypeStartingBalance;
    w->txtBoxMemo->setText("opening");
    choose(w->cmbType, "Next Check #");
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_FALSE(shown(w->Label[2]));
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_EQ(w->txtBoxMemo->Text(), "opening");
}

TEST_F(CheckNumbers, NumberBoxesTakeNineDigitsAndBackspaceOnly)
{
    for (vb::TextBox* box : {w->txtchkno, w->txtChknoTrans}) {
        box->show();
        box->setText("");
        // Letters, blanks, the minus and the point are dropped without a beep, leaving the two
        // digits.
        QTest::keyClicks(box, "1a -2.b");
        EXPECT_EQ(box->Text(), "12");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->Text(), "1");
        // Only eight more digits fit after the 1, so the trailing 0 is dropped and the box stops
        // at nine digits.
        QTest::keyClicks(box, "234567890");
        EXPECT_EQ(box->Text(), "123456789");
    }
    EXPECT_EQ(prompts.beeps(), 0);
}

class TransferCheckNumbers : public CheckNumbers {
protected:
    void SetUp() override
    {
        CheckNumbers::SetUp();
        openChecking(499);
        // The transfer type list is rebuilt with just the three choices these tests pick from.
        w->cmbTransType->Clear();
        for (const char* item : {"Next Check #", "Enter Check #", "Withdrawal"})
            w->cmbTransType->AddItem(item);
        w->cmbAcctFrom->setText("Main");
        // The trailing blank shows that the description trims the receiving account's name.
        w->cmbAcctTo->setText("Reserve ");
    }
};

TEST_F(TransferCheckNumbers, NextNumberIsTestedAgainstTheRowsTheRegisterShows)
{
    // Record 2 holds " 500" and the register shows it, so 499 + 1 is flagged here.
    choose(w->cmbTransType, "Next Check #");
    EXPECT_EQ(w->cmbTransType->Text(), "Check # 500");
    EXPECT_TRUE(warning(w->lblstartcknotrans));
    EXPECT_FALSE(shown(w->txtChknoTrans));
    EXPECT_EQ(prompts.beeps(), 1);
    // The new type text itself rebuilds the description, through the type box's change handler.
    EXPECT_EQ(w->txtDescTransfer->Text(), "Check # 500 from Main to Reserve");

    CurLastCheckNum = 501;
    choose(w->cmbTransType, "Next Check #");
    EXPECT_FALSE(shown(w->lblstartcknotrans));
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_EQ(w->txtDescTransfer->Text(), "Check # 502 from Main to Reserve");

    // A view starting at record 3 shows check 501 only, so 500 passes unnoticed.
    CurStartRec = 3;
    // Reloading after CurStartRec changes is what makes the register drop records 1 and 2.
    w->OpenTransPayeeFiles();
    CurLastCheckNum = 499;
    choose(w->cmbTransType, "Next Check #");
    EXPECT_FALSE(shown(w->lblstartcknotrans));
    EXPECT_EQ(w->txtDescTransfer->Text(), "Check # 500 from Main to Reserve");
}

TEST_F(TransferCheckNumbers, TypedNumberIsTakenOrRefusedAsDuplicate)
{
    choose(w->cmbTransType, "Enter Check #");
    EXPECT_EQ(w->lblstartcknotrans->text(), "Enter Check #");
    EXPECT_TRUE(shown(w->cmdchknoenter));
    EXPECT_EQ(w->ErrorPending, 1);
    EXPECT_EQ(w->txtDescTransfer->Text(), "Enter Check # from Main to Reserve");

    // 501 is on record, so it is refused with the notice, and the Enter button stays for another
    // number.
    w->txtChknoTrans->setText("501");
    w->cmdchknoenter_Click();
    EXPECT_TRUE(warning(w->lblstartcknotrans));
    EXPECT_TRUE(shown(w->cmdchknoenter));
    EXPECT_EQ(w->ErrorPending, 1);

    // 77 is not on record and is taken as typed: "Check #77".
    w->txtChknoTrans->setText("77");
    w->cmdchknoenter_Click();
    EXPECT_EQ(w->cmbTransType->Text(), "Check #77");
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(shown(w->cmdchknoenter));
}

TEST_F(TransferCheckNumbers, EmptyEnterDropsTheTypeAndNoPayingAccountBeeps)
{
    // With no check saved, the transfer pane also asks for the starting number.
    CurLastCheckNum = -1;
    choose(w->cmbTransType, "Next Check #");
    EXPECT_EQ(w->lblstartcknotrans->text(), "Enter Starting Check #");
    EXPECT_EQ(w->ErrorPending, 1);
    w->txtChknoTrans->setText("");
    w->cmdchknoenter_Click();
    EXPECT_EQ(w->cmbTransType->ListIndex(), -1);
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(shown(w->txtChknoTrans));

    // Without a paying account, a check type is refused with a beep and no number box.
    w->cmbAcctFrom->setText("");
    choose(w->cmbTransType, "Enter Check #");
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_FALSE(shown(w->txtChknoTrans));
    EXPECT_EQ(w->ErrorPending, 0);
}

} // namespace
