// The Accounts and Budget menus: their item buttons (cmdAcctsA 0 to 6 in the Accounts menu, 7
// and 8 in the Budget menu) lead to the tasks' panes. Every item first closes the menus and
// returns to transaction entry's state; then each item is one member function.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/buttonface.h"
#include "platform/controlevents.h"

#include <functional>

using namespace Module1Ledgr;

namespace {
// The menu handlers take no arguments: they are called for any move or click over the control.
void OnMouseMove(QWidget* control, std::function<void()> handler)
{
    if (vb::ControlEvents* events = vb::EventsOf(control))
        QObject::connect(events, &vb::ControlEvents::MouseMove, events, [h = std::move(handler)] { h(); });
}
void OnClick(QWidget* control, std::function<void()> handler)
{
    if (vb::ControlEvents* events = vb::EventsOf(control))
        QObject::connect(events, &vb::ControlEvents::Click, events, [h = std::move(handler)] { h(); });
}
} // namespace

void frmLedgr1024::connectMenuHandlers()
{
    for (auto it = cmdAcctsA.begin(); it != cmdAcctsA.end(); ++it) {
        const int index = it.index();
        connect(*it, &QPushButton::clicked, this, [this, index] { cmdAcctsA_Click(index); });
        OnMouseMove(*it, [this, index] { cmdAcctsA_MouseMove(index); });
    }
    for (auto it = cmdHC.begin(); it != cmdHC.end(); ++it) {
        const int index = it.index();
        connect(*it, &QPushButton::clicked, this, [this, index] { cmdHC_Click(index); });
        OnMouseMove(*it, [this, index] { cmdHC_MouseMove(index); });
    }
    for (auto it = cmdHelp.begin(); it != cmdHelp.end(); ++it) {
        const int index = it.index();
        connect(*it, &QPushButton::clicked, this, [this, index] { cmdHelp_Click(index); });
    }
    for (auto it = cmdcolor.begin(); it != cmdcolor.end(); ++it) {
        const int index = it.index();
        OnMouseMove(*it, [this, index] { cmdcolor_MouseMove(index); });
    }

    OnMouseMove(cmdHelpButtton, [this] { cmdHelpButtton_MouseMove(); });
    OnMouseMove(cmdBack, [this] { cmdBack_MouseMove(); });
    OnMouseMove(cmdAcctOptions, [this] { cmdAcctOptions_MouseMove(); });
    OnMouseMove(cmdBudOpt, [this] { cmdBudOpt_MouseMove(); });

    const auto hoverEach = [](vb::ControlArray<QLabel>& array, auto handler) {
        for (auto it = array.begin(); it != array.end(); ++it) {
            const int index = it.index();
            OnMouseMove(*it, [handler, index] { handler(index); });
        }
    };
    hoverEach(Label, [this](int i) { Label_MouseMove(i); });
    hoverEach(picAccts, [this](int i) { picAccts_MouseMove(i); });
    hoverEach(PicGrid, [this](int i) { PicGrid_MouseMove(i); });
    hoverEach(pictransaction, [this](int i) { pictransaction_MouseMove(i); });
    connect(flxgdBankAcct, &FlexGrid::MouseMove, this, [this] { flxgdBankAcct_MouseMove(); });
    connect(flxgdAcctBudget, &FlexGrid::MouseMove, this, [this] { flxgdAcctBudget_MouseMove(); });
    connect(flxgdSrchSum, &FlexGrid::MouseMove, this, [this] { flxgdSrchSum_MouseMove(); });

    OnClick(imgDown, [this] { imgDown_Click(); });
    OnClick(imgUp, [this] { imgUp_Click(); });
    OnClick(imgMax, [this] { imgMax_Click(); });
}

void frmLedgr1024::cmdAcctsA_Click(int Index)
{
    if (SearchView == 1)
        UndoSrchForm();
    for (QPushButton* item : cmdAcctsA)
        mainwin::SetFace(item, AcctsANorm);
    Frame[0]->hide();
    Frame[1]->hide();
    cmdEnterTrans->show();
    TransMode = 0;
    if (Index >= 0 && Index <= 7 && PicGrid[1]->isHidden())
        ShowGridForm(1);

    switch (Index) {
    case 0:
        EnterTransactionItem();
        break;
    case 1:
        AccountOptionsMenuItem();
        break;
    case 2:
        MenuTransferMoney(); // ledger/transfers.cpp
        break;
    case 3:
        MenuBalanceAccount(); // ledger/reconcile.cpp
        break;
    case 4:
        OpenSearchForm(); // reports/searchform.cpp
        break;
    case 5:
        PrintOpts();
        break;
    case 6:
        ArchiveMenuItem();
        break;
    case 7:
        BudgetMenuAddOrChange(); // budget/budgetmenu.cpp
        break;
    case 8:
        BudgetMenuTransferMoney(); // budget/budgetmenu.cpp
        break;
    default:
        break;
    }
}

// "EnterTransaction": the current account's row lit in the accounts grid, the register and the
// entry pane; during a reconciliation the reconciled account and the statement pane come back
// instead of the register.
void frmLedgr1024::EnterTransactionItem()
{
    LightCurrentAccountRow();
    if (!MenuEnterTransactionStatement())
        ShowGridForm(1);
    ShowTransForm(1);
}
