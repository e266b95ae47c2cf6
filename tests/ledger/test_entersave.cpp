// Entering and saving a transaction: every field of each class, the balances it moves, changes,
// "New", and the refusals that leave every file as it was.
#include "support/windowfixture_entry.h"

using namespace entryfixture;
using namespace Module1Ledgr;

namespace {

// Drives the ledger window's entry pane through the fixture. Each test writes account, category
// and transaction files, opens an account, fills the pane and presses Enter or New. It then checks
// the stored records byte for byte, along with balances, grid text and prompts. Refusals are
// checked by taking a snapshot of the data files before the press and comparing it afterwards.
// expectedNorm builds the record a plain entry should store, so a test overrides only the fields
// its class adds.
class EnterSave : public EntryWindowTest {
protected:
    rec::TransRec expectedNorm(int tranno, double amount, const char* type, int typeNum, int budNum, const QString& budName)
    {
        // Starting from BlankTrans gives every field a test leaves alone its blank value.
        // Comparing through encode() then makes any stray field the save writes fail the test.
        rec::TransRec e = ledger::BlankTrans();
        e.Tranno = int16_t(tranno);
        e.Type = type;
        e.TypeNum = int16_t(typeNum);
        // The date and description are what fill puts in the pane, since the tests below compare
        // whole records built from it.
        e.Date = "02/01/2024";
        e.Description = "Grocer";
        e.BudNum = int16_t(budNum);
        e.BudName = budName;
        e.TransClass = rec::kNormTrans;
        // A normal transaction names no card or paying bank, so all three names hold "na".
        e.CCBankName = "na";
        e.PaidFromBankName = "na";
        e.PaidToBankName = "na";
        // The caller signs the amount: negative for money out, as the withdrawals below pass -60,
        // -80 and -20.
        e.Amount = C(amount);
        return e;
    }
};

TEST_F(EnterSave, NewWithdrawalWritesEveryFieldTheAccountAndTheFlooredCategory)
{
    writeStandardSet();
    open();
    // The bytes after the first category record are kept to prove only category 1 is rewritten.
    const QByteArray others = folder.read("Data/Budget.Dat").mid(rec::BudgetRecLen);
    fill("Withdrawal", "60", "Food");
    w->cmdEnterTrans_Click();

    EXPECT_EQ(trans("Checking", 2).encode(), expectedNorm(2, -60, "Withdrawal", 7, 1, "Food").encode());
    // The standard checking balance of 1000 less 60 gives 940.
    EXPECT_EQ(bank(1).BankBalance, C(940));
    EXPECT_EQ(category(1).BudBalance, C(0)); // 40 - 60, kept at 0
    EXPECT_EQ(folder.read("Data/Budget.Dat").mid(rec::BudgetRecLen), others);
    EXPECT_EQ(CurBankBalance, C(940));
    // The window's copy of the account record must match what was written to the file.
    EXPECT_EQ(tBank.encode(), bank(1).encode());
    // Column 8 of row 2 is the running balance after the new entry.
    EXPECT_EQ(w->flxgdtrans->TextMatrix(2, 8), "$940.00");
    EXPECT_EQ(w->cmbamt[0]->Text(), ""); // the pane is reset
    EXPECT_EQ(prompts.unexpectedCount(), 0);
}

TEST_F(EnterSave, CheckRecordsItsNumberAsTheLastCheck)
{
    writeStandardSet();
    open();
    fill("Check #501", "12.5");
    w->cmdEnterTrans_Click();
    EXPECT_EQ(trans("Checking", 2).TypeNum, 6);
    // A check stores its number as the type text, with TypeNum 6 in place of the withdrawal's 7.
    EXPECT_EQ(trans("Checking", 2).Type.trimmed(), "501");
    EXPECT_EQ(bank(1).LastCheckNum, 501);
    EXPECT_EQ(CurLastCheckNum, 501);
}

TEST_F(EnterSave, ChargeInACardAccountMovesBothCategoriesAndTheCard)
{
    writeStandardSet();
    // Account 2 is Visa, a card account, so the entry is a charge.
    open(2);
    fill("Charge", "30", "Food");
    w->cmdEnterTrans_Click();
    const rec::TransRec t = trans("Visa", 2);
    EXPECT_EQ(t.TransClass.trimmed(), "CC Trans");
    EXPECT_EQ(t.CCBankName.trimmed(), "Visa");
    EXPECT_EQ(t.CCBankNum, 2);
    EXPECT_EQ(t.CCBudNum, 3);
    EXPECT_EQ(t.PaidToBankName.trimmed(), "na");
    EXPECT_EQ(t.Amount, C(-30));
    // -200 less 30 gives -230; Food goes 40 - 30 = 10, and category 3, the card's own category
    // (CCBudNum 3), rises.
    EXPECT_EQ(bank(2).BankBalance, C(-230));
    EXPECT_EQ(category(1).BudBalance, C(10));
    EXPECT_EQ(category(3).BudBalance, C(110));
    EXPECT_TRUE(prompts.modals().empty()); // a card account is never asked about its balance
}

TEST_F(EnterSave, CardPaymentToACardWithALongNameLandsInItsOwnFile)
{
    writeStandardSet();
    open();
    // The payee list offers the card name cut to 20 characters; the save still writes the full
    // kLongCard name into CCBankName and PaidToBankName.
    fill("Withdrawal", "50", "-- None --", kLongCard.left(20));
    // This date comes back as the twin's DateClear.
    w->cmbDate[12]->setText("03/01/2024");
    const QString memo = w->txtBoxMemo->Text();
    w->cmdEnterTrans_Click();

    rec::TransRec e = expectedNorm(2, -50, "Withdrawal", 7, 4, kLongCard.left(20));
    e.Memo = memo;
    e.TransClass = rec::kPayCCBankLedger;
    e.CCBankName = kLongCard;
    e.CCBankNum = 3;
    e.CCBudNum = 4;
    e.PaidFromBankName = "Checking";
    e.PaidFromBankNum = 1;
    e.PaidFromBankTransRecNum = 2;
    e.PaidToBankName = kLongCard;
    e.PaidToBankNum = 3;
    e.PaidToBankTransRecNum = 2;
    EXPECT_EQ(trans("Checking", 2).encode(), e.encode());

    // The twin is record 2 of the card's file: cleared, typed Payment, positive, with no category,
    // and pointing back to the checking record.
    rec::TransRec twin = e;
    twin.Tranno = 2;
    twin.Status = "CL";
    twin.Type = "Payment";
    twin.TypeNum = 5;
    twin.DateClear = "03/01/2024";
    twin.BudNum = 0;
    twin.BudName = "na";
    twin.TransClass = rec::kPayCCCCLedger;
    twin.Amount = C(50);
    EXPECT_EQ(trans(kLongCard, 2).encode(), twin.encode());
    // Checking 1000 - 50 = 950; the long-named card -100 + 50 = -50.
    EXPECT_EQ(bank(1).BankBalance, C(950));
    EXPECT_EQ(bank(3).BankBalance, C(-50));
    EXPECT_EQ(category(4).BudBalance, C(0));
    // Visa keeps its single record, so the twin went only to the long-named card.
    EXPECT_EQ(transCount("Visa"), 1);
}

TEST_F(EnterSave, ChangeOfAmountAndCategoryReversesTheOldEffectExactly)
{
    writeStandardSet();
    // The files already hold the effect of the old -50 withdrawal: checking at 950.
    writeAccounts(950, -200);
    writeTrans("Checking", {start(1000), entry(-50, 1, "Food")});
    open();
    loadForChange(2);
    fill("Withdrawal", "80", "Rent");
    w->cmdEnterTrans_Click();
    EXPECT_EQ(trans("Checking", 2).encode(), expectedNorm(2, -80, "Withdrawal", 7, 2, "Rent").encode());
    EXPECT_EQ(transCount("Checking"), 2);
    // 950 + 50 (reversed) - 80 = 920; Food gets its 50 back, 40 + 50 = 90.
    EXPECT_EQ(bank(1).BankBalance, C(920));
    EXPECT_EQ(category(1).BudBalance, C(90));
    EXPECT_EQ(category(2).BudBalance, C(220));
    EXPECT_EQ(w->flxgdtrans->TextMatrix(2, 8), "$920.00");
    // After the save the pane is back in enter mode, with no loaded record and no old amount.
    EXPECT_EQ(TransMode, 0);
    EXPECT_EQ(transrecnum, 0);
    EXPECT_EQ(w->cmdEnterTrans->text(), "Enter");
    EXPECT_EQ(w->OldAmount, vb::Currency());
}

TEST_F(EnterSave, ChangedPaymentKeepsItsTwinOrRetiresItWhenTheCardChanges)
{
    writeStandardSet();
    writeAccounts(950, -150);
    writePaymentToVisa(50);
    open();

    // Loads checking record 2 together with its twin, Visa record 2.
    loadForChange(2, 2);
    fill("Withdrawal", "60", "-- None --", "Visa");
    w->cmdEnterTrans_Click();
    // Same card: the twin is rewritten in place, so the count stays 2 and Visa goes from -200 to
    // -200 + 60 = -140.
    EXPECT_EQ(transCount("Visa"), 2);
    EXPECT_EQ(trans("Visa", 2).Amount, C(60));
    EXPECT_EQ(bank(2).BankBalance, C(-140));

    loadForChange(2, 2);
    // Moving the payment to the other card must undo it on Visa and create a new twin there.
    fill("Withdrawal", "70", "-- None --", kLongCard.left(20));
    w->cmdEnterTrans_Click();
    // The old twin is not removed: its amount is zeroed and its memo marked.
    EXPECT_EQ(trans("Visa", 2).Amount, vb::Currency());
    EXPECT_EQ(trans("Visa", 2).Memo.trimmed(), ledger::kTwinMovedMemo);
    EXPECT_EQ(bank(2).BankBalance, C(-200)); // agrees with Visa's register again
    EXPECT_EQ(transCount(kLongCard), 2);
    EXPECT_EQ(trans(kLongCard, 2).Amount, C(70));
    EXPECT_EQ(trans("Checking", 2).PaidToBankTransRecNum, 2);
    // Long-named card -100 + 70 = -30; checking 940 + 60 - 70 = 930 after both changes.
    EXPECT_EQ(bank(3).BankBalance, C(-30));
    EXPECT_EQ(bank(1).BankBalance, C(930));
}

TEST_F(EnterSave, NewCardPaymentNeverReusesAnOlderTwin)
{
    writeStandardSet();
    writePaymentToVisa(50);
    open();
    // A twin number set by hand must not lead a new payment to overwrite Visa record 2.
    w->CCTwinRecNo = 2; // left over from an earlier change
    fill("Withdrawal", "10", "-- None --", "Visa");
    w->cmdEnterTrans_Click();
    EXPECT_EQ(transCount("Visa"), 3);
    EXPECT_EQ(trans("Visa", 2).Amount, C(50));
}

TEST_F(EnterSave, NewSavesTheLoadedTransactionAsAnotherOneAndReversesNothing)
{
    writeStandardSet();
    writeTrans("Checking", {start(1000), entry(-50, 1, "Food")});
    open();
    // Raw bytes of the loaded record are kept to prove New leaves them untouched.
    const QByteArray loaded = record(rec::TransFileName("Checking"), 2, 380);
    loadForChange(2);
    fill("Withdrawal", "20", "Food");
    w->cmdNew_Click();
    EXPECT_EQ(record(rec::TransFileName("Checking"), 2, 380), loaded);
    EXPECT_EQ(trans("Checking", 3).encode(), expectedNorm(3, -20, "Withdrawal", 7, 1, "Food").encode());
    // The bank record, written without the loaded -50, loses only the new 20: 1000 - 20 = 980.
    // Food 40 - 20 = 20.
    EXPECT_EQ(bank(1).BankBalance, C(980));
    EXPECT_EQ(category(1).BudBalance, C(20));
    EXPECT_EQ(w->SavedAsNew, 0);
}

TEST_F(EnterSave, NewWithTheLoadedChecksOwnNumberIsADuplicate)
{
    writeStandardSet();
    // Budget number 0 with "-- None --" gives a check without a category.
    rec::TransRec check = entry(-20, 0, "-- None --");
    check.Type = "501";
    check.TypeNum = 6;
    writeTrans("Checking", {start(1000), check});
    open();
    loadForChange(2);
    fill("Check #501", "20");
    const auto before = snapshot();
    w->cmdNew_Click();
    EXPECT_EQ(w->Label[2]->text(), "Duplicate Number");
    EXPECT_FALSE(w->Label[2]->isHidden());
    // The duplicate number only shows the label; every data file stays as it was.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EnterSave, EntriesTheFormRefusesWriteNothing)
{
    writeStandardSet();
    open();
    const auto before = snapshot();
    struct Case {
        const char* payee;
        const char* amount;
        int budIndex;
        const char* message;
    } cases[] = {{"", "10", 1, "Complete all entries"},
                 {"Grocer", "10", -1, "Select a Budget Category "},
                 {"Grocer", "-5", 1, "Enter the amount as a number without a sign"},
                 {"Grocer", "abc", 1, "Enter the amount as a number without a sign"},
                 {"Grocer", "1,000", 1, "Enter the amount as a number without a sign"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // fill sets up a valid entry, so only the case's payee, amount or category makes it
        // invalid.
        fill("Withdrawal", "10", "Food", "-- None --", c.payee);
        // Text that got past the amount box's own rules, put straight into its edit part.
        w->cmbamt[0]->lineEdit()->setText(c.amount);
        // List index -1 leaves no category selected.
        w->cmbBudItems->setListIndex(c.budIndex);
        w->cmdEnterTrans_Click();
        EXPECT_EQ(w->lblTranserror->text().toStdString(), c.message);
        EXPECT_EQ(w->ErrorPending, 1);
        const int beeps = prompts.beeps();
        // While ErrorPending is set, another press only beeps and saves nothing.
        w->cmdEnterTrans_Click(); // the error waits for its OK
        EXPECT_EQ(prompts.beeps(), beeps + 1);
        // Acknowledges the error so the next case starts with none pending.
        w->cmdTransError_Click();
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EnterSave, SavesThatCannotBeCompletedAreRefusedBeforeAnythingIsWritten)
{
    writeStandardSet();
    open();
    // The card's file is missing: the message names it and the checking account keeps its balance.
    QFile::remove(dataFile(rec::TransFileName("Visa")));
    auto before = snapshot();
    fill("Withdrawal", "10", "-- None --", "Visa");
    w->cmdEnterTrans_Click();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("trans Visa.Dat"));
    EXPECT_EQ(snapshot(), before);
    // The refused payment leaves the window's checking balance at 1000 too.
    EXPECT_EQ(CurBankBalance, C(1000));

    // A balance past the Currency range.
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", 0)});
    rec::BankRec huge = Bank(1, "CH", "Checking", 0);
    // The raw value sits 10 below INT64_MAX, so adding a deposit of 1 cannot be represented.
    huge.BankBalance = vb::Currency::fromRaw(INT64_MAX - 10);
    writeRecords<rec::BankRec>("BankAcctName.Dat", {huge, Bank(2, "CC", "Visa", -200), Bank(3, "CC", kLongCard, -100)});
    // The window's current balance is set to the same value as the file.
    CurBankBalance = huge.BankBalance;
    before = snapshot();
    fill("Deposit", "1");
    w->cmdEnterTrans_Click();
    // The first box came from the missing-file case, so this refusal is the second.
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_EQ(prompts.msgBoxes()[1].request.title, "Transaction Not Saved");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EnterSave, AFullTransactionFileIsRefused)
{
    writeStandardSet();
    // Fills the checking file to MaxRecords records, so there is no room for one more.
    writeTrans("Checking", std::vector<rec::TransRec>(vb::RecordFile::MaxRecords, start(1000)));
    open();
    const auto before = snapshot();
    fill("Withdrawal", "10");
    w->cmdEnterTrans_Click();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("32,767"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EnterSave, CreditPayingACardIsRefusedInACardAccountToo)
{
    writeStandardSet();
    open(2);
    const auto before = snapshot();
    fill("Credit", "10", "-- None --", kLongCard.left(20));
    w->cmdEnterTrans_Click();
    // The refusal is shown in the pane's error label, not in a message box.
    EXPECT_EQ(w->lblTranserror->text(), " Incorrect payment type");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(EnterSave, ClearForgetsWhatWasLoadedForChange)
{
    writeStandardSet();
    writePaymentToVisa(50);
    open();
    // Loads record 2 with its twin, which sets the mode, twin number, old amount and old category
    // that Clear must reset.
    loadForChange(2, 2);
    w->cmdClear[0]->click();
    EXPECT_EQ(TransMode, 0);
    EXPECT_EQ(w->CCTwinRecNo, 0);
    EXPECT_EQ(w->OldAmount, vb::Currency());
    EXPECT_EQ(w->OldBudNum, 0);
}

TEST_F(EnterSave, NoAccountIsToldAndNothingElse)
{
    // No standard set is written, so no account exists to enter into.
    open();
    w->cmdEnterTrans_Click();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "No Bank Accounts have been set up. \r\nAdd a Bank Account.");
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, "No Bank Accounts");
}

} // namespace
