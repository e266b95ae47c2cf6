/*
 * Turns a widget's mouse and focus events into MouseDown, MouseMove, Click and LostFocus signals,
 * with mouse buttons as bit flags and positions in twips. EventsOf reuses the widget's direct
 * child named vbControlEvents, else creates one, which parents itself to the widget and filters
 * its events.
 */
#include "platform/controlevents.h"

#include "platform/controls.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QWidget>

namespace vb {

namespace {

int ButtonsOf(Qt::MouseButtons b)
{
    // Left is 1, right 2, middle 4; left and middle held together give 5.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

} // namespace

ControlEvents::ControlEvents(QWidget* widget) : QObject(widget), widget_(widget)
{
    setObjectName(QStringLiteral("vbControlEvents"));
    widget->installEventFilter(this);
    // Without tracking, MouseMove would arrive only while a button is held.
    widget->setMouseTracking(true);
}

ControlEvents* EventsOf(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* existing = widget->findChild<ControlEvents*>(QStringLiteral("vbControlEvents"),
                                                            Qt::FindDirectChildrenOnly))
        return existing;
    return new ControlEvents(widget);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to another window, a popup or the menu bar raises no LostFocus; the event
        // always goes on to the widget.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason)
            emit LostFocus();
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;

    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint at = me->position().toPoint();
    // One that a child let through is not the control's own.
    if (widget_->childAt(at))
        return false;
    // Read before any handler runs: a handler may close the window and delete the control.
    const bool button = qobject_cast<QAbstractButton*>(widget_) != nullptr;
    const int shift = ShiftOf(me->modifiers());
    const float x = PixelsToTwipsX(at.x());
    const float y = PixelsToTwipsY(at.y());
    bool handled = false;
    if (type == QEvent::MouseMove) {
        handled = isSignalConnected(QMetaMethod::fromSignal(&ControlEvents::MouseMove));
        emit MouseMove(ButtonsOf(me->buttons()), shift, x, y);
    } else if (type == QEvent::MouseButtonRelease) {
        // A release counts as a Click only for the left button and only inside the widget, so
        // pressing and then dragging out raises none.
        if (me->button() == Qt::LeftButton && widget_->rect().contains(at)) {
            handled = isSignalConnected(QMetaMethod::fromSignal(&ControlEvents::Click));
            emit Click();
        }
    } else {
        handled = isSignalConnected(QMetaMethod::fromSignal(&ControlEvents::MouseDown));
        // Both a press and a double click raise MouseDown, carrying the one button that changed
        // rather than all held buttons.
        emit MouseDown(ButtonsOf(me->button()), shift, x, y);
    }
    // The event is consumed only when a handler is connected and the widget is not a button, so
    // buttons still get Qt's own press and release handling.
    return handled && !button;
}

} // namespace vb
