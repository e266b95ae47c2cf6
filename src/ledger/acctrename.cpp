// Renaming the account chosen in the account options pane to the text of its list: the
// account record, its transaction file, its payees and its budget category follow the name.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/accountname.h"
#include "ledger/accountops.h"
#include "ledger/savetrans.h"
#include "platform/vbstrings.h"

using namespace Module1Ledgr;

void frmLedgr1024::RenameChosenAccount()
{
    const QString newName = vb::Trim(cmbBankAccts->Text());
    const QString pickAccount = QStringLiteral("Select an Account to rename ");
    if (newName.isEmpty())
        return NewBankError(pickAccount, true);
    // The account chosen last must still be a live record of the name it was listed with.
    rec::BankRec chosen;
    if (SelAcctNum >= 1 && SelAcctNum <= BankFile.count())
        chosen = BankFile.get<rec::BankRec>(SelAcctNum);
    if (chosen.isDeleted() || SelAcctNum < 1 || chosen.BankName.trimmed() != vb::Trim(SelAcctName))
        return NewBankError(pickAccount, true);
    for (int i = 0; i < cmbBankAccts->ListCount(); ++i)
        if (vb::Trim(cmbBankAccts->List(i)) == newName)
            return NewBankError(ledger::kNameInUse, false);
    const bool card = chosen.BankType.trimmed() == QLatin1String("CC");
    const QString problem =
        ledger::AccountNameProblem(newName, ledger::NameRulesFor(AppPath, SampleMode, BankFile, BudgetFile, SelAcctNum, card));
    if (!problem.isEmpty())
        return NewBankError(problem, false);

    if (!AccountOpDone([&] { ledger::RenameAccount(AccountDataFiles(), SelAcctNum, newName); }))
        return;
    MakeAccountCurrent(SelAcctNum);
    cmbBankAccts->setText(QString());
    ShowAccountsAfterChange();
    optAcct[0]->setChecked(true);
    optAcct[1]->setChecked(true);
}
