// The print panel and its "Print" on the real window: the options, the account list, the count
// and date boxes, the checks in their order, and each report printed on the recording printer.
#include "reports/translist.h"
#include "support/windowfixture_print.h"

using namespace printfixture;
using namespace Module1Ledgr;

using PrintPanel = PrintWindowTest;

namespace {

// The text the message label returns to once a message is dismissed with OK.
const QString kHint = "Please select number to print or two dates";

// Reads either kind of box the panel uses: a combo box's current text; any other box is taken to
// be a line edit.
QString BoxText(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    return static_cast<QLineEdit*>(box)->text();
}

// Empties a box with the keys and types a new text, as the user does.
void Retype(QWidget* box, const QString& text)
{
    // Focus comes first so the keys reach the box; End puts the cursor after the text, so the
    // Backspaces, one per character it holds, empty it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    for (qsizetype n = BoxText(box).size(); n > 0; --n)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

TEST_F(PrintPanel, OpensWithBankAccountsChosenAndTheAccountsListed)
{
    writePaymentSet();
    openSet();
    chooseAccountsItem(5);
    w->optTrans->click();
    // Sets a transaction choice first, so reopening below has something to reset.
    type(w->txtprintnum, "7");
    ASSERT_EQ(w->cmbPrintSel->ListIndex(), 0);

    // Opening it again from the Accounts menu (after a print, say) starts afresh.
    chooseAccountsItem(5);
    // Reopening shows the print panel picture and hides the register one, back on the accounts
    // option with the list and boxes disabled and empty.
    EXPECT_FALSE(w->pictransaction[6]->isHidden());
    EXPECT_TRUE(w->pictransaction[1]->isHidden());
    EXPECT_TRUE(w->optprintAccts->isChecked());
    // The list holds the same accounts as cmbAcctFrom; its item data holds record numbers 1 and 2.
    EXPECT_EQ(items(w->cmbPrintSel), items(w->cmbAcctFrom));
    EXPECT_EQ(itemData(w->cmbPrintSel), (std::vector<int>{1, 2}));
    EXPECT_EQ(w->cmbPrintSel->ListIndex(), -1);
    for (QWidget* box : std::initializer_list<QWidget*>{w->txtprintnum, w->cmbPrintSel, w->cmbDate[10], w->cmbDate[11]})
        EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(w->txtprintnum->Text(), "");
    EXPECT_EQ(w->cmbDate[10]->Text(), "");
    EXPECT_TRUE(w->Label[93]->isHidden());

    // The list takes no keys: arrows and typing leave it as it is.
    w->optTrans->click();
    // A Down key and a typed letter would move an ordinary combo box; here the selection stays at
    // 0.
    w->cmbPrintSel->setFocus();
    QTest::keyClick(w->cmbPrintSel, Qt::Key_Down);
    QTest::keyClicks(w->cmbPrintSel, "C");
    EXPECT_EQ(w->cmbPrintSel->ListIndex(), 0);
}

TEST_F(PrintPanel, ChoosingAnAccountMakesItCurrentAndBudgetEmptiesTheChoice)
{
    writePaymentSet();
    openSet();
    chooseAccountsItem(5);
    // Opening the panel leaves the current account as it was, Main.
    EXPECT_EQ(CurBankName, "Main");

    // The transactions option enables all four boxes and selects the current account, with the
    // register picture shown.
    w->optTrans->click();
    for (QWidget* box : std::initializer_list<QWidget*>{w->txtprintnum, w->cmbPrintSel, w->cmbDate[10], w->cmbDate[11]})
        EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(w->cmbPrintSel->Text(), "Main");
    EXPECT_FALSE(w->PicGrid[1]->isHidden());

    // Selecting item 1 makes Card current, with number 2 and type CC, and the register reloads
    // with the credit titles and the card's records.
    w->cmbPrintSel->setListIndex(1);
    EXPECT_EQ(CurBankName, "Card");
    EXPECT_EQ(CurBankNum, 2);
    EXPECT_EQ(CurBankType, "CC");
    EXPECT_EQ(w->flxgdtrans->TextMatrix(0, 6), "Credit");
    EXPECT_EQ(w->flxgdtrans->TextMatrix(2, 3), "Card Co");
    const int cardRow = 4; // Checking, Main, Credit Cards, Card
    ASSERT_EQ(w->flxgdBankAcct->TextMatrix(cardRow, 0), "Card");
    // The chosen account's row gets the highlight colour, another row keeps the plain background,
    // and the grid scrolls so that row is on top.
    EXPECT_EQ(backAt(w->flxgdBankAcct, cardRow, 0), vb::FromVbColor(0xE1FFFF));
    EXPECT_EQ(backAt(w->flxgdBankAcct, 2, 0), vb::FromVbColor(0xFFFFFF));
    EXPECT_EQ(w->flxgdBankAcct->TopRow(), cardRow);

    // The budget option clears and disables the account list and the count box, but the chosen
    // account stays current, also after reopening.
    w->optPrintBud->click();
    EXPECT_EQ(w->cmbPrintSel->ListIndex(), -1);
    EXPECT_FALSE(w->cmbPrintSel->isEnabled());
    EXPECT_FALSE(w->txtprintnum->isEnabled());
    EXPECT_EQ(CurBankName, "Card"); // it stays current after the panel
    chooseAccountsItem(5);
    EXPECT_EQ(CurBankName, "Card");

    // An entry whose account was deleted since the list was filled is not taken up.
    w->optTrans->click();
    // Renames record 1 to Deleted after the list was filled; picking its entry is then ignored, so
    // Card and its register stay.
    rec::BankRec gone = bankRecord(1);
    gone.BankName = "Deleted";
    BankFile.put(1, gone);
    w->cmbPrintSel->setListIndex(0);
    EXPECT_EQ(CurBankName, "Card");
    EXPECT_EQ(w->flxgdtrans->TextMatrix(0, 6), "Credit");
}

TEST_F(PrintPanel, TheCountAndTheDatesExcludeEachOther)
{
    writePaymentSet();
    openForTransactions();
    // Dates are filled in code first; typing a count then clears both date boxes.
    w->cmbDate[10]->setText("03/01/2024");
    w->cmbDate[11]->setText("03/31/2024");
    type(w->txtprintnum, "12");
    EXPECT_EQ(w->txtprintnum->Text(), "12");
    EXPECT_EQ(w->cmbDate[10]->Text(), "");
    EXPECT_EQ(w->cmbDate[11]->Text(), "");
    // Backspace removes one digit, turning 12 into 1.
    QTest::keyClick(w->txtprintnum, Qt::Key_Backspace);
    EXPECT_EQ(w->txtprintnum->Text(), "1");
    // A non-digit key turns the count into All.
    type(w->txtprintnum, "x");
    EXPECT_EQ(w->txtprintnum->Text(), "All");
    type(w->txtprintnum, "5");
    EXPECT_EQ(w->txtprintnum->Text(), "5All") << "a text set in code leaves the cursor at its start";

    // Typing into the From date clears the count; a date chosen from the dropdown calendar clears
    // it too and is written as mm/dd/yyyy.
    type(w->cmbDate[10], "3");
    EXPECT_EQ(w->txtprintnum->Text(), "");
    type(w->txtprintnum, "9");
    w->cmbDate[11]->DropDown();
    w->caldate[11]->setValue(QDate(2024, 3, 9));
    w->caldate_DateClick(11, QDate(2024, 3, 9));
    EXPECT_EQ(w->txtprintnum->Text(), "");
    EXPECT_EQ(w->cmbDate[11]->Text(), "03/09/2024");
}

TEST_F(PrintPanel, ChecksComeInTheirOrderWithTheirTextsAndLocks)
{
    writeLedger(5);
    struct Case {
        const char* name;
        bool printer;
        bool chooseAccount;
        const char* count;
        const char* from;
        const char* to;
        QString label;  // the panel's message, empty when none shows
        int beeps;
        int lock;       // ErrorPending after the click
        QString box;    // a message box instead, "title|text"
    };
    const QString invalid = " Not a valid date!|Please insert a date in the format:\r\n\r\n    mm/dd/yy or "
                            "mm/dd/yyyy \r\n\r\n or use the dropdown Calendar.";
    // The no printer row fails before the account is looked at, with a beep and the lock at 0;
    // "00" and a bad date leave the lock at 7, and the bad date shows a message box instead of the
    // label; To before From shows its label without a beep.
    const Case cases[] = {
        {"no printer", false, false, "", "", "", "No Printer Installed", 1, 0, ""},
        {"no account", true, false, "3", "", "", " Please select an account", 1, 1, ""},
        {"zero", true, true, "0", "", "", " please select a number greater then 0", 1, 1, ""},
        {"two zeros", true, true, "00", "", "", "", 0, 7, ""},
        {"no From", true, true, "", "", "03/31/2024", " Please select two dates ", 1, 1, ""},
        {"no To", true, true, "", "03/01/2024", "", " Please select two dates ", 1, 1, ""},
        {"bad date", true, true, "", "13/45/2024", "03/31/2024", "", 0, 7, invalid},
        {"To first", true, true, "", "03/31/2024", "03/01/2024", " To Date must be after the From Date", 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openForTransactions();
        // Clearing the selection gives the no account case; the other rows keep the selected
        // account.
        if (!c.chooseAccount)
            w->cmbPrintSel->setListIndex(-1);
        type(w->txtprintnum, c.count);
        type(w->cmbDate[10], c.from);
        type(w->cmbDate[11], c.to);
        printer.setInstalled(c.printer);
        prompts.clearLog();
        // A marker value: any case that ends with 7 did not touch the lock.
        w->ErrorPending = 7;
        w->cmdPrint->click();

        EXPECT_EQ(prompts.beeps(), c.beeps);
        EXPECT_EQ(w->ErrorPending, c.lock);
        // The label and its OK button show and hide together, and only when there is a message.
        EXPECT_EQ(w->Label[93]->isHidden(), c.label.isEmpty());
        EXPECT_EQ(w->cmdOkPrint->isHidden(), c.label.isEmpty());
        if (!c.label.isEmpty()) {
            EXPECT_EQ(w->Label[93]->text(), c.label);
        }
        EXPECT_EQ(shownBoxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_TRUE(printer.pages().empty());
        // The choices stay as they were.
        EXPECT_EQ(w->txtprintnum->Text(), c.count);
        EXPECT_EQ(w->cmbDate[10]->Text(), c.from);

        // OK clears the lock, hides both and puts the hint text back, ready for the next case.
        w->cmdOkPrint->click();
        EXPECT_EQ(w->ErrorPending, 0);
        EXPECT_TRUE(w->Label[93]->isHidden());
        EXPECT_TRUE(w->cmdOkPrint->isHidden());
        EXPECT_EQ(w->Label[93]->text(), kHint);
    }
}

TEST_F(PrintPanel, TheLastRowsPrintAsAnnouncedAndTheRegisterComesBack)
{
    // 45 records, with the register viewed from record 40, as its first row shows.
    writeLedger(45, 40);
    const QByteArray banks = fileBytes("BankAcctName.Dat");
    struct Case {
        const char* count;
        int firstRecord;
        int pages;
    };
    // Thirty records fill a page: 30 of 45 start at record 16 on one page, 31 start at 15 and need
    // two, and All and 100 both start at record 1.
    for (const Case c : {Case{"All", 1, 2}, Case{"1", 45, 1}, Case{"30", 16, 1}, Case{"31", 15, 2}, Case{"100", 1, 2}}) {
        SCOPED_TRACE(c.count);
        openForTransactions();
        ASSERT_EQ(w->flxgdtrans->TextMatrix(1, 3), "Payee 40");
        w->cmdCat_Click(0); // the category column shown, the memo column hidden
        ASSERT_EQ(w->CatShown[0], 1);
        type(w->txtprintnum, c.count);
        printer.clear();
        prompts.clearLog();
        prompts.answerMsgBox(vb::vbOK);
        w->cmdPrint->click();

        // Two boxes: the page-count question, answered OK, then the note that the job was sent.
        ASSERT_EQ(prompts.msgBoxes().size(), 2u);
        const auto& ask = prompts.msgBoxes()[0].request;
        EXPECT_EQ(ask.text, QString("This will print %1 page(s).").arg(c.pages));
        EXPECT_EQ(ask.title, "Number of Pages");
        EXPECT_EQ(ask.buttons, vb::MsgButtons::OKCancel);
        EXPECT_EQ(ask.icon, vb::MsgIcon::Question);
        EXPECT_EQ(shownBoxes()[1], "Sent to Printer|Transactions sent to printer.");
        EXPECT_EQ(int(printer.pages().size()), c.pages);
        EXPECT_EQ(w->PageNo, c.pages);
        const QStringList page1 = lastJobPage(1);
        EXPECT_EQ(page1[0], "Page 1  Main    03/15/2024");
        EXPECT_TRUE(page1[4].startsWith(QString("Open      Deposit             ")));
        EXPECT_TRUE(page1[4].contains(QString("Payee %1 (memo)").arg(c.firstRecord))) << page1[4].toStdString();
        const QStringList last = lastJobPage(c.pages);
        // The last page ends with record 45, so the chosen records run to the end of the account.
        EXPECT_TRUE(last.back().contains("Payee 45 (memo)"));

        // The register is viewed from record 40 again, the account record untouched; the memo
        // column stays shown and the category column hidden, also in the settings file.
        EXPECT_EQ(CurStartRec, 40);
        EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 3), "Payee 40");
        EXPECT_EQ(fileBytes("BankAcctName.Dat"), banks);
        EXPECT_EQ(w->MemoShown[0], 1);
        EXPECT_EQ(w->CatShown[0], 0);
        EXPECT_EQ(rec::GenInfoRec::decode(fileBytes("Geninfo.dat")).GridColMode[0], 2);
    }

    // Cancel prints nothing and changes nothing.
    openForTransactions();
    type(w->txtprintnum, "All");
    printer.clear();
    prompts.clearLog();
    // Cancel on the page-count question: only that box shows.
    prompts.answerMsgBox(vb::vbCancel);
    w->cmdPrint->click();
    EXPECT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ(CurStartRec, 40);
}

TEST_F(PrintPanel, ADateRangeTakesTheStoredDatesThatLieInIt)
{
    // Eight records, with the register from record 3; the range 03/01/2024 to 3/31/24 takes
    // records 1, 3 and 7 and leaves out the 1924 date, the bad text, April and the blank.
    writeLedger(8, 3, {"03/01/2024", "02/29/2024", "3/31/24", "03/15/1924", "not a date", "04/01/2024",
                       "03/20/2024", ""});
    openForTransactions();
    type(w->cmbDate[10], "03/01/2024");
    type(w->cmbDate[11], "3/31/24");
    prompts.answerMsgBox(vb::vbOK);
    w->cmdPrint->click();

    EXPECT_EQ(shownBoxes(), (QStringList{"Number of Pages|This will print 1 page(s).",
                                         "Sent to Printer|Transactions sent to printer."}));
    const QStringList page = lastJobPage(1);
    ASSERT_EQ(page.size(), 4 + 3);
    // The date prints in its short form at column 30, padded to twelve characters.
    EXPECT_EQ(page[4].mid(30, 12), "03/01/24    ");
    EXPECT_TRUE(page[4].contains("Payee 1 (memo)"));
    EXPECT_TRUE(page[5].contains("Payee 3 (memo)"));
    EXPECT_TRUE(page[6].contains("Payee 7 (memo)"));
    EXPECT_EQ(CurStartRec, 3);
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 3), "Payee 3");

    // A range without a record: 0 pages announced; OK prints the header page alone, Cancel
    // prints nothing; the register's view comes back either way.
    for (const int answer : {vb::vbOK, vb::vbCancel}) {
        SCOPED_TRACE(answer);
        // Retype empties each box before typing, since the From and To boxes already hold dates.
        Retype(w->cmbDate[10], "05/01/2024");
        Retype(w->cmbDate[11], "05/01/2024");
        printer.clear();
        prompts.clearLog();
        prompts.answerMsgBox(answer);
        w->cmdPrint->click();
        // No record lies in May, yet the question still shows, announcing 0 pages.
        EXPECT_EQ(shownBoxes()[0], "Number of Pages|This will print 0 page(s).");
        EXPECT_EQ(printer.pages().size(), answer == vb::vbOK ? 1u : 0u);
        if (answer == vb::vbOK) {
            EXPECT_EQ(lastJobPage(1).size(), 4);
        }
        EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 3), "Payee 3");
    }
}

TEST_F(PrintPanel, ACancelledDateRangePrintStartsThePageCountAgain)
{
    writeLedger(45);
    openForTransactions();
    type(w->txtprintnum, "All");
    prompts.answerMsgBox(vb::vbOK);
    w->cmdPrint->click();
    // An All print of 45 records leaves PageNo at 2.
    ASSERT_EQ(w->PageNo, 2);

    // Dates set after that print clear the count, so the next print takes the range.
    type(w->cmbDate[10], "01/01/2024");
    type(w->cmbDate[11], "01/31/2024");
    ASSERT_EQ(w->txtprintnum->Text(), "");
    printer.clear();
    prompts.clearLog();
    prompts.answerMsgBox(vb::vbCancel);
    w->cmdPrint->click();
    EXPECT_EQ(shownBoxes(), QStringList{"Number of Pages|This will print 2 page(s)."});
    EXPECT_TRUE(printer.pages().empty());
    // Cancel after the question prints nothing and sets PageNo back to 1, not the 2 of the
    // previous job.
    EXPECT_EQ(w->PageNo, 1);
}

TEST_F(PrintPanel, TheSummaryAndTheBudgetPrintFromTheGridsTheyShow)
{
    writePaymentSet();
    openSet();
    chooseAccountsItem(5);
    // The panel opens on the accounts option, so Print sends the account summary at once, with no
    // page-count question.
    w->cmdPrint->click();
    EXPECT_EQ(shownBoxes(), QStringList{"Sent to printer|Bank Accounts sent to printer"});
    QStringList page = lastJobPage(1);
    EXPECT_TRUE(page.contains(QString(33, ' ') + "Checking"));
    // Names are padded with dots to 30 characters before the balance; Card's negative balance
    // prints in parentheses, and the net is 424.50 - 50.00 = 374.50.
    EXPECT_TRUE(page.contains(QString(20, ' ') + QString("Main").leftJustified(30, '.') + "$424.50"));
    EXPECT_TRUE(page.contains(QString(20, ' ') + QString("Card").leftJustified(30, '.') + "($50.00)"));
    EXPECT_TRUE(page.contains(QString(20, ' ') + "Net Balance..................  $374.50"));

    prompts.clearLog();
    w->optPrintBud->click();
    w->cmdPrint->click();
    EXPECT_EQ(shownBoxes(), QStringList{"Sent to printer|Budget sent to printer"});
    page = lastJobPage(1);
    // Budget lines pad the category to 40 characters before its two amounts; the Disposable Cash
    // line prints whatever Label[85] shows.
    EXPECT_TRUE(page.contains(QString(10, ' ') + QString("Food").leftJustified(40, '.') + "$100.00        $80.00         "));
    EXPECT_TRUE(page.contains(QString(10, ' ') + " Credit Cards" + QString(8 + 30, ' ')));
    EXPECT_TRUE(page.contains(QString(10, ' ') + "Disposable Cash................" + w->Label[85]->text()));
}

TEST_F(PrintPanel, AFailedPrintWarnsAndPutsTheRegisterBack)
{
    writeLedger(12, 5);
    openForTransactions();
    type(w->txtprintnum, "All");
    // A failure after three lines gives a warning box with the printer's reason and ends no job,
    // and the register is back at record 5.
    printer.failAfterLines(3, "The printer ran out of paper.");
    prompts.answerMsgBox(vb::vbOK);
    w->cmdPrint->click();
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_EQ(prompts.msgBoxes()[1].request.text, "The report was not printed. The printer ran out of paper.");
    EXPECT_EQ(prompts.msgBoxes()[1].request.icon, vb::MsgIcon::Exclamation);
    EXPECT_EQ(printer.jobsEnded(), 0);
    EXPECT_EQ(w->flxgdtrans->TextMatrix(1, 3), "Payee 5");

    // Now the lines go through but ending the job fails, and that also warns with the reason.
    printer.failAfterLines(-1, QString());
    printer.failEnd("The spooler stopped.");
    prompts.clearLog();
    // Clicking the accounts option also selects the account summary, so this print asks no
    // page-count question and the warning is the only box.
    QTest::mouseClick(w->optprintAccts, Qt::LeftButton); // the focus leaves the count box
    w->cmdPrint->click();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "The report was not printed. The spooler stopped.");
}

} // namespace
