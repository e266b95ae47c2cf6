// The itemize grid of the category editor and the text box that floats over its cell being
// edited: Enter walks name, amount, next name; Up and Down move a row; the amount column takes
// digits and one point; the period total follows the sum of the amounts.
#include "mainwindow/frmLedgr1024.h"

#include "budget/budgetedit.h"
#include "ledger/amountcheck.h"
#include "platform/prompts.h"

using namespace Module1Ledgr;

namespace {

constexpr int kItemRows = 15;
constexpr int kKeyEnter = 13, kKeyUp = 38, kKeyDown = 40;

} // namespace

void frmLedgr1024::PlaceItemEditor()
{
    FlexGrid* g = flxgdBuditem;
    Move(txtEditor, Left(g) + g->CellLeft(), Top(g) + g->CellTop(), g->CellWidth(), g->CellHeight());
    txtEditor->setText(g->TextMatrix(g->Row(), g->Col()));
    ItemEditCol = g->Col();
}

void frmLedgr1024::ShowItemsTotal()
{
    std::vector<QString> amounts;
    for (int r = 1; r <= kItemRows; ++r)
        amounts.push_back(flxgdBuditem->TextMatrix(r, 2));
    vb::Currency sum;
    if (budget::ItemsTotal(amounts, sum))
        cmbamt[1]->setText(budget::PlainMoneyText(sum));
}

void frmLedgr1024::flxgdBuditem_Click()
{
    PlaceItemEditor();
    txtEditor->show();
    txtEditor->setFocus();
    ShowItemsTotal();
}

void frmLedgr1024::txtEditor_KeyDown(int& KeyCode, int)
{
    budget::ItemKey key;
    if (KeyCode == kKeyEnter)
        key = budget::ItemKey::Enter;
    else if (KeyCode == kKeyUp)
        key = budget::ItemKey::Up;
    else if (KeyCode == kKeyDown)
        key = budget::ItemKey::Down;
    else
        return;
    FlexGrid* g = flxgdBuditem;
    const budget::ItemCell to = budget::NextItemCell({g->Row(), g->Col()}, key);
    ItemKeyNav = -1;
    ShowItemsTotal();
    g->setRow(to.row);
    g->setCol(to.col);
    // The cell moved to is brought into view; the scroll this causes places the editor again.
    if (to.row < g->TopRow())
        g->setTopRow(to.row);
    else if (g->CellTop() + g->CellHeight() > Height(g))
        g->setTopRow(g->TopRow() + 1);
    PlaceItemEditor();
    txtEditor->show();
    txtEditor->setFocus();
    KeyCode = 0;
}

void frmLedgr1024::txtEditor_KeyPress(int& KeyAscii)
{
    if (ItemEditCol != 2)
        return;
    switch (budget::JudgeItemAmountChar(KeyAscii, txtEditor->Text())) {
    case budget::ItemChar::Pass:
        break;
    case budget::ItemChar::DropWithBeep:
        KeyAscii = 0;
        vb::Beep();
        break;
    case budget::ItemChar::Drop:
        KeyAscii = 0;
        break;
    }
}

void frmLedgr1024::txtEditor_Change()
{
    if (ledger::OverAmountLimit(txtEditor->Text())) {
        ledger::ShowAmountLimitMessage();
        txtEditor->setText(QString());
        return;
    }
    FlexGrid* g = flxgdBuditem;
    // Only a sub-category cell takes the text; the header and row numbers never do.
    if (g->Row() >= 1 && g->Row() <= kItemRows && (g->Col() == 1 || g->Col() == 2))
        g->setTextMatrix(g->Row(), g->Col(), txtEditor->Text());
}

void frmLedgr1024::flxgdBuditem_Scroll()
{
    if (ItemKeyNav == 0) {
        txtEditor->hide();
        return;
    }
    txtEditor->show();
    PlaceItemEditor();
    ItemKeyNav = 0;
}

void frmLedgr1024::txtEditor_LostFocus()
{
    txtEditor->hide();
}
