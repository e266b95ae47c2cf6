/*
 * Tests opening a data set. OpenTransPayeeFiles and Myaccts read the account file and make the
 * first account of the first group current. They fill the register from the account's view start
 * with running balances and load that account's payees. Missing or unusable files are checked to
 * be reported without being created. Switching between the sample and own sets is checked to reset
 * selection state and the menu layout. Two more areas are covered: WritesBank writing back only
 * the view start, and SeeCol splitting the payee column width.
 */
#include "support/windowfixture_data.h"

using namespace datafixture;
using namespace Module1Ledgr;

using OpenDataSet = DataWindowTest;

namespace {

// Formats an amount the way the grid shows money, so expected cells read as the grid does.
QString Cur(double v) { return vb::FormatCurrency(Money(v)); }

} // namespace

TEST_F(OpenDataSet, RegisterShowsRecordsFromTheViewStartWithRunningBalances)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0, 3)});
    writeTrans("Main", {Trans(100, "CL"), Trans(150, "CL"), Trans(-40, "OP", "-- None --"), Trans(0, "XX", "na"),
                        Trans(25.5, "CL", "Rent")});
    openSet();

    FlexGrid* g = w->flxgdtrans;
    EXPECT_EQ(CurBankName, "Main");
    EXPECT_EQ(g->TextMatrix(0, 6), "Deposit");
    EXPECT_EQ(g->TextMatrix(0, 7), "Withdrawal");
    // Row 1 is record 3; the opening balance 250.00 is carried in.
    EXPECT_EQ(column(g, 7).mid(0, 3), QStringList({Cur(40), "", ""}));
    // Record 4 has amount 0 and status "XX", so its deposit cell shows $0.00 and its balance stays
    // 210. Record 5 adds 25.5, giving 235.5.
    EXPECT_EQ(column(g, 6).mid(0, 3), QStringList({"", Cur(0), Cur(25.5)}));
    EXPECT_EQ(column(g, 8).mid(0, 4), QStringList({Cur(210), Cur(210), Cur(235.5), ""}));
    EXPECT_EQ(column(g, 4).mid(0, 3), QStringList({"", "", "Rent"}));
    EXPECT_EQ(g->TextMatrix(1, 2), "01/15/24");
    EXPECT_EQ(g->Rows(), 11);

    g->setCol(0);
    g->setRow(1);
    // Status "OP" shows the unchecked picture and "CL" the checked one; "XX" shows none.
    EXPECT_TRUE(g->IsCellPicture(w->UnChecked));
    EXPECT_EQ(g->CellPictureAlignment(), FlexPicAlignCenterCenter);
    g->setRow(2);
    EXPECT_TRUE(g->CellPicture().isNull());
    g->setRow(3);
    EXPECT_TRUE(g->IsCellPicture(w->Checked));

    // The last transaction is selected and painted in every column.
    EXPECT_EQ(w->RegLastRow, 3);
    EXPECT_EQ(w->SelAnchorRow, 3);
    EXPECT_EQ(w->HiliteToRow, 3);
    EXPECT_EQ(backAt(g, 3, 0), vb::FromVbColor(0xE1FFFF));
    EXPECT_EQ(backAt(g, 3, 9), vb::FromVbColor(0xE1FFFF));
    // Only the selected row is painted.
    EXPECT_NE(backAt(g, 2, 5), vb::FromVbColor(0xE1FFFF));
    for (int r = 1; r < g->Rows(); ++r)
        EXPECT_EQ(g->RowHeight(r), g->RowHeight(0)) << r;
}

TEST_F(OpenDataSet, RegisterKeepsElevenRowsOrEightBlankRowsAfterTheLast)
{
    struct Case {
        int transactions;
        int rows;
    };
    // 9 transactions leave a blank row within 11 and keep 11 rows. 10 fill all 11, so 8 blank rows
    // follow: 1 + 10 + 8 = 19. Likewise 30 give 39.
    for (const Case c : {Case{3, 11}, Case{9, 11}, Case{10, 19}, Case{30, 39}}) {
        writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CC", "Card", 0)});
        writeTrans("Card", std::vector<rec::TransRec>(size_t(c.transactions), Trans(-1)));
        openSet();
        EXPECT_EQ(w->flxgdtrans->Rows(), c.rows) << c.transactions;
        EXPECT_EQ(w->flxgdtrans->TextMatrix(0, 6), "Credit");
        EXPECT_EQ(w->flxgdtrans->TextMatrix(0, 7), "Charge");
        // Each record is -1, so the balance at row n is -n.
        EXPECT_EQ(w->flxgdtrans->TextMatrix(c.transactions, 8), Cur(-c.transactions));
    }
}

TEST_F(OpenDataSet, FirstAccountOfTheFirstGroupBecomesCurrentWithItsPayees)
{
    // The checking account is picked although it is record 3 and the card comes first in the file.
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CC", "Card", -20), Bank(2, "SV", "Reserve", 500),
                                                               Bank(3, "CH", "Main", 700, 0)});
    writeTrans("Main", {Trans(700)});
    writeRecords("Payee.Dat", std::vector<rec::PayeeRec>{Payee(1, 3, "Zoo"), Payee(2, 1, "Other"), Payee(3, 3, "Apple"),
                                                         Payee(4, 0, ""), Payee(5, 3, "Mall")});
    openSet();

    EXPECT_EQ(CurBankNum, 3);
    EXPECT_EQ(CurBankName, "Main");
    EXPECT_EQ(CurBankType, "CH");
    EXPECT_EQ(CurBankBalance, Money(700));
    EXPECT_EQ(CurStartRec, 1); // 0 on file reads as 1
    EXPECT_EQ(w->PickFirstAcct, 0);
    // Only payees of bank 3 are listed, sorted by name. Their item data holds the payee record
    // numbers.
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Apple", "Mall", "Zoo"}));
    EXPECT_EQ(itemData(w->cmbDesc), (std::vector<int>{3, 5, 1}));
}

TEST_F(OpenDataSet, ViewStartOutsideTheFileReadsAsOne)
{
    // The file holds 3 records, so 500 and 4 lie past its end and -4 before its start.
    for (int start : {500, -4, 4}) {
        writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0, start)});
        writeTrans("Main", {Trans(10), Trans(20), Trans(30)});
        openSet();
        EXPECT_EQ(CurStartRec, 1) << start;
        EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 8), Cur(10)) << start;
        EXPECT_EQ(w->RegLastRow, 3) << start;
    }
}

TEST_F(OpenDataSet, SelectionBeforeTheViewStartMovesItAndSavesIt)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0, 3)});
    writeTrans("Main", {Trans(10), Trans(20, "OP", "Food", "02/03/2024"), Trans(30), Trans(40)});
    openSet();
    // A selected record (2) before the view start (3) pulls the view start back to it.
    transrecnum = 2;
    w->OpenTransPayeeFiles();

    EXPECT_EQ(CurStartRec, 2);
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 8), Cur(30));
    EXPECT_EQ(w->SelAnchorRow, 1);
    const rec::BankRec stored = BankFile.get<rec::BankRec>(1);
    EXPECT_EQ(stored.StartRec, 2);
    // The stored start date is the date of record 2, the new first record.
    EXPECT_EQ(stored.StartDate.trimmed(), "02/03/2024");
    EXPECT_EQ(stored.BankName.trimmed(), "Main");
}

TEST_F(OpenDataSet, StaleSelectedRecordOutsideTheRegisterSelectsTheLastRow)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0)});
    writeTrans("Main", {Trans(10), Trans(20)});
    openSet();
    // Record 90 is past the two records, so the last row is selected instead.
    transrecnum = 90;
    w->OpenTransPayeeFiles();
    EXPECT_EQ(w->SelAnchorRow, 2);
    EXPECT_EQ(backAt(w->flxgdtrans, 2, 0), vb::FromVbColor(0xE1FFFF));
}

TEST_F(OpenDataSet, MissingTransactionFileIsReportedAndNotCreated)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0)});
    openSet();

    EXPECT_FALSE(QFileInfo::exists(dataFile("trans Main.Dat")));
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("trans Main.Dat"));
    // The register is still laid out with its 11 rows and headings, but holds no data.
    EXPECT_EQ(w->flxgdtrans->Rows(), 11);
    EXPECT_EQ(w->flxgdtrans->TextMatrix(0, 1), "Type");
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 1), "");
}

TEST_F(OpenDataSet, UnusableAccountNameBuildsNoPathAndIsReportedOnce)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "../../evil", 0)});
    openSet();
    // A second open must not report the name again.
    w->OpenTransPayeeFiles();

    EXPECT_EQ(CurBankName, "../../evil");
    EXPECT_EQ(TransFile.count(), 0);
    EXPECT_FALSE(TransFile.isOpen());
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("../../evil"));
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 1), "");
}

TEST_F(OpenDataSet, MissingDataFolderIsReportedAndLeavesNoAccount)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 50)});
    writeTrans("Main", {Trans(50)});
    openSet();
    ASSERT_EQ(CurBankName, "Main");
    QDir(folder.path() + "/Data").removeRecursively();

    // Reopening after the Data folder is gone clears the account, the grids, the account list and
    // the total.
    openSet(true);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.icon, vb::MsgIcon::Critical);
    EXPECT_EQ(CurBankName, "");
    EXPECT_EQ(CurBankNum, 0);
    EXPECT_EQ(w->flxgdBankAcct->TextMatrix(2, 0), "");
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 1), "");
    EXPECT_EQ(w->cmbAcctFrom->ListCount(), 0);
    EXPECT_EQ(w->lbltotbalamt->text(), Cur(0));
}

TEST_F(OpenDataSet, SwitchingSetsClearsSelectionsAndPicksTheFirstAccount)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0), Bank(2, "CH", "Second", 0)});
    writeTrans("Main", {Trans(1)});
    writeTrans("Second", {Trans(1), Trans(2), Trans(3), Trans(4), Trans(5)});
    writeRecords("Sample BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "SV", "Sample Savings", 0)});
    writeTrans("Sample Savings", {Trans(9)});
    // Opens the user's set first and makes the second account current, so switching can be checked
    // to reset it.
    w->Myaccts();
    CurBankNum = 2;
    CurBankName = "Second";
    w->OpenTransPayeeFiles();
    // Leftover selection, highlight, view and error state that the switch must clear.
    w->SelAnchorRow = w->SelEndRow = w->HiliteFromRow = w->HiliteToRow = 5;
    w->BudHiLiteRow = 40;
    w->BudFromRow = 7;
    w->StatementView = 1;
    w->ErrorPending = 1;

    SampleMode = true;
    w->Myaccts();
    EXPECT_EQ(CurBankName, "Sample Savings");
    EXPECT_EQ(w->SelAnchorRow, 1);
    EXPECT_EQ(w->HiliteToRow, 1);
    EXPECT_EQ(w->BudHiLiteRow, 0);
    EXPECT_EQ(w->BudFromRow, 0);
    EXPECT_EQ(w->StatementView, 0);
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_EQ(w->BankFileBase, "Sample BankAcctName");
    EXPECT_EQ(w->BudTransFileBase, "Sample trans Budget");
    EXPECT_EQ(tGenInfo.ShowSample, 1);
    EXPECT_EQ(w->cmdHC[3]->text(), "My Account");
    // Six menu items: Transfer Money directly under EnterTransaction, at the designed pitch.
    EXPECT_TRUE(w->cmdAcctsA[1]->isHidden());
    EXPECT_EQ(w->Top(w->cmdAcctsA[2]), w->Top(w->cmdAcctsA[0]) + 270);
    EXPECT_EQ(w->Top(w->cmdAcctsA[6]), w->Top(w->cmdAcctsA[0]) + 5 * 270);
    EXPECT_EQ(w->Height(w->Frame[0]), w->Top(w->cmdAcctsA[6]) + 300);

    SampleMode = false;
    w->Myaccts();
    // Returning picks the first account again, not the earlier current "Second".
    EXPECT_EQ(CurBankName, "Main");
    EXPECT_EQ(CurBankNum, 1);
    EXPECT_EQ(tGenInfo.ShowSample, 0);
    EXPECT_EQ(w->cmdHC[3]->text(), "Sample Accts");
    EXPECT_FALSE(w->cmdAcctsA[1]->isHidden());
    // With cmdAcctsA[1] shown again, [6] is back at six pitches.
    EXPECT_EQ(w->Top(w->cmdAcctsA[6]), w->Top(w->cmdAcctsA[0]) + 6 * 270);
}

TEST_F(OpenDataSet, NoLiveAccountLeavesNothingCurrent)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Deleted", 0)});
    openSet();
    EXPECT_EQ(CurBankNum, 0);
    EXPECT_EQ(CurBankName, "");
    // With no current account, the labels fall back to the plain word "Account".
    EXPECT_EQ(w->PickFirstAcct, 1);
    EXPECT_EQ(w->Label[62]->text(), "Account");
    EXPECT_EQ(w->lblEntryGrid->text(), "Account");
    EXPECT_EQ(w->flxgdtrans->Rows(), 11);
    EXPECT_TRUE(prompts.msgBoxes().empty());
}

// Only the view start goes into the record as the file holds it: figures the window keeps of
// the account may be older than the file and are never written back.
TEST_F(OpenDataSet, WritesBankChangesOnlyTheViewStartOfTheStoredAccount)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 0), Bank(2, "SV", "Reserve", 5)});
    writeTrans("Main", {Trans(1)});
    openSet();
    rec::BankRec expected = BankFile.get<rec::BankRec>(1);
    // Window figures that differ from the file; only StartRec and StartDate may reach it.
    CurBankBalance = Money(12.34);
    CurLastCheckNum = 1005;
    CurStartRec = 7;
    CurStartDate = "03/04/2024";
    w->WritesBank();
    expected.StartRec = 7;
    expected.StartDate = "03/04/2024";
    EXPECT_EQ(BankFile.read(1), expected.encode());
    EXPECT_EQ(tBank.StartRec, 7);
    // A current account number outside the file writes nothing.
    const QByteArray before = folder.read("Data/BankAcctName.Dat");
    // Account 9 is beyond the two records in the file.
    CurBankNum = 9;
    w->WritesBank();
    EXPECT_EQ(folder.read("Data/BankAcctName.Dat"), before);
}

TEST_F(OpenDataSet, SeeColSharesThePayeeWidthAndKeepsTheMode)
{
    struct Case {
        int memo, cat;
        int payee, category, memoW, mode;
    };
    GridColWidths[1][4] = 3001;
    w->flxgdSrchTrans->setCols(11);
    // Mode is memo * 2 + category: (0,0) gives 0, (0,1) 1, (1,0) 2, (1,1) 3. With one extra column
    // shown, the payee drops from 3001 to 2251 and the extra column gets 750. With both shown, the
    // payee gets 1500.
    for (const Case c : {Case{0, 0, 3001, 0, 0, 0}, Case{0, 1, 2251, 750, 0, 1}, Case{1, 0, 2251, 0, 750, 2},
                         Case{1, 1, 1500, 750, 750, 3}}) {
        w->MemoShown[1] = c.memo;
        w->CatShown[1] = c.cat;
        w->SeeCol(1, w->flxgdSrchTrans);
        EXPECT_EQ(w->flxgdSrchTrans->ColWidth(4), c.payee) << c.mode;
        EXPECT_EQ(w->flxgdSrchTrans->ColWidth(5), c.category) << c.mode;
        EXPECT_EQ(w->flxgdSrchTrans->ColWidth(6), c.memoW) << c.mode;
        EXPECT_EQ(tGenInfo.GridColMode[1], c.mode);
    }
    // A flag that is neither 0 nor 1 changes nothing.
    w->MemoShown[1] = 2;
    w->SeeCol(1, w->flxgdSrchTrans);
    // The widths and mode left by the last case, (1,1), stay in place.
    EXPECT_EQ(w->flxgdSrchTrans->ColWidth(4), 1500);
    EXPECT_EQ(tGenInfo.GridColMode[1], 3);
}
