// Mouse events of controls that have no signals of their own (images, labels, picture boxes),
// handed to the window's handlers.
#pragma once

#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>

// Watches a widget's mouse events on behalf of the window. A Move or Press counts only when it
// is the control's own (not one a child let through); a Click is a left release inside it. A
// Hover is a Move that the control still receives (a button or grid keeps working under it).
class MouseHook : public QObject {
public:
    using Handler = std::function<void()>;
    enum Event { Move, Press, Click, Hover };

    static void install(QWidget* widget, Event event, Handler handler)
    {
        if (!widget)
            return;
        auto* hook = new MouseHook(widget, event, std::move(handler));
        widget->installEventFilter(hook);
        if (event == Move || event == Hover)
            widget->setMouseTracking(true);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress: {
            const bool move = e->type() == QEvent::MouseMove;
            const bool wanted = move ? (event_ == Move || event_ == Hover) : event_ == Press;
            // Only an event of the control itself: one that a child let through is not it.
            if (wanted && !widget->childAt(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                handler_();
                return event_ != Hover;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (event_ == Click && me->button() == Qt::LeftButton && widget->rect().contains(me->position().toPoint())) {
                handler_();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    MouseHook(QObject* parent, Event event, Handler handler)
        : QObject(parent), event_(event), handler_(std::move(handler))
    {
    }

    Event event_;
    Handler handler_;
};
