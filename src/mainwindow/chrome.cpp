#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::PlaceChrome()
{
}

void frmLedgr1024::imgClose_Click()
{
}

void frmLedgr1024::imgMin_Click()
{
}
