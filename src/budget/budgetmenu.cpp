// The Budget menu's items, after the menu's common part: "Add or Change" opens a blank category
// editor; "Transfer Money" opens the transfer pane once a budget exists.
#include "mainwindow/frmLedgr1024.h"

#include "platform/prompts.h"

void frmLedgr1024::BudgetMenuAddOrChange()
{
    cmdClearList_Click();
    ShowGridForm(1);
    ShowTransForm(5);
}

void frmLedgr1024::BudgetMenuTransferMoney()
{
    if (BudgetTotal.isZero()) {
        vb::MsgBox(QStringLiteral("Set up a monthly budget to transfer money to a Budget "), vb::vbInformation,
                   QStringLiteral("Budget Transfer"));
        return;
    }
    cmdClearList_Click();
    cmdClear_Click(2);
    ShowGridForm(2);
    ShowTransForm(8);
    optIndTrans->setChecked(true);
    optMthlyTrans->setText(QStringLiteral("Make a ") + PeriodName + QStringLiteral(" Budget Transfer"));
    optRemMonTransfer->setText(QStringLiteral("Remove a ") + PeriodName + QStringLiteral(" Budget Transfer"));
}
