#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::connectPaneHandlers()
{
}

void frmLedgr1024::ShowTransForm(int)
{
}

void frmLedgr1024::ShowGridForm(int)
{
}

void frmLedgr1024::ShowAcctsForm(int)
{
}

void frmLedgr1024::CleanBankOpts()
{
}

void frmLedgr1024::cmdClear_Click(int)
{
}

void frmLedgr1024::cmdCloseArch_Click()
{
}

void frmLedgr1024::cmdCC_Click()
{
}

void frmLedgr1024::Timer1_Timer()
{
}
