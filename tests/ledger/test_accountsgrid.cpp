/*
 * Checks the main window's account grid and the lists filled from the same account records. Each
 * test writes record files through the data fixture, opens the set, then reads the grid, the
 * window's account fields and the files. The grid has a heading for each account type present,
 * with that type's accounts beneath it. AcctRowMap gives each grid row its account record number,
 * with zero for headings, the header and blank rows. Clicks on rows go through that map to make a
 * record current.
 */
#include "support/windowfixture_data.h"

using namespace datafixture;
using namespace Module1Ledgr;

using AccountsGrid = DataWindowTest;

namespace {

// Formats the same way the window does, so expected balances follow its currency format.
QString Cur(double v) { return vb::FormatCurrency(Money(v)); }
// The back colour of the current account's row.
const QColor kHighlight = vb::FromVbColor(0xE1FFFF);

} // namespace

TEST_F(AccountsGrid, GroupsAccountsByTypeAndFillsTheFourListsByRecord)
{
    // Record 3, named "Deleted", is a free slot and appears in no grid row and no list.
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 1000), Bank(2, "CC", "Card", -150),
                                                               Bank(3, "SV", "Deleted", 99), Bank(4, "SV", "Reserve", 0)});
    writeTrans("Main", {Trans(1000)});
    openSet();

    FlexGrid* g = w->flxgdBankAcct;
    // Six rows are used (three headings, three accounts), yet the grid has ten rows counting the
    // header. No Money Market heading shows because no account has that type.
    EXPECT_EQ(g->Rows(), 10);
    EXPECT_EQ(column(g, 0), QStringList({"Checking", "Main", "Savings", "Reserve", "Credit Cards", "Card", "", "", ""}));
    EXPECT_EQ(column(g, 1).mid(0, 6), QStringList({"", Cur(1000), "", Cur(0), "", Cur(-150)}));
    EXPECT_EQ(w->AcctRowCount, 6);
    // Indexed by grid row: Main on row 2 is record 1, Reserve on row 4 is record 4, and Card on
    // row 6 is record 2.
    EXPECT_EQ(w->AcctRowMap, (std::vector<int16_t>{0, 0, 1, 0, 4, 0, 2, 0, 0, 0}));
    g->setRow(1);
    g->setCol(0);
    EXPECT_EQ(g->CellForeColor(), vb::FromVbColor(0xFF));
    EXPECT_EQ(g->CellAlignment(), FlexAlignCenterCenter);

    // The lists follow the grid's group order, not record order, and carry record numbers as item
    // data. The search list puts "All" first, with 0.
    EXPECT_EQ(items(w->cmbAcctFrom), QStringList({"Main", "Reserve", "Card"}));
    EXPECT_EQ(itemData(w->cmbAcctFrom), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(itemData(w->cmbAcctTo), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(itemData(w->cmbBankAccts), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(items(w->cmblstBankSrch), QStringList({"All", "Main", "Reserve", "Card"}));
    EXPECT_EQ(itemData(w->cmblstBankSrch), (std::vector<int>{0, 1, 4, 2}));

    // The first account is current and painted in both columns.
    EXPECT_EQ(backAt(g, 2, 0), kHighlight);
    EXPECT_EQ(backAt(g, 2, 1), kHighlight);
    EXPECT_NE(backAt(g, 4, 0), kHighlight);
}

TEST_F(AccountsGrid, TotalsAndTheCardCaption)
{
    struct Case {
        double card;
        const char* caption;
    };
    // A card balance of zero still takes the Debts caption; only a positive balance reads Credit.
    for (const Case c : {Case{-150, "- Credit Card Debts"}, Case{20, "- Credit Card Credit"}, Case{0, "- Credit Card Debts"}}) {
        writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 600), Bank(2, "CC", "Card", c.card),
                                                                   Bank(3, "MM", "Fund", 400)});
        writeTrans("Main", {Trans(600)});
        openSet();
        // BankTotal holds the two non-card accounts, 600 + 400 = 1000. The overall total adds the
        // card, for example 1000 − 150 = 850.
        EXPECT_EQ(w->BankTotal, Money(1000));
        EXPECT_EQ(w->CCTotal, Money(c.card));
        EXPECT_EQ(w->lblBankAcctTot->text(), Cur(1000));
        EXPECT_EQ(w->lblCCTotal->text(), Cur(c.card));
        EXPECT_EQ(w->lblCCDebts->text(), c.caption);
        EXPECT_EQ(w->lbltotbalamt->text(), Cur(1000 + c.card));
        EXPECT_EQ(w->Label[83]->text(), Cur(1000));
    }
}

TEST_F(AccountsGrid, TenAccountsOfOneTypeGrowTheGrid)
{
    std::vector<rec::BankRec> banks;
    for (int k = 1; k <= 10; ++k)
        banks.push_back(Bank(k, "SV", QString("Acct %1").arg(k), k));
    writeRecords("BankAcctName.Dat", banks);
    writeTrans("Acct 1", {Trans(1)});
    openSet();
    // One Savings heading plus ten accounts makes 11 rows, and the grid then has 12 with the
    // header.
    EXPECT_EQ(w->AcctRowCount, 11);
    EXPECT_EQ(w->flxgdBankAcct->Rows(), 12);
}

TEST_F(AccountsGrid, ClickingAnAccountMakesItsRecordCurrentEvenWhenNamesRepeat)
{
    // Two accounts of the same name: each row stands for the record it was written from.
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Twin", 10), Bank(2, "SV", "Twin", 20, 2)});
    writeTrans("Twin", {Trans(10), Trans(20)});
    openSet();
    ASSERT_EQ(CurBankNum, 1);

    // Row 4 is the Twin under the Savings heading, which is record 2.
    pressAccountRow(4, Qt::LeftButton);
    EXPECT_EQ(CurBankNum, 2);
    EXPECT_EQ(CurBankType, "SV");
    EXPECT_EQ(CurBankBalance, Money(20));
    EXPECT_EQ(CurStartRec, 2);
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 8), Cur(30)); // its own view start
    EXPECT_EQ(backAt(w->flxgdBankAcct, 4, 0), kHighlight);
    EXPECT_EQ(backAt(w->flxgdBankAcct, 2, 0), vb::FromVbColor(0xFFFFFF));

    // A group row, the header and blank rows change nothing.
    for (int r : {3, 0, 7}) {
        pressAccountRow(r, Qt::LeftButton);
        EXPECT_EQ(CurBankNum, 2) << r;
    }
    // While a message waits, a click only beeps.
    w->ErrorPending = 1;
    pressAccountRow(2, Qt::LeftButton);
    EXPECT_EQ(CurBankNum, 2);
    EXPECT_EQ(prompts.beeps(), 1);
}

TEST_F(AccountsGrid, RightClickTakesTheAccountAsPayingAccountAndMakesItCurrentInFull)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 10), Bank(2, "SV", "Reserve", 20)});
    writeTrans("Main", {Trans(10)});
    writeTrans("Reserve", {Trans(20)});
    openSet();
    // Reserve is second in the paying-account list, hence ListIndex 1.
    pressAccountRow(4, Qt::RightButton);
    EXPECT_EQ(CurBankNum, 2);
    EXPECT_EQ(CurBankName, "Reserve");
    EXPECT_EQ(CurBankType, "SV");
    EXPECT_EQ(CurBankBalance, Money(20));
    EXPECT_EQ(w->cmbAcctFrom->ListIndex(), 1);
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 8), Cur(20));
    EXPECT_EQ(backAt(w->flxgdBankAcct, 4, 0), kHighlight);

    // The next entry goes to the clicked account's register and balance only.
    const QByteArray mainFile = folder.read("Data/trans Main.Dat");
    w->cmbType->setText("Deposit");
    w->cmbDesc->setText("Refund");
    w->cmbamt[0]->setText("5");
    w->cmbDate[0]->setText("02/01/24");
    w->cmdEnterTrans_Click();
    EXPECT_EQ(folder.read("Data/trans Main.Dat"), mainFile);
    // One starting record plus the new deposit, and the balance becomes 20 + 5 = 25.
    EXPECT_EQ(folder.read("Data/trans Reserve.Dat").size(), 2 * rec::TransRecLen);
    const QByteArray banks = folder.read("Data/BankAcctName.Dat");
    EXPECT_EQ(banks.left(rec::BankRecLen), Bank(1, "CH", "Main", 10).encode());
    const rec::BankRec reserve = rec::BankRec::decode(banks.mid(rec::BankRecLen, rec::BankRecLen));
    EXPECT_EQ(reserve.BankType.trimmed(), "SV");
    EXPECT_EQ(reserve.BankBalance, Money(25));
}

TEST_F(AccountsGrid, ShiftRightClickCopiesTheWholeGridAfterAsking)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 1000)});
    writeTrans("Main", {Trans(1000)});
    openSet();
    vb::Clipboard::SetText("before");

    // Answering No leaves the clipboard as it was.
    prompts.answerMsgBox(vb::vbNo);
    pressAccountRow(2, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(vb::Clipboard::GetText(), "before");

    prompts.answerMsgBox(vb::vbYes);
    pressAccountRow(2, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    const vb::MsgBoxRequest& ask = prompts.msgBoxes()[1].request;
    EXPECT_EQ(ask.text, "Copy Bank Accounts to Clipboard. ");
    EXPECT_EQ(ask.title, "Copy to Clipboard");
    EXPECT_EQ(ask.buttons, vb::MsgButtons::YesNo);
    EXPECT_EQ(ask.icon, vb::MsgIcon::Question);
    // Columns are split by a tab and rows by CR LF: the header row, the Checking heading, Main,
    // then rows 3 to 9 as blanks.
    QString expected = "Bank Account\tBalance\r\nChecking\t\r\nMain\t" + Cur(1000);
    for (int r = 3; r < 10; ++r)
        expected += "\r\n\t";
    EXPECT_EQ(vb::Clipboard::GetText(), expected);
    // The copy leaves row 0 selected, while the current account stays record 1.
    EXPECT_EQ(w->flxgdBankAcct->Row(), 0);
    EXPECT_EQ(CurBankNum, 1);
}
