// The earlier form of vb::EventsOf (platform/controlevents.h), kept for window code written
// against it: one handler without arguments for one mouse event of a control. Move and Hover
// are the same event: a button or grid keeps working under it either way, and a label or
// picture box is not a control that acts on a move itself. New code connects to
// vb::EventsOf(widget) directly.
#pragma once

#include "platform/controlevents.h"

#include <QWidget>
#include <functional>

struct MouseHook {
    using Handler = std::function<void()>;
    enum Event { Move, Press, Click, Hover };

    static void install(QWidget* widget, Event event, Handler handler)
    {
        vb::ControlEvents* events = vb::EventsOf(widget);
        if (!events)
            return;
        const auto call = [h = std::move(handler)] { h(); };
        switch (event) {
        case Move:
        case Hover: QObject::connect(events, &vb::ControlEvents::MouseMove, events, call); break;
        case Press: QObject::connect(events, &vb::ControlEvents::MouseDown, events, call); break;
        case Click: QObject::connect(events, &vb::ControlEvents::Click, events, call); break;
        }
    }
};
