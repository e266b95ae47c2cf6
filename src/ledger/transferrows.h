// The bookkeeping of an account transfer, apart from the window: the types a paying account
// offers, the description and the overdraft prompt's text, the check of a stored transfer's
// two linked records, and the save of a new or changed transfer into a SaveBatch (both
// transaction records first, then both balances).
#pragma once

#include "ledger/savetrans.h"

#include <QStringList>

namespace ledger {

// The transfer types a paying account of that type code offers, in list order.
QStringList TransferTypes(const QString& bankType);
// "<type> from <paying> to <receiving>", each part trimmed.
QString TransferDescription(const QString& type, const QString& from, const QString& to);

extern const QString kTransferExceededTitle; // "Account Balance exceeded"
// The overdraft prompt's message: the amount, the balance before the transfer and the
// magnitude of the balance after it.
QString TransferExceededMessage(vb::Currency amount, const QString& account, vb::Currency before,
                                vb::Currency after);

// Whether two stored records are the two sides of one transfer: the paying record p of class
// "Transfer From" and the receiving record r of class "Transfer To" name the same accounts and
// each other's record numbers, with opposite amounts.
bool TransferLinked(const rec::TransRec& paying, int p, const rec::TransRec& receiving, int r);

// What the transfer pane holds when it is saved.
struct TransferEntry {
    int fromBankNum = 0, toBankNum = 0;
    QString fromName, toName; // as the account lists show them
    QString typeText;         // "Check #1005", "Withdrawal", "Charge"
    vb::Currency amount;      // without sign
    QString fromDate, toDate;
    QString fromClear, toClear; // statement dates (change mode)
    bool fromTicked = false, toTicked = false;
    QString description, memo;
};

struct TransferFiles {
    vb::RecordFile& bank;
    vb::RecordFile& paying;  // the paying account's transaction file
    QString dataFolder;      // where the receiving account's file lies
};

struct TransferSave {
    int payingNo = 0, receivingNo = 0;
    rec::TransRec paying, receiving;
    int32_t lastCheck = 0; // the paying account's last check number afterwards
};

// The paying side's stored amount of the transfer being changed (record changeRecNo of the
// paying file), after checking that its other side still points back; SaveRefused otherwise.
vb::Currency StoredTransferAmount(SaveBatch& batch, const TransferFiles& files, int changeRecNo);

// Puts both records and both balances of a transfer into the batch. changeRecNo is the paying
// record of the transfer being changed, 0 for a new one. Refuses (SaveRefused) an account that
// is gone, equal accounts, or a changed transfer whose other side no longer points back; the
// receiving account's file must exist (RecordFileError). Nothing is written here.
TransferSave BuildTransfer(SaveBatch& batch, const TransferFiles& files, const TransferEntry& e, int changeRecNo);

} // namespace ledger
