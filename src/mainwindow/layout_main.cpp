// The main window's layout tables concatenated in creation order.
#include "mainwindow/mainlayout.h"

namespace ui {

// Built once, on the first call; every later call returns that same vector.
const LayoutTable& MainWindowLayout()
{
    static const LayoutTable table = [] {
        // This list's order is the order the window creates and scales its controls: every
        // cmdAcctsA member, in MenuBarLayout, must come before RegisterPaneLayout's first grid,
        // and the calendars stay last so they lie over every pane.
        const LayoutTable* parts[] = {
            &BackgroundAndPanesLayout(), &MenuBarLayout(), &ChromeLayout(),
            &AccountsPaneLayout(), &BudgetSummaryLayout(), &StatementPaneLayout(), &SearchSummaryLayout(),
            &EntryPaneLayout(), &StartScreenLayout(), &TransferPaneLayout(), &AccountOptionsLayout(),
            &CategoryEditorLayout(), &PrintPanelLayout(), &BudgetTransferLayout(),
            &RegisterPaneLayout(), &BudgetTransferListLayout(), &StatementGridLayout(), &SearchResultsLayout(),
            &CalendarsAndTimerLayout(),
        };
        LayoutTable all;
        for (const LayoutTable* part : parts)
            all.insert(all.end(), part->begin(), part->end());
        return all;
    }();
    return table;
}

} // namespace ui
