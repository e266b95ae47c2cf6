#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::connectLedgerHandlers()
{
}

void frmLedgr1024::TotAllBankAccts()
{
}

void frmLedgr1024::flxgdBankAcct_MouseDown(int, int, float, float)
{
}
