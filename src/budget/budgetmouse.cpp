// Mouse presses on the budget grid: Shift and the right button copy the budget, a press on the
// filler rows opens the category editor, the right button opens a transfer into the pressed
// category, the arrow column shows or hides sub-categories (kept in the record), and a left
// press elsewhere opens the category in the editor.
#include "mainwindow/frmLedgr1024.h"

#include "budget/budgetbatch.h"
#include "platform/prompts.h"
#include "platform/system.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

#include <cmath>

using namespace Module1Ledgr;

namespace {

constexpr int kMinVisibleRows = 9;

// The value of a hidden cell: the number at the start of its text, to the nearest whole.
int CellValue(const FlexGrid* g, int r, int c)
{
    return int(std::lround(vb::Val(g->TextMatrix(r, c))));
}

void CopyBudget(FlexGrid* g)
{
    if (vb::MsgBox(QStringLiteral("Copy Budget to Clipboard "), vb::vbYesNo + vb::vbQuestion,
                   QStringLiteral("Copy to Clipboard")) != vb::vbYes)
        return;
    g->setRow(0);
    g->setCol(1);
    g->setRowSel(g->Rows() - 1);
    g->setColSel(3);
    QString text = g->Clip();
    g->setRow(0);
    text.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(text);
}

} // namespace

// Shows or hides the sub-category rows under category row r and stores the choice in its
// record. A row whose record cannot be read or written changes nothing.
void frmLedgr1024::SetItemsExpanded(int r, bool shown)
{
    FlexGrid* g = flxgdAcctBudget;
    const int budNum = CellValue(g, r, 4);
    const int items = CellValue(g, r, 7);
    if (items <= 0 || budNum < 1)
        return;
    const bool written = LookingOnly() || budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
        rec::BudgetRec& b = batch.Get<rec::BudgetRec>(BudgetFile, budNum);
        b.ItemsExpanded = shown ? 1 : 0;
        tBudget = b;
    });
    if (!written)
        return;
    g->setRow(r);
    g->setCol(0);
    g->setCellPicture(shown ? Up1 : Down1);
    const int height = shown ? g->RowHeight(0) : 0;
    for (int k = r + 1; k <= r + items && k < g->Rows(); ++k)
        g->setRowHeight(k, height);
    g->setTextMatrix(r, 6, shown ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmLedgr1024::flxgdAcctBudget_MouseDown(int Button, int Shift, float, float)
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    FlexGrid* g = flxgdAcctBudget;
    if (Button == 2 && Shift == 1) {
        CopyBudget(g);
        return;
    }
    const int r = g->MouseRow();
    const int c = g->MouseCol();
    if (r <= 0 || r >= g->Rows())
        return;
    TransMode = 0;
    if (r > BudGridRows) {
        ShowTransForm(5);
        return;
    }

    if (Button == 2) {
        ShowTransForm(8);
        ShowGridForm(2);
        if (!optIndTrans->isChecked())
            optIndTrans->setChecked(true);
        cmbBudFrom->setListIndex(0);
        const QString name = vb::Trim(g->TextMatrix(r, 1));
        for (int i = 0; i < cmbBudTo->ListCount(); ++i)
            if (vb::Trim(cmbBudTo->List(i)) == name) {
                cmbBudTo->setListIndex(i);
                break;
            }
        return;
    }

    ShowGridForm(1);
    if (c == 0) {
        if (CellValue(g, r, 7) > 0)
            SetItemsExpanded(r, CellValue(g, r, 6) != 1);
        AddBudgetFillerRows();
        return;
    }
    g->setRow(r);
    if (CellValue(g, r, 7) > 0 && CellValue(g, r, 6) == 0)
        SetItemsExpanded(r, true);
    if (RunEnding)
        return;
    if (pictransaction[5]->isHidden())
        ShowTransForm(5);
    const QString name = vb::Trim(g->TextMatrix(r, 1));
    for (int i = 0; i < cmbBudCat->ListCount(); ++i)
        if (vb::Trim(cmbBudCat->List(i)) == name)
            cmbBudCat->setListIndex(i);
}

// Filler rows at the end until nine rows of the grid, header included, are visible.
void frmLedgr1024::AddBudgetFillerRows()
{
    FlexGrid* g = flxgdAcctBudget;
    int visible = 0;
    for (int r = 0; r < g->Rows(); ++r)
        visible += g->RowHeight(r) != 0 ? 1 : 0;
    for (; visible < kMinVisibleRows; ++visible) {
        g->setRows(g->Rows() + 1);
        g->setRowHeight(g->Rows() - 1, g->RowHeight(0));
    }
}
