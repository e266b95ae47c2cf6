/*
 * Exercises the main window's pane switching, its form reset (CleanBankOpts), the clear buttons
 * and the warning timer, using the fixture's window w and its recorded prompts. Each test sets
 * window fields and shared globals such as CurBankNum, TransMode or CurStartDate, makes one call,
 * then checks which member of a pane family is shown, control texts and locks, grid cell colours
 * and the globals. The two grid helpers move the grid's current cell before reading or painting,
 * so any check of a grid's Row has to come before them.
 */
#include "support/windowfixture_views.h"

#include "platform/system.h"

#include <QEvent>

using namespace Module1Ledgr;
using PanesTest = ViewsWindowTest;

namespace {

// Counts the hide events a widget receives.
class HideCounter : public QObject {
public:
    // Incremented once for each Hide event the filter sees, and read after the call under test.
    int hides = 0;
    // Returning false lets every event, Hide included, still reach the watched widget, so the
    // counter only observes.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

const QColor kWhite(255, 255, 255);
// Colour the transfer clear must give the current account's row, built through the same conversion
// the program uses.
const QColor kYellow = vb::FromVbColor(0xE1FFFF);
// A red that no reset uses, so a cell still holding it shows the reset passed it over.
const QColor kMarked(200, 0, 0);

// The grid reports the colour of its current cell, so Row and Col are set first, and the grid is
// left with (row, col) as its current cell.
QColor CellColor(FlexGrid* g, int row, int col)
{
    g->setRow(row);
    g->setCol(col);
    return g->CellBackColor();
}

// Makes the same cursor move as CellColor, then paints that single cell.
void Mark(FlexGrid* g, int row, int col)
{
    g->setRow(row);
    g->setCol(col);
    g->setCellBackColor(kMarked);
}

} // namespace

TEST_F(PanesTest, EachViewCallLeavesExactlyOneMemberOfItsFamily)
{
    // At start the start screen (work pane 2) shows; the first view call hides it like any other.
    EXPECT_EQ(shownMembers(w->pictransaction), std::vector<int>{2});
    // The order includes a repeat of 1 and jumps in both directions, and after each call only the
    // requested member may be shown.
    for (int i : {3, 1, 9, 6, 1})
    {
        w->ShowTransForm(i);
        EXPECT_EQ(shownMembers(w->pictransaction), std::vector<int>{i});
    }
    for (int i : {2, 4, 1, 3})
    {
        w->ShowGridForm(i);
        EXPECT_EQ(shownMembers(w->PicGrid), std::vector<int>{i});
    }
    for (int i : {4, 2, 3, 1})
    {
        w->ShowAcctsForm(i);
        EXPECT_EQ(shownMembers(w->picAccts), std::vector<int>{i});
    }
    // None of the calls above may raise an error prompt.
    EXPECT_TRUE(prompts.msgBoxes().empty());

    // An index outside the family leaves the view as it was.
    w->ShowTransForm(12);
    w->ShowGridForm(0);
    EXPECT_EQ(shownMembers(w->pictransaction), std::vector<int>{1});
    EXPECT_EQ(shownMembers(w->PicGrid), std::vector<int>{3});
}

TEST_F(PanesTest, ShowingThePaneAlreadyShownKeepsItVisibleAndResetsIt)
{
    // The window is shown so that isVisible reflects the pane itself and not a hidden parent.
    w->show();
    w->ShowTransForm(1);
    // The filter is installed after the first call, so it counts only hides caused by the repeat
    // call.
    HideCounter counter;
    w->pictransaction[1]->installEventFilter(&counter);
    w->cmbamt[0]->setText("12.50");
    w->cmbDesc->setText("Grocer");
    w->cmdEnterTrans->setText("Change");

    w->ShowTransForm(1);

    // Zero hides means the pane stays up and is not hidden and shown again, while its fields are
    // still cleared and the button caption returns to Enter.
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(w->pictransaction[1]->isVisible());
    EXPECT_EQ(w->cmbamt[0]->Text(), "");
    EXPECT_EQ(w->cmbDesc->Text(), "");
    EXPECT_EQ(w->cmdEnterTrans->text(), "Enter");
}

TEST_F(PanesTest, ShowAcctsFormReportsAMissingPane)
{
    w->ShowAcctsForm(1);
    // Taking member 3 out of the control array makes the next call fail partway through.
    w->picAccts.remove(3);
    w->ShowAcctsForm(3);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    const vb::MsgBoxRequest& box = prompts.msgBoxes()[0].request;
    // The prompt names the procedure, then gives the error number.
    EXPECT_TRUE(box.text.startsWith("Unexpected error in procedure: ShowAcctsForm\r\nError #"));
    EXPECT_EQ(box.icon, vb::MsgIcon::Critical);
    EXPECT_EQ(box.title, vb::App::Title());
    // The members hidden before the failure stay hidden.
    EXPECT_TRUE(w->picAccts[1]->isHidden());
    EXPECT_TRUE(w->picAccts[2]->isHidden());
}

TEST_F(PanesTest, ResetKeepsTheStatementDuringReconciliationAndEmptiesTheRest)
{
    // Runs in both statement views, and only txtat depends on the view: it is kept when
    // StatementView is 1 and cleared when it is 0.
    for (int view : {0, 1}) {
        SCOPED_TRACE(view);
        w->StatementView = view;
        for (int i = 0; i <= 7; ++i)
            w->cmbamt[i]->setText("5.00"), w->cmbamt[i]->setLocked(true);
        for (int i = 0; i <= 2; ++i)
            w->txtat[i]->setText("$1.00");
        for (int i = 0; i <= 15; ++i)
            w->cmbDate[i]->setText("02/03/2024");
        w->cmbDate[13]->show();

        w->CleanBankOpts();

        for (int i = 0; i <= 5; ++i) {
            EXPECT_EQ(w->cmbamt[i]->Text(), "") << i;
            EXPECT_FALSE(w->cmbamt[i]->Locked()) << i;
        }
        EXPECT_EQ(w->cmbamt[6]->Text(), "5.00");
        EXPECT_EQ(w->cmbamt[7]->Text(), "5.00");
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(w->txtat[i]->Text(), view == 1 ? "$1.00" : "") << i;
        for (int i = 0; i <= 15; ++i)
            EXPECT_EQ(w->cmbDate[i]->Text(), i == 6 || i == 9 ? "02/03/2024" : "") << i;
        EXPECT_TRUE(w->cmbDate[13]->isHidden());
        EXPECT_FALSE(w->cmbDate[0]->isHidden());
        EXPECT_TRUE(w->cmbDate[8]->isHidden());
    }
}

TEST_F(PanesTest, ResetGivesTheCalendarsTodayAndTheViewFromDateWhenValid)
{
    // An impossible date, an empty string and All each make calendar 9 fall back to today.
    for (const char* start : {"13/45/2020", "", "All"}) {
        CurStartDate = start;
        w->caldate[9]->setValue(QDate(2001, 1, 1));
        w->CleanBankOpts();
        EXPECT_EQ(w->caldate[9]->Value(), kToday) << start;
    }
    // The trailing blanks match a fixed-width field, and the text still reads as month/day/year,
    // giving 1 February 2023.
    CurStartDate = "02/01/2023     ";
    w->CleanBankOpts();
    EXPECT_EQ(w->caldate[9]->Value(), QDate(2023, 2, 1));
    // The other calendars get today whatever the start date.
    for (int i : {0, 5, 11, 12, 15})
        EXPECT_EQ(w->caldate[i]->Value(), kToday) << i;
}

TEST_F(PanesTest, ResetPutsEntryAndAccountControlsBack)
{
    w->cmbType->AddItem("Check");
    w->cmbType->setListIndex(0);
    w->cmbType->setLocked(true);
    w->Label[61]->setText("Search");
    w->txtnewacct->setText("New");
    w->txtnewacct->show();
    w->lblNewBkError->show();
    w->optPrintBud->setChecked(true);
    w->cmdNew->show();
    AllowNegAmt = 1;

    w->CleanBankOpts();

    EXPECT_EQ(w->cmbType->ListIndex(), -1);
    EXPECT_EQ(w->cmbType->Text(), "");
    EXPECT_FALSE(w->cmbType->Locked());
    // Both captions go back to fixed text, and Label 6 is checked even though the test never
    // changed it.
    EXPECT_EQ(w->Label[61]->text(), "Enter a Transaction into");
    EXPECT_EQ(w->Label[6]->text(), " Budget Category");
    EXPECT_EQ(w->txtnewacct->text(), "");
    EXPECT_TRUE(w->txtnewacct->isHidden());
    EXPECT_TRUE(w->lblNewBkError->isHidden());
    EXPECT_TRUE(w->optprintAccts->isChecked());
    EXPECT_TRUE(w->cmdNew->isHidden());
    EXPECT_EQ(AllowNegAmt, 0);
}

TEST_F(PanesTest, ResetWhitensTheMarkedBudgetRows)
{
    w->setupfontsandgrids();
    FlexGrid* g = w->flxgdAcctBudget;
    // Columns 1 onward of rows 2 to 4 are marked, and column 0 is never marked.
    for (int r : {2, 3, 4})
        for (int c = 1; c < g->Cols(); ++c)
            Mark(g, r, c);
    // Current row 5 must survive the reset, so the reset puts the grid's Row back after
    // recolouring.
    g->setRow(5);
    w->BudFromRow = 2;
    w->BudToRow = 3;
    w->BudHiLiteRow = 4;

    w->CleanBankOpts();

    EXPECT_EQ(g->Row(), 5);
    for (int c = 1; c < g->Cols(); ++c) {
        EXPECT_EQ(CellColor(g, 2, c), kWhite) << c;
        EXPECT_EQ(CellColor(g, 3, c), kWhite) << c;
        // The highlight row is whitened only in columns 1 to 3, and its later columns keep the
        // mark.
        EXPECT_EQ(CellColor(g, 4, c), c <= 3 ? kWhite : kMarked) << c;
    }
    EXPECT_EQ(w->BudFromRow, 0);
    EXPECT_EQ(w->BudToRow, 0);
    // From and To are zeroed, but the highlight row index is kept.
    EXPECT_EQ(w->BudHiLiteRow, 4);

    // Rows the grid no longer has are passed over.
    w->BudFromRow = 40;
    w->BudHiLiteRow = -3;
    w->CleanBankOpts();
    EXPECT_EQ(w->BudFromRow, 0);
}

TEST_F(PanesTest, EntryClearDuringReconciliationMakesTheReconciledAccountCurrent)
{
    // There are two accounts, and only the second record carries a start date.
    openBankFile({bank(1, "CH", "My Bank"), bank(2, "SV", "Rainy Day", "06/01/2023")});
    CurBankNum = 1;
    CurBankName = "My Bank";
    TransMode = 1;
    transrecnum = 7;
    // StatementView 1 with StmtBankNum 2 means account 2 is being reconciled while account 1 is
    // current.
    w->StatementView = 1;
    w->StmtBankNum = 2;
    w->ErrorPending = 1;
    w->ShowAcctsForm(1);

    w->cmdClear_Click(0);

    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_EQ(TransMode, 0);
    EXPECT_EQ(transrecnum, 0);
    // The accounts family moves from member 1 to member 3.
    EXPECT_EQ(shownMembers(w->picAccts), std::vector<int>{3});
    EXPECT_EQ(CurBankNum, 2);
    EXPECT_EQ(CurBankName, "Rainy Day");
    EXPECT_EQ(CurStartDate.trimmed(), "06/01/2023");
    EXPECT_EQ(tBank.BankName.trimmed(), "Rainy Day");
    // The caption joins the account's name with wording for its SV type.
    EXPECT_EQ(w->Label[62]->text(), "Rainy Day Savings Account");
}

TEST_F(PanesTest, EntryClearLeavesTheAccountWhenTheReconciledRecordIsGone)
{
    openBankFile({bank(1, "CH", "My Bank"), bank(2, "SV", "Deleted")});
    CurBankNum = 1;
    CurBankName = "My Bank";
    w->Label[62]->setText("My Bank Checking Account");
    w->StatementView = 1;
    // For each of 2, 9 and -1, the clear neither switches the account nor rewrites the caption.
    for (int stale : {2, 9, -1}) {
        w->StmtBankNum = stale;
        w->cmdClear_Click(0);
        EXPECT_EQ(CurBankNum, 1) << stale;
        EXPECT_EQ(CurBankName, "My Bank") << stale;
        EXPECT_EQ(w->Label[62]->text(), "My Bank Checking Account") << stale;
    }
}

TEST_F(PanesTest, EntryClearOutsideReconciliationOnlyResetsTheRegisterSelection)
{
    w->setupfontsandgrids();
    FlexGrid* g = w->flxgdtrans;
    for (int r : {3, 4, 5, 6})
        for (int c = 0; c < g->Cols(); ++c)
            Mark(g, r, c);
    CurBankNum = 1;
    CurBankName = "My Bank";
    // From lies after To, yet rows 4 and 5 are still whitened, so the range is taken whichever
    // bound is larger.
    w->HiliteFromRow = 5;
    w->HiliteToRow = 4;
    w->RegLastRow = 9;
    w->SelAnchorRow = 2;
    w->SelEndRow = 3;
    w->ShowAcctsForm(1);

    w->cmdClear_Click(0);

    // Both selection ends move to RegLastRow.
    EXPECT_EQ(w->SelAnchorRow, 9);
    EXPECT_EQ(w->SelEndRow, 9);
    // The highlight bounds themselves are left unchanged.
    EXPECT_EQ(w->HiliteFromRow, 5);
    EXPECT_EQ(w->HiliteToRow, 4);
    for (int c = 0; c < g->Cols(); ++c) {
        EXPECT_EQ(CellColor(g, 3, c), kMarked) << c;
        EXPECT_EQ(CellColor(g, 4, c), kWhite) << c;
        EXPECT_EQ(CellColor(g, 5, c), kWhite) << c;
        EXPECT_EQ(CellColor(g, 6, c), kMarked) << c;
    }
    EXPECT_EQ(CurBankName, "My Bank");
    EXPECT_EQ(shownMembers(w->picAccts), std::vector<int>{1});
}

TEST_F(PanesTest, TransferClearHighlightsOnlyTheCurrentAccountsRow)
{
    w->setupfontsandgrids();
    FlexGrid* g = w->flxgdBankAcct;
    // An account named like a group heading: the row is found by its account, not its text.
    const char* rows[] = {"", "Checking", "My Bank", "Savings", "Savings", "Old"};
    for (int r = 1; r <= 5; ++r)
        g->setTextMatrix(r, 0, rows[r]);
    // AcctRowMap gives each grid row's account number: row 2 is account 1, row 4 is account 2, row
    // 5 is account 3, and heading rows hold 0.
    w->AcctRowMap = {0, 0, 1, 0, 2, 3, 0, 0, 0, 0};
    w->AcctRowCount = 5;
    for (int r = 1; r < g->Rows(); ++r)
        Mark(g, r, 0), Mark(g, r, 1);
    CurBankNum = 2;
    // Current account 2 maps to row 4, so row 3 must stay white despite its matching text.
    CurBankName = "Savings";
    w->cmbAcctFrom->AddItem("My Bank");
    w->cmbAcctFrom->setListIndex(0);
    w->StatementView = 1;
    TransMode = 1;

    w->cmdClear_Click(3);

    // Columns 0 and 1 of every row end white, except row 4, which takes kYellow.
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c <= 1; ++c)
            EXPECT_EQ(CellColor(g, r, c), r == 4 ? kYellow : kWhite) << r << "," << c;
    EXPECT_EQ(w->cmbAcctFrom->ListIndex(), 0);
    EXPECT_EQ(shownMembers(w->PicGrid), std::vector<int>{3});
    EXPECT_EQ(TransMode, 0);
}

TEST_F(PanesTest, AccountOptionsClearEndsWithRenameChosen)
{
    // Starting from each of the three options, the clear always lands on option 1 and hides the
    // balance type list.
    for (int option : {0, 1, 2}) {
        w->optAcct[option]->setChecked(true);
        w->cmbBalType->show();
        w->cmdClear_Click(1);
        EXPECT_TRUE(w->optAcct[1]->isChecked()) << option;
        EXPECT_TRUE(w->cmbBalType->isHidden()) << option;
    }
}

TEST_F(PanesTest, BudgetTransferClearBringsBackTheTransferAndItsList)
{
    // Sets up change mode first: the change button shown, the monthly option on, the source locked
    // and the change caption.
    w->cmdChngBudTrans->show();
    w->optMthlyTrans->setChecked(true);
    w->cmbBudFrom->setText("Rent");
    w->cmbBudFrom->setLocked(true);
    w->Label[65]->setText("Change Budget Transfer");
    w->ShowAcctsForm(1);

    w->cmdClear_Click(2);

    EXPECT_TRUE(w->cmdChngBudTrans->isHidden());
    EXPECT_FALSE(w->cmdTransBudget->isHidden());
    EXPECT_EQ(w->cmdTransBudget->text(), "Transfer");
    EXPECT_TRUE(w->optIndTrans->isChecked());
    EXPECT_EQ(w->cmbBudFrom->Text(), "");
    EXPECT_FALSE(w->cmbBudFrom->Locked());
    EXPECT_EQ(w->Label[65]->text(), "Transfer Money to Budget");
    // The accounts family moves to member 2 and the transfer grid is visible.
    EXPECT_EQ(shownMembers(w->picAccts), std::vector<int>{2});
    EXPECT_FALSE(w->flxgdBudTrans->isHidden());
}

TEST_F(PanesTest, ClearButtonsAndOkClearThePendingError)
{
    // Where the control array holds no button for an index, the handler is called directly, so
    // index 7 is covered either way.
    for (int index : {0, 1, 2, 3, 4, 7}) {
        w->ErrorPending = 1;
        if (QPushButton* button = w->cmdClear[index])
            button->click();
        else
            w->cmdClear_Click(index);
        EXPECT_EQ(w->ErrorPending, 0) << index;
    }
    w->ErrorPending = 1;
    w->Label[15]->show();
    w->cmdCC->show();
    // The OK button also clears the error flag and hides both itself and Label 15.
    w->cmdCC->click();
    EXPECT_EQ(w->ErrorPending, 0);
    EXPECT_TRUE(w->Label[15]->isHidden());
    EXPECT_TRUE(w->cmdCC->isHidden());
}

TEST_F(PanesTest, OneTimerTickHidesTheWarningsAndStopsTheTimer)
{
    w->Timer1->setInterval(7000);
    w->Timer1->setEnabled(true);
    for (int i : {91, 92, 52})
        w->Label[i]->show();

    // Emitting the Timer signal directly stands in for one tick, so the test doesn't wait out the
    // 7000 ms interval.
    emit w->Timer1->Timer();

    for (int i : {91, 92, 52})
        EXPECT_TRUE(w->Label[i]->isHidden()) << i;
    // A single tick disables the timer but keeps its interval for the next start.
    EXPECT_FALSE(w->Timer1->Enabled());
    EXPECT_EQ(w->Timer1->Interval(), 7000);
}
