#include "platform/monthcalendar.h"

#include "platform/controls.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHash>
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

namespace {

// How a calendar is framed around its month view.
void FrameCalendar(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
}

QCalendarWidget* MakeMonthView(QFrame* frame)
{
    auto* cal = new QCalendarWidget(frame);
    frame->layout()->addWidget(cal);
    cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    cal->setGridVisible(false);
    return cal;
}

QWidget* TitleBarOf(QCalendarWidget* cal)
{
    return cal->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
}

// What a month view in a calendar of this font and palette looks like before it is made: the
// calendar's size hint and the title's colour. Found once, on a calendar made for the purpose.
struct MonthViewLook {
    QSize hint;
    uint32_t titleBack = 0;
};

MonthViewLook LookOf(const QFont& font, const QPalette& palette)
{
    static QHash<QString, MonthViewLook> looks;
    const QString key = font.key() + QLatin1Char('|') + palette.color(QPalette::Highlight).name(QColor::HexArgb) +
                        QLatin1Char('|') + palette.color(QPalette::Window).name(QColor::HexArgb);
    const auto found = looks.constFind(key);
    if (found != looks.constEnd())
        return *found;
    QFrame frame;
    frame.setFont(font);
    frame.setPalette(palette);
    FrameCalendar(&frame);
    QWidget* title = TitleBarOf(MakeMonthView(&frame));
    MonthViewLook look;
    look.hint = frame.sizeHint();
    if (title)
        look.titleBack = ToVbColor(title->palette().color(title->backgroundRole()));
    looks.insert(key, look);
    return look;
}

} // namespace

MonthCalendar::MonthCalendar(QWidget* parent) : QFrame(parent), m_value(QDate::currentDate())
{
    FrameCalendar(this);
    SetCausesValidation(this, false);
    connect(qApp, &QApplication::focusChanged, this, &MonthCalendar::onFocusChanged);
    // Not resized here: a calendar that nothing sizes takes its size hint when first shown.
    QFrame::hide();
}

QCalendarWidget* MonthCalendar::calendar() const
{
    if (m_cal)
        return m_cal;
    auto* self = const_cast<MonthCalendar*>(this);
    m_cal = MakeMonthView(self);
    m_cal->setSelectedDate(m_value);
    m_cal->setCurrentPage(m_value.year(), m_value.month());
    m_titleBar = TitleBarOf(m_cal);
    if (m_titleBackSet)
        applyTitleBackColor();
    else if (m_titleBar)
        m_titleBack = ToVbColor(m_titleBar->palette().color(m_titleBar->backgroundRole()));
    connect(m_cal, &QCalendarWidget::clicked, self, &MonthCalendar::DateClick);
    return m_cal;
}

QSize MonthCalendar::sizeHint() const { return m_cal ? QFrame::sizeHint() : LookOf(font(), palette()).hint; }

uint32_t MonthCalendar::TitleBackColor() const
{
    return m_titleBackSet || m_cal ? m_titleBack : LookOf(font(), palette()).titleBack;
}

QDate MonthCalendar::Value() const { return m_cal ? m_cal->selectedDate() : m_value; }

void MonthCalendar::setValue(const QDate& date)
{
    if (!date.isValid())
        return;
    if (!m_cal) {
        m_value = date;
        return;
    }
    m_cal->setSelectedDate(date);
    m_cal->setCurrentPage(date.year(), date.month());
}

void MonthCalendar::Show()
{
    calendar();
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
    calendar()->setFocus(Qt::OtherFocusReason);
    // The calendar holds the focus from here even while its window is not the active one.
    m_hasFocus = isVisible();
}

void MonthCalendar::setTitleBackColor(uint32_t bgr)
{
    m_titleBack = bgr & 0xFFFFFF;
    m_titleBackSet = true;
    // Only a window being built waits: on a window already on the screen the month view is
    // made now, so that its title shows the colour to whatever looks at it.
    if (!m_cal && window()->isVisible())
        calendar();
    applyTitleBackColor();
}

void MonthCalendar::applyTitleBackColor() const
{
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
    emit DateClick(Value());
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
