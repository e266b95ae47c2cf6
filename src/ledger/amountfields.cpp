// The eight amount boxes of the main window: the key filter, the change handler with the
// amount limit and the texts and figures that follow an amount, and the calculator drop-down.
#include "mainwindow/frmLedgr1024.h"

#include "calculator/frmcalculator.h"
#include "ledger/amountcheck.h"
#include "ledger/reconcilemath.h"
#include "platform/prompts.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

#include <cmath>

using namespace Module1Ledgr;

namespace {

const QString kAny = QStringLiteral("Any");

// The statement balances take a sign.
bool TakesSign(int box) { return box == 6 || box == 7; }
// The entry pane's amount boxes, which hold "Any" while it serves as the search form.
bool IsSearchAmount(int box) { return box == 0 || box == 5; }

vb::Currency CurrencyOf(const QString& text)
{
    vb::Currency c;
    vb::Currency::tryFromDouble(vb::Val(text), c);
    return c;
}

} // namespace

void frmLedgr1024::connectAmountHandlers()
{
    for (auto it = cmbamt.begin(); it != cmbamt.end(); ++it) {
        const int i = it.index();
        vb::ComboBox* box = *it;
        box->setDropDownReplacesList(true);
        // Beyond the key filter, the whole text is judged after every change: pasted, composed,
        // or handed back by the calculator.
        box->setTextRule([i](const QString& text) {
            if (ledger::AmountTextAllowed(text, TakesSign(i), IsSearchAmount(i)))
                return true;
            vb::Beep();
            return false;
        });
        connect(box, &vb::ComboBox::KeyPress, this, [this, i](int& k) { cmbamt_KeyPress(i, k); });
        connect(box, &vb::ComboBox::Change, this, [this, i] { cmbamt_Change(i); });
        connect(box, &vb::ComboBox::DropDown, this, [this, i] { cmbamt_DropDown(i); });
    }
}

void frmLedgr1024::cmbamt_KeyPress(int Index, int& KeyAscii)
{
    vb::ComboBox* box = cmbamt[Index];
    if (!box)
        return;
    if (ledger::OverAmountLimit(box->Text())) {
        KeyAscii = 0;
        ledger::ShowAmountLimitMessage();
        box->setText(QString());
        return;
    }
    if (box->Text() == kAny)
        box->setText(QString());
    if (TakesSign(Index))
        AllowNegAmt = 1;
    switch (ledger::JudgeAmountKey(KeyAscii, box->Text(), AllowNegAmt == 1)) {
    case ledger::AmountKey::Pass:
        break;
    case ledger::AmountKey::DropWithBeep:
        KeyAscii = 0;
        vb::Beep();
        break;
    case ledger::AmountKey::Drop:
        KeyAscii = 0;
        if (IsSearchAmount(Index) && SearchView == 1)
            box->setText(kAny);
        break;
    }
    AllowNegAmt = 0;
}

void frmLedgr1024::cmbamt_Change(int Index)
{
    vb::ComboBox* box = cmbamt[Index];
    if (!box)
        return;
    const QString text = box->Text();
    if (ledger::OverAmountLimit(text)) {
        ledger::ShowAmountLimitMessage();
        box->setText(QString());
        return;
    }
    if (BudTransLoading == 1)
        return;
    switch (Index) {
    case 3: {
        const QString amount = vb::Trim(text);
        const QString shown = amount.isEmpty() ? QString() : vb::FormatCurrency(CurrencyOf(amount));
        txtBudTransDesc->setText(QStringLiteral("Transfer ") + shown + QStringLiteral(" from ") +
                                 cmbBudFrom->Text() + QStringLiteral(" to ") + cmbBudTo->Text());
        break;
    }
    case 6:
        vb::Currency::trySub(ledger::RoundToCents(CurrencyOf(text)), StmtStartFigure, StartBalDiff);
        break;
    case 7:
        ShowStatementFigures();
        break;
    default:
        break;
    }
}

void frmLedgr1024::cmbamt_DropDown(int Index)
{
    vb::ComboBox* box = cmbamt[Index];
    if (!box)
        return;
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    // The period transfer and its removal move the whole budget total, which is fixed.
    if (Index == 3 && ((optMthlyTrans && optMthlyTrans->isChecked()) ||
                       (optRemMonTransfer && optRemMonTransfer->isChecked())))
        return;
    if (TakesSign(Index))
        AllowNegAmt = 1;
    // The value handed back goes through cmbamt_Change like a typed one.
    if (const auto value = frmCalculator::OpenForAmount(this))
        box->setText(*value);
    if (SearchView == 1 && vb::Trim(CalcValue).isEmpty() && IsSearchAmount(Index))
        box->setText(kAny);
    AllowNegAmt = 0;
}
