#include "platform/monthcalendar.h"

#include "platform/controls.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QVBoxLayout>

namespace vb {

QPointF CalendarBeside(float boxLeft, float boxTop, float boxWidth, float boxHeight, float calW,
                       float calH, CalendarSide side, float gapX, float gapY)
{
    (void)boxWidth;
    switch (side) {
    case CalendarSide::Left:
        return {boxLeft - calW - gapX, boxTop - calH / 4};
    case CalendarSide::Above:
        return {boxLeft, boxTop - calH - gapY};
    case CalendarSide::Below:
        break;
    }
    return {boxLeft, boxTop + boxHeight + gapY};
}

MonthCalendar::MonthCalendar(QWidget* parent) : QFrame(parent), m_cal(new QCalendarWidget(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_cal);
    m_cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_cal->setGridVisible(false);
    SetCausesValidation(this, false);

    m_titleBar = m_cal->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    if (m_titleBar)
        m_titleBack = ToVbColor(m_titleBar->palette().color(m_titleBar->backgroundRole()));

    connect(m_cal, &QCalendarWidget::clicked, this, &MonthCalendar::DateClick);
    connect(qApp, &QApplication::focusChanged, this, &MonthCalendar::onFocusChanged);
    resize(sizeHint());
    QFrame::hide();
}

QDate MonthCalendar::Value() const { return m_cal->selectedDate(); }

void MonthCalendar::setValue(const QDate& date)
{
    if (!date.isValid())
        return;
    m_cal->setSelectedDate(date);
    m_cal->setCurrentPage(date.year(), date.month());
}

void MonthCalendar::Show()
{
    raise();
    QFrame::show();
}

void MonthCalendar::Hide()
{
    QFrame::hide(); // Qt moves a focus held inside on, which may already report the loss
    if (m_hasFocus) {
        m_hasFocus = false;
        emit LostFocus();
    }
}

void MonthCalendar::SetFocus()
{
    m_cal->setFocus(Qt::OtherFocusReason);
    // The calendar holds the focus from here even while its window is not the active one.
    m_hasFocus = isVisible();
}

void MonthCalendar::setTitleBackColor(uint32_t bgr)
{
    m_titleBack = bgr & 0xFFFFFF;
    if (!m_titleBar)
        return;
    QPalette pal = m_titleBar->palette();
    pal.setColor(m_titleBar->backgroundRole(), FromVbColor(m_titleBack));
    m_titleBar->setPalette(pal);
    m_titleBar->setAutoFillBackground(true);
}

void MonthCalendar::PickDate(const QDate& date)
{
    if (!date.isValid())
        return;
    setValue(date);
    emit DateClick(m_cal->selectedDate());
}

void MonthCalendar::placeBeside(const QWidget* box, CalendarSide side, int gapPx)
{
    QWidget* container = parentWidget();
    if (!box || !container)
        return;
    const QPoint at = container->mapFromGlobal(box->mapToGlobal(QPoint(0, 0)));
    const QPointF p = CalendarBeside(at.x(), at.y(), box->width(), box->height(), width(),
                                     height(), side, gapPx, gapPx);
    move(p.toPoint());
}

bool MonthCalendar::holds(const QWidget* w) const { return w && (w == this || isAncestorOf(w)); }

void MonthCalendar::onFocusChanged(QWidget*, QWidget* now)
{
    if (!now && !QApplication::activeWindow())
        return; // switching to another program keeps the calendar's focus
    if (holds(now)) {
        m_hasFocus = true;
    } else if (m_hasFocus) {
        m_hasFocus = false;
        emit LostFocus();
    }
}

} // namespace vb
