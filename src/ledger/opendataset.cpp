#include "mainwindow/frmLedgr1024.h"

bool frmLedgr1024::FileExists(const QString&) const
{
    return false;
}

void frmLedgr1024::WritesBank()
{
}

void frmLedgr1024::initial()
{
}

void frmLedgr1024::OpenTransPayeeFiles()
{
}

void frmLedgr1024::SetupPayeeList()
{
}

void frmLedgr1024::SeeCol(int, FlexGrid*)
{
}

void frmLedgr1024::UndoSrchForm()
{
}
