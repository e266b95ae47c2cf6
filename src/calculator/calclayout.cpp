// The calculator's controls in design twips. The client area is 5565 x 3525; the controls
// placed right of it (Save Result, Print, the decimal places and the focus holder) are never
// seen: their access keys and the keyboard reach them.
#include "calculator/frmcalculator.h"

using ui::CtlKind;

// The calculator's controls, one row each, in the order buildControls creates them: kind, name,
// index (-1 for a single control, otherwise its place in a control array), caption, position and
// size, and an optional font size. Only these fields are read by the window.
const std::vector<ui::LayoutRow>& CalcLayout()
{
    // Image1 comes first and is larger than the client area, so it lies under every later control
    // as the background. Qt also takes creation order as the default tab order. The keypad rows
    // step 450 down and the digit columns 510 across. "=" at width 1005 spans both operator
    // columns. The memory buttons run from index 3 (MC) at the top to 0 (M+) at the bottom. Each
    // optDecPlace index equals its place count, which Form_Load relies on when it checks
    // optDecPlace[places].
    static const std::vector<ui::LayoutRow> table = {
        {CtlKind::Image, "Image1", -1, "", -1, "", 0, 0, 5775, 3675, true},
        {CtlKind::Label, "lblResult", -1, "", -1, "0.", 420, 150, 2895, 345, true, 12},
        {CtlKind::CommandButton, "cmdClose", -1, "", -1, "Close", 4050, 150, 1050, 345, true},
        {CtlKind::CommandButton, "cmdCancel", -1, "", -1, "Clear", 150, 720, 720, 315, true},
        {CtlKind::CommandButton, "cmdCancelEntry", -1, "", -1, "Clear Entry", 930, 720, 1365, 315, true},
        {CtlKind::CommandButton, "cmdBackspace", -1, "", -1, "Backspace", 2400, 720, 1200, 315, true},
        // The tape is as wide as its separator line beside its scroll bar.
        {CtlKind::ListBox, "lstTape", -1, "", -1, "", 3660, 720, 1860, 2145, true, 8},
        {CtlKind::CommandButton, "cmdMemory", 3, "", -1, "MC", 240, 1140, 495, 375, true},
        {CtlKind::CommandButton, "cmdMemory", 2, "", -1, "MR", 240, 1590, 495, 375, true},
        {CtlKind::CommandButton, "cmdMemory", 1, "", -1, "M-", 240, 2040, 495, 375, true},
        {CtlKind::CommandButton, "cmdMemory", 0, "", -1, "M+", 240, 2490, 495, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 7, "", -1, "7", 900, 1140, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 8, "", -1, "8", 1410, 1140, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 9, "", -1, "9", 1920, 1140, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 4, "", -1, "4", 900, 1590, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 5, "", -1, "5", 1410, 1590, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 6, "", -1, "6", 1920, 1590, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 1, "", -1, "1", 900, 2040, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 2, "", -1, "2", 1410, 2040, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 3, "", -1, "3", 1920, 2040, 400, 375, true},
        {CtlKind::CommandButton, "cmdNumber", 0, "", -1, "0", 900, 2490, 400, 375, true},
        {CtlKind::CommandButton, "cmdDecimal", -1, "", -1, ".", 1410, 2490, 400, 375, true},
        {CtlKind::CommandButton, "cmdNegitive", -1, "", -1, "+/-", 1920, 2490, 525, 375, true},
        {CtlKind::CommandButton, "cmdOperator", 2, "", -1, "x", 2580, 1140, 465, 375, true},
        {CtlKind::CommandButton, "cmdOperator", 3, "", -1, "-", 2580, 1590, 465, 375, true},
        {CtlKind::CommandButton, "cmdOperator", 1, "", -1, "+", 2580, 2040, 465, 375, true},
        {CtlKind::CommandButton, "cmdOperator", 4, "", -1, "=", 2580, 2490, 1005, 375, true},
        {CtlKind::CommandButton, "cmdOperator", 0, "", -1, "/", 3120, 1140, 465, 375, true},
        {CtlKind::CommandButton, "cmdPercent", -1, "", -1, "%", 3120, 1590, 465, 375, true},
        {CtlKind::CommandButton, "cmd1OverX", -1, "", -1, "1/x", 3120, 2040, 465, 375, true},
        {CtlKind::CommandButton, "cmdEnter", -1, "", -1, "Enter Amount", 420, 2940, 2895, 375, true},
        {CtlKind::CommandButton, "cmdClear", -1, "", -1, "Clear Tape", 3930, 2940, 1320, 375, true},
        {CtlKind::CommandButton, "cmdSave", -1, "", -1, "&Save Result", 6000, 150, 1320, 375, true},
        {CtlKind::CommandButton, "cmdPrint", -1, "", -1, "&Print", 6000, 600, 1320, 375, true},
        {CtlKind::Label, "lblFix", -1, "", -1, " Fixed Dec Places: ", 6000, 1050, 1500, 255, true},
        {CtlKind::OptionButton, "optDecPlace", 0, "", -1, "0", 6000, 1350, 450, 255, true},
        {CtlKind::OptionButton, "optDecPlace", 1, "", -1, "1", 6480, 1350, 450, 255, true},
        {CtlKind::OptionButton, "optDecPlace", 2, "", -1, "2", 6960, 1350, 450, 255, true},
        {CtlKind::OptionButton, "optDecPlace", 3, "", -1, "3", 7440, 1350, 450, 255, true},
        {CtlKind::OptionButton, "optDecPlace", 4, "", -1, "4", 7920, 1350, 450, 255, true},
        {CtlKind::PictureBox, "picSetFocus", -1, "", -1, "", 6000, 1800, 255, 255, true},
    };
    // A static local built once on the first call; every window reads the same table by reference.
    return table;
}
