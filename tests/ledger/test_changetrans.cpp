/*
 * Tests what a click on a register row does to the ledger window. The row is loaded into the entry
 * pane for change, with TransMode 1, and transrecnum and the Old* fields recording what the save
 * must reverse. Card payments and transfers have a twin record in another account's file, and
 * loading them rewrites the stored account names. A deleted account, or twin links that do not
 * point at each other, refuse the change with a notice on a timer and leave both files as they
 * were. The file-level helpers make the card account current and build both sides of a transfer
 * from Main to Card.
 */
#include "platform/fonts.h"
#include "platform/recordfile.h"
#include "support/textview.h"
#include "support/windowfixture_regsel.h"

#include <cerrno>

using namespace regselfixture;
using namespace Module1Ledgr;

using ChangeTrans = RegisterWindowTest;

namespace {
// The card becomes current as a click on its account row makes it.
void MakeCardCurrent(frmLedgr1024& w)
{
    // The globals are set the way a click on the card's account row sets them, with balance -50
    // and records viewed from 1; transrecnum 0 means nothing is open for change.
    tBank = BankFile.get<rec::BankRec>(2);
    CurBankNum = 2;
    CurBankName = "Card";
    CurBankType = "CC";
    CurBankBalance = Money(-50);
    CurStartRec = 1;
    transrecnum = 0;
    // Called once the globals name the card, so afterwards the register lists the card's records,
    // which the Payment check on row 2 relies on.
    w.OpenTransPayeeFiles();
}
} // namespace

TEST_F(ChangeTrans, AnOrdinaryEntryIsLoadedForChange)
{
    writePaymentSet();
    openSet();
    ASSERT_EQ(CurBankName, "Main");

    openRow(2);
    EXPECT_EQ(transrecnum, 2);
    EXPECT_EQ(TransMode, 1);
    EXPECT_EQ(w->cmbType->Text(), "Withdrawal");
    EXPECT_EQ(w->cmbDate[0]->Text(), "01/15/24");
    EXPECT_EQ(w->cmbDesc->Text(), "Grocer");
    // The box shows the stored -25.5 without its sign, while OldAmount keeps the signed value that
    // the reversal uses.
    EXPECT_EQ(w->cmbamt[0]->Text(), "25.5");
    EXPECT_EQ(w->txtBoxMemo->Text(), "memo");
    EXPECT_EQ(w->cmbBudItems->Text(), "Food");
    EXPECT_EQ(w->cmbBudItems->ListIndex(), 1);
    EXPECT_EQ(w->OldAmount, Money(-25.5));
    EXPECT_EQ(w->OldBudNum, 1);
    EXPECT_EQ(w->OldCatGone, 0);
    EXPECT_EQ(AllowNegAmt, 0);
    EXPECT_EQ(w->cmdEnterTrans->text(), "Change");
    EXPECT_FALSE(w->cmdNew->isHidden());
    EXPECT_EQ(w->Label[61]->text(), "Change Transaction in");
    // The entry was cleared on 02/05/24, so its tick and its statement date box are both shown.
    EXPECT_TRUE(vb::IsTickText(w->lblCheck[0]->text()));
    EXPECT_FALSE(w->lblCheck[0]->isHidden());
    EXPECT_EQ(w->cmbDate[8]->Text(), "02/05/24");
    EXPECT_FALSE(w->cmbDate[8]->isHidden());
    EXPECT_FALSE(w->Label[49]->isHidden());
    EXPECT_FALSE(w->Label[33]->isHidden());
    EXPECT_TRUE(w->optcreditchng->isHidden());
    EXPECT_FALSE(w->cmbType->Locked());
    EXPECT_TRUE(w->Label[79]->isHidden());
}

// A memo as long as its field, loaded by a click on its row, is shown from its first character.
TEST_F(ChangeTrans, ALoadedLongMemoShowsItsStart)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 500)});
    rec::TransRec t = Trans(500);
    // The 50-character block repeated gives 100 characters; a box filled that far could show its
    // end rather than its start.
    t.Memo = QStringLiteral("0123456789A123456789B123456789C123456789D123456789").repeated(2);
    writeTrans("Main", {t});
    openSet();

    // A real left click on row 1, rather than the fixture's openRow, so the load runs through the
    // grid's own click handling.
    clickRegisterRow(1, Qt::LeftButton);
    ASSERT_EQ(transrecnum, 1);
    ASSERT_EQ(w->txtBoxMemo->Text(), t.Memo.str());
    EXPECT_TRUE(ShowsItsStart(w->txtBoxMemo));
}

TEST_F(ChangeTrans, StartingBalanceChecksAndDeletedCategories)
{
    writePaymentSet();
    openSet();

    // Record 1: type, category and card locked; the sign preselected.
    openRow(1);
    EXPECT_TRUE(w->cmbType->Locked());
    EXPECT_TRUE(w->cmbBudItems->Locked());
    EXPECT_TRUE(w->cmbCreditCards->Locked());
    EXPECT_TRUE(w->optcreditchng->isChecked());
    EXPECT_FALSE(w->optcreditchng->isHidden());
    EXPECT_FALSE(w->optdebitchng->isHidden());
    EXPECT_EQ(w->cmbamt[0]->Text(), "500");

    // A check shows its number after "Check #"; an open record has no tick.
    openRow(3);
    EXPECT_FALSE(w->cmbType->Locked());
    EXPECT_EQ(w->cmbType->Text(), "Check #1042");
    EXPECT_TRUE(w->optdebitchng->isHidden());
    EXPECT_EQ(w->lblCheck[0]->text(), "");
    EXPECT_TRUE(w->Label[33]->isHidden());
    EXPECT_EQ(w->cmbDate[8]->Text(), "");

    // A category no longer in the list: still loaded, with the warning over the empty box.
    const int beeps = prompts.beeps();
    openRow(5);
    EXPECT_EQ(TransMode, 1);
    EXPECT_EQ(transrecnum, 5);
    EXPECT_EQ(w->OldCatGone, -1);
    EXPECT_EQ(w->OldBudNum, 3);
    EXPECT_EQ(w->cmbBudItems->Text(), "");
    EXPECT_EQ(w->cmbBudItems->ListIndex(), -1);
    EXPECT_FALSE(w->Label[79]->isHidden());
    EXPECT_EQ(w->Label[79]->text(), "Budget Category \"Hobbies\" has been deleted");
    EXPECT_TRUE(w->Label[79]->autoFillBackground());
    EXPECT_EQ(prompts.beeps(), beeps + 1);

    // The next record without a category is not taken for one whose category is gone.
    openRow(3);
    // OldCatGone goes back to 0 and the warning hides, so a flag left from row 5 cannot carry into
    // this change.
    EXPECT_EQ(w->OldCatGone, 0);
    EXPECT_TRUE(w->Label[79]->isHidden());

    // An empty row clears the pane back to new mode.
    openRow(8);
    EXPECT_EQ(TransMode, 0);
    EXPECT_EQ(transrecnum, 0);
    EXPECT_EQ(w->cmdEnterTrans->text(), "Enter");
}

TEST_F(ChangeTrans, ARegisterClickWhileAMessageWaitsOnlyBeeps)
{
    writePaymentSet();
    openSet();
    // ErrorPending 1 stands for a message still waiting; while it is set, the click only beeps and
    // loads nothing.
    w->ErrorPending = 1;
    const int beeps = prompts.beeps();
    openRow(2);
    EXPECT_EQ(prompts.beeps(), beeps + 1);
    EXPECT_EQ(transrecnum, 0);
    EXPECT_EQ(TransMode, 0);
}

TEST_F(ChangeTrans, ACardPaymentFromTheBankSideWritesTheCurrentNamesIntoItOnly)
{
    writePaymentSet();
    openSet();
    // The card's file before the click must stay byte for byte the same, because loading from the
    // bank side rewrites only the bank-side record.
    const QByteArray cardFile = fileBytes("trans Card.Dat");

    openRow(4);
    EXPECT_EQ(transrecnum, 4);
    EXPECT_EQ(TransMode, 1);
    // CCTwinRecNo 2 is the twin's record in the card's file, the same 2 that CardPayment is given
    // below.
    EXPECT_EQ(w->CCTwinRecNo, 2);
    EXPECT_EQ(w->OldAmount, Money(-50));
    EXPECT_EQ(w->OldBudNum, 2);
    EXPECT_EQ(w->cmbCreditCards->Text(), "Card");
    EXPECT_GT(w->cmbCreditCards->ListIndex(), 0);
    EXPECT_TRUE(w->cmbCreditCards->Locked());
    EXPECT_TRUE(w->cmbBudItems->isHidden());
    EXPECT_EQ(w->Label[6]->text(), "Credit Card Statement Date");
    EXPECT_FALSE(w->cmbDate[12]->isHidden());
    EXPECT_EQ(w->cmbDate[12]->Text(), "02/01/24");
    EXPECT_TRUE(vb::IsTickText(w->lblCheck[1]->text()));
    EXPECT_FALSE(w->lblCheck[1]->isHidden());
    EXPECT_EQ(w->txtBoxMemo->Text(), "January bill");

    // The expected bank side is rebuilt with the current names, plus the memo and Tranno 4 that
    // the stored record carries; comparing encodings checks every byte the load wrote.
    rec::TransRec bankSide = CardPayment(-50, 4, 2, "Main");
    bankSide.Memo = "January bill";
    bankSide.Tranno = 4;
    EXPECT_EQ(transRecord("Main", 4).encode(), bankSide.encode());
    EXPECT_EQ(fileBytes("trans Card.Dat"), cardFile);
}

TEST_F(ChangeTrans, ACardPaymentFromTheCardSideOpensItsBankSideInThePayingAccount)
{
    writePaymentSet();
    openSet();
    // Seen from the card side, row 2 of the card's register is the payment's receiving twin.
    MakeCardCurrent(*w);
    ASSERT_EQ(w->flxgdtrans->TextMatrix(2, 1), "Payment");
    const rec::TransRec bankSide = transRecord("Main", 4);

    // The click switches the current account to Main, the paying side, and opens Main's record 4,
    // the one the twin's link names.
    openRow(2);
    EXPECT_EQ(CurBankName, "Main");
    EXPECT_EQ(CurBankNum, 1);
    EXPECT_EQ(CurBankType, "CH");
    EXPECT_EQ(tBank.BankName.trimmed(), "Main");
    EXPECT_EQ(transrecnum, 4);
    EXPECT_EQ(TransMode, 1);
    EXPECT_EQ(w->CCTwinRecNo, 2);
    EXPECT_EQ(TransFile.path(), dataFile("trans Main.Dat"));
    EXPECT_EQ(w->flxgdtrans->TextMatrix(4, 3), "Card Co");
    EXPECT_EQ(w->SelAnchorRow, 4);
    EXPECT_EQ(w->cmbCreditCards->Text(), "Card");
    EXPECT_EQ(w->cmbDate[12]->Text(), "02/01/24");
    EXPECT_EQ(w->cmbamt[0]->Text(), "50");
    EXPECT_EQ(w->cmdEnterTrans->text(), "Change");

    // The twin as written after the load: amount +50, status CL, cleared on 02/01/2024, Tranno 2.
    rec::TransRec twin = CardPayment(50, 4, 2, "Main", "CL", "02/01/2024");
    twin.Tranno = 2;
    EXPECT_EQ(transRecord("Card", 2).encode(), twin.encode());
    rec::TransRec renamed = bankSide;
    renamed.PaidFromBankName = "Main";
    EXPECT_EQ(transRecord("Main", 4).encode(), renamed.encode());
}

TEST_F(ChangeTrans, BrokenOrDeletedOtherAccountsAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    // Each case writes a fresh set and then breaks one link between the payment's two records; all
    // five expect the same refusal.
    const std::vector<Case> cases = {
        {"card account deleted", [this] { writePaymentSet("Deleted"); }},
        {"card file missing", [this] { QFile::remove(dataFile("trans Card.Dat")); }},
        {"twin past the card file",
         [this] {
             rec::TransRec p = transRecord("Main", 4);
             p.PaidToBankTransRecNum = 3;
             QByteArray bytes = fileBytes("trans Main.Dat");
             bytes.replace(3 * rec::TransRecLen, rec::TransRecLen, p.encode());
             folder.write("Data/trans Main.Dat", bytes);
         }},
        {"twin pointing elsewhere",
         [this] {
             // Card record 2 starts at byte 1 * TransRecLen; its back link now names Main's record
             // 3 instead of 4.
             rec::TransRec twin = transRecord("Card", 2);
             twin.PaidFromBankTransRecNum = 3;
             QByteArray bytes = fileBytes("trans Card.Dat");
             bytes.replace(rec::TransRecLen, rec::TransRecLen, twin.encode());
             folder.write("Data/trans Card.Dat", bytes);
         }},
        {"card account past the bank file",
         [this] {
             rec::TransRec p = transRecord("Main", 4);
             p.PaidToBankNum = 9;
             QByteArray bytes = fileBytes("trans Main.Dat");
             bytes.replace(3 * rec::TransRecLen, rec::TransRecLen, p.encode());
             folder.write("Data/trans Main.Dat", bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writePaymentSet();
        c.breakIt();
        openSet();
        w->ShowGridForm(1);
        const QByteArray mainFile = fileBytes("trans Main.Dat"), cardFile = fileBytes("trans Card.Dat");
        // A change under way must not survive the refusal.
        openRow(2);
        ASSERT_EQ(TransMode, 1);
        // Counted after row 2 is opened, so the single extra beep belongs to the refusal.
        const int beeps = prompts.beeps();

        openRow(4);
        EXPECT_FALSE(w->Label[91]->isHidden());
        EXPECT_EQ(w->Label[91]->text(), "Transaction cannot be changed - the Bank Account has been deleted.");
        EXPECT_EQ(prompts.beeps(), beeps + 1);
        EXPECT_TRUE(w->Timer1->Enabled());
        EXPECT_EQ(w->Timer1->Interval(), 7000);
        EXPECT_EQ(TransMode, 0);
        EXPECT_EQ(transrecnum, 0);
        EXPECT_EQ(w->cmdEnterTrans->text(), "Enter");
        EXPECT_EQ(w->cmbamt[0]->Text(), "");
        EXPECT_EQ(fileBytes("trans Main.Dat"), mainFile);
        EXPECT_EQ(fileBytes("trans Card.Dat"), cardFile);
        EXPECT_EQ(CurBankName, "Main");

        // The timer's handler is called directly instead of waiting the 7000 ms; it hides the
        // notice.
        w->Timer1_Timer();
        EXPECT_TRUE(w->Label[91]->isHidden());
    }
}

namespace {

// A transfer of 30.00 from Main to Card, record 6 of Main's file, carrying Main's former name,
// and its receiving side, record 3 of Card's file.
rec::TransRec TransferToCard()
{
    // Amount -30 on the paying side; the stored PaidFromBankName "Old Main" differs from the
    // account's current name, so a rename on load shows up in the record.
    rec::TransRec transfer = Trans(-30, "OP", "na", "02/02/2024", "To savings");
    transfer.TransClass = rec::kTransferFrom;
    transfer.PaidFromBankName = "Old Main";
    transfer.PaidFromBankNum = 1;
    // Record 6 of Main and record 3 of Card name each other, which the load checks before it
    // renames anything.
    transfer.PaidFromBankTransRecNum = 6;
    transfer.PaidToBankName = "Card";
    transfer.PaidToBankNum = 2;
    transfer.PaidToBankTransRecNum = 3;
    transfer.Tranno = 6;
    return transfer;
}

rec::TransRec TransferReceived()
{
    rec::TransRec other = TransferToCard();
    other.TransClass = rec::kTransferTo;
    other.Tranno = 3;
    // The receiving side carries +30 and its own record number 3 in Tranno, with the same links as
    // the paying side.
    other.Amount = -other.Amount;
    return other;
}

} // namespace

TEST_F(ChangeTrans, ATransferWithADeletedAccountIsRefusedAndOneWithLiveAccountsGetsTheirNames)
{
    writePaymentSet();
    const rec::TransRec transfer = TransferToCard();
    // Main's file holds five records from writePaymentSet, so the appended transfer becomes record
    // 6.
    QByteArray mainFile = fileBytes("trans Main.Dat");
    mainFile += transfer.encode();
    folder.write("Data/trans Main.Dat", mainFile);
    folder.write("Data/trans Card.Dat", fileBytes("trans Card.Dat") + TransferReceived().encode());
    // Account 2 renamed "Deleted" counts as a deleted account, so opening the transfer is refused.
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0), Bank(2, "SV", "Deleted", 0)});
    openSet();
    w->ShowGridForm(1);

    openRow(6);
    EXPECT_FALSE(w->Label[91]->isHidden());
    EXPECT_EQ(fileBytes("trans Main.Dat"), mainFile);

    // With live accounts and both sides pointing at each other, the clicked side gets the names.
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0), Bank(2, "SV", "Card", 0)});
    openSet();
    openRow(6);
    rec::TransRec named = transfer;
    named.PaidFromBankName = "Main";
    EXPECT_EQ(transRecord("Main", 6).encode(), named.encode());
    EXPECT_EQ(TransMode, 1);
    EXPECT_EQ(w->Label[72]->text(), "Change Transfer");
}

TEST_F(ChangeTrans, ATransferClickedWhileAnotherEntryIsOpenForChangeEndsTheChange)
{
    writePaymentSet();
    folder.write("Data/trans Main.Dat", fileBytes("trans Main.Dat") + TransferToCard().encode());
    folder.write("Data/trans Card.Dat", fileBytes("trans Card.Dat") + TransferReceived().encode());
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 394.5), Bank(2, "SV", "Card", 30)});
    openSet();
    openRow(2);
    ASSERT_EQ(TransMode, 1);

    // The transfer pane takes the change over; nothing of the entry's change is kept.
    openRow(6);
    const QByteArray named = fileBytes("trans Main.Dat");
    EXPECT_FALSE(w->pictransaction[3]->isHidden());
    EXPECT_EQ(transrecnum, 6);
    // OldAmount back at an empty Currency: no reversal of row 2's entry is left pending.
    EXPECT_EQ(w->OldAmount, vb::Currency());
    EXPECT_EQ(w->cmdEnterTrans->text(), "Enter");
    EXPECT_EQ(w->cmbamt[0]->Text(), "");

    // Back in the entry pane the next entry is a new one: the transfer and the balance are
    // left as they were.
    chooseAccountsItem(0);
    EXPECT_EQ(TransMode, 0);
    w->cmbType->setText("Deposit");
    w->cmbDesc->setText("Refund");
    w->cmbamt[0]->setText("12");
    w->cmbDate[0]->setText("02/10/24");
    w->cmdEnterTrans_Click();
    // The first six records, the transfer included, are byte for byte as they were after the
    // click, and the deposit lands as record 7.
    EXPECT_EQ(fileBytes("trans Main.Dat").left(6 * rec::TransRecLen), named);
    EXPECT_EQ(transRecord("Main", 7).Amount, Money(12));
    // The deposit adds 12: 394.5 + 12 = 406.5, with nothing given back or taken for the transfer
    // or for the change that was dropped.
    EXPECT_EQ(bankRecord(1).BankBalance, Money(406.5));
}

TEST_F(ChangeTrans, AStatementDateOrTickChangedWhileChangingIsSaved)
{
    struct Case {
        int row; // 3: an open check; 2: an entry cleared on 02/05/2024
        const char* keys;
        bool clickTick;
        const char* status;
        const char* dateClear;
    };
    // Row 3's open check takes a typed date and becomes CL; row 2's date is replaced; clicking row
    // 2's tick empties the date and returns the entry to OP.
    const Case cases[] = {
        {3, "02/10/24", false, "CL", "02/10/24"},
        {2, "02/20/24", false, "CL", "02/20/24"},
        {2, nullptr, true, "OP", ""},
    };
    for (const Case& c : cases) {
        writePaymentSet();
        openSet();
        openRow(c.row);
        if (c.keys) {
            // Selecting all first makes the typed keys replace the date instead of adding to it.
            w->cmbDate[8]->lineEdit()->selectAll();
            QTest::keyClicks(w->cmbDate[8], c.keys);
        }
        if (c.clickTick)
            QTest::mouseClick(w->lblCheck[0], Qt::LeftButton);
        w->cmdEnterTrans_Click();
        // TransMode 0 after the click shows that the change was saved and the pane went back to
        // new mode.
        ASSERT_EQ(TransMode, 0) << "row " << c.row << ": not saved";
        const rec::TransRec saved = transRecord("Main", c.row);
        EXPECT_EQ(saved.Status.trimmed(), c.status) << "row " << c.row;
        EXPECT_EQ(saved.DateClear.trimmed(), c.dateClear) << "row " << c.row;
    }
}

TEST_F(ChangeTrans, ACardPaymentsTwoRecordsAreBroughtUpToDateTogetherOrNotAtAll)
{
    writePaymentSet();
    openSet();
    MakeCardCurrent(*w);
    const QByteArray main = fileBytes("trans Main.Dat"), card = fileBytes("trans Card.Dat");
    // The twin's new names go out; the paying side's write fails.
    vb::SetWriteFaultHook([](const QString& path, qint64) {
        return path.endsWith("trans Main.Dat") ? vb::WriteFault{EIO, 0} : vb::WriteFault{};
    });
    openRow(2);
    // Removed right after the click, so writes later in the test or in its teardown are not
    // failed.
    vb::SetWriteFaultHook(nullptr);
    EXPECT_EQ(fileBytes("trans Main.Dat"), main);
    EXPECT_EQ(fileBytes("trans Card.Dat"), card);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.startsWith("Could not write \"trans Main.Dat\""));
}
