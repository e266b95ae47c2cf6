#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::Form_Load()
{
}

void frmLedgr1024::Form_Unload()
{
}

bool frmLedgr1024::WriteGenInfo()
{
    return false;
}
