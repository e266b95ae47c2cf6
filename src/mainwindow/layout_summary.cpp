// The summary panes on the left (picAccts 1 to 4, each 4935 x 4620 twips).
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
using namespace rows;
// Every row below names this container; its containerIndex, 1 to 4, picks which of the four
// summary panes holds the control, and all geometry is relative to that pane's top left corner.
constexpr const char* P = "picAccts";
// Rows not passed through Aligned keep the LayoutRow default, left alignment.
constexpr CtlAlign Right = CtlAlign::Right, Center = CtlAlign::Center;
} // namespace

const LayoutTable& AccountsPaneLayout()
{
    // The grid spans 180 to 4785 twips across, 150 short of the pane's 4935 width, and ends at 600
    // + 2880 = 3480, above the first total row at 3600; every amount label runs 2730 + 1575 =
    // 4305, so the figures share one right edge.
    static const LayoutTable table = {
        // picAccts 1: every account with its balance, grouped by type, and the totals below
        Aligned({K::Label, "Label", 57, P, 1, "Bank Accounts", 1200, 150, 2535, 345, true, 14}, Center),
        {K::CommandButton, "cmdHelp", 1, P, 1, "?", 3780, 120, 315, 315, true},
        {K::Grid, "flxgdBankAcct", -1, P, 1, "", 180, 600, 4605, 2880, true},
        Aligned({K::Label, "lblBankAcctTot", -1, P, 1, "", 2730, 3600, 1575, 255, true}, Right),
        Aligned({K::Label, "lblCCDebts", -1, P, 1, "- Credit Card Debts", 240, 3900, 2325, 255, true}, Right),
        Aligned({K::Label, "lblCCTotal", -1, P, 1, "", 2730, 3900, 1575, 255, true}, Right),
        Aligned({K::Label, "lbltotbalamt", -1, P, 1, "", 2730, 4230, 1575, 255, true}, Right),
    };
    return table;
}

const LayoutTable& BudgetSummaryLayout()
{
    // Label 59 has no caption here and fills the 480 to 690 band between the heading and the grid
    // at 750. The line row reads as X1, Y1, X2, Y2: a rule from 480 to 4290 at height 4020, under
    // the budget-balance row (3750 + 255 = 4005) and above the disposable-cash row at 4140.
    static const LayoutTable table = {
        // picAccts 2: categories with their period amounts and balances, and the disposable cash
        Aligned({K::Label, "Label", 50, P, 2, "Budget", 1740, 150, 1635, 345, true, 14}, Center),
        {K::CommandButton, "cmdHelp", 7, P, 2, "?", 3150, 120, 315, 315, true},
        Aligned({K::Label, "Label", 59, P, 2, "", 540, 480, 3855, 210, true}, Center),
        {K::Grid, "flxgdAcctBudget", -1, P, 2, "", 180, 750, 4605, 2565, true},
        Aligned({K::Label, "Label", 51, P, 2, "Total Bank Accounts ", 300, 3450, 2265, 255, true}, Right),
        Aligned({K::Label, "Label", 83, P, 2, "$ 0.00", 2730, 3450, 1575, 255, true}, Right),
        Aligned({K::Label, "Label", 81, P, 2, "- Total Budget Balance", 240, 3750, 2325, 255, true}, Right),
        Aligned({K::Label, "Label", 84, P, 2, "$ 0.00", 2730, 3750, 1575, 255, true}, Right),
        {K::Line, "Line1", -1, P, 2, "", 480, 4020, 4290, 4020, true},
        Aligned({K::Label, "Label", 82, P, 2, "Disposable Cash", 450, 4140, 2085, 255, true}, Right),
        Aligned({K::Label, "Label", 85, P, 2, "0.00", 2490, 4140, 1815, 255, true}, Right),
    };
    // Label 85 starts 240 left of the amounts above it but is 240 wider, so it ends at the same
    // 4305 edge.
    return table;
}

const LayoutTable& StatementPaneLayout()
{
    // Two value columns: the bank's figures are the cmbamt boxes at 1800, the register's are the
    // txtat boxes at 3420. Heading Label 63 is 480 twips high, ending at 1590 just above the
    // starting-balance row at 1680. Labels 34 and 87 share one place width, centred, and both
    // start hidden.
    static const LayoutTable table = {
        // picAccts 3: the bank statement's date and balances beside the register's figures
        Aligned({K::Label, "Label", 53, P, 3, "Bank Statement", 1200, 150, 2535, 345, true, 14}, Center),
        {K::CommandButton, "cmdHelp", 3, P, 3, "?", 4380, 120, 315, 315, true},
        {K::Label, "Label", 58, P, 3, "Enter Bank Statement Date", 240, 690, 2640, 255, true},
        {K::ComboBox, "cmbDate", 6, P, 3, "", 2940, 660, 1500, 315, true},
        // column headings: the bank's figures, then the register's
        Aligned({K::Label, "Label", 63, P, 3, "  Enter        Bank Statement", 1860, 1110, 1380, 480, true}, Center),
        Aligned({K::Label, "Label", 60, P, 3, "Quillby", 3420, 1335, 1320, 255, true}, Center),
        Aligned({K::Label, "Label", 54, P, 3, " Starting Balance", 120, 1710, 1620, 255, true}, Right),
        {K::ComboBox, "cmbamt", 6, P, 3, "", 1800, 1680, 1500, 315, true},
        Aligned({K::TextBox, "txtat", 0, P, 3, "", 3420, 1680, 1320, 315, true}, Right),
        Aligned({K::Label, "Label", 55, P, 3, "Ending Balance", 120, 2130, 1620, 255, true}, Right),
        {K::ComboBox, "cmbamt", 7, P, 3, "", 1800, 2100, 1500, 315, true},
        Aligned({K::TextBox, "txtat", 1, P, 3, "", 3420, 2100, 1320, 315, true}, Right),
        Aligned({K::Label, "Label", 77, P, 3, " Balance Difference", 1200, 2610, 2100, 255, true}, Right),
        Aligned({K::TextBox, "txtat", 2, P, 3, "", 3420, 2580, 1320, 315, true}, Right),
        Aligned({K::Label, "Label", 34, P, 3, "Statement is balanced", 240, 3060, 4455, 255, false}, Center),
        Aligned({K::Label, "Label", 87, P, 3, "Enter Negative numbers for Monies you Owe", 240, 3420, 4455, 255, false}, Center),
        {K::CommandButton, "cmdOKBankState", -1, P, 3, "Okay", 600, 3960, 1095, 375, true},
        {K::CommandButton, "cmdCancelBankState", -1, P, 3, "Cancel", 3240, 3960, 1095, 375, true},
        // inline error, in place of "Okay" and "Cancel"
        {K::Label, "Label", 75, P, 3, "", 240, 4020, 3540, 255, false},
        {K::CommandButton, "cmdBkSterror", -1, P, 3, "OK", 3900, 3960, 700, 375, false},
    };
    return table;
}

const LayoutTable& SearchSummaryLayout()
{
    // The grid fills 240 to 4695 across and 600 to 4470 down, inside the 4935 x 4620 pane, with no
    // other control below it.
    static const LayoutTable table = {
        // picAccts 4: counts, sums and averages of the last search
        Aligned({K::Label, "Label", 105, P, 4, "Search Summary", 1200, 150, 2535, 345, true, 14}, Center),
        {K::Grid, "flxgdSrchSum", -1, P, 4, "", 240, 600, 4455, 3870, true},
    };
    return table;
}

} // namespace ui
