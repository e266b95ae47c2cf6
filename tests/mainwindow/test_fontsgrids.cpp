/*
 * Tests setupfontsandgrids on the main window: each grid's column count, header texts and twip
 * widths, its row count, the cleared and numbered itemise grid, the fonts given to controls and
 * headings, and where the calendars open beside their date boxes. Grids whose rows are kept as
 * designed have their counts read before the call, so the test can show the call leaves them
 * alone. PlaceCalendars is then checked on its own, after a box is moved.
 */
#include "support/windowfixture_views.h"

#include <vector>

namespace {

// One grid to check; a pointer to member lets a single loop read any grid of the window.
struct GridCase {
    const char* name;
    FlexGrid* frmLedgr1024::*grid;
    int rows; // 0: as designed
    std::vector<int> widths;
};

} // namespace

using FontsGridsTest = ViewsWindowTest;

TEST_F(FontsGridsTest, RegisterHasTenColumnsWithHiddenCategoryAndMemo)
{
    w->setupfontsandgrids();
    FlexGrid* g = w->flxgdtrans;
    const QStringList headers = {"",        "Type",    "Date",       "Payee",   "Category",
                                 "Memo",    "Deposit", "Withdrawal", "Balance", "Date Cleared"};
    ASSERT_EQ(g->Cols(), 10);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g->TextMatrix(0, c), headers[c]) << c;
    // A width of 0 hides a column, so Category and Memo are present but not seen.
    EXPECT_EQ(g->ColWidth(4), 0);
    EXPECT_EQ(g->ColWidth(5), 0);
    EXPECT_EQ(g->ColWidth(3), 6850);
    // Blanks inside header texts are kept.
    EXPECT_EQ(w->flxgdSrchTrans->TextMatrix(0, 5), "Category ");
    EXPECT_EQ(w->flxgdSrchTrans->TextMatrix(0, 8), " Withdrawal");
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(0, 7), " #Items");
}

TEST_F(FontsGridsTest, EveryGridGetsItsColumnsRowsAndWidths)
{
    // Grids whose rows are "as designed" keep the count they had before.
    const int designedStatementRows = w->flxgdBSTrans->Rows();
    const int designedSummaryRows = w->flxgdSrchSum->Rows();
    const int designedSearchRows = w->flxgdSrchTrans->Rows();
    w->setupfontsandgrids();
    const std::vector<GridCase> cases = {
        {"flxgdBankAcct", &frmLedgr1024::flxgdBankAcct, 10, {3100, 1200}},
        {"flxgdAcctBudget", &frmLedgr1024::flxgdAcctBudget, 10, {300, 1800, 1100, 1100, 0, 0, 0, 0}},
        {"flxgdtrans", &frmLedgr1024::flxgdtrans, 14, {400, 1150, 1100, 6850, 0, 0, 1300, 1300, 1300, 1400}},
        {"flxgdArchive", &frmLedgr1024::flxgdArchive, 14, {1100, 1150, 1100, 6300, 0, 0, 1300, 1300, 1300}},
        {"flxgdBSTrans", &frmLedgr1024::flxgdBSTrans, designedStatementRows, {400, 1150, 1100, 8100, 0, 0, 1300, 1300, 0}},
        {"flxgdBuditem", &frmLedgr1024::flxgdBuditem, 16, {300, 2000, 1200}},
        {"flxgdBudTrans", &frmLedgr1024::flxgdBudTrans, 18, {1500, 7000, 3300, 1800}},
        {"flxgdSrchSum", &frmLedgr1024::flxgdSrchSum, designedSummaryRows, {2400, 1580}},
        {"flxgdSrchTrans", &frmLedgr1024::flxgdSrchTrans, designedSearchRows, {1500, 1000, 1150, 1000, 6000, 0, 0, 1400, 1400}},
    };
    for (const GridCase& c : cases) {
        // Applies the member pointer to the window to reach that grid.
        FlexGrid* g = (*w).*(c.grid);
        EXPECT_EQ(g->Rows(), c.rows) << c.name;
        // ASSERT stops this case when the column count differs, before the loop indexes widths
        // past its end.
        ASSERT_EQ(g->Cols(), int(c.widths.size())) << c.name;
        for (int col = 0; col < g->Cols(); ++col)
            EXPECT_EQ(g->ColWidth(col), c.widths[size_t(col)]) << c.name << " column " << col;
    }
    // The monthly budget label is set as well, with a zero total.
    EXPECT_EQ(w->Label[59]->text(), "Monthly Budget $0.00");
}

TEST_F(FontsGridsTest, ItemizeGridIsClearedAndNumbered)
{
    // The grid is first given extra rows and stale text, so the checks below show the call shrinks
    // it to 16 rows and clears rows 1 to 15.
    w->flxgdBuditem->setRows(20);
    w->flxgdBuditem->setTextMatrix(3, 1, "Old item");
    w->flxgdBuditem->setTextMatrix(19, 0, "x");
    w->setupfontsandgrids();
    FlexGrid* g = w->flxgdBuditem;
    ASSERT_EQ(g->Rows(), 16);
    EXPECT_EQ(g->TextMatrix(0, 1), "Sub-Category");
    // Row 0 holds headers; rows 1 to 15 get their own number in column 0 and empty text in the two
    // other columns.
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(g->TextMatrix(r, 1), "") << r;
        EXPECT_EQ(g->TextMatrix(r, 2), "") << r;
    }
}

TEST_F(FontsGridsTest, ControlsTakeArialNineBoldHeadingsFourteenPicturesKeepTheirs)
{
    // picAccts[1] is given a font unlike Arial 9 before the call, so the check afterwards shows
    // pictures keep the font they had.
    QFont designed = w->picAccts[1]->font();
    designed.setFamily("Times New Roman");
    designed.setPointSizeF(11);
    w->picAccts[1]->setFont(designed);
    // The register grid's font is read first to show the call leaves grid fonts unchanged too.
    const QFont gridFont = w->flxgdtrans->font();

    w->setupfontsandgrids();

    for (QWidget* ctl : {static_cast<QWidget*>(w->Label[34]), static_cast<QWidget*>(w->Label[92]),
                         static_cast<QWidget*>(w->cmdEnterTrans), static_cast<QWidget*>(w->cmbDate[0]),
                         static_cast<QWidget*>(w->optAcct[1])}) {
        EXPECT_EQ(vb::FontName(ctl), "Arial") << ctl->objectName().toStdString();
        EXPECT_EQ(vb::FontSize(ctl), 9.0f);
        EXPECT_TRUE(vb::FontBold(ctl));
    }
    // These label indexes are the headings, set to Arial 14 bold instead of 9.
    for (int i : {0, 50, 53, 57, 61, 62, 64, 65, 66, 72, 73, 74, 96, 105}) {
        EXPECT_EQ(vb::FontName(w->Label[i]), "Arial") << i;
        EXPECT_EQ(vb::FontSize(w->Label[i]), 14.0f) << i;
        EXPECT_TRUE(vb::FontBold(w->Label[i])) << i;
    }
    EXPECT_EQ(vb::FontName(w->picAccts[1]), "Times New Roman");
    EXPECT_EQ(vb::FontSize(w->picAccts[1]), 11.0f);
    EXPECT_EQ(w->flxgdtrans->font(), gridFont);
}

TEST_F(FontsGridsTest, CalendarsOpenBesideTheirBoxes)
{
    w->setupfontsandgrids();
    struct Place {
        int index;
        float left, top;
    };
    // The statement calendar's top depends on its box's height, read after setup.
    const float statementBoxHeight = w->Height(w->cmbDate[6]);
    const Place places[] = {
        {0, 7890, 1755},        // left of the entry date, a quarter of its height higher
        {2, 2130, 1755},        // transfer date, paying side
        {7, 6690, 2415},        // new account's starting date
        {9, 1914, 7305},        // above the register, a tenth into the pane
        {10, 8377.5f, 480},     // print dates: centred in the print pane, above the labels
        {11, 8377.5f, 480},
        {6, 1575, 660 + 840 + statementBoxHeight + 60}, // below the statement date
    };
    for (const Place& p : places) {
        EXPECT_FLOAT_EQ(w->Left(w->caldate[p.index]), p.left) << p.index;
        EXPECT_FLOAT_EQ(w->Top(w->caldate[p.index]), p.top) << p.index;
    }

    // They follow their box when it moves.
    w->setTop(w->cmbDate[0], 2000);
    // PlaceCalendars alone recomputes the places without rerunning the whole setup.
    w->PlaceCalendars();
    // The calendar keeps a fixed offset from its box: with the box at 2000 its top is 2000 + 840 -
    // 600 = 2240.
    EXPECT_FLOAT_EQ(w->Top(w->caldate[0]), 2000 + 840 - 600);
}
