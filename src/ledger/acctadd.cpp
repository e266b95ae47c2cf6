// Adding an account from the account options pane: the name, type, balance type, starting
// balance and its date are checked, then the account record, its transaction file with the
// starting balance and a card's budget category are written, and the new account becomes
// the current one.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/accountlist.h"
#include "ledger/accountname.h"
#include "ledger/accountops.h"
#include "ledger/amountcheck.h"
#include "ledger/datecheck.h"
#include "ledger/savetrans.h"
#include "platform/vbstrings.h"

using namespace Module1Ledgr;

void frmLedgr1024::AddNewAccount()
{
    const QString name = vb::Trim(txtnewacct->Text());
    const int type = cmbBankTypes->ListIndex();
    const QString amount = vb::Trim(cmbamt[4]->Text());
    QString date = cmbDate[7]->Text();
    if (name.isEmpty())
        return NewBankError(QStringLiteral("Enter a Name for the Account"), true);
    if (type < 0 || type > 3)
        return NewBankError(QStringLiteral("Select an Account Type"), true);
    if (cmbBalType->ListIndex() == -1)
        return NewBankError(QStringLiteral("Select a Balance Type"), true);
    if (amount.isEmpty() || !ledger::AmountTextAllowed(amount, false, false))
        return NewBankError(QStringLiteral("Enter the Starting Balance"), true);
    if (vb::Trim(date).isEmpty())
        return NewBankError(QStringLiteral("Enter the Starting Date"), true);
    if (ledger::OverAmountLimit(amount))
        return ledger::ShowAmountLimitMessage();
    if (!ValidDate(date, false))
        return ledger::ShowInvalidDateMessage();

    const bool card = type == 3;
    const QString problem = ledger::AccountNameProblem(name, ledger::NameRulesFor(AppPath, SampleMode, BankFile, BudgetFile, 0, card));
    if (!problem.isEmpty())
        return NewBankError(problem, false);

    ledger::NewAccount account;
    account.name = name;
    account.typeCode = QString::fromLatin1(ledger::AcctTypeCodes[type]);
    const vb::Currency value = vb::Currency::fromText(amount);
    account.balance = optDebit->isChecked() ? -value : value;
    account.startDate = date;
    account.cleared = cmbBalType->ListIndex() == 0; // "Last Statement"
    int bankNum = 0;
    if (!AccountOpDone([&] { bankNum = ledger::AddAccount(AccountDataFiles(), account); }))
        return;
    MakeAccountCurrent(bankNum);
    ShowAccountsAfterChange();
    optAcct[0]->setChecked(true);
    optAcct[1]->setChecked(true);
}
