// Layout tables of the main window frmLedgr1024: one table per pane, each in creation order.
// Every geometry is in twips at the 1024 x 768 design size, relative to the control's container.
// MainWindowLayout() gives them all in the order the window creates its controls: the
// background, the pane families, the menu bar with its menus (every cmdAcctsA member comes
// before the first grid, which the scaling relies on), the window chrome, the contents of each
// pane, the drop-down calendars and the timer.
#pragma once

#include "mainwindow/layoutrow.h"

#include <vector>

namespace ui {

using LayoutTable = std::vector<LayoutRow>;

// The window's frame: background picture box, the three pane families, menus, chrome.
const LayoutTable& BackgroundAndPanesLayout();
const LayoutTable& MenuBarLayout();
const LayoutTable& ChromeLayout();

// Summary panes picAccts 1 to 4.
const LayoutTable& AccountsPaneLayout();       // 1: accounts and totals
const LayoutTable& BudgetSummaryLayout();      // 2: budget grid and disposable cash
const LayoutTable& StatementPaneLayout();      // 3: bank-statement entry
const LayoutTable& SearchSummaryLayout();      // 4: search summary

// Work panes pictransaction 1 to 9 (7 and 9 hold nothing).
const LayoutTable& EntryPaneLayout();          // 1: transaction entry, also the search form
const LayoutTable& StartScreenLayout();        // 2: start screen
const LayoutTable& TransferPaneLayout();       // 3: transfer between accounts
const LayoutTable& AccountOptionsLayout();     // 4: add, rename, delete and archive accounts
const LayoutTable& CategoryEditorLayout();     // 5: budget category editor
const LayoutTable& PrintPanelLayout();         // 6: print options
const LayoutTable& BudgetTransferLayout();     // 8: budget transfer

// Grid panes PicGrid 1 to 4.
const LayoutTable& RegisterPaneLayout();       // 1: register
const LayoutTable& BudgetTransferListLayout(); // 2: budget-transfer list
const LayoutTable& StatementGridLayout();      // 3: statement transactions
const LayoutTable& SearchResultsLayout();      // 4: search results and archived account

// The sixteen drop-down calendars and the one-shot timer, created last.
const LayoutTable& CalendarsAndTimerLayout();

// All tables above concatenated in creation order.
const LayoutTable& MainWindowLayout();

// Row modifiers, for the few rows that need a column after fontSize.
namespace rows {
constexpr LayoutRow Aligned(LayoutRow c, CtlAlign a) { c.align = a; return c; }
constexpr LayoutRow Opaque(LayoutRow c, int32_t backColor) { c.opaque = true; c.backColor = backColor; return c; }
constexpr LayoutRow BackColor(LayoutRow c, int32_t backColor) { c.backColor = backColor; return c; }
constexpr LayoutRow Font(LayoutRow c, const char* name) { c.fontName = name; return c; }
constexpr LayoutRow Disabled(LayoutRow c) { c.enabled = false; return c; }
constexpr LayoutRow MaxLength(LayoutRow c, int n) { c.maxLength = n; return c; }
constexpr LayoutRow ListOnly(LayoutRow c) { c.listOnly = true; return c; }
} // namespace rows

} // namespace ui
