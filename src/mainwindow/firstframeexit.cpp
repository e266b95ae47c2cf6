#include "mainwindow/firstframeexit.h"

#include "mainwindow/frmLedgr1024.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mainwin {

namespace {

class FirstFrameWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* main = qobject_cast<frmLedgr1024*>(watched);
        if (!main)
            return false;
        qApp->removeEventFilter(this);
        // The paint event is sent before the painted frame is flushed to the screen; the
        // queued call runs once that paint cycle is over.
        QPointer<frmLedgr1024> window(main);
        QTimer::singleShot(0, qApp, [window] {
            std::fputs("first frame painted\n", stdout);
            std::fflush(stdout);
            if (window)
                window->close();
        });
        deleteLater();
        return false;
    }
};

} // namespace

void ArmFirstFrameExit()
{
    const char* value = std::getenv("QB_EXIT_AFTER_FIRST_FRAME");
    if (!value || std::string_view(value) != "1")
        return;
    qApp->installEventFilter(new FirstFrameWatcher(qApp));
}

} // namespace mainwin
