// Work panes of the accounts tasks (each 9105 x 4620 twips): the start screen, the transfer
// between accounts and the account options with their archive part. Rows of caption-over-box,
// 660 twips apart, as on the entry pane.
#include "mainwindow/mainlayout.h"

namespace ui {
namespace {
using K = CtlKind;
using namespace rows;
constexpr const char* P = "pictransaction";
constexpr const char* kTick = "\xC3\xBC"; // character 252 of the Wingdings font: a tick
} // namespace

const LayoutTable& StartScreenLayout()
{
    static const LayoutTable table = {
        // pictransaction 2: the welcome shown at start-up and by "Start Screen"
        {K::Label, "Label", 102, P, 2,
         "Welcome! An account named My Bank has been set up for you.\n\n"
         "To give it a name of your own, choose Add/Rename/Delete in the Accounts menu.\n\n"
         "To set its starting balance, click its Starting Balance transaction in the register below.\n\n"
         "To look at sample accounts and a sample budget, choose Sample Accts in the Help menu.",
         600, 900, 7905, 2400, true},
    };
    return table;
}

const LayoutTable& TransferPaneLayout()
{
    static const LayoutTable table = {
        // pictransaction 3: moving money from one account to another, or changing such a move;
        // the paying side on the left, the receiving side beside it, amount and type on the right
        {K::Label, "Label", 72, P, 3, "Transfer Money between Bank Accounts", 240, 120, 7800, 375, true, 14},
        {K::ComboBox, "cmbAcctFrom", -1, P, 3, "", 240, 855, 2800, 315, true},
        {K::ComboBox, "cmbAcctTo", -1, P, 3, "", 3360, 855, 2800, 315, true},
        {K::ComboBox, "cmbamt", 2, P, 3, "", 6480, 855, 1800, 315, true},
        {K::ComboBox, "cmbDate", 2, P, 3, "", 240, 1515, 1500, 315, true},
        {K::ComboBox, "cmbDate", 3, P, 3, "", 3360, 1515, 1500, 315, true},
        {K::ComboBox, "cmbTransType", -1, P, 3, "", 6480, 1515, 2400, 315, true},
        // change mode: each side's statement date and tick; the check-number prompt
        {K::Label, "Label", 17, P, 3, "Cleared", 240, 1920, 1500, 255, false},
        {K::ComboBox, "cmbDate", 13, P, 3, "", 240, 2175, 1500, 315, false},
        Font({K::Label, "lblCheck", 2, P, 3, kTick, 1800, 2175, 300, 315, false}, "Wingdings"),
        {K::Label, "Label", 47, P, 3, "Cleared", 3360, 1920, 1500, 255, false},
        {K::ComboBox, "cmbDate", 14, P, 3, "", 3360, 2175, 1500, 315, false},
        Font({K::Label, "lblCheck", 3, P, 3, kTick, 4920, 2175, 300, 315, false}, "Wingdings"),
        BackColor({K::Label, "lblstartcknotrans", -1, P, 3, "Enter Starting Check #", 6480, 1920, 2400, 255, false}, 0xE1FFFF),
        {K::TextBox, "txtChknoTrans", -1, P, 3, "", 6480, 2175, 1260, 315, false},
        {K::CommandButton, "cmdchknoenter", -1, P, 3, "Enter", 7860, 2175, 900, 330, false},
        // description and memo of both records; the inline error in the memo's place
        {K::Label, "lblTrsferDesc", -1, P, 3, "Description", 240, 2580, 3000, 255, true},
        {K::TextBox, "txtDescTransfer", -1, P, 3, "", 240, 2835, 8640, 315, true},
        {K::Label, "lblTrsMonyMemo", -1, P, 3, "Memo", 240, 3240, 1500, 255, true},
        {K::TextBox, "txtMemoTransfer", -1, P, 3, "", 240, 3495, 8640, 315, true},
        {K::Label, "lblErrorTrans", -1, P, 3, "", 240, 3495, 6000, 315, false},
        {K::CommandButton, "cmderror", -1, P, 3, "OK", 6360, 3465, 700, 375, false},
        {K::CommandButton, "cmdClear", 3, P, 3, "Clear", 240, 3960, 1095, 375, true},
        {K::CommandButton, "cmdAcctTransfer", -1, P, 3, "Transfer", 7785, 3960, 1095, 375, true},
    };
    return table;
}

const LayoutTable& AccountOptionsLayout()
{
    // Laid out as for Add. Rename and Delete show the account list and the chosen account's
    // balance in place of the new name and the starting balance; the archive part replaces
    // the three options and its buttons replace "Clear" and the Enter button.
    static const LayoutTable table = {
        // pictransaction 4: adding, renaming, deleting and archiving accounts
        {K::Label, "Label", 74, P, 4, "Add, Rename or Delete a Bank Account", 240, 120, 7800, 375, true, 14},
        {K::Label, "Label", 39, P, 4, "Select an Option", 240, 600, 2400, 255, true},
        {K::PictureBox, "picopt", -1, P, 4, "", 240, 855, 4440, 375, true},
        {K::OptionButton, "optAcct", 0, "picopt", -1, "Add", 120, 45, 1200, 285, true},
        {K::OptionButton, "optAcct", 1, "picopt", -1, "Rename", 1440, 45, 1320, 285, true},
        {K::OptionButton, "optAcct", 2, "picopt", -1, "Delete", 2880, 45, 1320, 285, true},
        {K::PictureBox, "picArchive", -1, P, 4, "", 240, 855, 6000, 375, false},
        {K::OptionButton, "optArchive", 0, "picArchive", -1, "Archive an Account", 120, 45, 2520, 285, true},
        {K::OptionButton, "optArchive", 1, "picArchive", -1, "Show Archived Accounts", 2760, 45, 3000, 285, true},
        // name (new name, or the account to rename, delete or archive, or an archived one); type
        {K::Label, "Label", 41, P, 4, "Account Name", 240, 1260, 3600, 255, true},
        {K::TextBox, "txtnewacct", -1, P, 4, "", 240, 1515, 3000, 315, true},
        {K::ComboBox, "cmbBankAccts", -1, P, 4, "", 240, 1515, 3000, 315, false},
        {K::ComboBox, "cmbArchiveList", -1, P, 4, "", 240, 1515, 3000, 315, false},
        {K::Label, "Label", 38, P, 4, " Account Type", 3960, 1260, 2000, 255, true},
        {K::ComboBox, "cmbBankTypes", -1, P, 4, "", 3960, 1515, 2000, 315, true},
        // starting balance (or the chosen account's balance); balance type; date; its sign
        {K::Label, "Label", 42, P, 4, "Starting Balance ", 240, 1920, 2040, 255, true},
        {K::Label, "Label", 67, P, 4, "$", 240, 2205, 195, 255, true},
        {K::ComboBox, "cmbamt", 4, P, 4, "", 480, 2175, 1800, 315, true},
        {K::Label, "Label", 78, P, 4, "", 480, 2205, 1800, 255, false},
        {K::Label, "Label", 35, P, 4, "Balance Type", 2520, 1920, 2040, 255, true},
        {K::ComboBox, "cmbBalType", -1, P, 4, "", 2520, 2175, 2040, 315, true},
        {K::Label, "Label", 40, P, 4, "Date", 4800, 1920, 1500, 255, true},
        {K::ComboBox, "cmbDate", 7, P, 4, "", 4800, 2175, 1500, 315, true},
        {K::OptionButton, "optCredit", -1, P, 4, "Credit", 6540, 2190, 1080, 285, true},
        {K::OptionButton, "optDebit", -1, P, 4, "Debit", 7740, 2190, 1080, 285, true},
        // hints on the balance types, which become the warnings of Delete and Archive
        {K::Label, "Label", 36, P, 4, "For an Existing Account:", 240, 2580, 2400, 255, true},
        {K::Label, "Label", 37, P, 4, "Select Last Statement for Balance Type and enter ending balance of last Bank Statement.", 2760, 2580, 6120, 480, true},
        {K::Label, "Label", 44, P, 4, "For a New Account:", 240, 3180, 2400, 255, true},
        {K::Label, "Label", 45, P, 4, "Select Initial Deposit as Balance Type and enter initial deposit as Starting Balance.", 2760, 3180, 6120, 480, true},
        // buttons, with the inline error between them
        {K::CommandButton, "cmdClear", 1, P, 4, "Clear", 240, 3960, 1095, 375, true},
        {K::CommandButton, "cmdCloseArch", -1, P, 4, "Close", 240, 3960, 1095, 375, false},
        Opaque({K::Label, "lblNewBkError", -1, P, 4, "Entries not Complete ", 1560, 4020, 3600, 255, false}, 0xE1FFFF),
        {K::CommandButton, "cmdBankerror", -1, P, 4, "OK", 5280, 3960, 700, 375, false},
        {K::CommandButton, "cmdDelArchive", -1, P, 4, "Delete Archived  Account", 6465, 3960, 2415, 375, false},
        {K::CommandButton, "cmdAcctEnter", -1, P, 4, "Add", 7785, 3960, 1095, 375, true},
        {K::CommandButton, "cmdArchive", -1, P, 4, "Archive", 7785, 3960, 1095, 375, false},
    };
    return table;
}

} // namespace ui
