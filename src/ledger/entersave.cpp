// Entering and saving a transaction on the entry pane: the checks of "Enter", the save of the
// record with every balance it moves (the account, the category, a card account's own
// category, and for a card payment the card account and its twin record), "New", and the
// pane's inline error.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/datecheck.h"

#include "ledger/savetrans.h"
#include "platform/controlevents.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "records/datafiles.h"

#include <functional>
#include <limits>
#include <utility>

using namespace Module1Ledgr;

namespace {

const QString kNotSavedTitle = QStringLiteral("Transaction Not Saved");

void ShowNotSaved(const QString& message)
{
    vb::MsgBox(message, vb::vbOKOnly + vb::vbExclamation, kNotSavedTitle);
}

const QString kTooLarge = QStringLiteral("The amount would take a balance beyond the largest figure the program "
                                         "can keep. The transaction was not saved.");

// Closes the card account's file when the save ends, however it ends.
struct CloseOnExit {
    vb::RecordFile& file;
    ~CloseOnExit() { file.close(); }
};

// The card account a chosen card category belongs to, found by number.
struct CardAccount {
    int budNum = 0;
    int bankNum = 0;
    QString name; // the account's own name, which names its transaction file
};

CardAccount FindCard(ledger::SaveBatch& batch, int budNum, const QString& shownName)
{
    const QString refused =
        QStringLiteral("The credit card account \"%1\" could not be found. The payment was not saved.").arg(shownName);
    if (!ledger::SaveBatch::InFile(BudgetFile, budNum))
        throw ledger::SaveRefused{refused};
    const rec::BudgetRec& cat = batch.Get<rec::BudgetRec>(BudgetFile, budNum);
    if (cat.isDeleted() || !ledger::SaveBatch::InFile(BankFile, cat.CCBankRecnum))
        throw ledger::SaveRefused{refused};
    const rec::BankRec& bank = batch.Get<rec::BankRec>(BankFile, cat.CCBankRecnum);
    if (bank.isDeleted() || bank.BankType.trimmed() != QLatin1String("CC") || !rec::IsSafeAccountName(bank.BankName.str()))
        throw ledger::SaveRefused{refused};
    if (cat.CCBankRecnum == CurBankNum)
        throw ledger::SaveRefused{QStringLiteral("An account cannot pay itself. The payment was not saved.")};
    return {budNum, cat.CCBankRecnum, bank.BankName.trimmed()};
}

// The twin of a card payment that moved to another card or to none stops counting in its old
// card's register: its amount becomes 0 and its memo says why. A twin that cannot be found, or
// that does not point back at the payment, is left alone.
void RetireOldTwin(ledger::SaveBatch& batch, const rec::TransRec& loaded, int paymentRecNo)
{
    const int cardNum = loaded.PaidToBankNum;
    if (!ledger::SaveBatch::InFile(BankFile, cardNum))
        return;
    const rec::BankRec& card = batch.Get<rec::BankRec>(BankFile, cardNum);
    if (card.isDeleted() || !rec::IsSafeAccountName(card.BankName.str()))
        return;
    const QString path = rec::TransFilePath(rec::DataFolder(AppPath), card.BankName.trimmed());
    if (!vb::FileExists(path))
        return;
    vb::RecordFile& file = batch.OpenTransFile(path);
    const int twinNo = loaded.PaidToBankTransRecNum;
    if (!ledger::SaveBatch::InFile(file, twinNo))
        return;
    rec::TransRec& twin = batch.Get<rec::TransRec>(file, twinNo);
    if (twin.PaidFromBankNum != CurBankNum || twin.PaidFromBankTransRecNum != paymentRecNo)
        return;
    twin.Amount = vb::Currency();
    twin.Memo = ledger::kTwinMovedMemo;
}

// Writes what the batch holds, all or nothing, and brings the cached current account up to date.
void CommitSave(ledger::SaveBatch& batch)
{
    batch.Commit();
    if (const rec::BankRec* bank = batch.Pending<rec::BankRec>(BankFile, CurBankNum)) {
        tBank = *bank;
        CurBankBalance = tBank.BankBalance;
        CurLastCheckNum = tBank.LastCheckNum;
    }
}

// After a failed save: tTrans as it was, and the cached account as its record now is.
void RecoverFromFailedSave(frmLedgr1024& w, const rec::TransRec& before)
{
    tTrans = before;
    try {
        if (ledger::SaveBatch::InFile(BankFile, CurBankNum)) {
            tBank = BankFile.get<rec::BankRec>(CurBankNum);
            CurBankBalance = tBank.BankBalance;
        }
    } catch (const vb::RecordFileError& e) {
        w.ReportFileError(e);
    }
}

// Runs one save as one batch: `steps` put every record into it (Undotransaction for a change,
// then WriteTrans), and the commit writes them all at once. False after a message, with nothing
// written.
bool Save(frmLedgr1024& w, const std::function<void(ledger::SaveBatch&)>& steps)
{
    const rec::TransRec before = tTrans;
    CloseOnExit closeCardFile{Trans2File};
    try {
        if (!ledger::SaveBatch::InFile(BankFile, CurBankNum))
            throw ledger::SaveRefused{QStringLiteral("The account \"%1\" could not be found. The transaction was not saved.")
                                          .arg(CurBankName)};
        ledger::SaveBatch batch;
        steps(batch);
        CommitSave(batch);
        return true;
    } catch (const ledger::SaveRefused& e) {
        ShowNotSaved(e.message);
    } catch (const vb::OverflowError&) {
        ShowNotSaved(kTooLarge);
    } catch (const vb::RecordFileError& e) {
        w.ReportFileError(e);
        if (e.endsRun)
            return false;
    }
    RecoverFromFailedSave(w, before);
    return false;
}

} // namespace

// Fills tTrans for the save at TransRecNo and puts every record the save writes into the batch:
// the transaction, the account with its balance and last check number, the categories, and for
// a card payment the card account and the twin. tTrans holds the loaded record in change mode.
void frmLedgr1024::WriteTrans(ledger::SaveBatch& batch)
{
    frmLedgr1024& w = *this;
    const bool change = TransMode == 1;
    const rec::TransRec loaded = tTrans;
    if (!change)
        tTrans = ledger::BlankTrans();
    const QString oldType = tTrans.Type.str();
    w.TransactionType();

    const QString bankType = CurBankType.trimmed();
    int32_t lastCheck = CurLastCheckNum;
    const QString newType = tTrans.Type.str();
    if ((bankType == QLatin1String("CH") || bankType == QLatin1String("MM")) && ledger::IsCheckNumberType(newType)) {
        const double number = vb::RoundHalfEven(vb::Val(newType));
        const bool fits = number >= 0 && number <= std::numeric_limits<int32_t>::max();
        if (fits && (!change || vb::Val(newType) != vb::Val(oldType)))
            lastCheck = int32_t(number);
    }

    // The current account, as its record is on file (after any reversal of this save).
    rec::BankRec& bank = batch.Get<rec::BankRec>(BankFile, CurBankNum);
    bank.BankNum = CurBankNum;
    bank.BankName = CurBankName;
    bank.BankType = CurBankType;
    bank.BankBalance = bank.BankBalance + tTrans.Amount;
    bank.LastCheckNum = lastCheck;
    bank.StartDate = CurStartDate;
    bank.StartRec = CurStartRec;

    tTrans.Date = w.cmbDate[0]->Text();
    tTrans.Description = w.cmbDesc->Text().trimmed();
    tTrans.Tranno = int16_t(w.TransRecNo);
    tTrans.Memo = w.txtBoxMemo->Text();
    if (change) {
        if (w.lblCheck[0]->text().isEmpty()) {
            tTrans.Status = "OP";
            tTrans.DateClear = "";
        } else if (vb::IsTickText(w.lblCheck[0]->text())) {
            tTrans.Status = "CL";
            tTrans.DateClear = w.cmbDate[8]->Text();
        }
    }

    const int cardIndex = w.cmbCreditCards->ListIndex();
    if (cardIndex <= 0) {
        const bool cardAccount = bankType == QLatin1String("CC");
        tTrans.TransClass = cardAccount ? rec::kCCTrans : rec::kNormTrans;
        tTrans.BudNum = int16_t(w.cmbBudItems->ItemData(w.cmbBudItems->ListIndex()));
        tTrans.BudName = w.cmbBudItems->Text();
        tTrans.CCBankName = cardAccount ? CurBankName : QStringLiteral("na");
        tTrans.CCBankNum = cardAccount ? CurBankNum : int16_t(0);
        if (!cardAccount) {
            tTrans.CCBudNum = 0;
        } else {
            // The card account's own category is the one that names it by number. It is looked up
            // in the file: only the category the entry moves joins the save.
            BudgetFile.scan(1, BudgetFile.count(), [&](int k, const char* bytes) {
                const rec::BudgetRec cat = rec::BudgetRec::decode(QByteArray::fromRawData(bytes, rec::BudgetRecLen));
                if (cat.isDeleted() || cat.CCBankRecnum != CurBankNum)
                    return true;
                tTrans.CCBudNum = int16_t(k);
                return false;
            });
        }
        tTrans.PaidFromBankName = "na";
        tTrans.PaidFromBankNum = 0;
        tTrans.PaidFromBankTransRecNum = 0;
        tTrans.PaidToBankName = "na";
        tTrans.PaidToBankNum = 0;
        tTrans.PaidToBankTransRecNum = 0;
    }

    CardAccount card;
    int twinNo = 0;
    if (cardIndex > 0) {
        card = FindCard(batch, w.cmbCreditCards->ItemData(cardIndex), w.cmbCreditCards->Text().trimmed());
        Trans2File.close();
        Trans2File.open(rec::TransFilePath(rec::DataFolder(AppPath), card.name), rec::TransRecLen,
                        vb::RecordFile::Missing::Refuse);
        // A changed payment to the same card rewrites its twin, if the twin points back at it.
        const bool sameCard = change && loaded.TransClass.trimmed() == rec::kPayCCBankLedger &&
                              loaded.PaidToBankNum == card.bankNum && w.CCTwinRecNo != 0;
        if (sameCard && ledger::SaveBatch::InFile(Trans2File, w.CCTwinRecNo)) {
            const auto old = Trans2File.get<rec::TransRec>(w.CCTwinRecNo);
            if (old.PaidFromBankNum == CurBankNum && old.PaidFromBankTransRecNum == w.TransRecNo)
                twinNo = w.CCTwinRecNo;
        }
        if (twinNo == 0)
            twinNo = Trans2File.nextNew();

        tTrans.TransClass = rec::kPayCCBankLedger;
        if (w.cmbBudItems->ListCount() > 1) {
            tTrans.BudNum = int16_t(card.budNum);
            tTrans.BudName = w.cmbCreditCards->Text();
        } else {
            tTrans.BudNum = 0;
            tTrans.BudName = "";
        }
        tTrans.CCBankName = card.name;
        tTrans.CCBankNum = int16_t(card.bankNum);
        tTrans.CCBudNum = int16_t(card.budNum);
        tTrans.PaidFromBankName = CurBankName;
        tTrans.PaidFromBankNum = CurBankNum;
        tTrans.PaidFromBankTransRecNum = int16_t(w.TransRecNo);
        tTrans.PaidToBankName = card.name;
        tTrans.PaidToBankNum = int16_t(card.bankNum);
        tTrans.PaidToBankTransRecNum = int16_t(twinNo);
    }

    batch.Put(TransFile, w.TransRecNo, tTrans);
    ledger::ApplyEntry(batch, {BankFile, BudgetFile}, tTrans);
    if (cardIndex > 0)
        batch.Put(Trans2File, twinNo, ledger::MakeTwin(tTrans, twinNo, w.cmbDate[12]->Text()));
    if (change && loaded.TransClass.trimmed() == rec::kPayCCBankLedger &&
        !(cardIndex > 0 && loaded.PaidToBankNum == card.bankNum))
        RetireOldTwin(batch, loaded, w.TransRecNo);
}

void frmLedgr1024::connectEntryHandlers()
{
    connect(cmdEnterTrans, &QPushButton::clicked, this, [this] { cmdEnterTrans_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdTransError, &QPushButton::clicked, this, [this] { cmdTransError_Click(); });
    connect(vb::EventsOf(cmdTransError), &vb::ControlEvents::LostFocus, this, &frmLedgr1024::cmdTransError_LostFocus);
    // The entry pane's Clear ends a change: what was loaded for it no longer acts.
    connect(cmdClear[0], &QPushButton::clicked, this, [this] { ForgetLoadedTransaction(); });
    connect(cmbBudItems, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbBudItems_KeyDown);
    connect(cmbBudItems, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbBudItems_KeyPress);
    connect(cmbCreditCards, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbCreditCards_KeyDown);
    connect(cmbCreditCards, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbCreditCards_KeyPress);
}

void frmLedgr1024::cmdEnterTrans_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    if (CurBankNum == 0) {
        vb::MsgBox(QStringLiteral("No Bank Accounts have been set up. \r\nAdd a Bank Account."), vb::vbInformation,
                   QStringLiteral("No Bank Accounts"));
        return;
    }
    if (cmbType->Text().isEmpty() || cmbDesc->Text().isEmpty() || cmbamt[0]->Text().isEmpty() ||
        cmbDate[0]->Text().isEmpty()) {
        lblTranserror->setText(QStringLiteral("Complete all entries"));
        transerror();
        vb::Beep();
        return;
    }
    const int budIndex = cmbBudItems->ListIndex();
    const int cardIndex = cmbCreditCards->ListIndex();
    if ((budIndex > 0 && cardIndex > 0) || budIndex == -1 || cardIndex == -1) {
        lblTranserror->setText(QStringLiteral("Select a Budget Category "));
        transerror();
        vb::Beep();
        return;
    }
    // The amount is typed without a sign; anything else would be read as a different figure.
    if (!ledger::IsPlainAmount(cmbamt[0]->Text())) {
        lblTranserror->setText(QStringLiteral("Enter the amount as a number without a sign"));
        transerror();
        vb::Beep();
        return;
    }
    QString date = cmbDate[0]->Text();
    if (!ValidDate(date, false)) {
        ledger::ShowInvalidDateMessage();
        return;
    }

    try {
        if (BudgetTotal > vb::Currency()) {
            budgetcheck();
            if (FundCancel == 1) {
                FundCancel = 0;
                SavedAsNew = 0;
                return;
            }
        }
        FundCancel = 0;
        if (CurBankType.trimmed() != QLatin1String("CC")) {
            TransAmtCheck();
            if (FundCancel == 1) {
                FundCancel = 0;
                return;
            }
        } else if (RefusePaymentType()) {
            FundCancel = 0;
            return;
        }
    } catch (const vb::OverflowError&) {
        ShowNotSaved(kTooLarge);
        return;
    }

    const bool change = TransMode == 1;
    if (change) {
        QString clearDate = cmbDate[8]->Text();
        QString cardDate = cmbDate[12]->Text();
        if (!ValidDate(clearDate, true) || !ValidDate(cardDate, true)) {
            ledger::ShowInvalidDateMessage();
            return;
        }
        if (!ledger::SaveBatch::InFile(TransFile, transrecnum)) {
            ShowNotSaved(QStringLiteral("The transaction being changed is no longer in the register. "
                                        "The transaction was not saved."));
            return;
        }
        TransRecNo = transrecnum;
    } else {
        try {
            TransRecNo = TransFile.nextNew();
        } catch (const vb::RecordFileError& e) {
            ReportFileError(e);
            return;
        }
    }

    const bool saved = Save(*this, [this, change](ledger::SaveBatch& batch) {
        if (change)
            Undotransaction(batch);
        WriteTrans(batch);
    });
    if (!saved)
        return;
    CleanBankOpts();
    OpenTransPayeeFiles();
    TotAllBankAccts();
    Budget();
    if (StatementView == 1) {
        ShowAcctsForm(3);
        if (change)
            BankStateTrans(StmtRow);
        else
            AddStatementRow();
    }
    SavedAsNew = 0;
    TransMode = 0;
    cmdEnterTrans->setText(QStringLiteral("Enter"));
    transrecnum = 0;
    ForgetLoadedTransaction();
}

void frmLedgr1024::cmdNew_Click()
{
    const QString typeText = cmbType->Text();
    if (typeText.contains(QLatin1String("Check #"))) {
        const double number = vb::Val(typeText.trimmed().mid(7));
        bool duplicate = false;
        TransFile.scan(1, TransFile.count(), [&](int, const char* bytes) {
            duplicate = vb::Val(rec::TransRec::decode(bytes).Type.str()) == number;
            return !duplicate;
        });
        if (duplicate) {
            vb::Beep();
            vb::SetBackStyle(Label[2], vb::vbOpaque);
            Label[2]->setText(QStringLiteral("Duplicate Number"));
            Label[2]->show();
            return;
        }
    }
    TransMode = 0;
    SavedAsNew = 1;
    transrecnum = 0;
    Label[2]->hide();
    cmdEnterTrans_Click();
}

void frmLedgr1024::ForgetLoadedTransaction()
{
    OldAmount = vb::Currency();
    OldBudNum = 0;
    OldCatGone = 0;
    CCTwinRecNo = 0;
}

void frmLedgr1024::transerror()
{
    AcknowledgeOtherErrors(cmdTransError);
    lblTranserror->show();
    cmdTransError->show();
    lblMemo->hide();
    txtBoxMemo->hide();
    cmdTransError->setFocus();
    vb::Beep();
    ErrorPending = 1;
}

void frmLedgr1024::cmdTransError_Click()
{
    txtBoxMemo->show();
    lblMemo->show();
    cmdTransError->hide();
    lblTranserror->hide();
    ErrorPending = 0;
}

void frmLedgr1024::cmdTransError_LostFocus()
{
    KeepErrorFocus(cmdTransError, true);
}
