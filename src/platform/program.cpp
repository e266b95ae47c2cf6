#include "platform/program.h"

#include <QApplication>
#include <QWidget>

namespace vb {

namespace {
std::function<void()> gEnder;
} // namespace

void SetProgramEnder(std::function<void()> ender) { gEnder = std::move(ender); }

void EndProgram()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    if (gEnder)
        gEnder();
    else
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace vb
