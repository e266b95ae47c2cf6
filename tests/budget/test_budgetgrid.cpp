/*
 * Checks what opening a data set puts in the budget window: the category grid with its hidden
 * sub-rows, pictures and colours, the totals and disposable-cash labels, the combo boxes, and the
 * list of past transfers. Each test writes data files through the DataWindowTest fixture and sets
 * window state such as PeriodName. It then calls openSet() or a window method and reads the grid
 * and controls back. The period test also reads and writes the shared tGenInfo and SampleMode
 * state.
 */
#include "support/windowfixture_data.h"

using namespace datafixture;
using namespace Module1Ledgr;

using BudgetGrid = DataWindowTest;

namespace {

// Formats through vb::FormatCurrency so expected cells follow the grid's own money formatting.
QString Cur(double v) { return vb::FormatCurrency(Money(v)); }
// The back colour expected on highlighted cells of both grids.
const QColor kHighlight = vb::FromVbColor(0xE1FFFF);

} // namespace

class BudgetGridFilled : public BudgetGrid {
protected:
    // Main holds 1000 with one 1000 transaction. In Budget.Dat, Visa is linked to bank 2, Food's
    // three sub-categories are hidden, record 3 is free, and Rent shows its one sub-category.
    // PeriodName is set before openSet() so the header reads Monthly.
    void SetUp() override
    {
        BudgetGrid::SetUp();
        writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 1000), Bank(2, "CC", "Visa", -50)});
        writeTrans("Main", {Trans(1000)});
        writeRecords("Budget.Dat",
                     std::vector<rec::BudgetRec>{
                         Category(1, "Visa", "30", 50, 2),
                         Category(2, "Food", "125.5", 100, 0, {{"Bread", "20"}, {"Milk", ""}, {"Fruit", "x1"}}, 0),
                         Category(3, "Deleted", "0", 0),
                         Category(4, "Rent", "400", 70, 0, {{"Flat", "400"}}, 1),
                     });
        w->PeriodName = "Monthly";
        openSet();
    }
};

TEST_F(BudgetGridFilled, RowsTotalsAndDisposableCash)
{
    FlexGrid* g = w->flxgdAcctBudget;
    EXPECT_EQ(g->Cols(), 8);
    EXPECT_EQ(g->TextMatrix(0, 2), "Monthly");
    // Ordinary categories come first in record order, then the Credit Cards heading and the card
    // categories. The free record is left out, and sub-rows carry a "~ " prefix.
    EXPECT_EQ(column(g, 1).mid(0, 8), QStringList({"Food", "~ Bread", "~ Milk", "~ Fruit", "Rent", "~ Flat", "Credit Cards", "Visa"}));
    // Numeric amounts are formatted, "x1" is shown as typed, and blank stays blank. Balances
    // appear only on category rows, column 4 holds the category number, and column 5 holds the
    // linked bank on the card row.
    EXPECT_EQ(column(g, 2).mid(0, 8), QStringList({Cur(125.5), Cur(20), "", "x1", Cur(400), Cur(400), "", Cur(30)}));
    EXPECT_EQ(column(g, 3).mid(0, 8), QStringList({Cur(100), "", "", "", Cur(70), "", "", Cur(50)}));
    EXPECT_EQ(column(g, 4).mid(0, 8), QStringList({"2", "", "", "", "4", "", "", "1"}));
    EXPECT_EQ(column(g, 5)[7], "2");
    EXPECT_EQ(w->BudGridRows, 8);

    // Food's sub-categories are hidden, Rent's shown: seven visible rows with the first filler,
    // so two more filler rows make nine.
    const int h = g->RowHeight(0);
    std::vector<int> heights;
    for (int r = 0; r < g->Rows(); ++r)
        heights.push_back(g->RowHeight(r));
    EXPECT_EQ(heights, (std::vector<int>{h, h, 0, 0, 0, h, h, h, h, h, h, h}));

    // Column 0 shows Down1 on a collapsed category, Up1 on an expanded one, and nothing on the
    // card row.
    g->setRow(1);
    g->setCol(0);
    EXPECT_TRUE(g->IsCellPicture(w->Down1));
    g->setRow(5);
    EXPECT_TRUE(g->IsCellPicture(w->Up1));
    g->setRow(8);
    EXPECT_TRUE(g->CellPicture().isNull());
    // The Credit Cards heading gets the 0xFF fore colour and a sub-row is left-aligned. Column 6
    // is drawn in 0xFFFFFF on header, category and filler rows alike.
    g->setRow(7);
    g->setCol(1);
    EXPECT_EQ(g->CellForeColor(), vb::FromVbColor(0xFF));
    g->setRow(2);
    EXPECT_EQ(g->CellAlignment(), FlexAlignLeftCenter);
    for (int r : {0, 1, 11}) {
        g->setRow(r);
        g->setCol(6);
        EXPECT_EQ(g->CellForeColor(), vb::FromVbColor(0xFFFFFF)) << r;
    }

    // 555.5 is the amounts 125.5 + 400 + 30, with sub-categories not added. The balances 100 + 70
    // + 50 = 220 come off the 1000 bank total, leaving 780.
    EXPECT_EQ(w->BudgetTotal, Money(555.5));
    EXPECT_EQ(w->DisposableCash, Money(1000 - 220));
    EXPECT_EQ(w->Label[59]->text(), "Monthly Budget $ 555.5");
    EXPECT_EQ(w->Label[83]->text(), Cur(1000));
    EXPECT_EQ(w->Label[84]->text(), "-" + Cur(220));
    EXPECT_EQ(w->Label[85]->text(), Cur(780));

    // Item data is the category number, with 0 for the None and Disposable Cash entries. cmbBudCat
    // lists card categories after the ordinary ones, with nothing chosen.
    EXPECT_EQ(items(w->cmbBudItems), QStringList({"-- None --", "Food", "Rent"}));
    EXPECT_EQ(itemData(w->cmbBudItems), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(w->cmbBudItems->ListIndex(), 0);
    EXPECT_EQ(items(w->cmbCreditCards), QStringList({"-- None --", "Visa"}));
    EXPECT_EQ(items(w->cmbBudCat), QStringList({"Food", "Rent", "Visa"}));
    EXPECT_EQ(w->cmbBudCat->ListIndex(), -1);
    EXPECT_EQ(items(w->cmbBudFrom), QStringList({"-- Disposable Cash --", "Food", "Rent", "Visa"}));
    EXPECT_EQ(itemData(w->cmbBudTo), (std::vector<int>{0, 2, 4, 1}));
}

TEST_F(BudgetGridFilled, HighlightRowIsPaintedWhenItExistsAndForgottenWhenNot)
{
    FlexGrid* g = w->flxgdAcctBudget;
    // Row 5 is Rent: columns 1 to 7 take the highlight, but the arrow column does not.
    w->BudHiLiteRow = 5;
    w->Budget();
    EXPECT_EQ(backAt(g, 5, 1), kHighlight);
    EXPECT_EQ(backAt(g, 5, 7), kHighlight);
    EXPECT_NE(backAt(g, 5, 0), kHighlight);

    w->BudHiLiteRow = 9; // a filler row
    w->Budget();
    // A highlight row past the data is reset to 0 and nothing is painted.
    EXPECT_EQ(w->BudHiLiteRow, 0);
    for (int r = 0; r < g->Rows(); ++r)
        EXPECT_NE(backAt(g, r, 1), kHighlight) << r;

    // Choosing "-- None --" clears every highlight.
    w->BudHiLiteRow = 1;
    w->Budget();
    ASSERT_EQ(backAt(g, 1, 2), kHighlight);
    w->cmbBudItems->setListIndex(0);
    EXPECT_NE(backAt(g, 1, 2), kHighlight);
}

// No Budget.Dat is written, yet opening creates it and the grid still has ten rows. With no
// balances to take off, disposable cash is the whole 250.
TEST_F(BudgetGrid, EmptyBudgetKeepsTenRowsAndDisposableCashIsTheBankTotal)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 250)});
    writeTrans("Main", {Trans(250)});
    w->PeriodName = "Weekly";
    openSet();
    EXPECT_EQ(w->flxgdAcctBudget->Rows(), 10);
    EXPECT_EQ(w->BudGridRows, 0);
    EXPECT_EQ(w->BudgetTotal, Money(0));
    EXPECT_EQ(w->DisposableCash, Money(250));
    EXPECT_EQ(w->Label[59]->text(), "Weekly Budget $ 0");
    EXPECT_EQ(items(w->cmbBudItems), QStringList({"-- None --"}));
    EXPECT_EQ(items(w->cmbBudTo), QStringList({"-- Disposable Cash --"}));
    EXPECT_TRUE(QFileInfo::exists(dataFile("Budget.Dat")));
}

TEST_F(BudgetGridFilled, PeriodChoiceRenamesCaptionsAndSavesTheIndexOfTheSetInUse)
{
    ASSERT_EQ(items(w->cmbPeriod), QStringList({"Weekly", "Bi-Monthly", "Monthly"}));
    // Only captions change: the amounts and total stay as stored, and index 0 is saved to
    // tGenInfo.PeriodIndex.
    w->cmbPeriod->setListIndex(0);
    EXPECT_EQ(w->PeriodName, "Weekly");
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(0, 2), "Weekly");
    EXPECT_EQ(w->Label[59]->text(), "Weekly Budget $ 555.5");
    EXPECT_EQ(w->Label[12]->text(), "Enter Weekly Total or Itemize below :");
    EXPECT_EQ(w->Label[13]->text(), "Weekly Total $");
    EXPECT_EQ(w->optMthlyTrans->text(), "Weekly Transfer");
    EXPECT_EQ(w->BudgetTotal, Money(555.5));
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(1, 2), Cur(125.5));
    EXPECT_EQ(tGenInfo.PeriodIndex, 0);

    // With SampleMode on, the choice is saved to SamplePeriodIndex, leaving the set-in-use index 2
    // alone.
    tGenInfo.PeriodIndex = 2;
    SampleMode = true;
    w->cmbPeriod->setListIndex(1);
    EXPECT_EQ(tGenInfo.SamplePeriodIndex, 1);
    EXPECT_EQ(tGenInfo.PeriodIndex, 2);
    EXPECT_EQ(w->PeriodName, "Bi-Monthly");
}

TEST_F(BudgetGrid, TransferListShowsLiveRecordsAndMarksTheNewest)
{
    // Only date, description, memo and amount are set; the category numbers keep their defaults.
    auto transfer = [](const char* desc, double amount) {
        rec::BudTransRec t;
        t.Date = "01/02/2024";
        t.Description = desc;
        t.Memo = "m";
        t.Amount = Money(amount);
        return t;
    };
    std::vector<rec::BudTransRec> list;
    for (int k = 1; k <= 10; ++k)
        list.push_back(transfer(QString("T%1").arg(k).toLatin1().constData(), k));
    list.push_back(transfer("Deleted", 0));
    list.push_back(transfer("Hidden", 99));
    // Ten live transfers, then a Deleted record and one after it. The grid holds the header, T1 to
    // T10 and one more row, never the record after Deleted, and it marks the last live row across
    // its columns.
    writeRecords("trans Budget.Dat", list);
    openSet();

    FlexGrid* g = w->flxgdBudTrans;
    EXPECT_EQ(g->TextMatrix(0, 1), "Description");
    EXPECT_EQ(g->TextMatrix(10, 1).trimmed(), "T10");
    EXPECT_EQ(g->TextMatrix(10, 3), Cur(10));
    EXPECT_EQ(g->Rows(), 12);
    for (int r = 0; r < g->Rows(); ++r)
        EXPECT_NE(g->TextMatrix(r, 1).trimmed(), "Hidden");
    EXPECT_EQ(backAt(g, 10, 0), kHighlight);
    EXPECT_EQ(backAt(g, 10, 3), kHighlight);
    EXPECT_NE(backAt(g, 9, 0), kHighlight);

    // An empty file: the header over 13 empty rows, nothing marked.
    writeRecords("trans Budget.Dat", std::vector<rec::BudTransRec>{});
    w->OpenTransBudget();
    EXPECT_EQ(g->Rows(), 14);
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    EXPECT_NE(backAt(g, 1, 0), kHighlight);
}
