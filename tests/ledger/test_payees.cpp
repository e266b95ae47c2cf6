/*
 * Exercises the register window's payee combo box and the fixed-length payee file behind it: the
 * fixture writes five payee records and opens account "Main", and each test then drives cmbDesc
 * with its Add and Delete handlers. Tests check both what the combo shows and the exact bytes
 * written to "Data/Payee.Dat"; in the combo, each item's data is a record number. Freed records
 * (account 0, blank names) are expected to be filled by the next add before the file grows. Beeps
 * and message boxes are counted through the scripted prompts rather than shown.
 */
#include "support/windowfixture_types.h"

using namespace typesfixture;
using namespace Module1Ledgr;

namespace {

// Fixture whose payee file has a free record 3 between used ones, so a test can see whether an add
// reuses that gap or appends to the end.
class Payees : public TypesWindowTest {
protected:
    void SetUp() override
    {
        TypesWindowTest::SetUp();
        // Main (1) and Reserve (2), each with a "Grocer"; record 3 is free.
        folder.write("Data/Payee.Dat", PayeeBytes(1, 1, "Main", "Grocer") + PayeeBytes(2, 2, "Reserve", "Grocer") +
                                           PayeeBytes(3, 0, "", "") + PayeeBytes(4, 2, "Reserve", "grocer") +
                                           PayeeBytes(5, 1, "Main", "Bakery"));
        // The window opens on "Main" (bank 1) with bank 2 "Reserve" also known, so the list shown
        // after SetUp holds only Main's records 1 and 5.
        openAccount("CH", "Main", {Trans(100)}, {Bank(2, "SV", "Reserve", 50)});
    }
    // Selects the first entry whose text matches exactly, with case, and returns its index; with
    // no match it records a non-fatal failure and returns -1, leaving the selection as it was.
    int selectItem(const QString& text)
    {
        for (int i = 0; i < w->cmbDesc->ListCount(); ++i)
            if (w->cmbDesc->List(i) == text) {
                w->cmbDesc->setListIndex(i);
                return i;
            }
        ADD_FAILURE() << "no payee " << text.toStdString();
        return -1;
    }
};

TEST_F(Payees, EachAccountListsItsOwnAndTheAllAccountsListNamesEachOnce)
{
    // Only account 1's payees are listed, and they are ordered by name rather than by record
    // number: Bakery (record 5) comes before Grocer (record 1).
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Bakery", "Grocer"}));
    EXPECT_EQ(itemData(w->cmbDesc), (std::vector<int>{5, 1}));

    CurBankNum = 2;
    w->SetupPayeeList();
    // For Reserve, "Grocer" (record 2) and "grocer" (record 4) are separate entries, so names that
    // differ only in case are not merged.
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Grocer", "grocer"}));
    EXPECT_EQ(itemData(w->cmbDesc), (std::vector<int>{2, 4}));

    // AllPayeeList takes its accounts from cmblstBankSrch, so the test rebuilds that combo with
    // "All" at index 0 and each bank number as item data.
    w->cmblstBankSrch->Clear();
    w->cmblstBankSrch->AddItem("All");
    w->cmblstBankSrch->AddItem("Main");
    w->cmblstBankSrch->setItemData(1, 1);
    w->cmblstBankSrch->AddItem("Reserve");
    w->cmblstBankSrch->setItemData(2, 2);
    w->AllPayeeList();
    // Across all accounts, the two "Grocer" records give one entry and "grocer" gives another;
    // every item's data is 0 instead of a record number.
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Bakery", "Grocer", "grocer"}));
    EXPECT_EQ(itemData(w->cmbDesc), (std::vector<int>{0, 0, 0}));
}

TEST_F(Payees, AddFillsTheFirstFreeRecordThenAppends)
{
    // Blanks around the name show that the new combo entry keeps the text exactly as typed.
    w->cmbDesc->setText("  Hardware Store ");
    w->cmdAddDesc_Click();
    QByteArray expected = PayeeBytes(1, 1, "Main", "Grocer") + PayeeBytes(2, 2, "Reserve", "Grocer") +
                          PayeeBytes(3, 1, "Main", "Hardware Store") + PayeeBytes(4, 2, "Reserve", "grocer") +
                          PayeeBytes(5, 1, "Main", "Bakery");
    EXPECT_EQ(payeeFile(), expected);
    const int added = w->cmbDesc->NewIndex();
    EXPECT_EQ(w->cmbDesc->List(added), "  Hardware Store ");
    // Item data 3 shows that the free record 3 was filled instead of a new record 6 being
    // appended.
    EXPECT_EQ(w->cmbDesc->ItemData(added), 3);

    // No duplicate test: the same name again is a second record, appended.
    w->cmbDesc->setText("Grocer");
    w->cmdAddDesc_Click();
    // With record 3 now used, no record is free, so the add appends record 6.
    expected += PayeeBytes(6, 1, "Main", "Grocer");
    EXPECT_EQ(payeeFile(), expected);

    w->SetupPayeeList();
    // After a rebuild from the file, the name appears without its blanks, and both Grocer records
    // of Main are listed.
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Bakery", "Grocer", "Grocer", "Hardware Store"}));
    EXPECT_EQ(prompts.beeps(), 0);
}

TEST_F(Payees, RemoveFreesTheRecordWhichTheNextAddReuses)
{
    selectItem("Grocer");
    w->cmdDelDesc_Click();
    const QByteArray freed = PayeeBytes(1, 0, "", "");
    // Removal rewrites record 1 in place as a free record (account 0, blank names); the file does
    // not shrink.
    EXPECT_EQ(payeeFile().left(rec::PayeeRecLen), freed);
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Bakery"}));
    // After removal nothing is selected and the edit text is empty.
    EXPECT_EQ(w->cmbDesc->ListIndex(), -1);
    EXPECT_EQ(w->cmbDesc->Text(), "");

    w->cmbDesc->setText("Pharmacy");
    w->cmdAddDesc_Click();
    // The file stays at five records: "Pharmacy" takes record 1 even though record 3 is also free,
    // so the first free record in file order is used.
    EXPECT_EQ(payeeFile().size(), 5 * rec::PayeeRecLen);
    EXPECT_EQ(payeeFile().left(rec::PayeeRecLen), PayeeBytes(1, 1, "Main", "Pharmacy"));

    // Nothing chosen: a beep, nothing written.
    const QByteArray before = payeeFile();
    // With no entry selected, Delete gives one beep and writes nothing.
    w->cmbDesc->setListIndex(-1);
    w->cmdDelDesc_Click();
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_EQ(payeeFile(), before);
}

TEST_F(Payees, AnItemWhoseRecordNoLongerHoldsItLeavesTheListWithoutAWrite)
{
    const QByteArray before = payeeFile();
    // Each value points Bakery's entry at a record that does not hold Main's Bakery.
    // SetupPayeeList at the top of the loop restores the list for each case.
    for (int stale : {2, 3, 99, 0}) { // another account's, a free one, past the end, none
        w->SetupPayeeList();
        w->cmbDesc->setItemData(selectItem("Bakery"), stale);
        w->cmdDelDesc_Click();
        // The file is left unchanged, yet the entry is still dropped from the list, so only Grocer
        // remains.
        EXPECT_EQ(payeeFile(), before) << stale;
        EXPECT_EQ(items(w->cmbDesc), QStringList({"Grocer"})) << stale;
    }
}

TEST_F(Payees, BlankNamesAndAccountlessAddsAreRefusedWithABeep)
{
    const QByteArray before = payeeFile();
    // An empty name and a name of only blanks are each refused with one beep.
    for (const QString& text : {QString(""), QString("    ")}) {
        w->cmbDesc->setText(text);
        w->cmdAddDesc_Click();
    }
    // With CurBankNum 0, no account is current, so even a real name is refused; this brings the
    // total to three beeps.
    CurBankNum = 0;
    w->cmbDesc->setText("Nobody's");
    w->cmdAddDesc_Click();
    EXPECT_EQ(prompts.beeps(), 3);
    EXPECT_EQ(payeeFile(), before);
    // Main's two entries remain and nothing was added.
    EXPECT_EQ(w->cmbDesc->ListCount(), 2);
}

TEST_F(Payees, AFullPayeeFileIsReportedAndNothingIsAdded)
{
    QByteArray full;
    // Fills the file to vb::RecordFile::MaxRecords records, all owned by Reserve, so there is no
    // free record and no room to append.
    for (int k = 1; k <= vb::RecordFile::MaxRecords; ++k)
        full += PayeeBytes(k, 2, "Reserve", "Someone");
    folder.write("Data/Payee.Dat", full);
    w->SetupPayeeList();
    w->cmbDesc->setText("One Too Many");
    // The answer is queued before the click, so the message box the add raises is answered with
    // OK.
    prompts.answerMsgBox(vb::vbOK);
    w->cmdAddDesc_Click();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    // A full file is reported by one Critical message box; the file size and the (empty) Main list
    // stay unchanged.
    EXPECT_EQ(prompts.msgBoxes()[0].request.icon, vb::MsgIcon::Critical);
    EXPECT_EQ(payeeFile().size(), full.size());
    EXPECT_EQ(w->cmbDesc->ListCount(), 0);
}

TEST_F(Payees, AMissingPayeeFileIsCreatedEmpty)
{
    // SetupPayeeList creates a missing payee file as an empty file, and the list it shows is
    // empty.
    QFile::remove(dataFile("Payee.Dat"));
    w->SetupPayeeList();
    EXPECT_TRUE(QFile::exists(dataFile("Payee.Dat")));
    EXPECT_EQ(payeeFile().size(), 0);
    EXPECT_EQ(w->cmbDesc->ListCount(), 0);
}

TEST_F(Payees, SeventiethCharacterIsTheLastThatCanBeTyped)
{
    const struct {
        int length;
        int key;
        int passed;
        int beeps;
    } cases[] = {{69, 'a', 'a', 0}, {70, 'a', 0, 1}, {75, ' ', 0, 1}, {70, 8, 8, 0}};
    for (const auto& c : cases) {
        // Clears the prompt log so each case counts only its own beeps.
        prompts.clearLog();
        w->cmbDesc->setText(QString(c.length, 'x'));
        int key = c.key;
        w->cmbDesc_KeyPress(key);
        EXPECT_EQ(key, c.passed) << c.length << " " << c.key;
        EXPECT_EQ(prompts.beeps(), c.beeps) << c.length << " " << c.key;
    }
}

TEST_F(Payees, TheSampleSetKeepsItsOwnPayeeFile)
{
    writeRecords("Sample BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Demo", 10)});
    writeTrans("Demo", {Trans(10)});
    const QByteArray own = payeeFile();
    // openSet(true) switches to the "Sample" data set: the add goes to "Data/Sample Payee.Dat" as
    // its record 1, and the regular payee file keeps its bytes.
    openSet(true);
    w->cmbDesc->setText("Sample Shop");
    w->cmdAddDesc_Click();
    EXPECT_EQ(folder.read("Data/Sample Payee.Dat"), PayeeBytes(1, 1, "Demo", "Sample Shop"));
    EXPECT_EQ(payeeFile(), own);
}

} // namespace
