// The transaction-entry pane (pictransaction 1, 9105 x 4620 twips), which the "Search" item
// turns into the search form. Rows of caption-over-box, 660 twips apart; the search-only
// controls take the places of entry-only ones: the account list stands where the type list
// moves to (the check-number prompt's place), the to-date box on the entry date, the
// statement-date search box on the cleared date, "Search" and its "Clear" on "Enter" and "Clear".
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
using namespace rows;
constexpr const char* P = "pictransaction";
constexpr const char* kTick = "\xC3\xBC"; // character 252 of the Wingdings font: a tick
} // namespace

const LayoutTable& EntryPaneLayout()
{
    static const LayoutTable table = {
        // pictransaction 1: entering, changing and searching transactions
        {K::Label, "Label", 61, P, 1, "Enter a Transaction into", 240, 120, 4140, 375, true, 14},
        {K::Label, "Label", 62, P, 1, "Account ", 4440, 120, 4140, 375, true, 14},
        {K::CommandButton, "cmdHelp", 11, P, 1, "?", 8700, 150, 315, 315, true},
        {K::CommandButton, "cmdHelp", 10, P, 1, "?", 8700, 150, 315, 315, true},
        // type; check-number prompt (search: the account list); search from-date
        {K::Label, "Label", 1, P, 1, "Transaction Type", 240, 600, 2400, 255, true},
        {K::ComboBox, "cmbType", -1, P, 1, "", 240, 855, 2400, 315, true},
        {K::CommandButton, "cmdHelp", 4, P, 1, "?", 2700, 855, 315, 315, true},
        {K::Label, "Label", 101, P, 1, "Bank Account", 3120, 600, 2400, 255, false},
        {K::ComboBox, "cmblstBankSrch", -1, P, 1, "", 3120, 855, 2400, 315, false},
        BackColor({K::Label, "Label", 2, P, 1, "Enter Starting Check #", 3120, 600, 2400, 255, false}, 0xE1FFFF),
        {K::TextBox, "txtchkno", -1, P, 1, "", 3120, 855, 1200, 315, false},
        {K::CommandButton, "cmdchkno", -1, P, 1, "Enter", 4440, 855, 900, 330, false},
        {K::Label, "Label", 88, P, 1, "From Date", 6000, 600, 1500, 255, false},
        {K::ComboBox, "cmbDate", 1, P, 1, "", 6000, 855, 1500, 315, false},
        // payee with its list buttons; date (search: to-date)
        {K::Label, "Label", 5, P, 1, "*Add/Remove Payee to list", 240, 1260, 3600, 255, true},
        {K::ComboBox, "cmbDesc", -1, P, 1, "", 240, 1515, 3600, 315, true},
        {K::CommandButton, "cmdAddDesc", -1, P, 1, "Add", 3960, 1485, 780, 375, true},
        {K::CommandButton, "cmdDelDesc", -1, P, 1, "Remove", 4860, 1485, 900, 375, true},
        {K::Label, "Label", 3, P, 1, "Date", 6000, 1260, 1500, 255, true},
        {K::ComboBox, "cmbDate", 0, P, 1, "", 6000, 1515, 1500, 315, true},
        {K::ComboBox, "cmbDate", 4, P, 1, "", 6000, 1515, 1500, 315, false},
        {K::CommandButton, "cmdHelp", 5, P, 1, "?", 7620, 1515, 315, 315, true},
        // amount with the starting balance's sign (search: from and to amount); cleared date
        // with its tick (search: statement date)
        {K::Label, "Label", 9, P, 1, "Amount", 240, 1920, 1800, 255, true},
        {K::ComboBox, "cmbamt", 0, P, 1, "", 240, 2175, 1800, 315, true},
        {K::OptionButton, "optcreditchng", -1, P, 1, "Credit", 2280, 2190, 1080, 285, false},
        {K::OptionButton, "optdebitchng", -1, P, 1, "Debit", 3480, 2190, 1080, 285, false},
        {K::Label, "Label", 90, P, 1, "To Amount", 3120, 1920, 1800, 255, false},
        {K::Label, "Label", 89, P, 1, "$", 2880, 2205, 195, 255, false},
        {K::ComboBox, "cmbamt", 5, P, 1, "", 3120, 2175, 1800, 315, false},
        {K::Label, "Label", 49, P, 1, "Bank Statement Date", 6000, 1920, 2400, 255, false},
        {K::ComboBox, "cmbDate", 8, P, 1, "", 6000, 2175, 1500, 315, false},
        {K::ComboBox, "cmbDate", 15, P, 1, "", 6000, 2175, 1500, 315, false},
        Font({K::Label, "lblCheck", 0, P, 1, kTick, 7560, 2175, 300, 315, false}, "Wingdings"),
        // budget category (a card payment being changed: its statement date and tick); card paid
        {K::Label, "Label", 6, P, 1, "Budget Category", 240, 2580, 2760, 255, true},
        {K::ComboBox, "cmbBudItems", -1, P, 1, "", 240, 2835, 2400, 315, true},
        {K::ComboBox, "cmbDate", 12, P, 1, "", 240, 2835, 1500, 315, false},
        Font({K::Label, "lblCheck", 1, P, 1, kTick, 1800, 2835, 300, 315, false}, "Wingdings"),
        {K::CommandButton, "cmdHelp", 2, P, 1, "?", 2700, 2835, 315, 315, true},
        {K::Label, "Label", 79, P, 1, "Payment will also be recorded in credit card account.", 3120, 2580, 5400, 255, false},
        {K::ComboBox, "cmbCreditCards", -1, P, 1, "", 3120, 2835, 2400, 315, true},
        // memo, and the inline error with its OK in its place
        {K::Label, "lblMemo", -1, P, 1, "Memo", 240, 3240, 1500, 255, true},
        MaxLength({K::TextBox, "txtBoxMemo", -1, P, 1, "", 240, 3495, 8400, 315, true}, 100),
        {K::Label, "lblTranserror", -1, P, 1, "", 240, 3495, 6000, 315, false},
        {K::CommandButton, "cmdTransError", -1, P, 1, "OK", 6360, 3465, 700, 375, false},
        // buttons (search: "Search" and its "Clear"); warning on changing a cleared transaction
        {K::CommandButton, "cmdEnterTrans", -1, P, 1, "Enter", 240, 3960, 1095, 375, true},
        {K::CommandButton, "cmdSearch", -1, P, 1, "Search", 240, 3960, 1095, 375, false},
        {K::CommandButton, "cmdNew", -1, P, 1, "New", 1440, 3960, 1095, 375, false},
        {K::CommandButton, "cmdClear", 0, P, 1, "Clear", 2640, 3960, 1095, 375, true},
        {K::CommandButton, "cmdClearSrchForm", -1, P, 1, "Clear", 2640, 3960, 1095, 375, false},
        {K::Label, "Label", 33, P, 1, "Cleared  transaction... changing could undo a balanced statement.", 3960, 3930, 4920, 450, false},
    };
    return table;
}

} // namespace ui
