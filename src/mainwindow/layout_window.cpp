// The window's frame: the full-window background, the three pane families stacked on it, the
// menu bar with its four drop-down menus, and the chrome buttons in the top right corner.
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
constexpr const char* kBack = "picBackground";
} // namespace

const LayoutTable& BackgroundAndPanesLayout()
{
    static const LayoutTable table = {
        // full-window background; drawing area of the main window
        {K::PictureBox, "picBackground", -1, "", -1, "", 0, 0, 15195, 10530, true},
        // summary panes (left): accounts, budget summary, statement entry, search summary
        {K::PictureBox, "picAccts", 1, kBack, -1, "", 450, 840, 4935, 4620, true},
        {K::PictureBox, "picAccts", 2, kBack, -1, "", 450, 840, 4935, 4620, false},
        {K::PictureBox, "picAccts", 3, kBack, -1, "", 450, 840, 4935, 4620, false},
        {K::PictureBox, "picAccts", 4, kBack, -1, "", 450, 840, 4935, 4620, false},
        // work panes (right): entry, start screen, transfer, account options, category editor,
        // print options, (empty), budget transfer, (empty)
        {K::PictureBox, "pictransaction", 1, kBack, -1, "", 5700, 840, 9105, 4620, false},
        {K::PictureBox, "pictransaction", 2, kBack, -1, "", 5700, 840, 9105, 4620, true},
        {K::PictureBox, "pictransaction", 3, kBack, -1, "", 5700, 840, 9105, 4620, false},
        {K::PictureBox, "pictransaction", 4, kBack, -1, "", 5700, 840, 9105, 4620, false},
        {K::PictureBox, "pictransaction", 5, kBack, -1, "", 5700, 840, 9105, 4620, false},
        {K::PictureBox, "pictransaction", 6, kBack, -1, "", 5700, 840, 9105, 4620, false},
        {K::PictureBox, "pictransaction", 7, kBack, -1, "", 5700, 840, 9075, 4620, false},
        {K::PictureBox, "pictransaction", 8, kBack, -1, "", 5700, 840, 9105, 4620, false},
        {K::PictureBox, "pictransaction", 9, kBack, -1, "", 5700, 840, 9105, 4620, false},
        // grid panes (below): register, budget transfers, statement grid, search and archive
        {K::PictureBox, "PicGrid", 1, kBack, -1, "", 480, 5580, 14340, 4620, true},
        {K::PictureBox, "PicGrid", 2, kBack, -1, "", 480, 5580, 14340, 4620, false},
        {K::PictureBox, "PicGrid", 3, kBack, -1, "", 480, 5580, 14340, 4620, false},
        {K::PictureBox, "PicGrid", 4, kBack, -1, "", 480, 5580, 14340, 4620, false},
    };
    return table;
}

const LayoutTable& MenuBarLayout()
{
    // Menu items are 300 twips high, 270 apart from Top 30; "Start Screen" stands above "About".
    static const LayoutTable table = {
        // "Help" menu: help buttons, calculator, manual, data set, tips, videos, about, start screen
        {K::CommandButton, "cmdHelpButtton", -1, kBack, -1, "Help", 990, 360, 1665, 315, true},
        {K::Frame, "framehc", 0, kBack, -1, "", 1050, 660, 1545, 2220, false},
        {K::CommandButton, "cmdHC", 0, "framehc", 0, "Hide Help", 0, 30, 1545, 300, true},
        {K::CommandButton, "cmdHC", 1, "framehc", 0, "Calculator", 0, 300, 1545, 300, true},
        {K::CommandButton, "cmdHC", 2, "framehc", 0, "User Manual", 0, 570, 1545, 300, true},
        {K::CommandButton, "cmdHC", 3, "framehc", 0, "Sample Accts", 0, 840, 1545, 300, true},
        {K::CommandButton, "cmdHC", 4, "framehc", 0, "Tip of the Day", 0, 1110, 1545, 300, true},
        {K::CommandButton, "cmdHC", 5, "framehc", 0, "Videos", 0, 1380, 1545, 300, true},
        {K::CommandButton, "cmdHC", 6, "framehc", 0, "About", 0, 1920, 1545, 300, true},
        {K::CommandButton, "cmdHC", 7, "framehc", 0, "Start Screen", 0, 1650, 1545, 300, true},
        // "Colors" menu: the twenty themes
        {K::CommandButton, "cmdBack", -1, kBack, -1, "Colors", 3360, 360, 1665, 315, true},
        {K::Frame, "framehc", 1, kBack, -1, "", 3420, 660, 1545, 5445, false},
        {K::CommandButton, "cmdcolor", 0, "framehc", 1, "Blue", 0, 30, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 1, "framehc", 1, "Blue Burst", 0, 300, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 2, "framehc", 1, "Candy", 0, 570, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 3, "framehc", 1, "Classic", 0, 840, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 4, "framehc", 1, "Copper", 0, 1110, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 5, "framehc", 1, "Gold", 0, 1380, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 6, "framehc", 1, "Green", 0, 1650, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 7, "framehc", 1, "Lavender", 0, 1920, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 8, "framehc", 1, "Light Blue", 0, 2190, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 9, "framehc", 1, "Magenta", 0, 2460, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 10, "framehc", 1, "Moss", 0, 2730, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 11, "framehc", 1, "Pale Pink", 0, 3000, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 12, "framehc", 1, "Peach", 0, 3270, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 13, "framehc", 1, "Pink", 0, 3540, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 14, "framehc", 1, "Platinum", 0, 3810, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 15, "framehc", 1, "Purple", 0, 4080, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 16, "framehc", 1, "Rainbow", 0, 4350, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 17, "framehc", 1, "Red", 0, 4620, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 18, "framehc", 1, "Red Glow", 0, 4890, 1545, 300, true},
        {K::CommandButton, "cmdcolor", 19, "framehc", 1, "Turquoise", 0, 5160, 1545, 300, true},
        // "Accounts" menu: the navigation buttons of the accounts tasks
        {K::CommandButton, "cmdAcctOptions", -1, kBack, -1, "Accounts", 7500, 360, 1995, 315, true},
        {K::Frame, "Frame", 0, kBack, -1, "", 7560, 660, 1875, 1935, false},
        {K::CommandButton, "cmdAcctsA", 0, "Frame", 0, "EnterTransaction", 0, 30, 1875, 300, true},
        {K::CommandButton, "cmdAcctsA", 1, "Frame", 0, "Add/Rename/Delete", 0, 300, 1875, 300, true},
        {K::CommandButton, "cmdAcctsA", 2, "Frame", 0, "Transfer Money", 0, 570, 1875, 300, true},
        {K::CommandButton, "cmdAcctsA", 3, "Frame", 0, "Balance Account", 0, 840, 1875, 300, true},
        {K::CommandButton, "cmdAcctsA", 4, "Frame", 0, "Search", 0, 1110, 1875, 300, true},
        {K::CommandButton, "cmdAcctsA", 5, "Frame", 0, "Print", 0, 1380, 1875, 300, true},
        {K::CommandButton, "cmdAcctsA", 6, "Frame", 0, "Archive", 0, 1650, 1875, 300, true},
        // "Budget" menu: category editor and budget transfer
        {K::CommandButton, "cmdBudOpt", -1, kBack, -1, "Budget", 10860, 360, 1995, 315, true},
        {K::Frame, "Frame", 1, kBack, -1, "", 10950, 660, 1815, 600, false},
        {K::CommandButton, "cmdAcctsA", 7, "Frame", 1, "Add or Change", 0, 30, 1815, 300, true},
        {K::CommandButton, "cmdAcctsA", 8, "Frame", 1, "Transfer Money", 0, 300, 1815, 300, true},
        // search view only: brings the search summary back on hover
        {K::CommandButton, "cmdSrchSum", -1, kBack, -1, "Search  Summary", 13110, 510, 1995, 315, false},
    };
    return table;
}

const LayoutTable& ChromeLayout()
{
    // Where PlaceChrome puts them at 15 twips a pixel: 5 pixels from the top and right edges,
    // 1 pixel apart.
    static const LayoutTable table = {
        // shrink, grow, minimise, full size or smallest, close
        {K::Image, "imgDown", -1, kBack, -1, "", 13485, 75, 315, 315, true},
        {K::Image, "imgUp", -1, kBack, -1, "", 13815, 75, 315, 315, true},
        {K::Image, "imgMin", -1, kBack, -1, "", 14145, 75, 315, 315, true},
        {K::Image, "imgMax", -1, kBack, -1, "", 14475, 75, 315, 315, true},
        {K::Image, "imgClose", -1, kBack, -1, "", 14805, 75, 315, 315, true},
    };
    return table;
}

} // namespace ui
