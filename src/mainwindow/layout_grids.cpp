// The grid panes below (PicGrid 1 to 4, each 14340 x 4620 twips): a caption row with the
// pane's heading on the left and its buttons on the right, the grid filling the rest; the
// register and the statement grid keep a row below the grid for their prompt and warning.
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
using namespace rows;
constexpr const char* P = "PicGrid";
constexpr CtlAlign Center = CtlAlign::Center;
constexpr int32_t kHighlight = 0xE1FFFF;
} // namespace

const LayoutTable& RegisterPaneLayout()
{
    static const LayoutTable table = {
        // PicGrid 1: the current account's register
        {K::Label, "lblEntryGrid", -1, P, 1, "", 240, 150, 2900, 255, true},
        {K::Label, "Label", 56, P, 1, "", 3240, 150, 2220, 255, true},
        Opaque({K::Label, "Label", 91, P, 1, "Transaction cannot be changed - the Bank Account has been deleted.", 5580, 45, 4680, 450, false}, kHighlight),
        {K::CommandButton, "cmdView", -1, P, 1, "View", 10410, 75, 960, 375, true},
        {K::CommandButton, "cmdHelp", 12, P, 1, "?", 11430, 105, 315, 315, true},
        {K::CommandButton, "cmdMemo", 0, P, 1, "Memo", 11805, 75, 900, 375, true},
        {K::CommandButton, "cmdCat", 0, P, 1, "Category", 12765, 75, 1020, 375, true},
        {K::CommandButton, "cmdHelp", 9, P, 1, "?", 13905, 105, 315, 315, true},
        {K::Grid, "flxgdtrans", -1, P, 1, "", 120, 555, 14100, 3600, true},
        // the view-from prompt
        {K::Label, "Label", 86, P, 1, "", 240, 4245, 6840, 255, false},
        {K::ComboBox, "cmbDate", 9, P, 1, "", 7200, 4215, 1500, 315, false},
        {K::CommandButton, "cmdviewdate", -1, P, 1, "OK", 8820, 4185, 600, 375, false},
    };
    return table;
}

const LayoutTable& BudgetTransferListLayout()
{
    static const LayoutTable table = {
        // PicGrid 2: the budget transfers, oldest at the top
        {K::Label, "Label", 73, P, 2, "Budget Transfers", 240, 60, 3600, 375, true, 14},
        Aligned(Opaque({K::Label, "Label", 52, P, 2, "", 4200, 90, 6600, 315, false}, kHighlight), Center),
        {K::CommandButton, "cmdHelp", 8, P, 2, "?", 13905, 105, 315, 315, true},
        {K::Grid, "flxgdBudTrans", -1, P, 2, "", 120, 555, 14100, 3945, true},
    };
    return table;
}

const LayoutTable& StatementGridLayout()
{
    static const LayoutTable table = {
        // PicGrid 3: the open transactions of the account being reconciled
        {K::Label, "Label", 64, P, 3, "Label64", 240, 60, 9000, 375, true, 14},
        {K::CommandButton, "cmdMemo", 3, P, 3, "Memo", 11805, 75, 900, 375, true},
        {K::CommandButton, "cmdCat", 3, P, 3, "Category", 12765, 75, 1020, 375, true},
        {K::CommandButton, "cmdHelp", 6, P, 3, "?", 13905, 105, 315, 315, true},
        {K::Grid, "flxgdBSTrans", -1, P, 3, "", 120, 555, 14100, 3600, true},
        Opaque({K::Label, "Label", 92, P, 3, "Transaction cannot be changed - the Bank Account has been deleted.", 240, 4245, 7000, 255, false}, kHighlight),
    };
    return table;
}

const LayoutTable& SearchResultsLayout()
{
    // The search results and the archived account take turns in this pane, each grid with its
    // own pair of column toggles.
    static const LayoutTable table = {
        // PicGrid 4: transactions found by a search, or an archived account's transactions
        {K::Label, "Label", 96, P, 4, "Searching", 240, 60, 11400, 375, true, 14},
        {K::CommandButton, "cmdMemo", 1, P, 4, "Memo", 11805, 75, 900, 375, true},
        {K::CommandButton, "cmdCat", 1, P, 4, "Category", 12765, 75, 1020, 375, true},
        {K::CommandButton, "cmdMemo", 2, P, 4, "Memo", 11805, 75, 900, 375, false},
        {K::CommandButton, "cmdCat", 2, P, 4, "Category", 12765, 75, 1020, 375, false},
        {K::Grid, "flxgdSrchTrans", -1, P, 4, "", 120, 555, 14100, 3945, true},
        {K::Grid, "flxgdArchive", -1, P, 4, "", 120, 555, 14100, 3945, false},
    };
    return table;
}

} // namespace ui
