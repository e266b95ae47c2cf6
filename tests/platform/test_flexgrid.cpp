/*
 * Tests the FlexGrid control through a fixture that fixes 15 twips per pixel, so sizes given in
 * twips map to whole pixels (3000 twips is 200 pixels). The tests fall into groups: shape (Rows,
 * Cols and range checks), selection (current cell, RowSel and ColSel, FillStyle, Clip), format
 * (FormatString, fonts, pictures, Clear), view (twip sizes, hidden rows, TopRow), mouse (event
 * order and hit tests) and a row maker that supplies rows on demand. Cell getters such as
 * CellBackColor act on the current cell, so most assertions first make a cell current with setRow
 * and setCol. Helpers like backAt therefore move the current cell as a side effect.
 */
#include "platform/flexgrid.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A single highlight colour, used in place of the white default so painted cells can be told apart
// from unpainted ones.
const QColor kHighlight = vb::FromVbColor(0xE1FFFF);

// A grid of the given shape whose cell (r, c) reads "r,c", at 15 twips a pixel.
class FlexGridTest : public ::testing::Test
{
protected:
    // Every test sees 15 twips per pixel; TearDown passes zeros to end the override so other
    // suites are not affected.
    void SetUp() override { vb::OverrideTwipsPerPixel(15, 15); }
    void TearDown() override { vb::OverrideTwipsPerPixel(0, 0); }

    // Each cell (r, c) gets the text "r,c", so grow and shrink tests can tell which cells survived
    // by reading their text.
    void fill(int rows, int cols)
    {
        grid.setRows(rows);
        grid.setCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    }
    // The anchor is set first because setting Row or Col collapses the selection, so RowSel and
    // ColSel must be set after it.
    void select(int row, int col, int rowSel, int colSel)
    {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    }
    // Changes the current cell as a side effect; callers that need Row or Col afterwards must set
    // them again.
    QColor backAt(int r, int c)
    {
        grid.setRow(r);
        grid.setCol(c);
        return grid.CellBackColor();
    }
    void showSized(int width, int height)
    {
        grid.resize(width, height);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // Pending events are processed so that layout and deferred scrolling settle before any
        // assertion.
        QCoreApplication::processEvents();
    }
    // Centre of a body cell, in viewport coordinates.
    QPoint cellCentre(int row, int col)
    {
        // Grid row numbers include the fixed rows and the view's rows do not, so grid row 7 with
        // one fixed row is view row 6.
        const int v = row - grid.FixedRows();
        return QPoint(grid.columnViewportPosition(col) + grid.columnWidth(col) / 2,
                      grid.rowViewportPosition(v) + grid.rowHeight(v) / 2);
    }

    // gtest builds a new fixture object for each test, so every test starts with a default grid.
    FlexGrid grid;
};

using FlexGridShape = FlexGridTest;

TEST_F(FlexGridShape, StartsWithHeaderRowAndDefaults)
{
    // The default shape is 2 by 2 with one fixed header row, so the current row starts at 1, the
    // first body row.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.BackColor(), QColor(Qt::white));
    EXPECT_EQ(grid.ForeColor(), QColor(Qt::black));
    EXPECT_EQ(grid.CellBackColor(), QColor(Qt::white));
    EXPECT_EQ(grid.CellForeColor(), QColor(Qt::black));
}

TEST_F(FlexGridShape, RowsAndColsKeepCellsGrowBlankAndCut)
{
    fill(4, 3);
    // Growing returns true, keeps the existing text and leaves new cells blank; the later shrink
    // cuts row 3 and column 2, which then read blank because they are out of range.
    ASSERT_TRUE(grid.setRows(6));
    EXPECT_EQ(grid.TextMatrix(3, 2), "3,2");
    EXPECT_EQ(grid.TextMatrix(5, 2), "");
    ASSERT_TRUE(grid.setCols(5));
    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(grid.TextMatrix(3, 2), "3,2");
    EXPECT_EQ(grid.TextMatrix(3, 4), "");
    ASSERT_TRUE(grid.setCols(2));
    ASSERT_TRUE(grid.setRows(3));
    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
    // Cells cut away come back blank.
    grid.setRows(4);
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
}

TEST_F(FlexGridShape, ShrinkingKeepsCurrentCellAndSelectionInside)
{
    fill(10, 4);
    select(8, 3, 9, 3);
    // From current cell (8, 3) with RowSel 9, cutting to 5 rows and 2 columns clamps all four
    // values to the last row 4 and the last column 1.
    grid.setRows(5);
    grid.setCols(2);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.RowSel(), 4);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColSel(), 1);
}

TEST_F(FlexGridShape, HoldsARegisterOfFullSizeAndRefusesCountsOutsideTheLimits)
{
    grid.setCols(10);
    // 32768 rows by 10 columns are accepted, and index 32767 addresses the last row.
    ASSERT_TRUE(grid.setRows(32768));
    grid.setTextMatrix(32767, 9, "last");
    EXPECT_EQ(grid.TextMatrix(32767, 9), "last");
    EXPECT_FALSE(grid.setRows(-1));
    EXPECT_FALSE(grid.setRows(0)); // below the header row
    EXPECT_FALSE(grid.setCols(-2));
    EXPECT_FALSE(grid.setRows(FlexGridData::kMaxRows + 1));
    // Each refused count returned false and changed nothing, so the shape is still 32768 by 10.
    EXPECT_EQ(grid.Rows(), 32768);
    EXPECT_EQ(grid.Cols(), 10);
}

TEST_F(FlexGridShape, OutOfRangeCellsReadEmptyAndAreNotWritten)
{
    fill(3, 3);
    // A write just past the last row and a write to column -1 are dropped silently; reads outside
    // the range return empty text rather than failing.
    grid.setTextMatrix(3, 0, "x");
    grid.setTextMatrix(0, -1, "x");
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
    EXPECT_EQ(grid.TextMatrix(-1, 0), "");
    // Row 7 is past the last row of a 3-row grid.
    grid.setRow(7); // ignored
    EXPECT_EQ(grid.Row(), 1);
}

using FlexGridSelection = FlexGridTest;

TEST_F(FlexGridSelection, SettingRowOrColCollapsesTheSelection)
{
    fill(10, 5);
    select(2, 1, 6, 4);
    EXPECT_EQ(grid.RowSel(), 6);
    EXPECT_EQ(grid.ColSel(), 4);
    // Setting Row moves the anchor and resets RowSel to 3 and ColSel to the current column 1.
    grid.setRow(3);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 1);
    grid.setRowSel(7);
    grid.setColSel(4);
    // Setting Col collapses the selection the same way, giving RowSel 3 and ColSel 2.
    grid.setCol(2);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);
}

TEST_F(FlexGridSelection, ReportsMovesOfTheCurrentCellAndOfTheSelection)
{
    fill(10, 4);
    QSignalSpy cellMoves(&grid, &FlexGrid::RowColChange);
    QSignalSpy selMoves(&grid, &FlexGrid::SelChange);
    // RowColChange fires for the first setRow(4) and for setCol(2) but not for the repeat, giving
    // 2; SelChange fires for the first setRow, for setRowSel(6) and for setCol, giving 3.
    grid.setRow(4);
    grid.setRow(4);
    grid.setRowSel(6);
    grid.setCol(2);
    EXPECT_EQ(cellMoves.count(), 2);
    EXPECT_EQ(selMoves.count(), 3);
}

TEST_F(FlexGridSelection, ArrowKeysMoveTheCurrentCellAndShiftExtends)
{
    fill(10, 4);
    grid.setRow(2);
    // Down from row 2 gives row 3, and Right from column 0 gives column 1.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);
    // Shift+Down keeps Row at 3 and moves RowSel, so two presses take it to 5.
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.RowSel(), 5);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 1); // the header row is never current by key
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(FlexGridSelection, TextWritesTheCurrentCellOrTheWholeBlock)
{
    fill(6, 4);
    select(1, 1, 2, 2);
    // With the default fill style only the current cell (1, 1) takes the text; (2, 2), also in the
    // selection, keeps its own.
    grid.setText("one");
    EXPECT_EQ(grid.TextMatrix(1, 1), "one");
    EXPECT_EQ(grid.TextMatrix(2, 2), "2,2");
    // Under FillRepeat the text goes to every cell of the 2 by 2 block, and Text then reads the
    // current cell.
    grid.setFillStyle(FlexGrid::FillRepeat);
    grid.setText("all");
    EXPECT_EQ(grid.Text(), "all");
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(grid.TextMatrix(r, c), "all");
    EXPECT_EQ(grid.TextMatrix(3, 1), "3,1");
    EXPECT_EQ(grid.TextMatrix(1, 3), "1,3");
}

TEST_F(FlexGridSelection, ColoursGoToTheCurrentCellOrTheBlockInEitherDirection)
{
    struct Case {
        int fillStyle, row, col, rowSel, colSel;
        int top, left, bottom, right; // cells expected painted
    };
    // Each case gives the fill style, current cell, selection end and the rectangle expected
    // painted. The third case selects backwards from (5, 2) to (3, 0) and still paints rows 3 to 5
    // and columns 0 to 2. The fourth reaches header row 0, but the loop checks body rows 1 to 7
    // only.
    const Case cases[] = {
        {FlexGrid::FillSingle, 3, 1, 5, 2, 3, 1, 3, 1},
        {FlexGrid::FillRepeat, 3, 1, 5, 2, 3, 1, 5, 2},
        {FlexGrid::FillRepeat, 5, 2, 3, 0, 3, 0, 5, 2},
        {FlexGrid::FillRepeat, 0, 0, 7, 3, 0, 0, 7, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << k.fillStyle << " from " << k.row << "," << k.col);
        // Clear drops the formats left by the previous case, so each case starts with white cells.
        grid.Clear();
        fill(8, 4);
        grid.setFillStyle(k.fillStyle);
        select(k.row, k.col, k.rowSel, k.colSel);
        grid.setCellBackColor(kHighlight);
        grid.setCellForeColor(Qt::red);
        // FillSingle is restored so that backAt and CellForeColor read one cell each.
        grid.setFillStyle(FlexGrid::FillSingle);
        // backAt leaves (r, c) current, so CellForeColor on the next line reads that same cell.
        for (int r = 1; r < 8; ++r)
            for (int c = 0; c < 4; ++c) {
                const bool inside = r >= k.top && r <= k.bottom && c >= k.left && c <= k.right;
                EXPECT_EQ(backAt(r, c), inside ? kHighlight : QColor(Qt::white)) << r << "," << c;
                EXPECT_EQ(grid.CellForeColor(), inside ? QColor(Qt::red) : QColor(Qt::black)) << r << "," << c;
            }
    }
}

TEST_F(FlexGridSelection, ClipGivesTheBlockWithTabsAndCarriageReturns)
{
    fill(4, 3);
    grid.setTextMatrix(3, 1, "");
    struct Case {
        int row, col, rowSel, colSel;
        const char* text;
    };
    // Clip joins cells with tabs and rows with carriage returns, with no trailing separator. The
    // third case selects backwards but still comes out in top-left order. In the last case the
    // blank (3, 1) leaves two tabs side by side.
    const Case cases[] = {
        {1, 1, 1, 1, "1,1"},
        {1, 0, 2, 1, "1,0\t1,1\r2,0\t2,1"},
        {2, 2, 1, 1, "1,1\t1,2\r2,1\t2,2"},
        {0, 0, 3, 2, "0,0\t0,1\t0,2\r1,0\t1,1\t1,2\r2,0\t2,1\t2,2\r3,0\t\t3,2"},
    };
    for (const Case& k : cases) {
        select(k.row, k.col, k.rowSel, k.colSel);
        EXPECT_EQ(grid.Clip(), QString(k.text));
    }
}

TEST_F(FlexGridSelection, ClipTextFillsTheSelectedBlockOnly)
{
    fill(5, 3);
    select(1, 1, 2, 2);
    // Text beyond the 2 by 2 block ("c" and the row "f") is dropped, and "\r\n" counts as a single
    // row break, since "d" lands in row 2.
    grid.setClip("a\tb\tc\r\nd\te\rf");
    EXPECT_EQ(grid.TextMatrix(1, 1), "a");
    EXPECT_EQ(grid.TextMatrix(1, 2), "b");
    EXPECT_EQ(grid.TextMatrix(2, 1), "d");
    EXPECT_EQ(grid.TextMatrix(2, 2), "e");
    // Row 3 lies outside the selection and keeps its text.
    EXPECT_EQ(grid.TextMatrix(3, 1), "3,1");
}

using FlexGridFormat = FlexGridTest;

TEST_F(FlexGridFormat, FormatStringSetsColumnsHeadersAndAlignments)
{
    grid.setRows(14);
    // The leading '|' gives column 0 an empty header; '<', '^' and '>' set left, centre and right
    // alignment, and spaces inside a header are kept. The result is six columns, with Rows
    // unchanged.
    grid.setFormatString("|<Type|^Date|>Amount|<Category |^ Withdrawal");
    ASSERT_EQ(grid.Cols(), 6);
    EXPECT_EQ(grid.Rows(), 14);
    const char* headers[] = {"", "Type", "Date", "Amount", "Category ", " Withdrawal"};
    // Column 0 has no prefix and stays general.
    const int aligns[] = {FlexAlignGeneral, FlexAlignLeftCenter, FlexAlignCenterCenter, FlexAlignRightCenter,
                          FlexAlignLeftCenter, FlexAlignCenterCenter};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid.TextMatrix(0, c), QString(headers[c])) << c;
        EXPECT_EQ(grid.ColAlignment(c), aligns[c]) << c;
    }
    grid.setRow(1);
    grid.setCol(3);
    // A body cell with no alignment of its own reports its column's alignment.
    EXPECT_EQ(grid.CellAlignment(), FlexAlignRightCenter);
}

TEST_F(FlexGridFormat, FormatStringRowHeadersFillColumnZero)
{
    // The text after ';' fills column 0 with row headers: three body rows plus the header makes
    // Rows 4.
    grid.setFormatString("<Item|^Amount;One|Two|Three");
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Amount");
    EXPECT_EQ(grid.TextMatrix(3, 0), "Three");
}

TEST_F(FlexGridFormat, BlockFontChangesKeepTheOtherAttributesAndSpareLaterRows)
{
    fill(5, 3);
    QFont base("Liberation Sans", 9);
    grid.setFont(base);
    // The window scaling's sequence: the whole grid, header included, gets one size.
    grid.setFillStyle(FlexGrid::FillRepeat);
    select(0, 0, grid.Rows() - 1, grid.Cols() - 1);
    grid.setCellFontName("Liberation Serif");
    grid.setCellFontBold(true);
    grid.setCellFontSize(12);
    // Moving the current row collapses the selection before FillSingle is restored.
    grid.setRow(grid.Rows() - 1);
    grid.setFillStyle(FlexGrid::FillSingle);
    // Rows 5 and 6, added afterwards, take the grid's base font rather than the block's.
    grid.setRows(7);
    for (int r = 0; r < 7; ++r) {
        grid.setRow(r);
        grid.setCol(2);
        const bool old = r < 5;
        EXPECT_EQ(grid.CellFontSize(), old ? 12.0f : 9.0f) << r;
        EXPECT_EQ(grid.CellFontBold(), old) << r;
        EXPECT_EQ(grid.CellFontName(), old ? "Liberation Serif" : "Liberation Sans") << r;
    }
    // Reading fonts through setRow and setCol in the loop leaves Col at 2.
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(FlexGridFormat, CellPictureIsRecognisedByIdentity)
{
    fill(4, 2);
    // The two pixmaps are equal in size and fill, but IsCellPicture compares identity, so a copy
    // of checked matches and unchecked does not.
    QPixmap checked(12, 12), unchecked(12, 12);
    checked.fill(Qt::green);
    unchecked.fill(Qt::green);
    select(2, 0, 2, 0);
    grid.setCellPicture(checked);
    grid.setCellPictureAlignment(FlexPicAlignCenterCenter);
    const QPixmap copy = checked;
    EXPECT_TRUE(grid.IsCellPicture(copy));
    EXPECT_FALSE(grid.IsCellPicture(unchecked));
    // A pixmap and its copies share one cacheKey, so equal keys show that the same picture was
    // kept.
    EXPECT_EQ(grid.CellPicture().cacheKey(), checked.cacheKey());
    EXPECT_EQ(grid.CellPictureAlignment(), FlexPicAlignCenterCenter);
    grid.setRow(3);
    EXPECT_TRUE(grid.CellPicture().isNull());
    // A cell with no picture matches a null pixmap.
    EXPECT_TRUE(grid.IsCellPicture(QPixmap()));
}

TEST_F(FlexGridFormat, ClearEmptiesCellsButKeepsShapeSizesAndColumnAlignment)
{
    grid.setFormatString("<Date|>Amount");
    fill(5, 2);
    // Width and heights are in twips; the zero height hides row 2.
    grid.setColWidth(1, 1300);
    grid.setRowHeight(2, 0);
    grid.setRowHeight(3, 315);
    grid.setFillStyle(FlexGrid::FillRepeat);
    select(1, 0, 4, 1);
    grid.setCellBackColor(kHighlight);
    grid.setCellAlignment(FlexAlignCenterCenter);
    grid.setCellPicture(QPixmap(4, 4));
    grid.setCellFontSize(15);

    // Clear drops text, colours, cell alignment, pictures and fonts, header text included, but
    // keeps the counts, the sizes and the column alignment from FormatString.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.RowHeight(2), 0);
    EXPECT_EQ(grid.RowHeight(3), 315);
    EXPECT_EQ(grid.ColWidth(1), 1300);
    EXPECT_EQ(grid.ColAlignment(1), FlexAlignRightCenter);
    grid.setFillStyle(FlexGrid::FillSingle);
    grid.setRow(3);
    grid.setCol(1);
    EXPECT_EQ(grid.Text(), "");
    EXPECT_EQ(grid.CellBackColor(), QColor(Qt::white));
    EXPECT_EQ(grid.CellAlignment(), FlexAlignRightCenter);
    EXPECT_TRUE(grid.CellPicture().isNull());
    // A cleared cell's font size falls back to the grid's font.
    EXPECT_EQ(grid.CellFontSize(), float(grid.font().pointSizeF()));
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
}

// Rows share their stored formats; many distinct formats over time, and columns added or cut,
// leave every cell with exactly what it was given.
TEST_F(FlexGridFormat, EveryCellKeepsItsOwnFormatThroughManyRepaintsAndColumnChanges)
{
    // Each of the 200 body rows gets five different back colours in turn, so its stored format is
    // replaced again and again; only the last pass's colour may remain.
    fill(201, 3);
    const auto colourOf = [](int pass, int r) { return QColor(r % 256, pass * 40, (r * 7) % 256); };
    for (int pass = 0; pass < 5; ++pass)
        for (int r = 1; r <= 200; ++r) {
            select(r, 1, r, 1);
            grid.setCellBackColor(colourOf(pass, r));
        }
    select(7, 0, 7, 0);
    grid.setCellFontBold(true);
    // Growing and then cutting columns must not move formats between columns: column 0 stays white
    // and row 7 stays bold.
    grid.setCols(5);
    grid.setCols(2);
    for (int r = 1; r <= 200; ++r) {
        ASSERT_EQ(backAt(r, 1), colourOf(4, r)) << r;
        ASSERT_EQ(backAt(r, 0), QColor(Qt::white)) << r;
        ASSERT_EQ(grid.TextMatrix(r, 1), QString("%1,1").arg(r));
    }
    select(7, 0, 7, 0);
    EXPECT_TRUE(grid.CellFontBold());
    grid.setRow(8);
    // Row 7's bold must not carry over to row 8.
    EXPECT_FALSE(grid.CellFontBold());
}

using FlexGridView = FlexGridTest;

TEST_F(FlexGridView, SizesInTwipsReachTheViewAndZeroHides)
{
    fill(6, 4);
    // At 15 twips per pixel, 3000 twips is 200 pixels and 450 is 30; a width or height of zero
    // hides the column or row.
    grid.setColWidth(0, 3000);
    grid.setColWidth(1, 0);
    // Row 0 is the header, so its height goes to the horizontal header; body row r is view row r -
    // 1, which is why grid row 2 is checked as hidden view row 1.
    grid.setRowHeight(0, 315);
    grid.setRowHeight(2, 0);
    grid.setRowHeight(3, 450);
    showSized(600, 300);
    EXPECT_EQ(grid.columnWidth(0), 200);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.horizontalHeader()->height(), 315 / 15);
    EXPECT_TRUE(grid.isRowHidden(2 - 1));
    EXPECT_EQ(grid.rowHeight(3 - 1), 450 / 15);
    // The getters return the twips that were set, with no round trip through pixels.
    EXPECT_EQ(grid.ColWidth(0), 3000);
    EXPECT_EQ(grid.RowHeight(3), 450);

    grid.setRow(3);
    grid.setCol(2);
    EXPECT_FLOAT_EQ(grid.CellWidth(), float(grid.ColWidth(2)));
    EXPECT_FLOAT_EQ(grid.CellHeight(), 450);
    const float left = grid.CellLeft(), top = grid.CellTop();
    grid.setCol(0);
    // CellLeft skips hidden column 1, so the distance from column 2 back to column 0 is only
    // column 0's 3000 twips.
    EXPECT_FLOAT_EQ(left - grid.CellLeft(), 3000); // column 1 is hidden
    grid.setRow(1);
    // In the same way, row 2's zero height leaves only row 1's height between rows 3 and 1.
    EXPECT_FLOAT_EQ(top - grid.CellTop(), float(grid.RowHeight(1))); // row 2 is hidden
    grid.setRow(0);
    EXPECT_FLOAT_EQ(grid.CellHeight(), 315);
}

TEST_F(FlexGridView, FillWithRedrawOffIsShownWhenRedrawReturns)
{
    grid.setCols(3);
    showSized(400, 300);
    // With redraw off, the grid still takes row growth, text, colours and heights, and turning it
    // back on must bring the view's model up to date.
    grid.setRedraw(false);
    for (int r = 1; r <= 500; ++r) {
        grid.setRows(r + 1);
        grid.setTextMatrix(r, 0, QString::number(r));
        grid.setRow(r);
        grid.setCellBackColor(kHighlight);
    }
    grid.setRowHeight(7, 0);
    grid.setRedraw(true);
    // 501 grid rows minus the fixed header give 500 model rows; grid row 7 is view row 6, and grid
    // row 500 is model row 499.
    EXPECT_EQ(grid.model()->rowCount(), 500);
    EXPECT_TRUE(grid.isRowHidden(6));
    EXPECT_EQ(grid.model()->data(grid.model()->index(499, 0)).toString(), "500");
}

TEST_F(FlexGridView, TopRowScrollsToTheRowAndCountsHiddenRows)
{
    fill(200, 3);
    showSized(300, 200);
    QSignalSpy scrolled(&grid, &FlexGrid::Scroll);
    // TopRow counts in grid rows, and Scroll must fire at least once when the view moves.
    grid.setTopRow(50);
    EXPECT_EQ(grid.TopRow(), 50);
    EXPECT_GE(scrolled.count(), 1);
    grid.setRowHeight(10, 0);
    grid.setRowHeight(11, 0);
    // Hiding rows 10 and 11 must not shift the mapping: asking for 40 still gives 40.
    grid.setTopRow(40);
    EXPECT_EQ(grid.TopRow(), 40);
    grid.setTopRow(1);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.setTopRow(0); // the header row is fixed: the first body row is the top
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(FlexGridView, TopRowSetWhileHiddenAppliesWhenShown)
{
    fill(100, 2);
    // Set before the grid is shown, the value is held and applied once the view has a size;
    // rowAt(0) returning 29 means view row 29, which is grid row 30.
    grid.setTopRow(30);
    EXPECT_EQ(grid.TopRow(), 30);
    showSized(300, 200);
    EXPECT_EQ(grid.TopRow(), 30);
    EXPECT_EQ(grid.rowAt(0), 29);
}

TEST_F(FlexGridView, TopRowPastTheLastFullPageStopsWhereTheLastRowMeetsTheBottom)
{
    // Grids whose rows do not fill the view evenly: a top row asked for past the end of the
    // scroll range stops at its end, whole at the top edge, with the last row whole at the
    // bottom and no room there for one row more.
    for (int height : {200, 207, 213, 400}) {
        SCOPED_TRACE(height);
        fill(30, 2);
        showSized(300, height);
        // The last reachable top row is the scroll bar maximum plus the fixed row count, because
        // scroll positions count body rows only.
        const int last = grid.verticalScrollBar()->maximum() + grid.FixedRows();
        // Tries one below the end, the end itself, one past it, and the grid's last row 29.
        for (int top : {last - 1, last, last + 1, 29}) {
            grid.setTopRow(top);
            QCoreApplication::processEvents();
            // A request past the end is clamped to last.
            EXPECT_EQ(grid.TopRow(), std::min(top, last)) << top;
            const int v = grid.TopRow() - grid.FixedRows();
            EXPECT_EQ(grid.rowViewportPosition(v), 0) << top;
            if (top >= last) {
                const int lastV = grid.model()->rowCount() - 1;
                const int bottom = grid.rowViewportPosition(lastV) + grid.rowHeight(lastV);
                EXPECT_LE(bottom, grid.viewport()->height()) << top;
                // Adding the height of the row above the top would overflow the viewport, so the
                // range ends exactly where no further row fits.
                EXPECT_GT(bottom + grid.rowHeight(v - 1), grid.viewport()->height()) << top;
            }
        }
        // Reset before the next height, so every pass starts from the top.
        grid.setTopRow(1);
    }
}

TEST_F(FlexGridView, ATopRowSetInCodeSurvivesALayoutUntilTheUserScrolls)
{
    fill(30, 2);
    showSized(300, 200);
    grid.setTopRow(12);
    ASSERT_EQ(grid.TopRow(), 12);
    // After the resize's relayout, the grid still shows the row that was set in code at the top.
    grid.resize(300, 180); // a relayout keeps the row at the top
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.TopRow(), 12);
    // A taller view ends its range sooner; the row comes back when the view shrinks again.
    grid.resize(300, 480);
    QCoreApplication::processEvents();
    const int end = grid.verticalScrollBar()->maximum() + grid.FixedRows();
    ASSERT_LT(end, 12);
    // While the range ends early, TopRow reads the end of the range, but the requested 12 is still
    // held.
    EXPECT_EQ(grid.TopRow(), end);
    grid.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.TopRow(), 12);
    // Scrolling by the user ends the hold.
    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.resize(300, 180);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.TopRow(), 1);
}

using FlexGridMouse = FlexGridTest;

TEST_F(FlexGridMouse, LeftClickMakesTheCellCurrentThenMouseDownThenClick)
{
    fill(20, 4);
    showSized(500, 300);
    select(2, 0, 5, 3);
    QStringList order;
    int downButton = -1, downShift = -1;
    float downX = -1, downY = -1;
    int rowAtDown = -1;
    QObject::connect(&grid, &FlexGrid::MouseDown, [&](int b, int s, float x, float y) {
        order << "down";
        downButton = b;
        downShift = s;
        downX = x;
        downY = y;
        rowAtDown = grid.Row();
    });
    QObject::connect(&grid, &FlexGrid::MouseUp, [&](int, int, float, float) { order << "up"; });
    QObject::connect(&grid, &FlexGrid::Click, [&] { order << "click"; });

    const QPoint at = cellCentre(7, 2);
    // The left click makes (7, 2) current and collapses the selection before MouseDown is raised,
    // which is why rowAtDown reads 7.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(order, QStringList({"down", "up", "click"}));
    EXPECT_EQ(grid.MouseRow(), 7);
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.RowSel(), 7);
    EXPECT_EQ(grid.ColSel(), 2);
    EXPECT_EQ(rowAtDown, 7);
    EXPECT_EQ(downButton, 1);
    EXPECT_EQ(downShift, 0);
    const QPoint inGrid = grid.viewport()->mapTo(&grid, at);
    // X and Y are in grid coordinates, not viewport ones, times 15 twips per pixel, so they
    // include the offset of the header and frame.
    EXPECT_FLOAT_EQ(downX, inGrid.x() * 15.0f);
    EXPECT_FLOAT_EQ(downY, inGrid.y() * 15.0f);

    // A double click: the second press gives DblClick in place of MouseDown, and no Click.
    QObject::connect(&grid, &FlexGrid::DblClick, [&] { order << "double"; });
    order.clear();
    // Sent through the window with the point mapped into the grid, so it lands on cell (8, 1); the
    // first click alone accounts for down, up and click.
    QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, {}, grid.viewport()->mapTo(&grid, cellCentre(8, 1)));
    EXPECT_EQ(order, QStringList({"down", "up", "click", "double", "up"}));
    EXPECT_EQ(grid.Row(), 8);
}

TEST_F(FlexGridMouse, RightAndShiftedPressesAndTheHeader)
{
    fill(20, 4);
    showSized(500, 300);
    grid.setRow(3);
    QSignalSpy down(&grid, &FlexGrid::MouseDown);
    QSignalSpy clicks(&grid, &FlexGrid::Click);

    // The right button reports the cell under the pointer but moves nothing.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::ShiftModifier, cellCentre(6, 1));
    EXPECT_EQ(grid.MouseRow(), 6);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(clicks.count(), 0);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), 2);
    // The right button is reported as 2 and Shift as 1.
    EXPECT_EQ(down[0][1].toInt(), 1);

    // Shift with the left button extends the selection from the current cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(8, 2));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.RowSel(), 8);
    EXPECT_EQ(grid.ColSel(), 2);

    // Ctrl is only reported.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(9, 0));
    // A Ctrl click moves the current cell like a plain click, and MouseDown reports Shift as 2.
    EXPECT_EQ(grid.Row(), 9);
    EXPECT_EQ(down.last()[1].toInt(), 2);

    // The header row is row 0 under the mouse and is never made current.
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.MouseCol(), 1);
    EXPECT_EQ(grid.Row(), 9);
    // Three left clicks (the shifted one, the Ctrl one and the header one) each raise Click; the
    // earlier right click did not.
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(FlexGridMouse, WithoutAFixedRowRowZeroIsABodyRowAndAFixedColumnIsNeverCurrent)
{
    fill(10, 3);
    // With no fixed row the header is hidden, so grid row 0 is view row 0 and cellCentre subtracts
    // nothing; with one fixed column, column 0 is fixed.
    grid.setFixedRows(0);
    grid.setFixedCols(1);
    showSized(400, 300);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(0, 2));
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 2);
    // A body cell shows the white default.
    EXPECT_EQ(grid.CellBackColor(), QColor(Qt::white));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(4, 0));
    EXPECT_EQ(grid.MouseRow(), 4);
    EXPECT_EQ(grid.MouseCol(), 0);
    // The click on fixed column 0 updates MouseRow and MouseCol but leaves the current row at 0.
    EXPECT_EQ(grid.Row(), 0);
    grid.setCol(0);
    // Setting the column in code reaches the fixed cell, which reads BackColorFixed.
    EXPECT_EQ(grid.CellBackColor(), grid.BackColorFixed());
}

TEST_F(FlexGridMouse, PressBelowTheLastRowHitsNoRow)
{
    fill(3, 2);
    showSized(300, 300);
    // With only two body rows in a 300 pixel view, a point 3 pixels above the viewport bottom is
    // below the last row, so MouseRow is -1 and Row stays 1.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, grid.viewport()->height() - 3));
    EXPECT_EQ(grid.MouseRow(), -1);
    EXPECT_EQ(grid.Row(), 1);
}

// Rows made on demand: a maker that writes "r,c" and, on even rows, a picture in column 0, and
// counts the rows it made.
class FlexGridRowMaker : public FlexGridTest
{
protected:
    void SetUp() override
    {
        FlexGridTest::SetUp();
        // The mark is created once per test so IsCellPicture can match it by identity.
        mark = QPixmap(4, 4);
        mark.fill(Qt::red);
    }
    void makeRows(int rows, int cols, int first, int last)
    {
        grid.setRows(rows);
        grid.setCols(cols);
        // Rows first to last are supplied by the maker when they are read; made counts its calls,
        // so tests can tell how many rows were built.
        grid.SetRowMaker(first, last, [this, cols](int r, FlexRowOut& out) {
            ++made;
            for (int c = 0; c < cols; ++c)
                out.setText(c, QString("%1,%2").arg(r).arg(c));
            if (r % 2 == 0)
                out.setPicture(0, mark, FlexPicAlignCenterCenter);
        });
    }
    int made = 0;
    QPixmap mark;
};

TEST_F(FlexGridRowMaker, RowsAreMadeWhenReadAndKeepTheFormatsGivenBefore)
{
    makeRows(6, 3, 1, 4);
    grid.setFillStyle(FlexGrid::FillRepeat);
    select(1, 0, 4, 2);
    grid.setCellBackColor(kHighlight);
    grid.setCellFontBold(true);
    grid.setFillStyle(FlexGrid::FillSingle);
    // Setting colours and fonts on rows not yet made does not call the maker.
    EXPECT_EQ(made, 0);

    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
    // Reading one cell makes its whole row once; the later reads of row 2 keep made at 1.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(backAt(2, 1), kHighlight);
    EXPECT_TRUE(grid.CellFontBold());
    grid.setCol(0);
    // Row 2 is even, so the maker put its picture in column 0.
    EXPECT_TRUE(grid.IsCellPicture(mark));
    EXPECT_EQ(grid.CellPictureAlignment(), FlexPicAlignCenterCenter);
    EXPECT_EQ(made, 1);

    select(1, 1, 4, 2);
    EXPECT_EQ(grid.Clip(), "1,1\t1,2\r2,1\t2,2\r3,1\t3,2\r4,1\t4,2");
    // Clip over rows 1 to 4 makes the three remaining rows, bringing made to 4.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(grid.TextMatrix(5, 1), ""); // not the maker's row
    // Row 5 is outside 1 to 4 and row 0 is the header, so neither calls the maker.
    EXPECT_EQ(grid.TextMatrix(0, 1), "");
    EXPECT_EQ(made, 4);
}

TEST_F(FlexGridRowMaker, WritesLandOnTheMadeRowAndRemakingBringsItBack)
{
    makeRows(6, 3, 1, 4);
    // Writing to a row not yet made makes it first and then overwrites one cell; the other cells
    // keep the maker's text.
    grid.setTextMatrix(3, 1, "typed");
    EXPECT_EQ(grid.TextMatrix(3, 0), "3,0");
    EXPECT_EQ(grid.TextMatrix(3, 1), "typed");
    select(4, 0, 4, 0);
    // Clearing a made picture holds.
    grid.setCellPicture(QPixmap());
    EXPECT_TRUE(grid.CellPicture().isNull());

    grid.setRow(3);
    grid.setCellBackColor(kHighlight);
    // RemakeRows(1, 5) rebuilds the made rows from the maker, undoing the typed text and the
    // cleared picture, but keeps the back colour set in code.
    grid.RemakeRows(1, 5);
    EXPECT_EQ(grid.TextMatrix(3, 1), "3,1");
    EXPECT_FALSE(grid.IsCellPicture(mark)); // row 3 is odd
    grid.setRow(4);
    EXPECT_TRUE(grid.IsCellPicture(mark));
    EXPECT_EQ(backAt(3, 0), kHighlight);
    EXPECT_EQ(grid.TextMatrix(5, 0), ""); // row 5 stays the grid's own

    // Adding columns keeps what was made; rows cut and grown again come back blank.
    grid.setCols(4);
    EXPECT_EQ(grid.TextMatrix(2, 2), "2,2");
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    // Cutting to 3 rows drops rows 3 to 5, so the regrown row 4 reads blank while row 1 keeps what
    // it had.
    grid.setRows(3);
    grid.setRows(6);
    EXPECT_EQ(grid.TextMatrix(4, 0), "");
    EXPECT_EQ(grid.TextMatrix(1, 0), "1,0");

    made = 0;
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
    // After Clear, RemakeRows does not call the maker at all, as made staying 0 shows.
    grid.RemakeRows(1, 4);
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
    EXPECT_EQ(made, 0);
}

TEST_F(FlexGridRowMaker, PaintingMakesTheShownRowsOnly)
{
    // 20000 rows come from the maker; redraw is turned off and back on with no change in between.
    makeRows(20001, 3, 1, 20000);
    grid.setRedraw(false);
    grid.setRedraw(true);
    grid.setTopRow(10000);
    showSized(300, 200);
    // Showing the grid at top row 10000 in a 200 pixel view makes only rows near the visible ones:
    // more than none and fewer than 40.
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 40);
    // A row far from the start is made when read, whether or not painting reached it.
    EXPECT_EQ(grid.TextMatrix(10000, 2), "10000,2");
}

} // namespace
