// The budget-transfer list: its rows, a press that loads a transfer or shows a hint, Ctrl that
// extends the selection, the right press that takes rows off the list, and "Change".
#include "support/textview.h"
#include "support/windowfixture_budget.h"

using namespace budgetfixture;
using namespace Module1Ledgr;

namespace {

// Amount goes through Money, so expectations below compare as the window stores them.
rec::BudTransRec T(const char* date, const QString& desc, int from, int to, double amount)
{
    rec::BudTransRec t;
    t.Date = date;
    t.Description = desc;
    t.Memo = "m";
    t.FromBudNum = int16_t(from);
    t.ToBudNum = int16_t(to);
    t.Amount = Money(amount);
    return t;
}

// Background of rows picked by a press.
const QColor kSelected = vb::FromVbColor(0xB7FEFF);

// Takes its list by value, so the caller's texts are untouched.
QStringList trimmed(QStringList texts)
{
    for (QString& t : texts)
        t = t.trimmed();
    return texts;
}
// Background of the last shown transfer when nothing is selected.
const QColor kMarked = vb::FromVbColor(0xE1FFFF);

class TransferList : public BudgetWindowTest {
protected:
    void SetUp() override
    {
        BudgetWindowTest::SetUp();
        writeStandardBudget();
        // Record 5 is the tombstone, so record 6 lies past the first free record; records 1 and 4
        // use the numbers 32000 and 31000 that pick the hint texts.
        writeRecords("trans Budget.Dat", std::vector<rec::BudTransRec>{
                                             T("02/01/2024", "period", 32000, 31000, 525),
                                             T("2/3/24", "cash to food", 0, 1, 30),
                                             T("02/04/2024", "rent to food", 2, 1, 20),
                                             T("02/05/2024", "removal", 31000, 32000, 525),
                                             T("", "Deleted", 0, 0, 0),
                                             T("02/06/2024", "after the tombstone", 0, 2, 5),
                                         });
        open();
        chooseAccountsItem(8);
    }
    // Reads column 2, which every transfer row fills.
    QColor back(int r) { return backAt(w->flxgdBudTrans, r, 2); }
};

} // namespace

TEST_F(TransferList, ShowsTransfersUpToTheFirstFreeRecordAndMarksTheLast)
{
    FlexGrid* g = w->flxgdBudTrans;
    // Only the four records before the tombstone are listed; row 5 is blank and record 6 is not
    // shown.
    EXPECT_EQ(trimmed(column(g, 1).mid(0, 5)), QStringList({"period", "cash to food", "rent to food", "removal", ""}));
    // The description cell keeps the stored 150-character padding.
    EXPECT_EQ(g->TextMatrix(2, 1), QString("cash to food").leftJustified(150));
    EXPECT_EQ(g->TextMatrix(2, 3), Cur(30));
    EXPECT_EQ(w->BudTransShown, 4);
    // The grid has 12 rows whatever the number of transfers shown.
    EXPECT_EQ(g->Rows(), 12);
    EXPECT_EQ(back(4), kMarked);
}

TEST_F(TransferList, APressLoadsAnIndividualTransfer)
{
    pressListRow(2);
    EXPECT_EQ(w->Label[65]->text(), "Change Budget Transfer");
    EXPECT_FALSE(w->cmdChngBudTrans->isHidden());
    EXPECT_TRUE(w->cmdTransBudget->isHidden());
    // From number 0 is shown as the disposable-cash entry, and the stored date "2/3/24" is shown
    // as 02/03/2024.
    EXPECT_EQ(w->cmbBudFrom->Text(), "-- Disposable Cash --");
    EXPECT_EQ(w->cmbBudTo->Text(), "Food");
    EXPECT_EQ(w->cmbamt[3]->Text(), "30");
    EXPECT_EQ(w->cmbDate[5]->Text(), "02/03/2024");
    EXPECT_EQ(w->txtBudTransDesc->Text().trimmed(), "cash to food");
    EXPECT_EQ(back(2), kSelected);
    // Selecting another row clears the mark from the last row.
    EXPECT_EQ(back(4), QColor(Qt::white));
    EXPECT_EQ(w->SelBudTransNum, 2);
}

// The description keeps its stored trailing blanks and is shown from its first character.
TEST_F(TransferList, ALoadedDescriptionShowsItsStart)
{
    pressListRow(2);
    // ASSERT stops here if the padding was trimmed, since the start check would then prove nothing
    // on a short text.
    ASSERT_EQ(w->txtBudTransDesc->Text(), QString("cash to food").leftJustified(150));
    EXPECT_TRUE(ShowsItsStart(w->txtBudTransDesc));
}

TEST_F(TransferList, APeriodTransferOnlyHints)
{
    // Record 1 is from 32000 to 31000; such a row loads nothing and leaves the make-transfer
    // button in place.
    pressListRow(1);
    EXPECT_EQ(prompts.beeps(), 2);
    EXPECT_FALSE(w->Label[52]->isHidden());
    EXPECT_EQ(w->Label[52]->text(), "To Change: Use Remove a Monthly Budget Transfer. ");
    EXPECT_TRUE(w->Timer1->Enabled());
    // The hint stays for 7000 ms before Timer1 fires.
    EXPECT_EQ(w->Timer1->Interval(), 7000);
    EXPECT_FALSE(w->cmdTransBudget->isHidden());
    EXPECT_EQ(w->cmbamt[3]->Text(), "");
    // Record 4 runs the other way, so the hint switches to the Make text.
    pressListRow(4);
    EXPECT_EQ(w->Label[52]->text(), "To Change: Use Make a Monthly Budget Transfer.");
    // Calling the timer handler directly stands in for the interval running out.
    w->Timer1_Timer();
    EXPECT_TRUE(w->Label[52]->isHidden());
}

TEST_F(TransferList, CtrlSelectsARangeAndTheRightPressRemovesItFromTheList)
{
    const auto budgetBefore = folder.read("Data/Budget.Dat");
    pressListRow(3);
    // Ctrl extends from the plain-press row, here upward from 3 to 2.
    pressListRow(2, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(back(2), kSelected);
    EXPECT_EQ(back(3), kSelected);

    // The answer is queued before the right press that asks for it.
    prompts.answerMsgBox(vb::vbYes);
    pressListRow(2, Qt::RightButton);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "Remove the 2 selected transfer(s) from the list ");
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, "Remove Selected Budget Transfers");
    QStringList descs;
    for (int k = 1; k <= transferCount(); ++k)
        descs << transfer(k).Description.trimmed();
    // Records 2 and 3 go; everything after them moves down two places, the tombstone and the
    // record past it included, and the last two records are freed.
    EXPECT_EQ(descs, QStringList({"period", "removal", "Deleted", "after the tombstone", "Deleted", "Deleted"}));
    EXPECT_EQ(folder.read("Data/Budget.Dat"), budgetBefore) << "the list is history: no balance moves";
    // Only the two records before the shifted tombstone are listed now.
    EXPECT_EQ(trimmed(column(w->flxgdBudTrans, 1).mid(0, 3)), QStringList({"period", "removal", ""}));

    // The removed rows are not selected any more: a further right press asks nothing.
    pressListRow(2, Qt::RightButton);
    EXPECT_EQ(prompts.msgBoxes().size(), 1u);
}

TEST_F(TransferList, NoKeepsThePlainPressRowSelectedWhicheverWayCtrlExtended)
{
    struct Case {
        int plain, ctrl;
    };
    // Both directions cover rows 2 to 4.
    for (const Case c : {Case{2, 4}, Case{4, 2}}) {
        SCOPED_TRACE(c.plain);
        pressListRow(c.plain);
        pressListRow(c.ctrl, Qt::LeftButton, Qt::ControlModifier);
        const auto before = folder.read("Data/trans Budget.Dat");
        // Clearing the log keeps message box 0 this case's own.
        prompts.clearLog();
        prompts.answerMsgBox(vb::vbNo);
        pressListRow(3, Qt::RightButton);
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        EXPECT_EQ(prompts.msgBoxes()[0].request.text, "Remove the 3 selected transfer(s) from the list ");
        EXPECT_EQ(folder.read("Data/trans Budget.Dat"), before);
        // After No only the plain-press row stays selected; the Ctrl rows lose their colour.
        for (int r = 2; r <= 4; ++r)
            EXPECT_EQ(back(r), r == c.plain ? kSelected : QColor(Qt::white)) << r;
        // The next right press offers that one row alone.
        prompts.answerMsgBox(vb::vbNo);
        pressListRow(3, Qt::RightButton);
        ASSERT_EQ(prompts.msgBoxes().size(), 2u);
        EXPECT_EQ(prompts.msgBoxes()[1].request.text, "Remove the 1 selected transfer(s) from the list ");
        EXPECT_EQ(back(c.plain), kSelected);
    }
}

TEST_F(TransferList, ChangeMovesTheOldFiguresBackAndTheNewOnesIn)
{
    pressListRow(2); // 30.00 from disposable cash to Food
    choose(w->cmbBudFrom, "Rent");
    w->cmbamt[3]->setText("50");
    QTest::mouseClick(w->cmdChngBudTrans, Qt::LeftButton);
    // Per the change rule, Food gains 50 - 30 = 20 and Rent loses 50.
    EXPECT_EQ(balance(1), Money(60));
    EXPECT_EQ(balance(2), Money(450));
    // The description is rebuilt from the new figures and the date is stored normalised.
    rec::BudTransRec expected = T("02/03/2024", "Transfer " + Cur(50) + " from Rent to Food", 2, 1, 50);
    // Record 2 is compared by its raw bytes at the transfer record length.
    EXPECT_EQ(record("trans Budget.Dat", 2, 227), expected.encode());
    EXPECT_EQ(back(2), kMarked) << "the changed transfer stays marked";
    EXPECT_EQ(w->Label[85]->text(), Cur(1000 - 520));
}

TEST_F(TransferList, ChangeChecksTheDateAndADeletedCategory)
{
    const auto before = folder.read("Data/trans Budget.Dat");
    pressListRow(2);
    // Month 13 and day 45 make the date invalid; the OK answer is queued for the message box that
    // follows.
    w->cmbDate[5]->setText("13/45/2024");
    prompts.answerMsgBox(vb::vbOK);
    QTest::mouseClick(w->cmdChngBudTrans, Qt::LeftButton);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    // The title begins with a blank.
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, " Not a valid date!");

    chooseAccountsItem(7);
    choose(w->cmbBudCat, "Rent");
    // Removes Rent, the source category of record 3.
    QTest::mouseClick(w->cmdRemoveBud, Qt::LeftButton);
    pressListRow(3);
    // A source whose category is gone loads as empty and raises the deleted-category label.
    EXPECT_EQ(w->cmbBudFrom->Text(), "");
    EXPECT_FALSE(w->Label[16]->isHidden());
    EXPECT_EQ(w->Label[16]->text(), "Budget Category has been deleted");
    QTest::mouseClick(w->cmdChngBudTrans, Qt::LeftButton);
    EXPECT_EQ(w->lblTransbudError->text(), "Complete all Entries");
    // Neither the bad date nor the incomplete entries wrote to the transfer file.
    EXPECT_EQ(folder.read("Data/trans Budget.Dat"), before);
}

TEST_F(TransferList, OpeningTheDataSetForgetsTheSelection)
{
    pressListRow(2);
    openSet();
    chooseAccountsItem(8);
    // The press on row 2 made before openSet no longer counts, so this right press raises no
    // message box.
    pressListRow(3, Qt::RightButton);
    EXPECT_EQ(prompts.msgBoxes().size(), 0u);
}
