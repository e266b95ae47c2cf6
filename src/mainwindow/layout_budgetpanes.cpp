// Work panes of the budget tasks (each 9105 x 4620 twips): the category editor and the budget
// transfer.
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
using namespace rows;
constexpr const char* P = "pictransaction";
} // namespace

const LayoutTable& CategoryEditorLayout()
{
    // The category and its period total on the left, the sub-categories in the itemize grid on
    // the right.
    static const LayoutTable table = {
        // pictransaction 5: adding, changing, renaming and removing budget categories
        {K::Label, "Label", 66, P, 5, "Add, Edit or Remove a Budget Category", 240, 120, 7200, 375, true, 14},
        {K::CommandButton, "cmdHelp", 13, P, 5, "?", 8700, 150, 315, 315, true},
        {K::Label, "Label", 11, P, 5, "Enter a New Budget Category or Change an Existing Category", 240, 540, 6000, 255, true},
        {K::ComboBox, "cmbBudCat", -1, P, 5, "", 240, 1020, 3600, 315, true},
        {K::Label, "Label", 12, P, 5, "Enter Monthly Total or Itemize below :", 240, 1500, 4440, 255, true},
        {K::Label, "Label", 13, P, 5, "Monthly Total $", 240, 1920, 1980, 255, true},
        {K::ComboBox, "cmbamt", 1, P, 5, "", 2280, 1890, 1800, 315, true},
        ListOnly({K::ComboBox, "cmbPeriod", -1, P, 5, "", 2280, 2340, 1800, 315, true}),
        // the credit-card category warning and its "Ok"
        Opaque({K::Label, "Label", 15, P, 5, "To remove a credit card budget category you must remove the credit card.", 240, 2880, 3660, 600, false}, 0xE1FFFF),
        {K::CommandButton, "cmdCC", -1, P, 5, "Ok", 4020, 2985, 600, 375, false},
        {K::CommandButton, "cmdBudEnter", -1, P, 5, "Enter", 240, 3960, 960, 375, true},
        {K::CommandButton, "cmdRenameBudCat", -1, P, 5, "Rename", 1320, 3960, 960, 375, true},
        {K::CommandButton, "cmdRemoveBud", -1, P, 5, "Remove", 2400, 3960, 960, 375, true},
        {K::CommandButton, "cmdClearList", -1, P, 5, "Clear", 3480, 3960, 960, 375, true},
        // sub-categories, edited in place through the floating text box
        {K::Label, "Label", 46, P, 5, "Itemize  ", 4920, 840, 3600, 255, true},
        {K::Grid, "flxgdBuditem", -1, P, 5, "", 4920, 1095, 3960, 3240, true},
        MaxLength({K::TextBox, "txtEditor", -1, P, 5, "", 5220, 1410, 2000, 315, false}, 14),
    };
    return table;
}

const LayoutTable& BudgetTransferLayout()
{
    static const LayoutTable table = {
        // pictransaction 8: moving money between disposable cash and the categories
        {K::Label, "Label", 65, P, 8, "Transfer Money to Budget", 240, 120, 7200, 375, true, 14},
        {K::CommandButton, "cmdHelp", 14, P, 8, "?", 8700, 150, 315, 315, true},
        {K::OptionButton, "optIndTrans", -1, P, 8, "Transfer to a Budget Category", 240, 600, 3000, 285, true},
        {K::Label, "Label", 43, P, 8, "OR", 3360, 615, 480, 255, true},
        {K::OptionButton, "optMthlyTrans", -1, P, 8, "Monthly Budget Transfer", 3960, 600, 4200, 285, true},
        {K::OptionButton, "optRemMonTransfer", -1, P, 8, "Remove a Monthly Budget Transfer", 3960, 930, 4200, 285, true},
        // source and target
        {K::Label, "Label", 26, P, 8, "From", 240, 1290, 3000, 255, true},
        {K::ComboBox, "cmbBudFrom", -1, P, 8, "", 240, 1545, 3000, 315, true},
        {K::Label, "Label", 27, P, 8, "To", 3480, 1290, 3000, 255, true},
        {K::ComboBox, "cmbBudTo", -1, P, 8, "", 3480, 1545, 3000, 315, true},
        // amount, date, and the notice of a deleted category
        {K::Label, "Label", 28, P, 8, "Amount", 480, 1950, 1800, 255, true},
        {K::Label, "Label", 71, P, 8, "$", 240, 2235, 195, 255, true},
        {K::ComboBox, "cmbamt", 3, P, 8, "", 480, 2205, 1800, 315, true},
        {K::Label, "Label", 25, P, 8, "Date", 2520, 1950, 1500, 255, true},
        {K::ComboBox, "cmbDate", 5, P, 8, "", 2520, 2205, 1500, 315, true},
        Opaque({K::Label, "Label", 16, P, 8, "", 4260, 2235, 4620, 255, false}, 0xE1FFFF),
        // description and memo; the inline error in the memo's place
        {K::Label, "Label", 29, P, 8, "Description", 240, 2610, 3000, 255, true},
        MaxLength({K::TextBox, "txtBudTransDesc", -1, P, 8, "", 240, 2865, 8640, 315, true}, 70),
        {K::Label, "lblbudmemo", -1, P, 8, "Memo", 240, 3240, 1500, 255, true},
        MaxLength({K::TextBox, "txtBudMemo", -1, P, 8, "", 240, 3495, 6000, 315, true}, 50),
        {K::Label, "lblTransbudError", -1, P, 8, "", 240, 3495, 6000, 315, false},
        {K::CommandButton, "cmdBudTransOK", -1, P, 8, "OK", 6360, 3465, 700, 375, false},
        // buttons: "Change" stands in for "Transfer" while a listed transfer is changed
        {K::CommandButton, "cmdClear", 2, P, 8, "Clear", 240, 3960, 1095, 375, true},
        {K::CommandButton, "cmdTransBudget", -1, P, 8, "Transfer", 7785, 3960, 1095, 375, true},
        {K::CommandButton, "cmdChngBudTrans", -1, P, 8, "Change", 7785, 3960, 1095, 375, false},
    };
    return table;
}

} // namespace ui
