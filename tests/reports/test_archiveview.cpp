// The view of archived accounts: the list of live entries whose file is there, an archived
// account's transactions with their running balance, and deleting an archived account.
#include "support/windowfixture_data.h"

using namespace datafixture;
using namespace Module1Ledgr;

namespace {

// Formats an amount through the same currency formatter the window uses, so expected cells and
// labels compare as plain text.
QString Cur(double v) { return vb::FormatCurrency(Money(v)); }

class ArchiveView : public DataWindowTest {
protected:
    void SetUp() override
    {
        DataWindowTest::SetUp();
        // Each test starts with one checking account "Main" holding one record of 10, so the set
        // opens with a live account besides the archive.
        writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Main", 10)});
        writeTrans("Main", {Trans(10)});
    }
    // A "Deleted" entry, one whose file was removed, a checking account of +100 (cleared),
    // -30 (open) and +5 (another status), and a card of one 0.00 record.
    void writeArchive()
    {
        // Entry 1 is named "Deleted" and entry 2 gets no file, so only entries 3 and 4 should
        // reach the list; each account's file is "Archive " followed by the entry's name.
        writeRecords<rec::ArchiveRec>("Archive.Dat", {ArchiveEntry(1, "CH", "Deleted"), ArchiveEntry(2, "SV", "Gone"),
                                                      ArchiveEntry(3, "CH", "Old Checking"), ArchiveEntry(4, "CC", "Old Card")});
        rec::TransRec cleared = Trans(100, "CL");
        cleared.DateClear = "03/01/2024";
        writeRecords<rec::TransRec>("Archive Old Checking.Dat", {cleared, Trans(-30, "OP"), Trans(5, "XX")});
        writeRecords<rec::TransRec>("Archive Old Card.Dat", {Trans(0)});
    }
    // Opens Accounts menu item 6, then picks the second archive option, which brings up the
    // archived account view.
    void showArchived()
    {
        chooseAccountsItem(6);
        w->optArchive[1]->click();
    }
};

} // namespace

TEST_F(ArchiveView, ListsLiveEntriesWithAFileAndShowsTheFirstWithItsRunningBalance)
{
    writeArchive();
    openSet();
    showArchived();
    EXPECT_EQ(items(w->cmbArchiveList), QStringList({"Old Checking", "Old Card"}));
    // Item data carries each listed entry's record number, 3 and 4, not its position in the list.
    EXPECT_EQ(itemData(w->cmbArchiveList), (std::vector<int>{3, 4}));
    EXPECT_EQ(w->cmbArchiveList->ListIndex(), 0);
    EXPECT_FALSE(w->PicGrid[4]->isHidden());
    EXPECT_FALSE(w->flxgdArchive->isHidden());
    EXPECT_EQ(w->Label[96]->text(), "Archived Checking Account Old Checking");
    EXPECT_EQ(w->cmbBankTypes->ListIndex(), 0);

    FlexGrid* g = w->flxgdArchive;
    // Seventeen rows: the three records and fourteen more, whose type column is blank in the
    // thirteen rows after the records.
    EXPECT_EQ(g->Rows(), 3 + 14);
    QStringList titles;
    for (int c = 0; c < 9; ++c)
        titles << g->TextMatrix(0, c);
    EXPECT_EQ(titles, QStringList({"Cleared", "Type", "Date", "Payee", "Category", "Memo", "Deposit", "Withdrawal", "Balance"}));
    // The running balance traced: 100, then 100 - 30 = 70, then 70 + 5 = 75; the record with
    // status "XX" still counts toward it.
    EXPECT_EQ(column(g, 8).mid(0, 3), QStringList({Cur(100), Cur(70), Cur(75)}));
    EXPECT_EQ(column(g, 6).mid(0, 3), QStringList({Cur(100), "", Cur(5)}));
    EXPECT_EQ(column(g, 7).mid(0, 3), QStringList({"", Cur(30), ""}));
    // Only the cleared record shows its clear date, shortened to a two-digit year.
    EXPECT_EQ(column(g, 0).mid(0, 3), QStringList({"03/01/24", "", ""}));
    g->setRow(2);
    g->setCol(0);
    // The open record in row 2 carries the unchecked picture in the cleared column; the record of
    // the other status in row 3 does not.
    EXPECT_TRUE(g->IsCellPicture(w->UnChecked));
    g->setRow(3);
    EXPECT_FALSE(g->IsCellPicture(w->UnChecked));
    EXPECT_EQ(column(g, 1).mid(3), QStringList(13, ""));
    // The total label equals the last running balance, 75.
    EXPECT_EQ(w->Label[78]->text(), Cur(75));

    // A card: its own titles, caption and type.
    w->cmbArchiveList->setListIndex(1);
    // Choosing the card refills the grid: type CC gives the credit card caption, the Credit and
    // Charge titles, bank type index 3 and the debit option.
    EXPECT_EQ(w->Label[96]->text(), "Archived Credit Card Account Old Card");
    EXPECT_EQ(g->TextMatrix(0, 6), "Credit");
    EXPECT_EQ(g->TextMatrix(0, 7), "Charge");
    EXPECT_EQ(w->cmbBankTypes->ListIndex(), 3);
    EXPECT_TRUE(w->optDebit->isChecked());
    // A 0.00 record lands in the Credit column, and the Charge column stays blank.
    EXPECT_EQ(g->TextMatrix(1, 6), Cur(0));
    EXPECT_EQ(g->TextMatrix(1, 7), "");
    EXPECT_EQ(w->Label[78]->text(), Cur(0));
}

TEST_F(ArchiveView, AnEmptyOrMissingListShowsNothingAndCreatesNothing)
{
    openSet();
    showArchived();
    // With no Archive.Dat the list is empty with no selection, the grid picture stays hidden, and
    // showing the view does not create the file.
    EXPECT_EQ(w->cmbArchiveList->ListCount(), 0);
    EXPECT_EQ(w->cmbArchiveList->ListIndex(), -1);
    EXPECT_TRUE(w->PicGrid[4]->isHidden());
    EXPECT_FALSE(QFile::exists(dataFile("Archive.Dat")));
}

TEST_F(ArchiveView, DeletingAnArchivedAccountRemovesItsEntryAndItsFile)
{
    writeArchive();
    openSet();
    showArchived();
    // Keeps the file's bytes so the test can tell whether a delete touched them.
    const QByteArray list = folder.read("Data/Archive.Dat");

    // Answering No to the confirmation leaves the archive file byte for byte as it was.
    prompts.answerMsgBox(vb::vbNo);
    w->cmdDelArchive->click();
    EXPECT_EQ(folder.read("Data/Archive.Dat"), list);

    prompts.answerMsgBox(vb::vbYes);
    w->cmdDelArchive->click();
    EXPECT_EQ(prompts.msgBoxes().back().request.text, "Delete the archived account Old Checking and all of its transactions?");
    QByteArray expected = list;
    // The entry keeps its place and is renamed "Deleted": from its fifth byte on, the third entry
    // is replaced by a Deleted entry's encoding, and every other byte stays.
    expected.replace(2 * 34 + 4, 30, ArchiveEntry(3, "CH", "Deleted").encode().mid(4));
    EXPECT_EQ(folder.read("Data/Archive.Dat"), expected);
    // The account's transaction file is removed as well.
    EXPECT_EQ(QDir(folder.path() + "/Data").entryList({"Archive Old Checking*"}), QStringList());
    EXPECT_EQ(items(w->cmbArchiveList), QStringList({"Old Card"}));
    EXPECT_EQ(w->Label[96]->text(), "Archived Credit Card Account Old Card");
    // Every prompt that was shown was one the test had answered in advance.
    EXPECT_EQ(prompts.unexpectedCount(), 0);
}
