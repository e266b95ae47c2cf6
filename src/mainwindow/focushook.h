// The lost-focus event of controls that have no signal for it (buttons), handed to the
// window's handlers.
#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <functional>

// Runs a function when its widget loses the focus.
class FocusOutFilter : public QObject {
public:
    FocusOutFilter(QObject* parent, std::function<void()> onFocusOut)
        : QObject(parent), onFocusOut_(std::move(onFocusOut))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window coming up (a prompt, a menu) is not the user leaving the button.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                onFocusOut_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onFocusOut_;
};
