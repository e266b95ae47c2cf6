/*
 * Drives the ledger window's transfer pane through a fixture and checks two things for each
 * transfer: a linked record is written into each account's register file, and both bank balances
 * move. Each window test calls writeTransferSet to lay down fresh account files and open with an
 * account number to make that account current. It then fills the pane, clicks the transfer button
 * and compares the stored records byte for byte with ones built by Side. Changes are made from
 * both the paying and the receiving register, next to the overdraft prompt, inline errors, broken
 * links and a missing file. The last tests call the type list and link check directly, without the
 * window.
 */
#include "platform/fonts.h"
#include "support/windowfixture_transfers.h"

#include <QFile>

using namespace transferfixture;
using namespace Module1Ledgr;

namespace {

// Date on every record Side builds; the first test's encoded comparison only holds if the pane
// saves new transfers with this same date.
const QString kDate = QStringLiteral("03/01/2024");

// A transfer side as the pane writes it for a new transfer.
rec::TransRec Side(bool paying, int p, int r, const QString& type, int typeNum, double amount, const QString& from,
                   int fromNum, const QString& to, int toNum, const QString& description)
{
    // Starting from a blank record keeps every field not set below at its blank value, so encode()
    // comparisons match byte for byte.
    rec::TransRec t = ledger::BlankTrans();
    // Tranno is the record's own position in its register: p on the paying side, r on the
    // receiving side.
    t.Tranno = int16_t(paying ? p : r);
    t.Status = "OP";
    t.Type = type;
    t.TypeNum = int16_t(typeNum);
    t.Date = kDate;
    t.DateClear = "";
    t.Description = description;
    t.Memo = "";
    t.BudNum = 0;
    t.BudName = "";
    // The class marks which side this is, and the link check in the last test depends on it.
    t.TransClass = paying ? rec::kTransferFrom : rec::kTransferTo;
    t.CCBankName = "";
    t.PaidFromBankName = from;
    t.PaidFromBankNum = int16_t(fromNum);
    // Both sides carry both record numbers, which is how each side points at the other.
    t.PaidFromBankTransRecNum = int16_t(p);
    t.PaidToBankName = to;
    t.PaidToBankNum = int16_t(toNum);
    t.PaidToBankTransRecNum = int16_t(r);
    // The paying side is stored negative: an amount of 25.5 gives -25.5 paying and +25.5
    // receiving.
    t.Amount = C(paying ? -amount : amount);
    return t;
}

// Queues a click on the named button for the next modal, so it must be called before the click
// that raises the prompt.
void AnswerFund(vb::ScriptedPrompts& prompts, const char* button)
{
    prompts.answerModal([button](QWidget* window) { vb::ScriptedPrompts::clickButton(window, button); });
}

} // namespace

using Transfers = TransferWindowTest;

TEST_F(Transfers, EachKindOfTransferWritesBothLinkedRecordsAndBothBalances)
{
    // A non-empty typedCheck drives the "Enter Check #" box. A lastCheck of -1 means Checking's
    // check number is not checked.
    struct Case {
        const char* from;
        int fromNum;
        const char* to;
        int toNum;
        const char* typeItem;
        const char* typedCheck; // for "Enter Check #"
        const char* typeText;   // what the type box then shows
        const char* payType;
        int payTypeNum;
        const char* rcvType;
        int rcvTypeNum;
        int32_t lastCheck;
    };
    // Checking's LastCheckNum starts at 1010: "Next Check #" advances it to 1011 and stores "
    // 1011" with a leading space, "Enter Check #" sets it to 990, and a withdrawal leaves it at
    // 1010.
    const std::vector<Case> cases = {
        {"Checking", 1, "Savings", 2, "Next Check #", "", "Check # 1011", " 1011", 6, "Deposit", 1, 1011},
        {"Checking", 1, "Visa", 3, "Enter Check #", "990", "Check #990", "990", 6, "Credit", 5, 990},
        {"Checking", 1, "Market", 4, "Withdrawal", "", "Withdrawal", "Withdrawal", 7, "Deposit", 1, 1010},
        {"Savings", 2, "Visa", 3, "Withdrawal", "", "Withdrawal", "Withdrawal", 7, "Credit", 5, -1},
        {"Visa", 3, "Checking", 1, "Charge", "", "Charge", "Charge", 14, "Deposit", 1, -1},
    };
    // Indexed by account number, so slot 0 is unused: Checking 100, Savings 500, Visa -200, Market
    // 0.
    const double startBalance[5] = {0, 100, 500, -200, 0};
    // Records already in each register, so the new side lands at count + 1; Checking holds 7, so
    // its side of a transfer is record 8.
    const int startCount[5] = {0, 7, 1, 3, 1};
    const QString names[5] = {"", "Checking", "Savings", "Visa", "Market"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeText);
        // Files are rewritten for every case so one case's transfer doesn't shift the next case's
        // counts and balances.
        writeTransferSet();
        open(1);
        fillTransfer(c.from, c.to, c.typeItem, "25.5");
        // Tests for a non-empty string by its first character.
        if (*c.typedCheck) {
            ASSERT_FALSE(w->txtChknoTrans->isHidden());
            w->txtChknoTrans->setText(c.typedCheck);
            w->cmdchknoenter->click();
        }
        EXPECT_EQ(w->cmbTransType->Text(), c.typeText);
        // The pane builds the description itself, e.g. "Withdrawal from Checking to Market".
        const QString description = QString(c.typeText) + " from " + c.from + " to " + c.to;
        EXPECT_EQ(w->txtDescTransfer->Text(), description);
        w->cmdAcctTransfer->click();

        // 25.5 is covered by Checking's 100 and Savings' 500, and Visa as a card is not warned, so
        // no modal is expected.
        EXPECT_TRUE(prompts.modals().empty()) << "no overdraft here";
        const int p = startCount[c.fromNum] + 1, r = startCount[c.toNum] + 1;
        ASSERT_EQ(transCount(c.from), p);
        ASSERT_EQ(transCount(c.to), r);
        EXPECT_EQ(trans(c.from, p).encode(),
                  Side(true, p, r, c.payType, c.payTypeNum, 25.5, c.from, c.fromNum, c.to, c.toNum, description).encode());
        EXPECT_EQ(trans(c.to, r).encode(),
                  Side(false, p, r, c.rcvType, c.rcvTypeNum, 25.5, c.from, c.fromNum, c.to, c.toNum, description).encode());
        // For Visa paying, -200 - 25.5 = -225.5; for Visa receiving, -200 + 25.5 = -174.5.
        EXPECT_EQ(bank(c.fromNum).BankBalance, C(startBalance[c.fromNum] - 25.5));
        EXPECT_EQ(bank(c.toNum).BankBalance, C(startBalance[c.toNum] + 25.5));
        if (c.lastCheck >= 0) {
            EXPECT_EQ(bank(1).LastCheckNum, c.lastCheck);
        }
        // The paying account stays current, its register and the totals show the transfer.
        EXPECT_EQ(CurBankName, names[c.fromNum]);
        EXPECT_EQ(CurBankBalance, C(startBalance[c.fromNum] - 25.5));
        EXPECT_EQ(tBank.encode(), bank(c.fromNum).encode());
        // Column 3 of row p in the paying register shows the description.
        EXPECT_EQ(w->flxgdtrans->TextMatrix(p, 3), description);
        EXPECT_FALSE(w->pictransaction[1]->isHidden());
        // TransMode is back to 0; the change tests below see 1 while a transfer is open for
        // editing.
        EXPECT_EQ(TransMode, 0);
        expectFilesAgree();
        // Clears the prompt log so the next case's empty-modal check starts fresh.
        prompts.clearLog();
    }
}

// 150 exceeds Checking's 100 by 50, so the fund prompt appears on each click.
TEST_F(Transfers, TheOverdraftPromptAsksAndAChangeFromTheReceivingRegisterUndoesTheOldAmount)
{
    writeTransferSet();
    open(1);
    const auto before = snapshot();
    fillTransfer("Checking", "Savings", "Withdrawal", "150");
    // Cancelling leaves the files as they were and the pane still filled.
    AnswerFund(prompts, "Cancel");
    w->cmdAcctTransfer->click();
    // The Fund globals keep the prompt's last title and message.
    EXPECT_EQ(FundTitle, "Account Balance exceeded");
    EXPECT_EQ(FundMessage, "The transfer amount of $150.00 exceeds the Checking balance of $100.00 by $50.00.\r\n\r\n"
                           "     ---- The Account will go negative. ----");
    EXPECT_EQ(FundCancel, 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(w->cmbamt[2]->Text(), "150") << "the pane is left as it was";

    // Confirming lets Checking go to 100 - 150 = -50 and Savings to 500 + 150 = 650.
    AnswerFund(prompts, "Enter Transaction");
    w->cmdAcctTransfer->click();
    EXPECT_EQ(bank(1).BankBalance, C(-50));
    EXPECT_EQ(bank(2).BankBalance, C(650));

    // Opened from the receiving register, the change has the checking account paying.
    open(2);
    // Row 2 of the Savings register is the receiving side just written, since Savings held 1
    // record.
    w->flxgdtrans->setRow(2);
    w->flxgdtrans_Click();
    ASSERT_EQ(TransMode, 1);
    // Opened from Savings, the change makes the paying account current and targets its record 8.
    EXPECT_EQ(CurBankName, "Checking");
    EXPECT_EQ(transrecnum, 8);
    EXPECT_EQ(w->cmbAcctFrom->Text(), "Checking");
    EXPECT_EQ(w->cmbAcctTo->Text(), "Savings");
    EXPECT_TRUE(w->cmbAcctFrom->Locked());
    EXPECT_TRUE(w->cmbAcctTo->Locked());
    EXPECT_EQ(w->cmbTransType->Text(), "Withdrawal");
    EXPECT_EQ(w->cmbamt[2]->Text(), "150");
    // The date box shows the stored date with a two-digit year.
    EXPECT_EQ(w->cmbDate[2]->Text(), "03/01/24");
    // The memo shows as the stored, space-padded field.
    EXPECT_EQ(w->txtMemoTransfer->Text(), QString(100, ' '));
    EXPECT_EQ(w->Label[72]->text(), "Change Transfer");
    EXPECT_EQ(w->cmdAcctTransfer->text(), "Change");
    EXPECT_FALSE(w->pictransaction[3]->isHidden());

    // The prompt compares 120 with 100 rather than -50, because the old 150 is taken back first.
    // Checking goes -50 + 150 - 120 = -20 and Savings 650 - 150 + 120 = 620.
    w->cmbamt[2]->setText("120");
    AnswerFund(prompts, "Enter Transaction");
    w->cmdAcctTransfer->click();
    EXPECT_EQ(FundMessage, "The transfer amount of $120.00 exceeds the Checking balance of $100.00 by $20.00.\r\n\r\n"
                           "     ---- The Account will go negative. ----");
    // Counts are unchanged, so both records are rewritten in place rather than appended.
    EXPECT_EQ(transCount("Checking"), 8);
    EXPECT_EQ(transCount("Savings"), 2);
    EXPECT_EQ(trans("Checking", 8).Amount, C(-120));
    EXPECT_EQ(trans("Savings", 2).Amount, C(120));
    // The receiving side keeps its own record number.
    EXPECT_EQ(trans("Savings", 2).Tranno, 2);
    EXPECT_EQ(bank(1).BankBalance, C(-20));
    EXPECT_EQ(bank(2).BankBalance, C(620));
    EXPECT_EQ(CurBankBalance, C(-20));
    expectFilesAgree();
}

// The setup balances already include the transfer: Checking 100 - 25 = 75 and Savings 500 + 25 =
// 525.
TEST_F(Transfers, AChangeFromThePayingRegisterRewritesDateDescriptionAndTicksInPlace)
{
    writeTransferSet();
    // A cleared transfer of 25.00 from checking (record 8) to savings (record 2).
    rec::TransRec pay = Side(true, 8, 2, "Withdrawal", 7, 25, "Checking", 1, "Savings", 2, "Rent money");
    rec::TransRec rcv = Side(false, 8, 2, "Deposit", 1, 25, "Checking", 1, "Savings", 2, "Rent money");
    // Both sides start cleared, with a clear date, an older date and a memo, so the test can show
    // which fields a change keeps.
    for (rec::TransRec* t : {&pay, &rcv}) {
        t->Status = "CL";
        t->DateClear = "02/28/2024";
        t->Date = "02/20/2024";
        t->Memo = "for March";
    }
    // Appended after Checking's 7 records, so this is record 8, matching Side's p.
    QByteArray checking = folder.read("Data/trans Checking.Dat") + pay.encode();
    folder.write("Data/trans Checking.Dat", checking);
    folder.write("Data/trans Savings.Dat", folder.read("Data/trans Savings.Dat") + rcv.encode());
    rec::BankRec c = Bank(1, "CH", "Checking", 75);
    c.LastCheckNum = 1010;
    writeRecords<rec::BankRec>("BankAcctName.Dat", {c, Bank(2, "SV", "Savings", 525), Bank(3, "CC", "Visa", -200),
                                                    Bank(4, "MM", "Market", 0)});
    open(1);
    w->flxgdtrans->setRow(8);
    w->flxgdtrans_Click();
    ASSERT_EQ(TransMode, 1);
    // Each side's clear date is shown with a two-digit year.
    EXPECT_EQ(w->cmbDate[13]->Text(), "02/28/24");
    EXPECT_EQ(w->cmbDate[14]->Text(), "02/28/24");
    EXPECT_TRUE(vb::IsTickText(w->lblCheck[2]->text()));
    EXPECT_TRUE(vb::IsTickText(w->lblCheck[3]->text()));
    EXPECT_FALSE(w->lblCheck[2]->isHidden());
    EXPECT_FALSE(w->Label[17]->isHidden());

    // Clicking the tick turns the receiving side's cleared state off.
    w->lblCheck_Click(3); // the receiving side is unticked
    // Each side may take its own date.
    w->cmbDate[2]->setText("03/02/2024");
    w->cmbDate[3]->setText("03/04/2024");
    w->txtDescTransfer->setText("March rent");
    // 25 becomes 30: Checking 75 + 25 - 30 = 70 and Savings 525 - 25 + 30 = 530.
    w->cmbamt[2]->setText("30");
    w->cmdAcctTransfer->click();

    EXPECT_EQ(transCount("Checking"), 8);
    EXPECT_EQ(transCount("Savings"), 2);
    const rec::TransRec p = trans("Checking", 8), r = trans("Savings", 2);
    EXPECT_EQ(p.Date.trimmed(), "03/02/2024");
    EXPECT_EQ(r.Date.trimmed(), "03/04/2024");
    EXPECT_EQ(p.Description.trimmed(), "March rent");
    EXPECT_EQ(r.Description.trimmed(), "March rent");
    // The memo survives although the pane never edited it.
    EXPECT_EQ(p.Memo.trimmed(), "for March");
    EXPECT_EQ(p.Status.trimmed(), "CL");
    // The still-cleared side's clear date is rewritten in the two-digit form it was shown in.
    EXPECT_EQ(p.DateClear.trimmed(), "02/28/24");
    // The unticked side goes back to open with a blank clear date.
    EXPECT_EQ(r.Status.trimmed(), "OP");
    EXPECT_EQ(r.DateClear.trimmed(), "");
    EXPECT_EQ(bank(1).BankBalance, C(70));
    EXPECT_EQ(bank(2).BankBalance, C(530));
    EXPECT_EQ(bank(1).LastCheckNum, 1010);
    expectFilesAgree();
}

// Visa goes -200 - 50 = -250, and the new charge is row 4 of its 3-record register. Changing it to
// 20 gives -250 + 50 - 20 = -220 for Visa and 100 + 50 - 50 + 20 = 120 for Checking.
TEST_F(Transfers, AChangedCardChargeTakesBackItsOldAmountToo)
{
    writeTransferSet();
    open(3);
    fillTransfer("Visa", "Checking", "Charge", "50");
    w->cmdAcctTransfer->click();
    ASSERT_EQ(bank(3).BankBalance, C(-250));

    w->flxgdtrans->setRow(4);
    w->flxgdtrans_Click();
    ASSERT_EQ(TransMode, 1);
    w->cmbamt[2]->setText("20");
    w->cmdAcctTransfer->click();
    EXPECT_TRUE(prompts.modals().empty()) << "a card is never warned about";
    EXPECT_EQ(bank(3).BankBalance, C(-220));
    EXPECT_EQ(bank(1).BankBalance, C(120));
    expectFilesAgree();
}

TEST_F(Transfers, IncompleteOrEqualAccountsShowTheInlineErrorAndWriteNothing)
{
    writeTransferSet();
    open(1);
    const auto before = snapshot();

    chooseAccountsItem(2); // "Transfer Money"
    EXPECT_EQ(w->cmbAcctFrom->Text(), "Checking");
    EXPECT_FALSE(w->pictransaction[3]->isHidden());
    // Clearing the paying account makes the accounts incomplete.
    w->cmbAcctFrom->setListIndex(-1);
    w->cmbDate[2]->setText(kDate);
    w->cmbDate[3]->setText(kDate);
    w->cmdAcctTransfer->click();
    EXPECT_EQ(w->lblErrorTrans->text(), "Select two Different Accounts");
    EXPECT_EQ(w->ErrorPending, 1);
    // While the error shows, the transfer button and memo are hidden and the error button takes
    // their place.
    EXPECT_TRUE(w->cmdAcctTransfer->isHidden());
    EXPECT_TRUE(w->txtMemoTransfer->isHidden());
    EXPECT_FALSE(w->cmderror->isHidden());
    const int beeps = prompts.beeps();
    // Called directly because the button is hidden.
    w->cmdAcctTransfer_Click();
    EXPECT_EQ(prompts.beeps(), beeps + 1) << "a pending message only beeps";
    // Dismissing the error clears ErrorPending and brings the button back.
    w->cmderror->click();
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_FALSE(w->cmdAcctTransfer->isHidden());
    EXPECT_TRUE(w->lblErrorTrans->isHidden());

    // An empty amount fails the completeness check.
    fillTransfer("Checking", "Savings", "Withdrawal", "");
    w->cmdAcctTransfer->click();
    EXPECT_EQ(w->lblErrorTrans->text(), "Some entries are not complete");
    w->cmderror->click();

    // The paying account chosen again as receiving account.
    choose(w->cmbAcctTo, "Checking");
    // Choosing the paying account as receiving is rejected: no selection and no row.
    EXPECT_EQ(w->cmbAcctTo->ListIndex(), -1);
    EXPECT_EQ(w->AcctToRow, 0);
    // Nothing in the whole sequence reaches the files.
    EXPECT_EQ(snapshot(), before);
}

// Each case corrupts one field of the receiving side, so opening the paying record for a change is
// refused.
TEST_F(Transfers, ATransferWhoseOtherSideNoLongerPointsBackIsRefused)
{
    struct Case {
        const char* what;
        std::function<void(rec::TransRec& receiving)> breakIt;
    };
    const std::vector<Case> cases = {
        {"amount not opposite", [](rec::TransRec& t) { t.Amount = C(24); }},
        {"points at another record", [](rec::TransRec& t) { t.PaidFromBankTransRecNum = 3; }},
        {"not a transfer", [](rec::TransRec& t) { t.TransClass = rec::kNormTrans; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTransferSet();
        rec::TransRec pay = Side(true, 8, 2, "Withdrawal", 7, 25, "Checking", 1, "Savings", 2, "Rent");
        rec::TransRec rcv = Side(false, 8, 2, "Deposit", 1, 25, "Checking", 1, "Savings", 2, "Rent");
        c.breakIt(rcv);
        folder.write("Data/trans Checking.Dat", folder.read("Data/trans Checking.Dat") + pay.encode());
        folder.write("Data/trans Savings.Dat", folder.read("Data/trans Savings.Dat") + rcv.encode());
        open(1);
        w->ShowGridForm(1);
        const auto before = snapshot();
        w->flxgdtrans->setRow(8);
        w->flxgdtrans_Click();
        // Label[91] shows the refusal, and no change mode or record number is set.
        EXPECT_FALSE(w->Label[91]->isHidden());
        EXPECT_EQ(TransMode, 0);
        EXPECT_EQ(transrecnum, 0);
        EXPECT_EQ(snapshot(), before);
        w->Timer1_Timer();
    }
}

// Removing the Savings register makes the receiving file missing before the transfer.
TEST_F(Transfers, AMissingReceivingFileIsNotCreatedAndNothingIsWritten)
{
    writeTransferSet();
    QFile::remove(dataFile("trans Savings.Dat"));
    open(1);
    const auto before = snapshot();
    fillTransfer("Checking", "Savings", "Withdrawal", "10");
    w->cmdAcctTransfer->click();
    // A single message box names the missing file, which is not recreated.
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("trans Savings.Dat"));
    EXPECT_FALSE(QFile::exists(dataFile("trans Savings.Dat")));
    EXPECT_EQ(snapshot(), before);
}

// Checking goes 100 - 30 = 70, then the deposit adds 10 for 80; a stale balance of 100 would give
// 110.
TEST_F(Transfers, ADepositSavedRightAfterATransferKeepsTheTransfersEffect)
{
    writeTransferSet();
    open(1);
    fillTransfer("Checking", "Savings", "Withdrawal", "30");
    w->cmdAcctTransfer->click();
    ASSERT_EQ(bank(1).BankBalance, C(70));

    w->ShowTransForm(1);
    fill("Deposit", "10");
    w->cmdEnterTrans->click();
    EXPECT_EQ(bank(1).BankBalance, C(80));
    expectFilesAgree();
}

TEST_F(Transfers, ARightClickOnTheAccountsGridMakesThePayingAccountCurrentAsAWhole)
{
    writeTransferSet();
    open(1);
    // Rows: 1 "Checking" group, 2 Checking, 3 "Savings" group, 4 Savings.
    ASSERT_EQ(w->AcctRowMap[4], 2);
    // A right click on an account row makes that account both the paying account and the current
    // account, with its type, balance, record and register.
    pressAccountRow(4, Qt::RightButton);
    EXPECT_EQ(w->cmbAcctFrom->Text(), "Savings");
    EXPECT_EQ(CurBankNum, 2);
    EXPECT_EQ(CurBankName, "Savings");
    EXPECT_EQ(CurBankType, "SV");
    EXPECT_EQ(CurBankBalance, C(500));
    EXPECT_EQ(tBank.encode(), bank(2).encode());
    // Savings' register holds 1 record.
    EXPECT_EQ(TransFile.count(), 1) << "the register is the savings account's";
    // The type list follows the paying account's kind: Savings offers only "Withdrawal", Visa only
    // "Charge".
    EXPECT_EQ(items(w->cmbTransType), QStringList{"Withdrawal"});
    EXPECT_FALSE(w->pictransaction[3]->isHidden());
    EXPECT_EQ(w->AcctFromRow, 4);

    choose(w->cmbAcctFrom, "Visa");
    EXPECT_EQ(items(w->cmbTransType), QStringList{"Charge"});
}

// ---- The bookkeeping without the window --------------------------------------------------------

TEST(TransferRows, TheTypesFollowThePayingAccountsKind)
{
    EXPECT_EQ(ledger::TransferTypes("CH"), (QStringList{"Next Check #", "Enter Check #", "Withdrawal"}));
    // Money market offers the same list as checking.
    EXPECT_EQ(ledger::TransferTypes("MM"), ledger::TransferTypes("CH"));
    EXPECT_EQ(ledger::TransferTypes("SV"), QStringList{"Withdrawal"});
    EXPECT_EQ(ledger::TransferTypes("CC"), QStringList{"Charge"});
    // An unknown kind gets no types.
    EXPECT_TRUE(ledger::TransferTypes("XX").isEmpty());
}

TEST(TransferRows, ALinkHoldsOnlyWhenBothSidesPointAtEachOtherWithOppositeAmounts)
{
    const rec::TransRec pay = Side(true, 8, 2, "Withdrawal", 7, 25, "Checking", 1, "Savings", 2, "x");
    const rec::TransRec rcv = Side(false, 8, 2, "Deposit", 1, 25, "Checking", 1, "Savings", 2, "x");
    // The arguments are the paying side, its record number, the receiving side and its record
    // number; the link holds only when each side's stored numbers match them.
    EXPECT_TRUE(ledger::TransferLinked(pay, 8, rcv, 2));
    EXPECT_FALSE(ledger::TransferLinked(pay, 7, rcv, 2));
    EXPECT_FALSE(ledger::TransferLinked(pay, 8, rcv, 3));
    EXPECT_FALSE(ledger::TransferLinked(rcv, 8, pay, 2)) << "sides swapped";
    rec::TransRec otherAccount = rcv;
    // The receiving side pointing at another account breaks the link too.
    otherAccount.PaidToBankNum = 3;
    EXPECT_FALSE(ledger::TransferLinked(pay, 8, otherAccount, 2));
}
