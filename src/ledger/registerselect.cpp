#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::connectRegisterHandlers()
{
}
