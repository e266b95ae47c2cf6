#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::connectBudgetHandlers()
{
}

void frmLedgr1024::Budget()
{
}

void frmLedgr1024::OpenTransBudget()
{
}

void frmLedgr1024::cmbBudItems_Click()
{
}

void frmLedgr1024::cmbCreditCards_Click()
{
}
