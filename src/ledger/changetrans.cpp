// Opening a saved transaction for change: the record in tTrans (number transrecnum of the
// current account's file) is loaded into the entry pane in change mode. A card payment is
// always opened from its bank side; transfers and card payments whose other account is gone
// are refused.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"

#include "ledger/registerrows.h"
#include "ledger/savebatch.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/recordcommit.h"
#include "platform/twips.h"
#include "records/datafiles.h"

#include <cmath>

using namespace Module1Ledgr;

namespace {

constexpr int kRefusalMillis = 7000;

QString TransPath(const QString& accountName)
{
    return rec::TransFilePath(rec::DataFolder(AppPath), accountName);
}

// Reads the account of record bankNum into `out`. False when it is no usable account: a number
// outside the bank file, a deleted account, a name that cannot make a file name, or a missing
// transaction file.
bool ReadOtherAccount(int bankNum, rec::BankRec& out)
{
    if (bankNum < 1 || bankNum > BankFile.count())
        return false;
    out = BankFile.get<rec::BankRec>(bankNum);
    const QString name = out.BankName.trimmed();
    return !out.isDeleted() && rec::IsSafeAccountName(name) && vb::FileExists(TransPath(name));
}

// The current names of both accounts go into a card payment's record (either side).
void PutCardNames(rec::TransRec& t)
{
    t.PaidFromBankName = tBankFrom.BankName;
    t.PaidToBankName = tBankTo.BankName;
    t.CCBankName = tBankTo.BankName;
}

} // namespace

void frmLedgr1024::GridClick()
{
    if (transrecnum < 1 || transrecnum > TransFile.count())
        return;
    const bool startingBalance = transrecnum == 1;
    cmbType->setLocked(startingBalance);
    cmbBudItems->setLocked(startingBalance);
    cmbCreditCards->setLocked(startingBalance);

    const QString cls = tTrans.TransClass.trimmed();
    if (cls == rec::kTransferTo || cls == rec::kTransferFrom) {
        if (!ReadOtherAccount(tTrans.PaidFromBankNum, tBankFrom) || !ReadOtherAccount(tTrans.PaidToBankNum, tBankTo)) {
            RefuseChange();
            return;
        }
        try {
            // A transfer whose other side no longer points back counts as a deleted account.
            rec::TransRec paying, receiving;
            if (!ReadTransferSides(tTrans, paying, receiving)) {
                RefuseChange();
                return;
            }
            tTrans.PaidFromBankName = tBankFrom.BankName;
            tTrans.PaidToBankName = tBankTo.BankName;
            if (!LookingOnly())
                vb::PutOneRecord(TransFile, transrecnum, tTrans);
        } catch (const vb::RecordFileError& e) {
            ReportFileError(e);
            return;
        }
        SetupChngeTransferMoney();
        return;
    }

    const bool cardPayment = cls == rec::kPayCCBankLedger || cls == rec::kPayCCCCLedger;
    QString cardStatementDate;
    if (cardPayment) {
        ShowTransForm(1);
        if (!OpenCardPayment(cardStatementDate))
            return;
    }
    LoadChangePane(cardPayment, cardStatementDate);
}

// Nothing is loaded: the pane is left empty in new mode, so that no later save can take the
// refused record for the one being changed. The warning shows in the grid pane that is up.
void frmLedgr1024::RefuseChange()
{
    LeaveChangeMode();
    if (!PicGrid[1]->isHidden()) {
        Label[91]->show();
        vb::Beep();
    } else if (!PicGrid[3]->isHidden()) {
        Label[92]->show();
        vb::Beep();
    }
    Timer1->setInterval(kRefusalMillis);
    Timer1->setEnabled(true);
}

// The entry pane is cleaned and back in new mode, with no record and no old values loaded.
void frmLedgr1024::LeaveChangeMode()
{
    CleanBankOpts();
    TransMode = 0;
    transrecnum = 0;
    ForgetLoadedTransaction();
}

// Brings a card payment's two records up to date with the accounts' names and leaves its bank
// side in tTrans and transrecnum, with the paying account current. Both records are read and
// their links checked before either is written; a link that does not point back counts as a
// deleted account. False when the payment was refused or a file failed.
bool frmLedgr1024::OpenCardPayment(QString& cardStatementDate)
{
    if (!ReadOtherAccount(tTrans.PaidFromBankNum, tBankFrom) || !ReadOtherAccount(tTrans.PaidToBankNum, tBankTo)) {
        RefuseChange();
        return false;
    }
    const bool bankSideClicked = CurBankNum == tTrans.PaidFromBankNum;
    if (!bankSideClicked && CurBankNum != tTrans.PaidToBankNum) {
        RefuseChange();
        return false;
    }

    rec::TransRec bankSide, twin;
    int bankRecNo = 0, twinRecNo = 0;
    vb::RecordFile other; // the file of the side that was not clicked
    try {
        if (bankSideClicked) {
            bankSide = tTrans;
            bankRecNo = transrecnum;
            twinRecNo = tTrans.PaidToBankTransRecNum;
            other.open(TransPath(tBankTo.BankName.trimmed()), rec::TransRecLen, vb::RecordFile::Missing::Refuse);
        } else {
            twin = tTrans;
            twinRecNo = transrecnum;
            bankRecNo = tTrans.PaidFromBankTransRecNum;
            other.open(TransPath(tBankFrom.BankName.trimmed()), rec::TransRecLen, vb::RecordFile::Missing::Refuse);
        }
        const int otherRecNo = bankSideClicked ? twinRecNo : bankRecNo;
        if (otherRecNo < 1 || otherRecNo > other.count()) {
            RefuseChange();
            return false;
        }
        (bankSideClicked ? twin : bankSide) = other.get<rec::TransRec>(otherRecNo);
        // Each record points back at the other: by record number and by account, so that an old
        // twin left in a card the payment no longer pays is not taken for the live one.
        if (twin.PaidFromBankTransRecNum != bankRecNo || bankSide.PaidToBankTransRecNum != twinRecNo ||
            twin.PaidFromBankNum != bankSide.PaidFromBankNum || twin.PaidToBankNum != bankSide.PaidToBankNum) {
            RefuseChange();
            return false;
        }

        PutCardNames(bankSide);
        ledger::SaveBatch batch; // the card side's two records are written together or not at all
        if (bankSideClicked) {
            batch.Put(TransFile, bankRecNo, bankSide);
        } else {
            PutCardNames(twin);
            batch.Put(TransFile, twinRecNo, twin);
            batch.Put(other, bankRecNo, bankSide);
        }
        if (!LookingOnly())
            batch.Commit();
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return false;
    }

    transrecnum = bankRecNo;
    tTrans = bankSide;
    if (!bankSideClicked) {
        // The paying account becomes current and its register is shown.
        other.close();
        MakeAccountCurrent(tTrans.PaidFromBankNum);
        TransMode = 1;
        OpenTransPayeeFiles();
    }
    cardStatementDate = twin.DateClear.trimmed();
    CCTwinRecNo = twinRecNo;
    return true;
}

void frmLedgr1024::LoadChangePane(bool cardPayment, const QString& cardStatementDate)
{
    const QString status = tTrans.Status.trimmed();
    Label[33]->setVisible(status == QLatin1String("CL"));
    const QString type = tTrans.Type.trimmed();
    cmbType->setText(tTrans.TypeNum == 6 || tTrans.TypeNum == 12 ? QStringLiteral("Check #") + type : type);
    cmbDate[0]->setText(ledger::GridDate(tTrans.Date.str()));
    const QString memo = tTrans.Memo.trimmed();
    txtBoxMemo->setText(memo);
    cmbDesc->setText(tTrans.Description.trimmed());
    OldBudNum = tTrans.BudNum;
    cmbamt[0]->setText(vb::PlainNumber(std::fabs(tTrans.Amount.toDouble())));
    OldAmount = tTrans.Amount;

    if (tTrans.Tranno == 1) {
        (tTrans.Amount >= vb::Currency() ? optcreditchng : optdebitchng)->setChecked(true);
        optcreditchng->show();
        optdebitchng->show();
    } else {
        optcreditchng->hide();
        optdebitchng->hide();
    }
    AllowNegAmt = 0;

    OldCatGone = 0;
    const QString cls = tTrans.TransClass.trimmed();
    if ((cls == rec::kNormTrans || cls == rec::kCCTrans) && tTrans.BudNum != 0 && cmbCreditCards->ListIndex() == 0) {
        const QString budName = tTrans.BudName.trimmed();
        int found = -1;
        for (int i = 0; i < cmbBudItems->ListCount() && found < 0; ++i)
            if (cmbBudItems->List(i) == budName)
                found = i;
        if (found >= 0) {
            cmbBudItems->setListIndex(found);
            Label[79]->hide();
        } else {
            vb::Beep();
            vb::SetBackStyle(Label[79], vb::vbOpaque);
            vb::SetBackColor(Label[79], colors::Highlight);
            cmbBudItems->setText(QString());
            Label[79]->setText(QStringLiteral("Budget Category \"%1\" has been deleted").arg(budName));
            Label[79]->show();
            OldCatGone = -1;
        }
    }

    if (cardPayment) {
        // The card is found by its account's number in the card's category, not by name.
        for (int i = 1; i < cmbCreditCards->ListCount(); ++i) {
            const int budNum = cmbCreditCards->ItemData(i);
            if (budNum >= 1 && budNum <= BudgetFile.count() &&
                BudgetFile.get<rec::BudgetRec>(budNum).CCBankRecnum == tTrans.PaidToBankNum) {
                cmbCreditCards->setListIndex(i);
                break;
            }
        }
        // Choosing the card writes its own memo; the stored one is what is being changed.
        txtBoxMemo->setText(memo);
        cmbCreditCards->setLocked(true);
        Label[6]->setText(QStringLiteral("Credit Card Statement Date"));
        cmbDate[12]->show();
        cmbBudItems->hide();
        lblCheck[1]->setText(cardStatementDate.isEmpty() ? QString() : vb::TickText());
        if (!cardStatementDate.isEmpty())
            cmbDate[12]->setText(ledger::GridDate(cardStatementDate));
        lblCheck[1]->show();
    }

    cmdEnterTrans->setText(QStringLiteral("Change"));
    cmdEnterTrans->show();
    Label[61]->setText(QStringLiteral("Change Transaction in"));
    lblCheck[0]->setText(status == QLatin1String("CL") ? vb::TickText() : QString());
    lblCheck[0]->show();
    cmbDate[8]->setText(ledger::GridDate(tTrans.DateClear.str()));
    Label[49]->show();
    cmbDate[8]->show();
    cmdNew->show();
    TransMode = 1;
}
