// Events that plain widgets do not raise themselves: the mouse events of labels, images and
// picture boxes, and the mouse events and LostFocus of command buttons.
//
// EventsOf(widget) gives the widget's one event source (made on first use, owned by the
// widget); connect its signals as any control's events:
//   MouseDown(Button, Shift, X, Y)  a mouse button was pressed on the control (a double
//                                   click's second press too)
//   MouseMove(Button, Shift, X, Y)  the mouse moved over the control
//   Click()                         the left button was released over the control
//   LostFocus()                     the focus left the control for another one; another window
//                                   or a popup coming up does not count
// Button is 1 left, 2 right, 4 middle (MouseMove: the buttons held, added together); Shift is
// 1 Shift, 2 Ctrl, 4 Alt, added together; X and Y are twips from the control's top left corner.
//
// Mouse events are the control's own: a press or move over a child control is never its
// container's, even when the child lets the event through. A mouse event that has a handler
// goes no further: a label's press does not reach the pane under it. A button is the
// exception: it still presses and clicks as usual after its MouseDown.
#pragma once

#include <QObject>

class QWidget;

namespace vb {

class ControlEvents : public QObject {
    Q_OBJECT
public:
    explicit ControlEvents(QWidget* widget);

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void Click();
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
};

// The event source of `widget` (nullptr for none).
ControlEvents* EventsOf(QWidget* widget);

} // namespace vb
