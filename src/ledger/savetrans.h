// The bookkeeping of one transaction save, apart from the window: the balance moves of a new
// entry and of the reversal of a changed one (into the save's batch, ledger/savebatch.h), the
// card payment's twin record, and the figures and texts of the balance warnings. All money arithmetic is checked (vb::OverflowError past the Currency range).
#pragma once

#include "ledger/savebatch.h"
#include "records/budgetrecords.h"
#include "records/ledgerrecords.h"

#include <QString>

namespace ledger {

// The files of the data set a save moves balances in.
struct LedgerFiles {
    vb::RecordFile& bank;
    vb::RecordFile& budget;
};

// A category balance after adding delta when a transaction is written: never below 0.
vb::Currency FlooredBalance(vb::Currency balance, vb::Currency delta);

// The category and card-account moves of a written entry (its class, BudNum, CCBudNum,
// PaidToBankNum and Amount): the category floored at 0, the card's own category of a card
// account's entry, and for a card payment the card's category and the card account's balance.
// References to records that are not in their file, or to a deleted account, move nothing.
void ApplyEntry(SaveBatch& batch, const LedgerFiles& files, const rec::TransRec& entry);

// What a transaction loaded for change leaves to reverse.
struct Reversal {
    rec::TransRec loaded;         // the record as stored
    vb::Currency oldAmount;       // its signed amount
    int currentBankNum = 0;       // the account it lies in
    int reassignedBudNum = -1;    // when its category was deleted: the category chosen now, else -1
};
// Takes back the loaded transaction's effect on the account, its categories and the card it
// paid, with no floor. Returns the current account's balance afterwards.
vb::Currency ReverseEntry(SaveBatch& batch, const LedgerFiles& files, const Reversal& r);

// The card payment's twin in the card account's file.
rec::TransRec MakeTwin(const rec::TransRec& entry, int twinRecNo, const QString& cardStatementDate);
// The memo an old twin gets when its payment was moved to another card or to none.
extern const QString kTwinMovedMemo;

// A blank transaction record: numbers 0, texts blank, Status "OP".
rec::TransRec BlankTrans();

// Whether an amount as typed is a plain number without sign or grouping ("12", "12.5", ".5").
bool IsPlainAmount(const QString& text);
// Whether a Type text is a number (a check's), and its whole value.
bool IsCheckNumberType(const QString& type);

// The type code the account-balance check reads from the type box's text (0: unrecognised).
int CheckTypeCode(const QString& typeText);
// The amount signed by that code: + for 1 to 5 and 15, - for 6 to 14, 0 for 0.
vb::Currency SignedByCode(int code, vb::Currency value);
// The money a type spends from its category: the amount, negated for the deposit types.
vb::Currency SpendOf(const QString& typeText, vb::Currency value);

extern const QString kBudgetExceededTitle;  // "Budget Balance Exceeded"
extern const QString kAccountExceededTitle; // "Account Balance Exceeded"
QString BudgetExceededMessage(vb::Currency spend, const QString& category, vb::Currency shownBalance,
                              vb::Currency remaining);
QString AccountExceededMessage(vb::Currency amount, const QString& account, vb::Currency before,
                               vb::Currency after);

} // namespace ledger
