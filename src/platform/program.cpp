/*
 * Hides every visible top-level window, which sends no close events, then ends through the test
 * ender or a queued exit of the application.
 */
#include "platform/program.h"

#include <QApplication>
#include <QWidget>

namespace vb {

namespace {
std::function<void(int)> gEnder;
} // namespace

void SetProgramEnder(std::function<void(int)> ender) { gEnder = std::move(ender); }

void EndProgram(int status)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    if (gEnder)
        gEnder(status);
    else
        QMetaObject::invokeMethod(qApp, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

} // namespace vb
