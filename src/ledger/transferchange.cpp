// Opening a transfer for change: from either register the transfer's two records are read and
// their links checked, the paying account becomes current, and the transfer pane is loaded in
// change mode with both dates, statement dates and ticks.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/registerrows.h"
#include "ledger/transferrows.h"
#include "platform/fonts.h"
#include "platform/vbnumbers.h"
#include "records/datafiles.h"

#include <cmath>

using namespace Module1Ledgr;

namespace {

constexpr int kMemoWidth = 100;

// Record k of the account's transaction file, when the file and the record exist.
bool ReadSide(const rec::BankRec& account, int k, rec::TransRec& out)
{
    const QString name = account.BankName.trimmed();
    if (!rec::IsSafeAccountName(name))
        return false;
    const QString path = rec::TransFilePath(rec::DataFolder(AppPath), name);
    if (!vb::FileExists(path))
        return false;
    vb::RecordFile file;
    file.open(path, rec::TransRecLen, vb::RecordFile::Missing::Refuse);
    if (k < 1 || k > file.count())
        return false;
    out = file.get<rec::TransRec>(k);
    return true;
}

} // namespace

bool frmLedgr1024::ReadTransferSides(const rec::TransRec& clicked, rec::TransRec& paying, rec::TransRec& receiving)
{
    const int p = clicked.PaidFromBankTransRecNum;
    const int r = clicked.PaidToBankTransRecNum;
    if (!ReadSide(tBankFrom, p, paying) || !ReadSide(tBankTo, r, receiving))
        return false;
    if (!ledger::TransferLinked(paying, p, receiving, r))
        return false;
    // The clicked record is one of the two, in its own account's file.
    if (CurBankNum == paying.PaidFromBankNum && transrecnum == p)
        return true;
    return CurBankNum == paying.PaidToBankNum && transrecnum == r;
}

void frmLedgr1024::SetupChngeTransferMoney()
{
    rec::TransRec paying, receiving;
    try {
        if (!ReadTransferSides(tTrans, paying, receiving)) {
            RefuseChange();
            return;
        }
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    }
    // What the entry pane had loaded for a change no longer acts.
    ForgetLoadedTransaction();
    TransMode = 1;
    tBank = tBankFrom;
    CurBankName = tBank.BankName.trimmed();
    CurBankNum = tBank.BankNum;
    CurBankType = tBank.BankType.trimmed();
    CurBankBalance = tBank.BankBalance;
    CurLastCheckNum = tBank.LastCheckNum;
    CurStartDate = tBank.StartDate.trimmed();
    CurStartRec = tBank.StartRec < 1 ? int16_t(1) : tBank.StartRec;
    tTrans = paying;
    transrecnum = paying.PaidFromBankTransRecNum;
    tTransTo = receiving;

    cmbAcctFrom->setListIndex(-1);
    cmbAcctFrom->SelectItemData(paying.PaidFromBankNum);
    cmbAcctTo->setListIndex(-1);
    cmbAcctTo->SelectItemData(paying.PaidToBankNum);
    const QString type = paying.Type.trimmed();
    cmbTransType->setText(paying.TypeNum == 6 ? QStringLiteral("Check #") + type : type);
    cmbAcctFrom->setLocked(true);
    cmbAcctTo->setLocked(true);

    cmbDate[2]->setText(ledger::GridDate(paying.Date.str()));
    cmbDate[3]->setText(ledger::GridDate(receiving.Date.str()));
    cmbDate[13]->setText(ledger::GridDate(paying.DateClear.str()));
    cmbDate[14]->setText(ledger::GridDate(receiving.DateClear.str()));
    cmbDate[13]->show();
    cmbDate[14]->show();
    lblCheck[2]->setText(paying.DateClear.trimmed().isEmpty() ? QString() : vb::TickText());
    lblCheck[3]->setText(receiving.DateClear.trimmed().isEmpty() ? QString() : vb::TickText());
    for (QLabel* l : {lblCheck[2], lblCheck[3], Label[17], Label[47]})
        l->show();

    cmbamt[2]->setText(vb::PlainNumber(std::fabs(paying.Amount.toDouble())));
    txtMemoTransfer->setText(paying.Memo.str().leftJustified(kMemoWidth, QLatin1Char(' ')));
    Label[72]->setText(QStringLiteral("Change Transfer"));
    cmdAcctTransfer->setText(QStringLiteral("Change"));
    cmdAcctTransfer->show();
    if (StatementView == 0)
        ShowAcctsForm(1);
}
