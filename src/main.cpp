#include "mainwindow/firstframeexit.h"
#include "mainwindow/frmLedgr1024.h"
#include "mainwindow/frmstart.h"
#include "platform/fonts.h"
#include "platform/system.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {
// Whether the window system is left to Qt's choice, or one of a desktop is named, while no
// desktop display is named: Qt would end the program then with an abort text of its own that
// says nothing of the cause.
bool NoDesktopSession(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false; // one named on the command line is Qt's to judge
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false; // offscreen, a frame buffer: no desktop needed
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (NoDesktopSession(argc, argv)) {
        std::fputs("Quillby needs a desktop session to run: start it from the desktop, or set DISPLAY or "
                   "WAYLAND_DISPLAY.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    vb::UseProgramFontForDialogs();
    vb::App::SetTitle(QStringLiteral("Quillby"));
    QApplication::setApplicationName(QStringLiteral("Quillby"));
    QApplication::setApplicationVersion(QStringLiteral(QB_VERSION));

    mainwin::ArmFirstFrameExit();

    frmStart start;
    const frmStart::Outcome outcome = start.Form_Load();
    if (outcome == frmStart::Outcome::UndoFailed)
        return 1;
    if (outcome != frmStart::Outcome::Started)
        return 0;
    // The main window may already have been closed from inside the tip of the day.
    frmLedgr1024* main = start.mainWindow();
    if (!main || !main->isVisible())
        return 0;
    return app.exec();
}
