// The print panel: the choice of report, the account and the rows of a transaction list, the
// message with its "OK", and the panel's opening from the Accounts menu.
#include "mainwindow/frmLedgr1024.h"

#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/vbstrings.h"

using namespace Module1Ledgr;

namespace {

constexpr int kIgnoredKey = 2; // a key code that no key sends
const QString kPrintHint = QStringLiteral("Please select number to print or two dates");

} // namespace

void frmLedgr1024::connectPrintHandlers()
{
    // A handler runs only when its option becomes checked, because toggled also fires for the
    // option being unchecked.
    const auto whenChosen = [this](QRadioButton* option, void (frmLedgr1024::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    whenChosen(optTrans, &frmLedgr1024::optTrans_Click);
    whenChosen(optprintAccts, &frmLedgr1024::optprintAccts_Click);
    whenChosen(optPrintBud, &frmLedgr1024::optPrintBud_Click);
    connect(txtprintnum, &vb::TextBox::KeyPress, this, &frmLedgr1024::txtprintnum_KeyPress);
    connect(cmbPrintSel, &vb::ComboBox::Click, this, &frmLedgr1024::cmbPrintSel_Click);
    connect(cmbPrintSel, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbPrintSel_KeyDown);
    connect(cmbPrintSel, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbPrintSel_KeyPress);
    connect(cmdOkPrint, &QPushButton::clicked, this, &frmLedgr1024::cmdOkPrint_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLedgr1024::cmdPrint_Click);
}

void frmLedgr1024::PrintOpts()
{
    // Copies the account list together with each entry's item data, which cmbPrintSel_Click reads
    // as a record number, then clears the choice after ShowTransForm(6), so the panel opens with
    // no account chosen.
    cmbPrintSel->Clear();
    for (int i = 0; i < cmbAcctFrom->ListCount(); ++i) {
        cmbPrintSel->AddItem(cmbAcctFrom->List(i));
        cmbPrintSel->setItemData(cmbPrintSel->NewIndex(), cmbAcctFrom->ItemData(i));
    }
    ShowTransForm(6);
    cmbPrintSel->setListIndex(-1);
}

bool frmLedgr1024::PrinterInstalled() { return vb::PrinterInstalled(); }

void frmLedgr1024::optTrans_Click()
{
    txtprintnum->setEnabled(true);
    cmbPrintSel->setEnabled(true);
    cmbDate[10]->setEnabled(true);
    cmbDate[11]->setEnabled(true);
    // The entry whose item data equals CurBankNum becomes the choice, so a transaction list starts
    // on the current account.
    cmbPrintSel->SelectItemData(CurBankNum);
}

void frmLedgr1024::optprintAccts_Click()
{
    // The account, count and date boxes are emptied as well as disabled, so a later switch back to
    // transactions starts with blank boxes.
    cmbPrintSel->setListIndex(-1);
    txtprintnum->setText(QString());
    cmbDate[10]->setText(QString());
    cmbDate[11]->setText(QString());
    txtprintnum->setEnabled(false);
    cmbPrintSel->setEnabled(false);
    cmbDate[10]->setEnabled(false);
    cmbDate[11]->setEnabled(false);
}

void frmLedgr1024::optPrintBud_Click() { optprintAccts_Click(); }

void frmLedgr1024::txtprintnum_KeyPress(int& KeyAscii)
{
    // A count and a date range exclude each other, so typing in the count clears both dates.
    cmbDate[10]->setText(QString());
    cmbDate[11]->setText(QString());
    // Backspace (8), Delete (127) and digits pass; any other key is dropped and the box reads
    // "All".
    if (KeyAscii == 8 || KeyAscii == 127 || (KeyAscii >= '0' && KeyAscii <= '9'))
        return;
    KeyAscii = 0;
    txtprintnum->setText(QStringLiteral("All"));
}

void frmLedgr1024::cmbPrintSel_Click()
{
    const int index = cmbPrintSel->ListIndex();
    if (index < 0)
        return;
    if (!optTrans->isChecked()) {
        cmbPrintSel->setListIndex(-1);
        return;
    }
    // The trimmed entry is compared with CurBankName; choosing the current account again does not
    // make it current a second time.
    const QString chosen = vb::Trim(cmbPrintSel->List(index));
    const bool changed = chosen != CurBankName;
    if (changed) {
        // The entry names its record; one outside the file or deleted since is not taken up.
        const int bankNum = cmbPrintSel->ItemData(index);
        try {
            if (bankNum < 1 || bankNum > BankFile.count() || BankFile.get<rec::BankRec>(bankNum).isDeleted())
                return;
            MakeAccountCurrent(bankNum);
        } catch (const vb::RecordFileError& e) {
            ReportFileError(e);
            return;
        }
    }
    const int row = AccountRowOf(CurBankNum);
    // Same account and no row for it in the account grid: nothing to repaint, so only the grid
    // form is shown.
    if (!changed && row == 0) {
        ShowGridForm(1);
        return;
    }
    PaintAccountRows(row);
    transrecnum = 0;
    OpenTransPayeeFiles();
    ShowGridForm(1);
}

// Keys are cancelled on both key-down and key-press, so the list changes only by mouse.
void frmLedgr1024::cmbPrintSel_KeyDown(int& KeyCode, int) { KeyCode = kIgnoredKey; }

void frmLedgr1024::cmbPrintSel_KeyPress(int& KeyAscii) { KeyAscii = 0; }

void frmLedgr1024::cmdOkPrint_Click()
{
    // Clears the pending error and puts the hint back into the hidden label for its next showing.
    ErrorPending = 0;
    cmdOkPrint->hide();
    Label[93]->hide();
    Label[93]->setText(kPrintHint);
}

void frmLedgr1024::ShowPrintMessage(const QString& text)
{
    // The message stays until cmdOkPrint_Click hides it along with its button.
    Label[93]->setText(text);
    Label[93]->show();
    cmdOkPrint->show();
}
