#include "mainwindow/frmLedgr1024.h"

void frmLedgr1024::connectAppearanceHandlers()
{
}

void frmLedgr1024::BackgroundPic()
{
}

void frmLedgr1024::changecolor()
{
}

void frmLedgr1024::cmdcolor_Click(int)
{
}
