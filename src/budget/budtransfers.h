// The bookkeeping of budget transfers, apart from the window: the balance moves of an individual
// transfer, of a period transfer and its removal, and of the change of a listed transfer; the
// removal of rows from the transfer list; the record slot of a new transfer; and the texts the
// transfer pane and its list show. Every move goes through a ledger::SaveBatch, which reads each
// record before anything is written; money arithmetic is checked (vb::OverflowError).
#pragma once

#include "ledger/savebatch.h"
#include "records/budgetrecords.h"

#include <QString>
#include <vector>

namespace budget {

// Whether a transfer record is a period transfer or the removal of one.
bool IsPeriodTransfer(const rec::BudTransRec& t);

// The record a new transfer goes into: the first "Deleted" record, else one past the end.
// Raises a RecordFileError when the file is full.
int NewTransferSlot(const vb::RecordFile& trans);
// A freed transfer record.
rec::BudTransRec TransferTombstone();

// Every listed category gains its amount per period, or for a removal gives it back without
// falling below 0. A number that names no live category of the file moves nothing.
void MovePeriodAmounts(ledger::SaveBatch& batch, vb::RecordFile& budget, const std::vector<int>& budNums, bool removal);

// The source category's balance (0 = disposable cash, which has none to look at).
vb::Currency SourceBalance(ledger::SaveBatch& batch, vb::RecordFile& budget, int fromNum);
// An individual transfer of `amount` from `fromNum` to `toNum` (0 = disposable cash): the source
// gives the amount, or all it holds when that is less; the target receives the full amount.
void MoveIndividual(ledger::SaveBatch& batch, vb::RecordFile& budget, int fromNum, int toNum, vb::Currency amount);
// The change of a listed transfer: the old transfer's figures go back, the new ones apply, with
// no floor. Numbers that name no live category move nothing.
void MoveChanged(ledger::SaveBatch& batch, vb::RecordFile& budget, const rec::BudTransRec& old, int fromNum,
                 int toNum, vb::Currency amount);

// Takes rows lo..hi (in either order) off a list showing `shown` transfers (records 1..shown):
// the later records move down and as many records at the end of the file become free. Rows
// outside 1..shown are left out. Returns the number of rows taken off.
int RemoveTransferRows(ledger::SaveBatch& batch, vb::RecordFile& trans, int lo, int hi, int shown);

// Texts of the transfer pane.
QString PeriodTransferDescription(vb::Currency total, const QString& period, const QString& date);
QString PeriodRemovalDescription(vb::Currency total, const QString& period, const QString& date);
QString TransferDescription(const QString& amountText, const QString& from, const QString& to);
// The prompt's message when the source category holds less than the amount.
QString ShortSourceMessage(const QString& amountText, const QString& category, vb::Currency balance,
                           vb::Currency amount);
// The list's hint for a period transfer (from 32000) or its removal (from 31000).
QString PeriodTransferHint(int fromBudNum, const QString& period);

} // namespace budget
