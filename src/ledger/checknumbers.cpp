#include "mainwindow/frmLedgr1024.h"
