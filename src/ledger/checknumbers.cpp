// Check numbers in the entry and transfer panes: "Next Check #" offers the account's last
// saved number plus one, "Enter Check #" (and the first check of an account) asks for the
// number in a small prompt, and a number some check already has is flagged "Duplicate Number".
// Choosing a type in the entry pane also writes the memo of a card payment.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"

#include "records/typetable.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/vbstrings.h"

using namespace Module1Ledgr;

namespace {

constexpr int kBackspace = 8;
constexpr int kTypeColumn = 1;
const QString kDuplicate = QStringLiteral("Duplicate Number");

// A check-number prompt: its label, number box and "Enter" button.
struct CheckPrompt {
    QLabel* label;
    vb::TextBox* box;
    QPushButton* enter;

    // The label is transparent while it asks and shows its own back colour while it warns.
    void caption(const QString& text, bool warning) const
    {
        label->setText(text);
        if (warning)
            vb::SetBackColor(label, colors::Highlight);
        vb::SetBackStyle(label, warning ? vb::vbOpaque : vb::vbTransparent);
    }
    void ask(const QString& text) const
    {
        caption(text, false);
        show(true);
    }
    void show(bool on) const
    {
        label->setVisible(on);
        box->setVisible(on);
        enter->setVisible(on);
    }
    // The warning alone, without the number box.
    void warnAlone() const
    {
        show(false);
        caption(kDuplicate, true);
        label->show();
    }
};

CheckPrompt EntryPrompt(frmLedgr1024& w) { return {w.Label[2], w.txtchkno, w.cmdchkno}; }
CheckPrompt TransferPrompt(frmLedgr1024& w) { return {w.lblstartcknotrans, w.txtChknoTrans, w.cmdchknoenter}; }

// Whether a record of the current account's file has a Type whose value is `number`.
// Type words ("Deposit") count as 0.
bool NumberInFile(double number)
{
    bool found = false;
    TransFile.scan(1, TransFile.count(), [&](int, const char* bytes) {
        found = vb::Val(rec::TransRec::decode(bytes).Type.str()) == number;
        return !found;
    });
    return found;
}

// Whether a row the register shows (blank rows included) has that value in its type column.
bool NumberInRegister(const FlexGrid* grid, double number)
{
    for (int r = 1; r < grid->Rows(); ++r)
        if (vb::Val(grid->TextMatrix(r, kTypeColumn)) == number)
            return true;
    return false;
}

// Number boxes take digits and Backspace only.
void DigitsOnly(int& KeyAscii)
{
    if (KeyAscii != kBackspace && (KeyAscii < '0' || KeyAscii > '9'))
        KeyAscii = 0;
}

// The number "Next Check #" offers; none while the account has no saved check.
bool NextCheckNumber(qint64& next)
{
    if (CurLastCheckNum < 0)
        return false;
    next = qint64(CurLastCheckNum) + 1;
    return true;
}

} // namespace

void frmLedgr1024::cmbType_Click()
{
    ErrorPending = 0;
    txtchkno->setText(QString());
    if (TransMode == 1 && tTrans.TypeNum == rec::TypeStartingBalance) {
        vb::Beep();
        return;
    }
    const CheckPrompt prompt = EntryPrompt(*this);
    const QString type = vb::Trim(cmbType->Text());
    qint64 next = 0;
    if (type == rec::kNextCheck && !NextCheckNumber(next)) {
        prompt.ask(QStringLiteral("Enter Starting Check #"));
        ErrorPending = 1;
    } else if (type == rec::kEnterCheck) {
        txtchkno->setText(QString());
        prompt.ask(QStringLiteral("Enter Check #"));
        ErrorPending = 1;
    } else if (type == rec::kNextCheck) {
        cmbType->setText(rec::NextCheckText(next));
        if (NumberInFile(double(next))) {
            vb::Beep();
            prompt.warnAlone();
            return;
        }
        prompt.show(false);
    } else {
        prompt.show(false);
    }

    if (SearchView == 1)
        txtBoxMemo->setText(QStringLiteral("Any"));
    else if (cmbCreditCards->ListIndex() >= 1)
        txtBoxMemo->setText(vb::Trim(cmbType->Text()) + QStringLiteral(" payment from ") + CurBankName +
                            QStringLiteral(" to ") + vb::Trim(cmbCreditCards->Text()));
    else
        txtBoxMemo->setText(QString());
}

void frmLedgr1024::cmdchkno_Click()
{
    const QString typed = txtchkno->Text();
    if (typed.isEmpty()) {
        ErrorPending = 0;
        cmbType->setListIndex(-1);
        cmbType_Click();
        return;
    }
    if (NumberInFile(vb::Val(typed))) {
        vb::Beep();
        EntryPrompt(*this).caption(kDuplicate, true);
        return;
    }
    ErrorPending = 0;
    EntryPrompt(*this).show(false);
    cmbType->setText(rec::TypedCheckText(typed));
}

void frmLedgr1024::txtchkno_KeyPress(int& KeyAscii)
{
    DigitsOnly(KeyAscii);
}

void frmLedgr1024::cmbTransType_Click()
{
    if (cmbTransType->ListIndex() == -1)
        return;
    const CheckPrompt prompt = TransferPrompt(*this);
    prompt.show(false);
    if (cmbAcctFrom->Text().isEmpty()) {
        vb::Beep();
        return;
    }
    const QString type = vb::Trim(cmbTransType->Text());
    qint64 next = 0;
    if (type == rec::kNextCheck && !NextCheckNumber(next)) {
        prompt.ask(QStringLiteral("Enter Starting Check #"));
        txtChknoTrans->setFocus();
        ErrorPending = 1;
    } else if (type == rec::kEnterCheck) {
        txtChknoTrans->setText(QString());
        prompt.ask(QStringLiteral("Enter Check #"));
        ErrorPending = 1;
    } else if (type == rec::kNextCheck) {
        cmbTransType->setText(rec::NextCheckText(next));
        ErrorPending = 0;
        if (NumberInRegister(flxgdtrans, double(next))) {
            vb::Beep();
            prompt.warnAlone();
            return;
        }
    } else {
        ErrorPending = 0;
    }
    txtDescTransfer->setText(vb::Trim(cmbTransType->Text()) + QStringLiteral(" from ") + vb::Trim(cmbAcctFrom->Text()) +
                             QStringLiteral(" to ") + vb::Trim(cmbAcctTo->Text()));
}

void frmLedgr1024::cmdchknoenter_Click()
{
    const CheckPrompt prompt = TransferPrompt(*this);
    const QString typed = txtChknoTrans->Text();
    if (typed.isEmpty()) {
        cmbTransType->setListIndex(-1);
        ErrorPending = 0;
        prompt.show(false);
        return;
    }
    if (NumberInRegister(flxgdtrans, vb::Val(typed))) {
        vb::Beep();
        prompt.caption(kDuplicate, true);
        prompt.show(true);
        return;
    }
    ErrorPending = 0;
    prompt.show(false);
    // The type box's Change handler rebuilds the description from the new text.
    cmbTransType->setText(rec::TypedCheckText(typed));
}

void frmLedgr1024::txtChknoTrans_KeyPress(int& KeyAscii)
{
    DigitsOnly(KeyAscii);
}
