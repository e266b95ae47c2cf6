// Deleting or archiving the account chosen in the account options pane. Its record becomes a
// tombstone, its payees are freed and a card's category removed; its transaction file is
// deleted or becomes "Archive <name>.Dat" with an entry in the archive list. Then the first
// live account becomes current, or, when none is left, the data set is opened anew, empty.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/accountops.h"
#include "ledger/savetrans.h"
#include "platform/controls.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "records/datafiles.h"
#include "records/typetable.h"

using namespace Module1Ledgr;

namespace {

// The pane stays laid out for another removal, but with no account chosen: the account that
// became current was not the user's choice, so a second press must not remove it.
void ForgetAccountChoice(frmLedgr1024& w)
{
    w.cmbBankAccts->setListIndex(-1);
    w.cmbBankTypes->setListIndex(-1);
    w.Label[78]->setText(QString());
    w.Label[37]->hide();
    w.Label[45]->hide();
}

} // namespace

void frmLedgr1024::cmdArchive_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    Del_or_Arch_Account(1);
}

void frmLedgr1024::Del_or_Arch_Account(int Index)
{
    const bool archive = Index == 1;
    rec::BankRec chosen;
    if (AccountChosen() && SelAcctNum <= BankFile.count())
        chosen = BankFile.get<rec::BankRec>(SelAcctNum);
    if (!AccountChosen() || chosen.isDeleted() || chosen.BankName.trimmed().isEmpty()) {
        Label[45]->hide();
        return NewBankError(QStringLiteral("Entries not Complete "), true);
    }
    const QString name = chosen.BankName.trimmed();
    const QString type = chosen.BankType.trimmed();

    QString leftover;
    if (!AccountOpDone([&] { leftover = ledger::RemoveAccount(AccountDataFiles(), SelAcctNum, archive); }))
        return;
    if (type == QLatin1String("CC"))
        BudHiLiteRow = 0;
    if (!leftover.isEmpty())
        vb::MsgBox(leftover, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Bank Accounts"));

    int next = 0;
    BankFile.scan(1, BankFile.count(), [&](int k, const char* bytes) {
        if (!rec::BankRec::decode(bytes).isDeleted())
            next = k;
        return next == 0;
    });
    if (next != 0) {
        MakeAccountCurrent(next);
        ShowAccountsAfterChange();
        if (!archive) {
            AcctOpt(2);
            ForgetAccountChoice(*this);
        }
    } else {
        // The list holds only tombstones: it goes, and the data set opens empty.
        const QString bankPath = BankFile.path();
        BankFile.close();
        vb::DeleteFile(bankPath);
        initial();
        if (archive)
            ShowTransForm(4);
    }
    if (!archive)
        return;
    optArchive_Click(0);
    ForgetAccountChoice(*this);
    vb::SetBackColor(Label[45], vb::FromVbColor(0xE1FFFF));
    vb::SetBackStyle(Label[45], vb::vbOpaque);
    const QString kind = rec::AccountKindName(type);
    Label[45]->setText((kind.isEmpty() ? QStringLiteral("Account") : kind) + QLatin1Char(' ') + name +
                       QStringLiteral(" has been Archived. Select Show Archived Accounts to view file."));
    Label[41]->hide();
    Label[45]->show();
    cmdClear[1]->hide();
}
