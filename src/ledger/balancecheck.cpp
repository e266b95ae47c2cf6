// The balance questions asked before a transaction is saved (a category or card category that
// would fall below zero, an account that would go negative), the refusal of a credit type that
// pays a card, and the reversal of a transaction loaded for change.
#include "mainwindow/frmLedgr1024.h"

#include "budget/frmfund.h"
#include "ledger/savetrans.h"
#include "platform/prompts.h"

using namespace Module1Ledgr;

namespace {

void AskFund(QWidget* owner, const QString& title, const QString& message)
{
    FundTitle = title;
    FundMessage = message;
    vb::Beep();
    frmFund::Prompt(owner);
}

} // namespace

void frmLedgr1024::budgetcheck()
{
    if (TransMode == 1 && tTrans.Tranno == 1)
        return;
    const vb::Currency spend = ledger::SpendOf(cmbType->Text(), vb::Currency::fromText(cmbamt[0]->Text()));

    vb::ComboBox* list = nullptr;
    if (cmbBudItems->ListIndex() > 0 && !cmbType->Text().isEmpty() && !spend.isZero())
        list = cmbBudItems;
    else if (!spend.isZero() && cmbCreditCards->ListIndex() >= 1)
        list = cmbCreditCards;
    if (!list)
        return;
    const int budNum = list->ItemData(list->ListIndex());
    if (!ledger::SaveBatch::InFile(BudgetFile, budNum))
        return;
    const rec::BudgetRec category = BudgetFile.get<rec::BudgetRec>(budNum);

    vb::Currency remaining = category.BudBalance - spend;
    vb::Currency shown = category.BudBalance;
    if (TransMode == 1 && (OldCatGone != 0 || budNum == OldBudNum)) {
        remaining = remaining - OldAmount;
        shown = shown - OldAmount;
    }
    if (remaining < vb::Currency())
        AskFund(this, ledger::kBudgetExceededTitle,
                ledger::BudgetExceededMessage(spend, list->List(list->ListIndex()), shown, remaining));
}

void frmLedgr1024::TransAmtCheck()
{
    const int code = ledger::CheckTypeCode(cmbType->Text());
    const vb::Currency amount = ledger::SignedByCode(code, vb::Currency::fromText(cmbamt[0]->Text()));
    const vb::Currency before = TransMode == 1 ? CurBankBalance - OldAmount : CurBankBalance;
    const vb::Currency after = before + amount;
    if (after < vb::Currency())
        AskFund(this, ledger::kAccountExceededTitle, ledger::AccountExceededMessage(amount, CurBankName, before, after));
    RefusePaymentType();
}

bool frmLedgr1024::RefusePaymentType()
{
    if (ledger::CheckTypeCode(cmbType->Text()) >= 6 || cmbCreditCards->ListIndex() <= 0)
        return false;
    lblTranserror->setText(QStringLiteral(" Incorrect payment type"));
    transerror();
    vb::Beep();
    FundCancel = 1;
    return true;
}

int frmLedgr1024::ReassignedBudNum() const
{
    if (OldCatGone == 0)
        return -1;
    const int index = cmbBudItems->ListIndex();
    return index > 0 ? cmbBudItems->ItemData(index) : 0;
}

// The reversal of the loaded transaction's old effect, into the save's batch (written with the
// rest of the save by cmdEnterTrans_Click).
void frmLedgr1024::Undotransaction(ledger::SaveBatch& batch)
{
    ledger::ReverseEntry(batch, {BankFile, BudgetFile}, {tTrans, OldAmount, CurBankNum, ReassignedBudNum()});
}
