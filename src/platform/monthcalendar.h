// Drop-down month calendar: a month view that lies hidden on its window, is shown beside a
// date box while the user picks a date, and reports the pick and the loss of the focus.
//
// It is a child widget raised above its siblings (not a separate window), so it is placed in
// its container's coordinates like any control and behaves the same on a screen and headless.
// Events are Qt signals (style of controls.h):
//   DateClick(date)  the user clicked a day (PickDate does the same from code); setValue
//                    raises nothing.
//   LostFocus        the focus left the calendar, or the calendar was hidden while it held
//                    the focus (also when a pick hides it); raised once per focus.
// Moving the focus onto a calendar does not make a box validate (CausesValidation off).
//
// A window holds many calendars of which the user opens few, and a month view is costly to
// build: each calendar makes its month view when it is first shown or its view is asked for,
// and until then keeps its date and its title colour.
#pragma once

#include <QDate>
#include <QFrame>
#include <QPointF>
#include <cstdint>

class QCalendarWidget;

namespace vb {

enum class CalendarSide { Left, Above, Below };

// Top-left corner of a calendar of size calW x calH beside a box, in the box's coordinates
// (twips or pixels alike): left of the box (a quarter of the calendar's height higher than the
// box), above it or below it, gapX / gapY away.
QPointF CalendarBeside(float boxLeft, float boxTop, float boxWidth, float boxHeight, float calW,
                       float calH, CalendarSide side, float gapX, float gapY);

class MonthCalendar : public QFrame {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    QDate Value() const;
    void setValue(const QDate& date);

    // Show raises the calendar above its siblings; Hide raises LostFocus when it held the focus.
    void Show();
    void Hide();
    void SetFocus();
    bool Visible() const { return isVisible(); }
    bool HasFocus() const { return m_hasFocus; }

    // Title background colour, &HBBGGRR.
    uint32_t TitleBackColor() const;
    void setTitleBackColor(uint32_t bgr);

    // Selects the date and raises DateClick, as the user's click on that day does.
    void PickDate(const QDate& date);

    // Moves the calendar beside a box of the same window, in pixels (for a calendar whose
    // geometry no form keeps in twips).
    void placeBeside(const QWidget* box, CalendarSide side, int gapPx = 4);

    // The month view, made now if it was not yet.
    QCalendarWidget* calendar() const;

    QSize sizeHint() const override;

signals:
    void DateClick(const QDate& DateClicked);
    void LostFocus();

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    bool holds(const QWidget* w) const;
    void applyTitleBackColor() const;

    mutable QCalendarWidget* m_cal = nullptr;
    mutable QWidget* m_titleBar = nullptr;
    QDate m_value; // the date while there is no month view
    mutable uint32_t m_titleBack = 0;
    bool m_titleBackSet = false; // false: the title keeps the colour of the window's palette
    bool m_hasFocus = false;
};

} // namespace vb
