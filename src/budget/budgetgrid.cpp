// The budget grid with its totals and disposable cash, and the category lists it refills.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"
#include "records/readall.h"

#include "budget/budgetrows.h"
#include "platform/twips.h"

using namespace Module1Ledgr;

namespace {

// Rows the grid starts with; the loop below grows it when the budget has more rows.
constexpr int kBudgetStartRows = 10;

// Each entry's item data is the category's record number, which ChooseTransferSide reads back as
// BudFromNum or BudToNum.
void FillList(vb::ComboBox* box, const std::vector<budget::ListItem>& items)
{
    for (const budget::ListItem& item : items) {
        box->AddItem(item.first);
        box->setItemData(box->NewIndex(), item.second);
    }
}

// Item data 0 marks the fixed first entry, so choosing it gives number 0: "none" for the items and
// cards lists, disposable cash for the transfer lists.
void AddFirstEntry(vb::ComboBox* box, const QString& text)
{
    box->AddItem(text);
    box->setItemData(box->NewIndex(), 0);
}

} // namespace

void frmLedgr1024::connectBudgetHandlers()
{
    FillPeriodList();
    connect(cmbPeriod, &vb::ComboBox::Click, this, &frmLedgr1024::cmbPeriod_Click);
    connect(cmbBudItems, &vb::ComboBox::Click, this, &frmLedgr1024::cmbBudItems_Click);
    connect(cmbCreditCards, &vb::ComboBox::Click, this, &frmLedgr1024::cmbCreditCards_Click);
    connectBudgetEditHandlers();
}

void frmLedgr1024::Budget()
{
    FlexGrid* g = flxgdAcctBudget;
    g->setRedraw(false);
    // Clear empties the cells but keeps row heights, which the filler-row handling below relies
    // on.
    g->Clear();
    g->setCols(8);
    g->setRows(kBudgetStartRows);
    const auto header = budget::BudgetHeader(PeriodName);
    for (int c = 0; c < 8; ++c)
        g->setTextMatrix(0, c, header[size_t(c)]);

    cmbBudCat->Clear();
    cmbBudItems->Clear();
    cmbCreditCards->Clear();
    cmbBudTo->Clear();
    cmbBudFrom->Clear();
    // cmbBudCat gets no fixed entry, so its index i matches s.budCat[i]; the four other lists are
    // offset by one.
    AddFirstEntry(cmbBudItems, QStringLiteral("-- None --"));
    cmbBudItems->setListIndex(0);
    AddFirstEntry(cmbCreditCards, QStringLiteral("-- None --"));
    cmbCreditCards->setListIndex(0);
    AddFirstEntry(cmbBudFrom, QStringLiteral("-- Disposable Cash --"));
    AddFirstEntry(cmbBudTo, QStringLiteral("-- Disposable Cash --"));

    // The rows, totals and list contents are worked out from every record outside the window; only
    // drawing happens here.
    const budget::BudgetSummary s = budget::BuildBudget(rec::ReadAll<rec::BudgetRec>(BudgetFile), BankTotal);
    BudGridRows = int(s.rows.size());
    // The header's height is the height of every shown row; a sub-category row of a collapsed
    // category gets 0.
    const int headerHeight = g->RowHeight(0);
    // Summary row i lands on grid row i + 1 under the header: 12 summary rows need 13 grid rows,
    // so the grid grows from 10.
    if (BudGridRows + 1 > g->Rows())
        g->setRows(BudGridRows + 1);
    for (int i = 0; i < BudGridRows; ++i) {
        const budget::BudgetRow& row = s.rows[size_t(i)];
        const int r = i + 1;
        // Only non-empty cells are written, so column 0 stays free for the arrow picture and the
        // heading row gets just its text in column 1.
        for (int c = 1; c < 8; ++c)
            if (!row.cells[size_t(c)].isEmpty())
                g->setTextMatrix(r, c, row.cells[size_t(c)]);
        g->setRowHeight(r, row.hidden ? 0 : headerHeight);
        // The card heading is drawn in red, sub-category names and amounts are left-aligned, and a
        // category with items gets its down or up arrow in column 0.
        if (row.kind == budget::RowKind::CardHeading) {
            g->setRow(r);
            g->setCol(1);
            g->setCellForeColor(colors::Red);
        } else if (row.kind == budget::RowKind::SubCategory) {
            g->setRow(r);
            for (int c = 1; c <= 2; ++c) {
                g->setCol(c);
                g->setCellAlignment(FlexAlignLeftCenter);
            }
        } else if (row.arrow != budget::Arrow::None) {
            g->setRow(r);
            g->setCol(0);
            g->setCellPicture(row.arrow == budget::Arrow::Down ? Down1 : Up1);
            g->setCellPictureAlignment(FlexPicAlignCenterCenter);
        }
    }
    FillList(cmbBudCat, s.budCat);
    FillList(cmbBudItems, s.budItems);
    FillList(cmbCreditCards, s.creditCards);
    FillList(cmbBudFrom, s.budFrom);
    FillList(cmbBudTo, s.budTo);

    // Rows below the categories are fillers, enough of them to fill the grid. A filler row that
    // an earlier fill hid keeps its height, as clearing keeps row heights.
    AddBudgetFillerRows();
    // The hidden sub-category rows keep height 0; only the font is set for every cell.
    std::vector<int> heights(size_t(g->Rows()));
    // Heights are saved before FinishGridRows and put back after it, keeping hidden sub-category
    // rows at 0 and filler rows at header height.
    for (int r = 0; r < g->Rows(); ++r)
        heights[size_t(r)] = g->RowHeight(r);
    FinishGridRows(g);
    for (int r = 0; r < g->Rows(); ++r)
        g->setRowHeight(r, heights[size_t(r)]);

    BudgetTotal = s.budgetTotal;
    DisposableCash = s.disposableCash;
    vb::Currency balances;
    // Both balance groups are shown as one negative figure; any overflow reported by BuildBudget
    // also makes this label read "Overflow".
    const bool sumOk = vb::Currency::tryAdd(s.ordinaryBalances, s.cardBalances, balances) && !s.overflow;
    const QString overflow = QStringLiteral("Overflow");
    // The caption and the stored totals keep the summary's values even when a sum overflowed; only
    // the labels show the overflow.
    Label[59]->setText(budget::PeriodTotalCaption(PeriodName, BudgetTotal));
    Label[83]->setText(vb::FormatCurrency(BankTotal));
    Label[84]->setText(sumOk ? QStringLiteral("-") + vb::FormatCurrency(balances) : overflow);
    Label[85]->setText(s.overflow ? overflow : vb::FormatCurrency(DisposableCash));

    // Columns 4 to 7 of every row (record number, card number, arrow state, item count) are drawn
    // in white; the mouse code reads them back as numbers. FillSingle is restored so later colour
    // calls touch one cell only.
    g->setRow(0);
    g->setCol(4);
    g->setRowSel(g->Rows() - 1);
    g->setColSel(7);
    g->setFillStyle(FlexGrid::FillRepeat);
    g->setCellForeColor(colors::White);
    g->setFillStyle(FlexGrid::FillSingle);
    g->setRow(0);

    // A remembered row that the rebuilt grid no longer has is forgotten.
    if (BudHiLiteRow < 0 || BudHiLiteRow > BudGridRows)
        BudHiLiteRow = 0;
    g->setRedraw(true);
    // The remembered highlight is repainted after redraw is back on and scrolled to the top of the
    // view.
    if (BudHiLiteRow != 0) {
        PaintGridBlock(g, BudHiLiteRow, BudHiLiteRow, 1, 7, colors::Highlight);
        g->setRow(BudHiLiteRow);
        g->setTopRow(BudHiLiteRow);
    }
    // Both lists are still on entry 0 from above; choosing it again would clear the highlight.
    if (cmbBudItems->ListIndex() != 0)
        cmbBudItems->setListIndex(0);
    if (cmbCreditCards->ListIndex() != 0)
        cmbCreditCards->setListIndex(0);
}

void frmLedgr1024::ClearBudgetHighlights()
{
    FlexGrid* g = flxgdAcctBudget;
    // Every cell from column 1 is painted white, clearing the source, target and remembered
    // highlights at once; BudHiLiteRow itself is left as it is.
    PaintGridBlock(g, 0, g->Rows() - 1, 1, g->Cols() - 1, colors::White);
    g->setRow(0);
}
