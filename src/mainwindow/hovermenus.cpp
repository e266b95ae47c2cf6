// The menus drop down without a click: the mouse over a menu-bar button shows its frame, over an
// item lights that item, and over the surrounding areas hides the frames and puts the faces
// back. While an inline message waits (ErrorPending 1) only the Colors menu opens.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/buttonface.h"

using namespace Module1Ledgr;

namespace {

void ResetFaces(const vb::ControlArray<QPushButton>& items, const QPixmap& normal)
{
    for (QPushButton* item : items)
        mainwin::SetFace(item, normal);
}

void LightItem(const vb::ControlArray<QPushButton>& items, int index, const QPixmap& normal, const QPixmap& lit)
{
    ResetFaces(items, normal);
    if (QPushButton* item = items[index])
        mainwin::SetFace(item, lit);
}

void ShowFrame(QFrame* frame)
{
    frame->show();
    frame->raise(); // over the panes it drops down on
}

} // namespace

// ---- Menu-bar buttons ---------------------------------------------------------------------------

void frmLedgr1024::cmdHelpButtton_MouseMove()
{
    if (ErrorPending != 1)
        ShowFrame(framehc[0]);
}

void frmLedgr1024::cmdBack_MouseMove()
{
    ShowFrame(framehc[1]);
}

void frmLedgr1024::cmdAcctOptions_MouseMove()
{
    if (ErrorPending == 1)
        return;
    ShowFrame(Frame[0]);
    if (StatementView == 0 && picAccts[1]->isHidden())
        ShowAcctsForm(1);
}

void frmLedgr1024::cmdBudOpt_MouseMove()
{
    if (ErrorPending == 1)
        return;
    ShowFrame(Frame[1]);
    // The category list starts with "-- None --", and in the search view with "Any" as well.
    const int count = cmbBudItems->ListCount();
    const bool realCategory = (SearchView == 0 && count > 1) || (SearchView == 1 && count > 2);
    if (picAccts[2]->isHidden() && realCategory)
        ShowAcctsForm(2);
}

// ---- Items --------------------------------------------------------------------------------------

void frmLedgr1024::cmdAcctsA_MouseMove(int Index)
{
    LightItem(cmdAcctsA, Index, AcctsANorm, AcctsAHigh);
}

void frmLedgr1024::cmdcolor_MouseMove(int Index)
{
    LightItem(cmdcolor, Index, AcctsANorm, AcctsAHigh);
}

void frmLedgr1024::cmdHC_MouseMove(int Index)
{
    LightItem(cmdHC, Index, AcctsANorm, AcctsAHigh);
}

// ---- The areas around the menus -----------------------------------------------------------------

void frmLedgr1024::picBackground_MouseMove()
{
    Label_MouseMove(-1);
    ChromeToNormal();
}

void frmLedgr1024::Label_MouseMove(int)
{
    framehc[0]->hide();
    framehc[1]->hide();
    Frame[0]->hide();
    Frame[1]->hide();
    ResetFaces(cmdAcctsA, AcctsANorm);
    ResetFaces(cmdHC, AcctsANorm);
}

// The summary pane and its grids close the Help and Colors menus; the Accounts and Budget menus,
// which drop down over the work pane, stay open.
void frmLedgr1024::picAccts_MouseMove(int)
{
    framehc[0]->hide();
    framehc[1]->hide();
    ResetFaces(cmdHC, AcctsANorm);
    ResetFaces(cmdcolor, AcctsANorm);
}

void frmLedgr1024::flxgdBankAcct_MouseMove()
{
    picAccts_MouseMove(1);
}

void frmLedgr1024::flxgdAcctBudget_MouseMove()
{
    picAccts_MouseMove(2);
}

void frmLedgr1024::flxgdSrchSum_MouseMove()
{
    picAccts_MouseMove(4);
}

void frmLedgr1024::PicGrid_MouseMove(int)
{
    framehc[1]->hide();
}

void frmLedgr1024::pictransaction_MouseMove(int)
{
    Frame[0]->hide();
    Frame[1]->hide();
    ResetFaces(cmdAcctsA, AcctsANorm);
}
