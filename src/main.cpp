#include "mainwindow/firstframeexit.h"
#include "mainwindow/frmLedgr1024.h"
#include "mainwindow/frmstart.h"
#include "platform/fonts.h"
#include "platform/system.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vb::UseProgramFontForDialogs();
    vb::App::SetTitle(QStringLiteral("Quillby"));
    QApplication::setApplicationName(QStringLiteral("Quillby"));
    QApplication::setApplicationVersion(QStringLiteral(QB_VERSION));

    mainwin::ArmFirstFrameExit();

    frmStart start;
    if (start.Form_Load() != frmStart::Outcome::Started)
        return 0;
    // The main window may already have been closed from inside the tip of the day.
    frmLedgr1024* main = start.mainWindow();
    if (!main || !main->isVisible())
        return 0;
    return app.exec();
}
