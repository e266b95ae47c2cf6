// The print panel (pictransaction 6, 9105 x 4620 twips): the report options, then one row with
// the account list, the count box and the date range, and the buttons at the bottom with the
// message and its "OK" between them.
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
using namespace rows;
constexpr const char* P = "pictransaction";
} // namespace

const LayoutTable& PrintPanelLayout()
{
    static const LayoutTable table = {
        // pictransaction 6: choosing and printing a report
        {K::Label, "Label", 0, P, 6, "Print ", 240, 120, 3000, 375, true, 14},
        {K::OptionButton, "optprintAccts", -1, P, 6, "Bank Accounts", 1200, 720, 2400, 285, true},
        {K::OptionButton, "optPrintBud", -1, P, 6, "Budget", 3960, 720, 1800, 285, true},
        {K::Label, "Label", 94, P, 6, "or", 1200, 1080, 600, 255, true},
        {K::OptionButton, "optTrans", -1, P, 6, "Print Transactions", 1200, 1410, 2800, 285, true},
        // the transaction list's account, and its last N records or its date range
        {K::Label, "Label1", -1, P, 6, " Select  Account", 240, 2100, 2700, 255, true},
        Disabled(ListOnly({K::ComboBox, "cmbPrintSel", -1, P, 6, "", 240, 2355, 2700, 315, true})),
        {K::Label, "Label", 4, P, 6, "Print the last:", 3120, 2100, 1500, 255, true},
        Disabled({K::TextBox, "txtprintnum", -1, P, 6, "", 3120, 2355, 1200, 315, true}),
        {K::Label, "Label", 14, P, 6, " transactions", 3120, 2700, 1500, 255, true},
        {K::Label, "Label3", -1, P, 6, "or", 4620, 2385, 600, 255, true},
        {K::Label, "Label", 97, P, 6, "From Date", 5520, 2100, 1500, 255, true},
        Disabled({K::ComboBox, "cmbDate", 10, P, 6, "", 5520, 2355, 1500, 315, true}),
        {K::Label, "Label", 98, P, 6, "To Date", 7260, 2100, 1500, 255, true},
        Disabled({K::ComboBox, "cmbDate", 11, P, 6, "", 7260, 2355, 1500, 315, true}),
        // buttons, with the message and its "OK" between them
        {K::CommandButton, "cmdClear", 4, P, 6, "Clear", 240, 3960, 1095, 375, true},
        Opaque({K::Label, "Label", 93, P, 6, "Please select number to print or two dates    ", 1440, 4020, 4800, 255, false}, 0xE1FFFF),
        {K::CommandButton, "cmdOkPrint", -1, P, 6, "OK", 6360, 3960, 700, 375, false},
        {K::CommandButton, "cmdPrint", -1, P, 6, "Print", 7785, 3960, 1095, 375, true},
    };
    return table;
}

} // namespace ui
