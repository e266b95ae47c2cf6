// Adding, renaming, deleting and archiving accounts through the account options pane, checked
// in the files byte for byte and in the grids and prompts shown.
#include "support/windowfixture_entry.h"

#include "ledger/accountlist.h"
#include "ledger/accountname.h"
#include "platform/program.h"
#include "records/readall.h"

#include <functional>

using namespace entryfixture;
using namespace Module1Ledgr;

namespace {

// Expected balances are formatted by the same call the window uses.
QString Cur(double v) { return vb::FormatCurrency(Money(v)); }

// Drives the account options pane of the entry window through its widgets, then reads the results
// back from the record files and the grid.
class AcctMaint : public EntryWindowTest {
protected:
    // Types a new account into the Add layout, as the user does, and presses "Add".
    void add(const QString& name, int type, int balType, const QString& amount, const QString& date)
    {
        fillAdd(name, type, balType, amount, date);
        w->cmdAcctEnter->click();
    }
    void fillAdd(const QString& name, int type, int balType, const QString& amount, const QString& date)
    {
        // Accounts menu item 1 opens the pane, and option 0 is the Add layout.
        chooseAccountsItem(1);
        w->optAcct[0]->click();
        QTest::keyClicks(w->txtnewacct, name);
        // Choosing a type sets the credit/debit pair: exactly one is checked, and Debit only for
        // type 3, the card.
        w->cmbBankTypes->setListIndex(type);
        EXPECT_NE(w->optCredit->isChecked(), w->optDebit->isChecked());
        EXPECT_EQ(w->optDebit->isChecked(), type == 3);
        w->cmbBalType->setListIndex(balType);
        // cmbamt[4] and cmbDate[7] are this pane's starting amount and starting date.
        QTest::keyClicks(w->cmbamt[4], amount);
        QTest::keyClicks(w->cmbDate[7], date);
    }
    // Opens the pane with an option and chooses the account listed under that name.
    void pick(int option, const QString& name)
    {
        chooseAccountsItem(1);
        // Option 1 is Rename and option 2 is Delete, as the tests below use them.
        w->optAcct[option]->click();
        choose(w->cmbBankAccts, name);
    }
    void rename(const QString& from, const QString& to)
    {
        pick(1, from);
        // Cleared first because keyClicks adds to whatever the box already holds.
        w->cmbBankAccts->setText(QString());
        QTest::keyClicks(w->cmbBankAccts, to);
        w->cmdAcctEnter->click();
    }
    // A hidden label counts as no error, so text left over from an earlier message is not read.
    QString error() const { return w->lblNewBkError->isHidden() ? QString() : w->lblNewBkError->text(); }
    rec::PayeeRec payee(int k) { return rec::PayeeRec::decode(record("Payee.Dat", k, rec::PayeeRecLen)); }
    rec::ArchiveRec archived(int k) { return rec::ArchiveRec::decode(record("Archive.Dat", k, rec::ArchiveRecLen)); }
    bool exists(const QString& name) const { return QFile::exists(dataFile(name)); }
    // The grid's account rows, "name balance".
    QStringList gridRows()
    {
        QStringList out;
        // Only rows 1 to AcctRowCount are read. Headings have no balance, so trimming leaves just
        // their name.
        for (int r = 1; r <= w->AcctRowCount; ++r)
            out << (w->flxgdBankAcct->TextMatrix(r, 0) + " " + w->flxgdBankAcct->TextMatrix(r, 1)).trimmed();
        return out;
    }
    // Payees: Checking's two, Visa's one.
    void writePayees()
    {
        std::vector<rec::PayeeRec> p = {Payee(1, 1, "Grocer"), Payee(2, 2, "Airline"), Payee(3, 1, "Landlord")};
        p[0].PayeeBankName = "Checking";
        p[1].PayeeBankName = "Visa";
        p[2].PayeeBankName = "Checking";
        writeRecords("Payee.Dat", p);
    }
};

} // namespace

TEST_F(AcctMaint, AddsEachTypeIntoTheFirstFreeSlotOrAtTheEnd)
{
    // Record 2 and category 2 are free slots named "Deleted". The first account added takes bank
    // slot 2 and the card's category takes category slot 2; the other accounts are appended as
    // records 3 to 5.
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", 1000), Bank(2, "SV", "Deleted", 5)});
    writeRecords<rec::BudgetRec>("Budget.Dat", {Category(1, "Food", "0", 40), Category(2, "Deleted", "0", 0)});
    writeTrans("Checking", {start(1000)});
    open();

    struct Case {
        QString name;
        int type, balType;
        const char* amount;
        const char* date;
        int bankNum;
        double balance;
        const char* status;
    };
    // balType 1 gives status OP with no clear date, and balType 0 gives CL cleared on the starting
    // date. A date is stored as typed, so "2/3/24" stays short.
    const Case cases[] = {
        {"Reserve", 1, 1, "250.50", "02/01/2024", 2, 250.50, "OP"},
        {"Money Fund", 2, 0, "1000", "2/3/24", 3, 1000, "CL"},
        {"Visa Gold", 3, 0, "75", "02/04/2024", 4, -75, "CL"}, // a card's balance is a debt
        {"Spare", 0, 1, "0", "02/05/2024", 5, 0, "OP"},
    };
    for (const Case& c : cases) {
        add(c.name, c.type, c.balType, c.amount, c.date);
        ASSERT_EQ(error(), "") << c.name.toStdString();
        // AcctTypeCodes turns the list index into the stored type code.
        rec::BankRec expected = Bank(c.bankNum, ledger::AcctTypeCodes[c.type], c.name, c.balance);
        expected.StartDate = c.date;
        EXPECT_EQ(record("BankAcctName.Dat", c.bankNum, rec::BankRecLen), expected.encode()) << c.name.toStdString();

        // Each new register starts with a single record: number 1, TypeNum 15, "Starting Balance",
        // holding the account's balance.
        const rec::TransRec first = trans(c.name, 1);
        EXPECT_EQ(transCount(c.name), 1);
        EXPECT_EQ(first.Tranno, 1);
        EXPECT_EQ(first.TypeNum, 15);
        EXPECT_EQ(first.Type.trimmed(), "Starting Balance");
        EXPECT_EQ(first.Amount, Money(c.balance));
        EXPECT_EQ(first.Date.trimmed(), c.date);
        EXPECT_EQ(first.Status.trimmed(), c.status);
        EXPECT_EQ(first.DateClear.trimmed(), QString(c.status) == "CL" ? c.date : "");
        // Each account added becomes the current one.
        EXPECT_EQ(CurBankName, c.name);
    }
    // The card's category took the free category slot, linked by number.
    const rec::BudgetRec card = category(2);
    EXPECT_EQ(card.BudNum, 2);
    EXPECT_EQ(card.BudName.trimmed(), "Visa Gold");
    EXPECT_EQ(card.CCBankRecnum, 4);
    EXPECT_EQ(card.BudAmount.trimmed(), "0");
    // The card's starting transaction carries the card class and the number of category 2, which
    // it is linked to.
    EXPECT_EQ(trans("Visa Gold", 1).TransClass.trimmed(), rec::kCCTrans);
    EXPECT_EQ(trans("Visa Gold", 1).CCBudNum, 2);

    // Each is listed under its group with its balance, and the last one is usable at once.
    EXPECT_EQ(gridRows(), QStringList({"Checking", "Checking " + Cur(1000), "Spare " + Cur(0), "Savings",
                                       "Reserve " + Cur(250.50), "Money Market", "Money Fund " + Cur(1000),
                                       "Credit Cards", "Visa Gold " + Cur(-75)}));
    // Spare, added last, is current, so the deposit of 20 goes to its register: 0 + 20 = 20.
    fill("Deposit", "20");
    w->cmdEnterTrans_Click();
    EXPECT_EQ(transCount("Spare"), 2);
    EXPECT_EQ(bank(5).BankBalance, Money(20));
    EXPECT_EQ(trans("Spare", 2).Amount, Money(20));
    EXPECT_TRUE(gridRows().contains("Spare " + Cur(20)));
}

TEST_F(AcctMaint, AddSaysWhatIsMissingOrWrongAndWritesNothing)
{
    writeStandardSet();
    open();
    struct Case {
        const char* name;
        int type, balType;
        const char* amount;
        const char* date;
        QString message;
    };
    const Case cases[] = {
        {"", 0, 0, "5", "02/01/2024", "Enter a Name for the Account"},
        {"New", -1, 0, "5", "02/01/2024", "Select an Account Type"},
        {"New", 0, -1, "5", "02/01/2024", "Select a Balance Type"},
        {"New", 0, 0, "", "02/01/2024", "Enter the Starting Balance"},
        {"New", 0, 0, "5", "", "Enter the Starting Date"},
        {"visa", 0, 0, "5", "02/01/2024", ledger::kNameInUse},
        {"Food", 3, 0, "5", "02/01/2024", "A Budget Category already has this Name"},
        {"Budget", 0, 0, "5", "02/01/2024", "Deleted and Budget cannot be Account Names"},
    };
    // Every refused Add must leave the folder byte for byte as it was, which is checked once after
    // all the cases.
    const auto before = snapshot();
    for (const Case& c : cases) {
        // Each case fails on its first missing or wrong entry, and -1 means nothing is chosen.
        // "Food" is refused only because type 3 is a card.
        add(c.name, c.type, c.balType, c.amount, c.date);
        EXPECT_EQ(error().toStdString(), c.message.toStdString()) << c.name;
        // OK on the inline error clears ErrorPending before the next case.
        w->cmdBankerror->click();
        EXPECT_EQ(w->ErrorPending, 0);
    }
    // A pasted name is checked like a typed one; a date that is no date says so.
    fillAdd("", 0, 0, "5", "02/01/2024");
    // setText bypasses the key filter, so the name is checked again when Add is pressed.
    w->txtnewacct->setText("A*B");
    w->cmdAcctEnter->click();
    EXPECT_EQ(error(), "An Account Name cannot hold \\ / : * ? \" < > | nor begin or end with .");
    w->cmdBankerror->click();
    // February 30th gets into the field but fails the date check, which shows a message box
    // instead of the inline error.
    add("New", 0, 0, "5", "02/30/2024");
    ASSERT_FALSE(prompts.msgBoxes().empty());
    EXPECT_EQ(prompts.msgBoxes().back().request.title, " Not a valid date!");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(AcctMaint, NameKeysAreFilteredInBothBoxes)
{
    writeStandardSet();
    open();
    // The Add layout's name box filters keys as they are typed.
    chooseAccountsItem(1);
    w->optAcct[0]->click();
    const int beeps = prompts.beeps();
    // '>' is dropped with a beep and '|' without one, so two dropped keys make one beep.
    QTest::keyClicks(w->txtnewacct, "a>b|c");
    EXPECT_EQ(w->txtnewacct->Text(), "abc");
    EXPECT_EQ(prompts.beeps(), beeps + 1);
    w->txtnewacct->setText(QString(30, 'x'));
    // At thirty characters a further key is dropped, yet Backspace still works.
    QTest::keyClicks(w->txtnewacct, "y");
    EXPECT_EQ(w->txtnewacct->Text().size(), 30);
    QTest::keyClick(w->txtnewacct, Qt::Key_End);
    QTest::keyClick(w->txtnewacct, Qt::Key_Backspace);
    EXPECT_EQ(w->txtnewacct->Text().size(), 29);

    // The account list takes typing only while renaming.
    w->optAcct[1]->click();
    w->cmbBankAccts->setText(QString());
    // In the Rename layout the list's text can be typed, through the same filter, so '/' is
    // dropped.
    QTest::keyClicks(w->cmbBankAccts, "Pay/ed");
    EXPECT_EQ(w->cmbBankAccts->Text(), "Payed");
    int key = Qt::Key_Delete;
    // In the Rename layout the key handler leaves Delete as it is. In the Delete layout it changes
    // the key code to 2.
    w->cmbBankAccts_KeyDown(key, 0);
    EXPECT_EQ(key, Qt::Key_Delete);
    w->optAcct[2]->click();
    w->cmbBankAccts_KeyDown(key, 0);
    EXPECT_EQ(key, 2);
}


TEST_F(AcctMaint, RenameCarriesTheFileTheRecordThePayeesAndTheCardsCategory)
{
    writeStandardSet();
    writePayees();
    open();
    // The register's bytes are kept to show that the rename moves the file without changing it.
    const QByteArray file = folder.read("Data/trans Visa.Dat");
    rec::BankRec expected = bank(2);
    expected.BankName = "Visa Platinum";
    rec::BudgetRec cardCategory = category(3);
    cardCategory.BudName = "Visa Platinum";
    // Records the rename must not touch: the other two payees and category 1.
    const QByteArray others[] = {record("Payee.Dat", 1, 164), record("Payee.Dat", 3, 164), record("Budget.Dat", 1, 606)};

    // Blanks around the new name are trimmed before it is stored and used as the file name.
    rename("Visa", "  Visa Platinum ");
    EXPECT_EQ(error(), "");
    EXPECT_FALSE(exists("trans Visa.Dat"));
    EXPECT_EQ(folder.read("Data/trans Visa Platinum.Dat"), file);
    EXPECT_EQ(bank(2).encode(), expected.encode());
    EXPECT_EQ(category(3).encode(), cardCategory.encode());
    // Only the payee of the renamed account changes; its neighbours are compared byte for byte
    // below.
    EXPECT_EQ(payee(2).PayeeBankName.trimmed(), "Visa Platinum");
    EXPECT_EQ(record("Payee.Dat", 1, 164), others[0]);
    EXPECT_EQ(record("Payee.Dat", 3, 164), others[1]);
    EXPECT_EQ(record("Budget.Dat", 1, 606), others[2]);
    EXPECT_EQ(CurBankName, "Visa Platinum");
    // The pane stays in the Rename layout with the new name chosen.
    EXPECT_TRUE(w->optAcct[1]->isChecked());
    EXPECT_EQ(w->cmbBankAccts->Text(), "Visa Platinum");

    // After a restart the register opens under the new name.
    w.reset();
    // The window is dropped and the module state reset, so the new name must come from the files
    // alone.
    ResetModule(folder.path());
    w = std::make_unique<frmLedgr1024>();
    open(2);
    EXPECT_EQ(TransFile.path(), dataFile("trans Visa Platinum.Dat"));
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 1), "Starting Balance");
}

TEST_F(AcctMaint, RenamingAnOrdinaryAccountRenamesTheFirstOrdinaryCategoryOfItsName)
{
    writeStandardSet();
    // Category 2 is the card's category named Checking. Categories 3 and 4 are ordinary, and both
    // are named Checking too.
    writeRecords<rec::BudgetRec>("Budget.Dat", {Category(1, "Food", "0", 40), Category(2, "Checking", "0", 1, 3),
                                                Category(3, "Checking", "0", 2), Category(4, "Checking", "0", 3)});
    open();
    rename("Checking", "Main");
    EXPECT_EQ(error(), "");
    EXPECT_EQ(category(2).BudName.trimmed(), "Checking"); // a card's category is never touched
    // Only the first ordinary category of the old name, number 3, follows the rename.
    EXPECT_EQ(category(3).BudName.trimmed(), "Main");
    EXPECT_EQ(category(4).BudName.trimmed(), "Checking");
    EXPECT_TRUE(exists("trans Main.Dat"));
}

TEST_F(AcctMaint, RenameIsRefusedBeforeAnythingChanges)
{
    writeStandardSet();
    // A register file named Gold already exists, so renaming to "gold" must be refused whatever
    // the case.
    folder.write("Data/trans Gold.Dat", "x");
    open();
    const auto before = snapshot();
    struct Case {
        const char* to;
        QString message;
        int lock;
    };
    for (const Case& c : {Case{"Visa", ledger::kNameInUse, 0}, Case{"", "Select an Account to rename ", 1},
                          Case{"gold", "The file \"trans gold.Dat\" is already there: choose another Name", 0}}) {
        // An empty name sets ErrorPending to 1, while a name in use or a file already there leaves
        // it at 0.
        rename("Visa", c.to);
        EXPECT_EQ(error().toStdString(), c.message.toStdString()) << c.to;
        EXPECT_EQ(w->ErrorPending, c.lock);
        w->cmdBankerror->click();
    }
    // The chosen account was deleted behind the pane: no valid selection.
    pick(1, "Visa");
    // Record 2 is marked deleted behind the window's back. Its raw bytes are kept and written back
    // exactly, so the snapshot can match.
    rec::BankRec gone = BankFile.get<rec::BankRec>(2);
    gone.BankName = "Deleted";
    const QByteArray kept = BankFile.read(2);
    BankFile.put(2, gone);
    w->cmbBankAccts->setText("Other");
    w->cmdAcctEnter->click();
    EXPECT_EQ(error(), "Select an Account to rename ");
    w->cmdBankerror->click();
    BankFile.write(2, kept);
    EXPECT_EQ(snapshot(), before);

    // A missing transaction file stops the rename with a message; no record changes.
    QFile::remove(dataFile("trans Visa.Dat"));
    const auto without = snapshot();
    rename("Visa", "Other");
    EXPECT_EQ(error(), "The file \"trans Visa.Dat\" is missing. The account was not renamed.");
    EXPECT_EQ(snapshot(), without);
}

TEST_F(AcctMaint, DeletingACardFreesItsPayeesKillsItsCategoryAndDeletesItsFile)
{
    writeStandardSet();
    writePayees();
    open();
    // The deleted record keeps every field of Visa's except the name, which becomes "Deleted".
    rec::BankRec tomb = bank(2);
    tomb.BankName = "Deleted";
    const QByteArray untouched[] = {record("Payee.Dat", 1, 164), record("Payee.Dat", 3, 164), record("Budget.Dat", 4, 606)};

    pick(2, "Visa");
    // Choosing a card that has a balance shows the warning to move the balance first.
    EXPECT_FALSE(w->Label[37]->isHidden());
    EXPECT_EQ(w->Label[45]->text(), "THIS ACCOUNT HAS A BALANCE - you may want to transfer the balance to another account "
                                    "before you remove it.");
    EXPECT_FALSE(w->Label[45]->isHidden());
    w->cmdAcctEnter->click();
    EXPECT_EQ(error(), "");
    EXPECT_EQ(bank(2).encode(), tomb.encode());
    // The payee of the deleted card is freed: its number stays, and its account and bank name are
    // cleared.
    const rec::PayeeRec freed = payee(2);
    EXPECT_EQ(freed.PayeeNum, 2);
    EXPECT_EQ(freed.BankNum, 0);
    EXPECT_EQ(freed.PayeeBankName.trimmed(), "");
    EXPECT_TRUE(freed.isFree());
    // The card's category, number 3, is freed as "Deleted" with its amount and balance zeroed.
    const rec::BudgetRec killed = category(3);
    EXPECT_EQ(killed.BudName.trimmed(), "Deleted");
    EXPECT_EQ(killed.BudAmount.trimmed(), "0");
    EXPECT_EQ(killed.BudBalance, Money(0));
    EXPECT_EQ(record("Payee.Dat", 1, 164), untouched[0]);
    EXPECT_EQ(record("Payee.Dat", 3, 164), untouched[1]);
    EXPECT_EQ(record("Budget.Dat", 4, 606), untouched[2]);
    // No file is left under the old name in any form.
    EXPECT_EQ(QDir(folder.path() + "/Data").entryList({"trans Visa*"}), QStringList());
    // Record 1 becomes current, and both lists drop Visa.
    EXPECT_EQ(CurBankNum, 1);
    EXPECT_FALSE(items(w->cmbBankAccts).contains("Visa"));
    EXPECT_FALSE(items(w->cmbCreditCards).contains("Visa"));
}

TEST_F(AcctMaint, DeleteNeedsAChosenAccountAndTakesAMissingFileInItsStride)
{
    writeStandardSet();
    open();
    pick(2, "Visa");
    w->cmbBankAccts->setText("Vis"); // an edited text is no longer the chosen account
    w->cmdAcctEnter->click();
    // An edited text is refused as incomplete, and ErrorPending stays at 1 until OK is pressed.
    EXPECT_EQ(error(), "Entries not Complete ");
    EXPECT_EQ(w->ErrorPending, 1);
    w->cmdBankerror->click();
    EXPECT_EQ(bank(2).BankName.trimmed(), "Visa");

    // Delete goes on without the card's register: the record is freed and no message box shows.
    QFile::remove(dataFile(rec::TransFileName(kLongCard)));
    pick(2, kLongCard); // choosing it already says that its register cannot be opened
    prompts.clearLog();
    w->cmdAcctEnter->click();
    EXPECT_EQ(error(), "");
    EXPECT_TRUE(prompts.msgBoxes().empty());
    EXPECT_TRUE(bank(3).isDeleted());
}

TEST_F(AcctMaint, ArchivingReusesTheFirstFreeEntryAndRenamesTheFile)
{
    writeStandardSet();
    // Entry 2 is a free "Deleted" slot. Entries 1 and 3 name "Old", which has no archive file.
    writeRecords<rec::ArchiveRec>("Archive.Dat", {ArchiveEntry(1, "SV", "Old"), ArchiveEntry(2, "CH", "Deleted"), ArchiveEntry(3, "SV", "Old")});
    open();
    const QByteArray file = folder.read("Data/trans Visa.Dat");

    chooseAccountsItem(6);
    choose(w->cmbBankAccts, "Visa");
    w->cmdArchive->click();
    EXPECT_EQ(archived(2).encode(), ArchiveEntry(2, "CC", "Visa").encode());
    // The file stays three entries long, because the archive reused entry 2 instead of appending.
    EXPECT_EQ(folder.read("Data/Archive.Dat").size(), 3 * 34);
    // The register is renamed to "Archive Visa.Dat" with its bytes unchanged.
    EXPECT_EQ(folder.read("Data/Archive Visa.Dat"), file);
    EXPECT_FALSE(exists("trans Visa.Dat"));
    // Both the account record and its card category are freed.
    EXPECT_TRUE(bank(2).isDeleted());
    EXPECT_TRUE(category(3).isDeleted());
    EXPECT_EQ(w->Label[45]->text(), "Credit Card Account Visa has been Archived. Select Show Archived Accounts to view file.");
    EXPECT_FALSE(w->Label[45]->isHidden());
    EXPECT_TRUE(w->Label[41]->isHidden());
    EXPECT_TRUE(w->cmdClear[1]->isHidden());
    // After archiving, the pane returns to its first archive option.
    EXPECT_TRUE(w->optArchive[0]->isChecked());
    w->optArchive[1]->click();
    EXPECT_EQ(items(w->cmbArchiveList), QStringList({"Visa"})); // "Old" has no file
    EXPECT_EQ(w->Label[78]->text(), Cur(-200));
}

TEST_F(AcctMaint, ArchiveIsRefusedWhenTheNameIsArchivedAlready)
{
    writeStandardSet();
    // An entry "VISA", differing only in case, and a file "Archive Checking.Dat" with no entry
    // each refuse the archive.
    writeRecords<rec::ArchiveRec>("Archive.Dat", {ArchiveEntry(1, "CC", "VISA")});
    folder.write("Data/Archive Checking.Dat", "");
    open();
    const auto before = snapshot();
    for (const char* name : {"Visa", "Checking"}) {
        chooseAccountsItem(6);
        choose(w->cmbBankAccts, name);
        w->cmdArchive->click();
        EXPECT_TRUE(error().endsWith("The account was not archived.")) << error().toStdString();
        w->cmdBankerror->click();
    }
    EXPECT_EQ(snapshot(), before);
}

// An older data set's account whose name cannot name a file ("trans Budget.Dat" is the budget
// transfers' file): renaming or archiving it says so, and touches no file.
TEST_F(AcctMaint, AnAccountWhoseStoredNameCannotNameAFileIsNeitherRenamedNorArchived)
{
    writeStandardSet();
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", 1000), Bank(2, "SV", "Budget", 10)});
    // The budget transfers' file holds content, which a rename or archive of "Budget" would take
    // over.
    folder.write("Data/trans Budget.Dat", "the budget transfers");
    open();
    const auto before = snapshot();

    rename("Budget", "Reserve");
    EXPECT_EQ(error(), "The account name \"Budget\" cannot be used as a file name. The account was not renamed.");
    w->cmdBankerror->click();
    chooseAccountsItem(6);
    choose(w->cmbBankAccts, "Budget");
    w->cmdArchive->click();
    EXPECT_EQ(error(), "The account name \"Budget\" cannot be used as a file name. The account was not archived.");
    EXPECT_EQ(snapshot(), before);
}

// A file found unwritable before an operation's commit (here gone since the window opened it)
// refuses the operation with the same ending as a commit that failed.
TEST_F(AcctMaint, AFileFailingBeforeTheCommitEndsTheMessageLikeAFailedCommit)
{
    // Every case but the last ends its message with this shared opening followed by its own
    // closing sentence.
    const QString bankGone = "Could not write \"BankAcctName.Dat\": the file is missing. Nothing was saved. ";
    struct Case {
        const char* what;
        const char* gone; // removed after the pane was filled in
        std::function<void()> prepare;
        std::function<void()> press;
        QString message;
    };
    const Case cases[] = {
        {"add", "BankAcctName.Dat", [&] { fillAdd("Reserve", 1, 1, "5", "02/01/2024"); },
         [&] { w->cmdAcctEnter->click(); }, bankGone + "The account was not added."},
        {"rename", "BankAcctName.Dat",
         [&] {
             pick(1, "Visa");
             w->cmbBankAccts->setText(QString());
             QTest::keyClicks(w->cmbBankAccts, "Gold");
         },
         [&] { w->cmdAcctEnter->click(); }, bankGone + "The account was not renamed."},
        {"delete", "BankAcctName.Dat", [&] { pick(2, "Visa"); }, [&] { w->cmdAcctEnter->click(); },
         bankGone + "The account was not deleted."},
        {"archive", "BankAcctName.Dat",
         [&] {
             chooseAccountsItem(6);
             choose(w->cmbBankAccts, "Visa");
         },
         [&] { w->cmdArchive->click(); }, bankGone + "The account was not archived."},
        {"delete archived", "Archive.Dat",
         [&] {
             chooseAccountsItem(6);
             w->optArchive[1]->click();
             choose(w->cmbArchiveList, "Old");
         },
         [&] {
             prompts.answerMsgBox(vb::vbYes);
             w->cmdDelArchive->click();
         },
         "The file \"Archive.Dat\" is missing. Nothing was saved. The archived account was not deleted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeStandardSet();
        // An archived entry "Old" with its file, for the delete-archived case.
        writeRecords<rec::ArchiveRec>("Archive.Dat", {ArchiveEntry(1, "SV", "Old")});
        folder.write("Data/Archive Old.Dat", "");
        open();
        c.prepare();
        // Removed after the pane is filled in, so the window found the file when it opened the
        // set.
        ASSERT_TRUE(QFile::remove(dataFile(c.gone)));
        const auto before = snapshot();
        prompts.clearLog();
        c.press();
        ASSERT_FALSE(prompts.msgBoxes().empty());
        EXPECT_EQ(prompts.msgBoxes().back().request.text, c.message);
        // Nothing is written: the folder matches its state just after the removal.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(AcctMaint, RemovingTheLastAccountReopensTheDataSetEmpty)
{
    // Covers both ways of removing the only account: archiving, where the archive layout chooses
    // the current account, and deleting.
    for (bool archive : {true, false}) {
        writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Only", 10)});
        writeTrans("Only", {start(10)});
        open();
        if (archive) {
            chooseAccountsItem(6);
            w->cmdArchive->click();
            EXPECT_TRUE(exists("Archive Only.Dat"));
            EXPECT_EQ(archived(1).ArchName.trimmed(), "Only");
        } else {
            pick(2, "Only");
            w->cmdAcctEnter->click();
            EXPECT_FALSE(exists("trans Only.Dat"));
        }
        EXPECT_EQ(error(), "");
        // The account list may be gone or empty, and either counts as no accounts.
        EXPECT_FALSE(exists("BankAcctName.Dat") && folder.read("Data/BankAcctName.Dat").size() > 0);
        EXPECT_EQ(CurBankNum, 0);
        EXPECT_EQ(w->AcctRowCount, 0);
        // With no account left, the entry grid's heading falls back to "Account".
        EXPECT_EQ(w->lblEntryGrid->text(), "Account");
        // Removes the archive file from the first pass so the second pass starts without it.
        QFile::remove(dataFile("Archive Only.Dat"));
    }
}

TEST_F(AcctMaint, AnAccountNamedLikeAGroupIsFoundByItsRecord)
{
    // A checking account named "Savings" is listed under the Checking heading, so its name also
    // matches the Savings heading below it.
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "SV", "Reserve", 10), Bank(2, "CH", "Savings", 20)});
    writeTrans("Reserve", {start(10)});
    writeTrans("Savings", {start(20)});
    open();
    EXPECT_EQ(gridRows(), QStringList({"Checking", "Savings " + Cur(20), "Savings", "Reserve " + Cur(10)}));
    // The pick resolves to record 2 on row 2, not to the heading on row 3.
    pick(1, "Savings");
    EXPECT_EQ(CurBankNum, 2);
    EXPECT_EQ(backAt(w->flxgdBankAcct, 2, 0), vb::FromVbColor(0xE1FFFF));
    EXPECT_NE(backAt(w->flxgdBankAcct, 3, 0), vb::FromVbColor(0xE1FFFF));
    // setText replaces the whole text, so no clearing is needed here.
    w->cmbBankAccts->setText("Spare");
    w->cmdAcctEnter->click();
    EXPECT_EQ(bank(2).BankName.trimmed(), "Spare");
    EXPECT_TRUE(exists("trans Spare.Dat"));
}

TEST_F(AcctMaint, TheMenuItemsOpenThePaneInRenameOrArchiveLayout)
{
    writeStandardSet();
    open(2);
    // Menu item 6 opens the Archive layout, which hides the Add option and chooses the current
    // account.
    chooseAccountsItem(6);
    EXPECT_TRUE(w->optAcct[0]->isHidden());
    EXPECT_EQ(w->cmbBankAccts->Text(), "Visa"); // the current account, chosen

    // "Add/Rename/Delete" offers all three options again, in the Rename layout.
    chooseAccountsItem(1);
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(w->optAcct[i]->isHidden()) << i;
    EXPECT_TRUE(w->optAcct[1]->isChecked());
    EXPECT_FALSE(w->optArchive[0]->isChecked());
    EXPECT_TRUE(w->picArchive->isHidden());
    // The enter button's caption follows the layout.
    EXPECT_EQ(w->cmdAcctEnter->text(), "Rename");
    EXPECT_EQ(w->Label[74]->text(), "Add, Rename or Delete a Bank Account");
    EXPECT_FALSE(w->pictransaction[4]->isHidden());

    // The sample set's accounts are not changed.
    SampleMode = true;
    // Item 0 is chosen first, so item 1 is chosen afresh with SampleMode set.
    chooseAccountsItem(0);
    chooseAccountsItem(1);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    // One message and no pane, so the sample set's accounts stay unchanged.
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "Sample Accounts cannot be changed.");
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, "Bank Accounts");
    EXPECT_TRUE(w->pictransaction[4]->isHidden());
}

// After a delete or an archive nothing is chosen in the pane: pressing the button again, or
// double-clicking it, removes nothing more and says that no account is chosen.
TEST_F(AcctMaint, ASecondPressAfterARemovalRemovesNothing)
{
    for (const bool archive : {false, true}) {
        SCOPED_TRACE(archive ? "archive" : "delete");
        writeStandardSet();
        open();
        // The window is shown so that real mouse clicks reach the buttons.
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QPushButton* press = archive ? w->cmdArchive : w->cmdAcctEnter;
        if (archive) {
            QTest::mouseClick(w->cmdAcctsA[6], Qt::LeftButton);
            choose(w->cmbBankAccts, "Visa");
        } else {
            pick(2, "Visa");
        }
        QTest::mouseClick(press, Qt::LeftButton);
        EXPECT_EQ(error(), "");
        EXPECT_TRUE(bank(2).isDeleted());
        EXPECT_EQ(CurBankNum, 1);
        // After the removal nothing is chosen in the list: it has no index and no text.
        EXPECT_EQ(w->cmbBankAccts->ListIndex(), -1);
        EXPECT_EQ(w->cmbBankAccts->Text().toStdString(), "");
        EXPECT_TRUE(w->Label[37]->isHidden());
        EXPECT_EQ(press->isHidden(), false);
        // Every later press must leave the folder as it is now.
        const auto after = snapshot();

        QTest::mouseClick(press, Qt::LeftButton);
        EXPECT_EQ(error(), "Entries not Complete ");
        QTest::mouseClick(w->cmdBankerror, Qt::LeftButton);
        EXPECT_EQ(w->ErrorPending, 0);
        // A double click reaches the button as two presses in quick succession.
        QTest::mouseClick(press, Qt::LeftButton);
        QTest::mouseClick(press, Qt::LeftButton);
        EXPECT_EQ(error(), "Entries not Complete ");
        QTest::mouseClick(w->cmdBankerror, Qt::LeftButton);
        EXPECT_EQ(snapshot(), after);
        // Clears what the archive run left, so the folder holds no archive entry or file
        // afterwards.
        QFile::remove(dataFile("Archive Visa.Dat"));
        QFile::remove(dataFile("Archive.Dat"));
    }
}

// A rename whose save failed, and whose undo failed too, left Visa's register under the new
// name: the program says so once and ends, opening no register of the half-saved files.
TEST_F(AcctMaint, ARenameWhoseSaveAndUndoFailEndsTheProgram)
{
    writeStandardSet();
    writePayees();
    open();
    showWindow();
    auto full = std::make_shared<bool>(true);
    failSaveAndItsUndo(full, 4, "Payee.Dat"); // the category fails, then the payee's undo
    int ended = -1;
    // Replaces ending the process with a recorder of the exit status, reset right after the
    // rename.
    vb::SetProgramEnder([&](int status) { ended = status; });
    rename("Visa", "Visa Platinum");
    vb::SetProgramEnder({});
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    const QString text = prompts.msgBoxes()[0].request.text;
    EXPECT_TRUE(text.contains("The save could not be undone in \"Payee.Dat\" (No space left on device). Nothing was "
                              "saved. Quillby closes now"))
        << text.toStdString();
    EXPECT_EQ(ended, 1);
    // The window is hidden and no register is opened, while the journal stays on disk for the next
    // start to undo.
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(TransFile.isOpen()) << "a register of the half-saved files was opened";
    EXPECT_TRUE(QFile::exists(dataFile(vb::kJournalName)));
}

// The accounts pane's inline error, shown while the entry pane's still shows (its pane switched
// from code), acknowledges that one: the two OK buttons never take the focus from each other,
// and the one left keeps the focus as a single error does.
TEST_F(AcctMaint, AnInlineErrorAcknowledgesOneStillShowingInAnotherPane)
{
    writeStandardSet();
    open();
    showWindow();
    // Item 0 shows the entry pane, where an incomplete withdrawal raises that pane's inline error
    // with the focus on its OK button.
    chooseAccountsItem(0);
    fill("Withdrawal", "10", "Food", "-- None --", "");
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    ASSERT_EQ(w->lblTranserror->text(), "Complete all entries");
    ASSERT_EQ(QApplication::focusWidget(), w->cmdTransError);

    // The pane is switched from code, so the entry pane's error is still showing.
    w->ShowTransForm(4);
    QTest::mouseClick(w->cmdClear[1], Qt::LeftButton);
    QTest::mouseClick(w->optAcct[0], Qt::LeftButton);
    // Pressing Add with no name raises the accounts pane's error, which hides the other one.
    QTest::mouseClick(w->cmdAcctEnter, Qt::LeftButton);
    EXPECT_EQ(error(), "Enter a Name for the Account");
    EXPECT_EQ(QApplication::focusWidget(), w->cmdBankerror);
    EXPECT_EQ(w->ErrorPending, 1);
    EXPECT_TRUE(w->cmdTransError->isHidden());
    EXPECT_TRUE(w->lblTranserror->isHidden());
    EXPECT_FALSE(w->txtBoxMemo->isHidden()) << "the entry pane's memo is back in its place";

    const int beeps = prompts.beeps();
    // While the error waits, clicking another box beeps once and leaves the focus on OK.
    QTest::mouseClick(w->txtnewacct, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdBankerror);
    EXPECT_EQ(prompts.beeps(), beeps + 1);
}
