// The mouse wheel turned over a widget as the window system delivers it: to the widget under
// the pointer, and on to its parents while none of them takes it.
#pragma once

#include <QComboBox>
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QWidget>

// Turns the wheel by `notches` (towards the user when positive) over the point `at` of
// `widget`, which must be on show, with `modifiers` held.
inline void TurnWheel(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    QWidget* under = window->childAt(inWindow);
    if (!under)
        under = window;
    QWheelEvent e(under->mapFrom(window, QPointF(inWindow)), widget->mapToGlobal(QPointF(at)), QPoint(),
                  QPoint(0, -120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // As QTest does with keys: sendEvent() would take the mark of the window system off.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(under, &e);
}

// The middle of a part of a list: QStyle::SC_ComboBoxEditField for its text,
// QStyle::SC_ComboBoxArrow for its drop-down button.
inline QPoint ComboPart(const QComboBox* box, QStyle::SubControl part)
{
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, part, box).center();
}
