/*
 * Builds the paying and receiving records of an account transfer and their balance moves into a
 * SaveBatch, for a new transfer or a change to a stored one. It also supplies the transfer types,
 * description and warning text. Account checks that an account is live and has a usable name.
 * ReceivingFile opens the receiving account's transaction file in the batch. ReadStored reads a
 * stored transfer and confirms through TransferLinked that its two sides point at each other.
 * BuildTransfer combines these, undoes the old amount on a change and puts both records, without
 * committing.
 */
#include "ledger/transferrows.h"

#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"

#include <cmath>
#include <limits>

namespace ledger {

using rec::BankRec;
using rec::TransRec;
using vb::Currency;

const QString kTransferExceededTitle = QStringLiteral("Account Balance exceeded");

namespace {

const QString kCheckMark = QStringLiteral("Check #");

Currency Magnitude(Currency c) { return c < Currency() ? -c : c; }

// A live account whose name can name its transaction file; refused otherwise.
BankRec& Account(SaveBatch& batch, vb::RecordFile& bankFile, int bankNum, const QString& shownName)
{
    // Built before the checks, so one message serves a missing record, a deleted account and an
    // unusable name.
    const SaveRefused gone{QStringLiteral("The account \"%1\" could not be found. The transfer was not saved.")
                               .arg(shownName.trimmed())};
    if (!SaveBatch::InFile(bankFile, bankNum))
        throw gone;
    BankRec& b = batch.Get<BankRec>(bankFile, bankNum);
    if (b.isDeleted() || !rec::IsSafeAccountName(b.BankName.str()))
        throw gone;
    return b;
}

// The receiving account's transaction file, opened in the batch.
vb::RecordFile& ReceivingFile(SaveBatch& batch, const TransferFiles& files, int bankNum, const QString& shownName)
{
    const BankRec& to = Account(batch, files.bank, bankNum, shownName);
    // The file stays open in the batch until the batch ends, so the returned reference outlives
    // this call.
    return batch.OpenTransFile(rec::TransFilePath(files.dataFolder, to.BankName.trimmed()));
}

const SaveRefused kOtherSideGone{QStringLiteral(
    "The other side of this transfer could not be found. The transfer was not saved.")};

// The stored paying record and its receiving side, checked; the receiving file is opened in
// the batch.
struct StoredTransfer {
    TransRec* paying;
    TransRec* receiving;
    vb::RecordFile* receivingFile;
    int receivingNo;
};

StoredTransfer ReadStored(SaveBatch& batch, const TransferFiles& files, int p)
{
    // Checked before Get, which would otherwise refuse with a missing-record message instead of
    // the transfer's own.
    if (!SaveBatch::InFile(files.paying, p))
        throw kOtherSideGone;
    TransRec& paying = batch.Get<TransRec>(files.paying, p);
    vb::RecordFile& file = ReceivingFile(batch, files, paying.PaidToBankNum, paying.PaidToBankName.str());
    const int r = paying.PaidToBankTransRecNum;
    if (!SaveBatch::InFile(file, r))
        throw kOtherSideGone;
    TransRec& receiving = batch.Get<TransRec>(file, r);
    // Both sides must name each other and carry opposite amounts; any mismatch is reported as the
    // other side missing.
    if (!TransferLinked(paying, p, receiving, r))
        throw kOtherSideGone;
    return {&paying, &receiving, &file, r};
}

} // namespace

QStringList TransferTypes(const QString& bankType)
{
    const QString t = bankType.trimmed();
    // CH and MM accounts pay by check or withdrawal, SV only by withdrawal and CC by charge; any
    // other type gets an empty list.
    if (t == QLatin1String("CH") || t == QLatin1String("MM"))
        return {QStringLiteral("Next Check #"), QStringLiteral("Enter Check #"), QStringLiteral("Withdrawal")};
    if (t == QLatin1String("SV"))
        return {QStringLiteral("Withdrawal")};
    if (t == QLatin1String("CC"))
        return {QStringLiteral("Charge")};
    return {};
}

QString TransferDescription(const QString& type, const QString& from, const QString& to)
{
    return vb::Trim(type) + QStringLiteral(" from ") + vb::Trim(from) + QStringLiteral(" to ") + vb::Trim(to);
}

QString TransferExceededMessage(Currency amount, const QString& account, Currency before, Currency after)
{
    return QStringLiteral("The transfer amount of ") + vb::FormatCurrency(amount) + QStringLiteral(" exceeds the ") +
           account.trimmed() + QStringLiteral(" balance of ") + vb::FormatCurrency(before) + QStringLiteral(" by ") +
           vb::FormatCurrency(Magnitude(after)) + QStringLiteral(".") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("     ---- The Account will go negative. ----");
}

bool TransferLinked(const TransRec& paying, int p, const TransRec& receiving, int r)
{
    // Example of a linked pair: paying at record 12 in the payer's file and receiving at record 7
    // in the payee's both carry 12 and 7, the same two account numbers, and amounts -50.00 and
    // 50.00.
    return paying.TransClass.trimmed() == rec::kTransferFrom && receiving.TransClass.trimmed() == rec::kTransferTo &&
           paying.PaidFromBankTransRecNum == p && paying.PaidToBankTransRecNum == r &&
           receiving.PaidFromBankTransRecNum == p && receiving.PaidToBankTransRecNum == r &&
           paying.PaidFromBankNum == receiving.PaidFromBankNum && paying.PaidToBankNum == receiving.PaidToBankNum &&
           receiving.Amount == -paying.Amount;
}

Currency StoredTransferAmount(SaveBatch& batch, const TransferFiles& files, int changeRecNo)
{
    return ReadStored(batch, files, changeRecNo).paying->Amount;
}

TransferSave BuildTransfer(SaveBatch& batch, const TransferFiles& files, const TransferEntry& e, int changeRecNo)
{
    // Refused before any record is read.
    if (e.fromBankNum == e.toBankNum)
        throw SaveRefused{QStringLiteral("An account cannot transfer to itself. The transfer was not saved.")};
    const bool change = changeRecNo != 0;
    TransferSave s;
    TransRec loaded;
    vb::RecordFile* receivingFile = nullptr;
    if (change) {
        const StoredTransfer stored = ReadStored(batch, files, changeRecNo);
        // A change may not move the transfer to other accounts; this is refused with the same
        // message as a broken link.
        if (stored.paying->PaidFromBankNum != e.fromBankNum || stored.paying->PaidToBankNum != e.toBankNum)
            throw kOtherSideGone;
        loaded = *stored.paying;
        s.receiving = *stored.receiving;
        receivingFile = stored.receivingFile;
        s.payingNo = changeRecNo;
        s.receivingNo = stored.receivingNo;
    } else {
        receivingFile = &ReceivingFile(batch, files, e.toBankNum, e.toName);
        // A new transfer appends one past the end of each file, a position Put accepts.
        s.payingNo = files.paying.count() + 1;
        s.receivingNo = receivingFile->count() + 1;
        s.receiving = BlankTrans();
        s.receiving.Tranno = int16_t(s.receivingNo);
    }
    // On a change the stored paying Amount is negative, for example -50.00, so subtracting it from
    // the payer and adding it to the payee below undoes the old transfer.
    const Currency oldAmount = change ? loaded.Amount : Currency();

    BankRec& from = Account(batch, files.bank, e.fromBankNum, e.fromName);
    BankRec& to = Account(batch, files.bank, e.toBankNum, e.toName);

    TransRec& pay = s.paying;
    pay = change ? loaded : BlankTrans();
    s.lastCheck = from.LastCheckNum;
    // A card account's transfer is a charge with code 14. Text containing "Check #" is a check
    // with code 6, its number taken after the first seven characters. Anything else gets code 7.
    if (from.BankType.trimmed() == QLatin1String("CC")) {
        pay.Type = e.typeText;
        pay.TypeNum = 14;
    } else if (e.typeText.contains(kCheckMark)) {
        const QString number = e.typeText.mid(7);
        // On a change with the same check number, the stored Type and code are kept and
        // LastCheckNum stays as it was.
        if (!change || vb::Val(number) != vb::Val(loaded.Type.str())) {
            pay.Type = number;
            pay.TypeNum = 6;
            const double n = vb::RoundHalfEven(vb::Val(number));
            // Only a number that is not negative and fits in int32_t updates the last check
            // number.
            if (n >= 0 && n <= std::numeric_limits<int32_t>::max())
                s.lastCheck = int32_t(n);
        }
    } else {
        pay.Type = e.typeText;
        pay.TypeNum = 7;
    }
    const bool toCard = to.BankType.trimmed() == QLatin1String("CC");
    TransRec& rcv = s.receiving;
    // A card receives a Credit (code 5), and any other account a Deposit (code 1).
    rcv.Type = toCard ? "Credit" : "Deposit";
    rcv.TypeNum = toCard ? 5 : 1;

    from.BankBalance = from.BankBalance - e.amount - oldAmount;
    from.LastCheckNum = s.lastCheck;
    to.BankBalance = to.BankBalance + e.amount + oldAmount;

    pay.Tranno = int16_t(s.payingNo);
    // A new transfer always starts open with no clear dates; ticks and clear dates apply only on a
    // change.
    pay.Status = change && e.fromTicked ? "CL" : "OP";
    rcv.Status = change && e.toTicked ? "CL" : "OP";
    pay.Date = e.fromDate;
    rcv.Date = e.toDate;
    pay.DateClear = change ? e.fromClear : QString();
    rcv.DateClear = change ? e.toClear : QString();
    // Both records carry the same link fields, which TransferLinked checks when the transfer is
    // read back.
    for (TransRec* t : {&pay, &rcv}) {
        t->Description = e.description;
        t->Memo = e.memo;
        t->BudNum = 0;
        t->BudName = "";
        t->CCBankName = "";
        t->CCBankNum = 0;
        t->CCBudNum = 0;
        t->PaidFromBankName = e.fromName;
        t->PaidFromBankNum = int16_t(e.fromBankNum);
        t->PaidToBankName = e.toName;
        t->PaidToBankNum = int16_t(e.toBankNum);
        t->PaidFromBankTransRecNum = int16_t(s.payingNo);
        t->PaidToBankTransRecNum = int16_t(s.receivingNo);
    }
    pay.TransClass = rec::kTransferFrom;
    rcv.TransClass = rec::kTransferTo;
    // The payer's record holds the negative amount, since TransferLinked requires the two amounts
    // to be opposite.
    pay.Amount = -e.amount;
    rcv.Amount = e.amount;

    // On a change, Put replaces the stored records already held in the batch at these numbers by
    // ReadStored.
    batch.Put(files.paying, s.payingNo, pay);
    batch.Put(*receivingFile, s.receivingNo, rcv);
    return s;
}

} // namespace ledger
