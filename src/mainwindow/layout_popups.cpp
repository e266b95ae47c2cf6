// The sixteen drop-down calendars, one for each date box cmbDate of the same index, and the
// one-shot timer; created last, so that an open calendar lies over every pane.
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
constexpr const char* kBack = "picBackground";
} // namespace

const LayoutTable& CalendarsAndTimerLayout()
{
    // Each calendar stands where PlaceCalendars puts it at the design size: left of its box in
    // the work panes, below the statement date, above the register's view-from date and the
    // print dates. The scaling leaves calendars alone; PlaceCalendars moves them.
    static const LayoutTable table = {
        // hidden until their box's drop-down button is pressed
        {K::MonthCalendar, "caldate", 0, kBack, -1, "", 7890, 1755, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 1, kBack, -1, "", 7890, 1095, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 2, kBack, -1, "", 2130, 1755, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 3, kBack, -1, "", 5250, 1755, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 4, kBack, -1, "", 7890, 1755, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 5, kBack, -1, "", 4410, 2475, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 6, kBack, -1, "", 1575, 1875, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 7, kBack, -1, "", 6690, 2415, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 8, kBack, -1, "", 7890, 2415, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 9, kBack, -1, "", 1914, 7305, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 10, kBack, -1, "", 8377.5f, 480, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 11, kBack, -1, "", 8377.5f, 480, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 12, kBack, -1, "", 2130, 3075, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 13, kBack, -1, "", 2130, 2415, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 14, kBack, -1, "", 5250, 2415, 3750, 2400, false},
        {K::MonthCalendar, "caldate", 15, kBack, -1, "", 7890, 2415, 3750, 2400, false},
        // hides the transient warnings 7 seconds after they are shown; off until armed
        {K::Timer, "Timer1", -1, "", -1, "", 0, 0, 0, 0, false},
    };
    return table;
}

} // namespace ui
