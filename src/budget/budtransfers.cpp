/*
 * Works out what budget transfers do to category balances, compacts the transfer file, and builds
 * the texts the transfer pane shows. Every balance change reads its category through the SaveBatch
 * via LiveCategory. A number outside the file, or one naming a deleted category, therefore changes
 * nothing. The move functions differ only in their floors: a period removal and the source of an
 * individual transfer stop at zero, while MoveChanged applies plain sums. RemoveTransferRows
 * shifts later records down and writes tombstones over the freed tail.
 */
#include "budget/budtransfers.h"

#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

#include <algorithm>

namespace budget {

using ledger::SaveBatch;
using rec::BudgetRec;
using rec::BudTransRec;
using vb::Currency;

namespace {

// The live category of that number, or nullptr.
BudgetRec* LiveCategory(SaveBatch& batch, vb::RecordFile& budget, int k)
{
    // Numbers outside the file return nullptr before any record is read through the batch.
    if (!SaveBatch::InFile(budget, k))
        return nullptr;
    BudgetRec& c = batch.Get<BudgetRec>(budget, k);
    return c.isDeleted() ? nullptr : &c;
}

void AddTo(SaveBatch& batch, vb::RecordFile& budget, int k, Currency delta)
{
    // Number 0 is disposable cash, which has no category record, so it receives nothing.
    if (k == 0)
        return;
    if (BudgetRec* c = LiveCategory(batch, budget, k))
        c->BudBalance = c->BudBalance + delta;
}

// The amount text as money, for messages and descriptions ("" stays "").
QString AmountShown(const QString& amountText)
{
    const QString t = vb::Trim(amountText);
    if (t.isEmpty())
        return QString();
    Currency c;
    Currency::tryFromDouble(vb::Val(t), c);
    return vb::FormatCurrency(c);
}

} // namespace

bool IsPeriodTransfer(const BudTransRec& t)
{
    return t.FromBudNum == rec::kPeriodMarkerFrom || t.FromBudNum == rec::kPeriodMarkerTo;
}

int NewTransferSlot(const vb::RecordFile& trans)
{
    // The predicate decodes each raw record and accepts the first whose isDeleted() holds, so a
    // freed slot is reused before the file grows.
    return trans.firstFree([](const QByteArray& bytes) { return BudTransRec::decode(bytes).isDeleted(); });
}

BudTransRec TransferTombstone()
{
    BudTransRec t;
    // A blank date and memo, with rec::kDeleted as the description, make up the tombstone that
    // RemoveTransferRows writes into freed records.
    t.Date = "";
    t.Description = rec::kDeleted;
    t.Memo = "";
    return t;
}

void MovePeriodAmounts(SaveBatch& batch, vb::RecordFile& budget, const std::vector<int>& budNums, bool removal)
{
    for (int k : budNums) {
        BudgetRec* c = LiveCategory(batch, budget, k);
        if (!c)
            continue;
        // The amount per period is parsed from the category's stored BudAmount text on each call.
        const Currency perPeriod = Currency::fromText(c->BudAmount.str());
        if (!removal) {
            c->BudBalance = c->BudBalance + perPeriod;
        } else {
            // With a balance of 30 and 50 per period, left is -20, so the balance becomes 0 rather
            // than negative.
            const Currency left = c->BudBalance - perPeriod;
            c->BudBalance = left > Currency() ? left : Currency();
        }
    }
}

Currency SourceBalance(SaveBatch& batch, vb::RecordFile& budget, int fromNum)
{
    // Disposable cash (0) has no record to read, so its balance is reported as zero.
    const BudgetRec* c = fromNum == 0 ? nullptr : LiveCategory(batch, budget, fromNum);
    return c ? c->BudBalance : Currency();
}

void MoveIndividual(SaveBatch& batch, vb::RecordFile& budget, int fromNum, int toNum, Currency amount)
{
    if (fromNum != 0)
        if (BudgetRec* c = LiveCategory(batch, budget, fromNum)) {
            // With a balance of 40 and an amount of 100, the source drops to 0. The target still
            // gains the full 100 below.
            const Currency left = c->BudBalance - amount;
            c->BudBalance = left < Currency() ? Currency() : left;
        }
    AddTo(batch, budget, toNum, amount);
}

void MoveChanged(SaveBatch& batch, vb::RecordFile& budget, const BudTransRec& old, int fromNum, int toNum,
                 Currency amount)
{
    // Example: the old transfer moved 50 from A to B, and the new one moves 70 from A to C. A ends
    // up 20 lower, B 50 lower and C 70 higher. Nothing is floored, so balances can go below zero.
    AddTo(batch, budget, old.FromBudNum, old.Amount);
    AddTo(batch, budget, fromNum, -amount);
    AddTo(batch, budget, old.ToBudNum, -old.Amount);
    AddTo(batch, budget, toNum, amount);
}

int RemoveTransferRows(SaveBatch& batch, vb::RecordFile& trans, int lo, int hi, int shown)
{
    // Example: lo=6, hi=2 and shown=4 with 10 records. The swap gives lo=2, hi=6, and the clamp
    // gives hi=4, so d=3.
    if (lo > hi)
        std::swap(lo, hi);
    lo = std::max(lo, 1);
    hi = std::min(hi, std::min(shown, trans.count()));
    if (lo > hi)
        return 0;
    const int d = hi - lo + 1;
    const int n = trans.count();
    // Read every record that moves before any is set.
    std::vector<BudTransRec> moving;
    for (int k = hi + 1; k <= n; ++k)
        moving.push_back(batch.Get<BudTransRec>(trans, k));
    // The last d records, which get tombstones below, are read into the batch too, so every record
    // written has been read first.
    for (int k = n - d + 1; k <= n; ++k)
        batch.Get<BudTransRec>(trans, k);
    // Example: n=10, lo=3, hi=4, d=2. Records 5..10 land in 3..8, with moving[0] holding record 5,
    // and records 9 and 10 become tombstones.
    for (int k = hi + 1; k <= n; ++k)
        batch.Put(trans, k - d, moving[size_t(k - hi - 1)]);
    for (int k = n - d + 1; k <= n; ++k)
        batch.Put(trans, k, TransferTombstone());
    return d;
}

QString PeriodTransferDescription(Currency total, const QString& period, const QString& date)
{
    return QStringLiteral("Transfer ") + vb::FormatCurrency(total) + QStringLiteral(" to Budget for ") + period +
           QStringLiteral(" Period starting on ") + date;
}

QString PeriodRemovalDescription(Currency total, const QString& period, const QString& date)
{
    return QStringLiteral("Remove Transfer of ") + vb::FormatCurrency(total) + QStringLiteral(" from Budget for ") +
           period + QStringLiteral(" Period starting on ") + date;
}

QString TransferDescription(const QString& amountText, const QString& from, const QString& to)
{
    return QStringLiteral("Transfer ") + AmountShown(amountText) + QStringLiteral(" from ") + from +
           QStringLiteral(" to ") + to;
}

QString ShortSourceMessage(const QString& amountText, const QString& category, Currency balance, Currency amount)
{
    // The shortfall is amount minus balance: for an amount of 100 against a balance of 40, the
    // message says 60 will come from disposable cash.
    return AmountShown(amountText) + QStringLiteral(" exceeds the ") + vb::Trim(category) +
           QStringLiteral(" balance of ") + vb::FormatCurrency(balance) + QStringLiteral(". ") +
           vb::FormatCurrency(amount - balance) + QStringLiteral(" will be taken from disposable cash)");
}

QString PeriodTransferHint(int fromBudNum, const QString& period)
{
    // A record marked kPeriodMarkerFrom gets the hint to use the removal; any other marker gets
    // the hint to make a transfer.
    if (fromBudNum == rec::kPeriodMarkerFrom)
        return QStringLiteral("To Change: Use Remove a ") + period + QStringLiteral(" Budget Transfer. ");
    return QStringLiteral("To Change: Use Make a ") + period + QStringLiteral(" Budget Transfer.");
}

} // namespace budget
