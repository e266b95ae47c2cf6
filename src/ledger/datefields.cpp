#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::connectFieldHandlers()
{
}

bool frmLedgr1024::ValidDate(QString&, bool)
{
    return false;
}
