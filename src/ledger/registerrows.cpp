/*
 * Fills RegisterRows by scanning the raw records twice: once to sum the amounts before the view
 * start into the opening balance, then over the shown records to pack their six texts, amounts and
 * marks and to note the balance at each 64-row block. Row texts and balances are made only in row
 * and balanceText, from the packed data, so reading a large file stays cheap. load also reports
 * the first row that differs from what was held before.
 */
#include "ledger/registerrows.h"

#include "platform/vbdates.h"
#include "records/trimmedbytes.h"

#include <QLocale>
#include <algorithm>
#include <cstring>

namespace ledger {

std::array<QString, 10> RegisterHeader(bool creditCard)
{
    return {QString(), "Type", "Date", "Payee", "Category", "Memo",
            creditCard ? "Credit" : "Deposit", creditCard ? "Charge" : "Withdrawal", "Balance", "Date Cleared"};
}

QString GridDate(const QString& stored)
{
    const auto d = vb::CDate(stored);
    return d ? vb::FormatMMDDYY(*d) : vb::Trim(stored);
}

QString CategoryCell(const QString& budName)
{
    const QString t = vb::Trim(budName);
    // The "na" test is on the trimmed name, while the "none" test is on the stored name in any
    // letter case.
    if (t == QLatin1String("na") || budName.contains(QLatin1String("none"), Qt::CaseInsensitive))
        return QString();
    return t;
}

namespace {

// Where the register reads a stored record: the scan takes the few fields it keeps straight
// from the bytes, which costs a fraction of decoding every field.
struct StoredPlaces {
    std::array<std::pair<int, int>, 6> texts; // type, date, description, category, memo, date cleared
    std::pair<int, int> status;
    int amount = 0;

    static const StoredPlaces& get()
    {
        using T = rec::TransRec;
        static const StoredPlaces places{{T::placeOf(&T::Type), T::placeOf(&T::Date), T::placeOf(&T::Description),
                                          T::placeOf(&T::BudName), T::placeOf(&T::Memo), T::placeOf(&T::DateClear)},
                                         T::placeOf(&T::Status),
                                         T::offsetOf(&T::Amount)};
        return places;
    }
};

ClearMark MarkOf(const char* record, const StoredPlaces& at)
{
    const std::string_view status = rec::TrimmedBytes(record + at.status.first, size_t(at.status.second));
    return status == "CL" ? ClearMark::Cleared : status == "OP" ? ClearMark::Open : ClearMark::None;
}

vb::Currency AmountOf(const char* record, const StoredPlaces& at)
{
    vb::Currency amount;
    rec::Decoder(record + at.amount)(amount);
    return amount;
}

// Columns 1 to 7 and 9 of a record's row; the balance column is the caller's.
void FillRowTexts(const rec::TransRec& t, const QLocale& locale, RegisterRow& r)
{
    r.cells[1] = t.Type.trimmed();
    r.cells[2] = GridDate(t.Date.str());
    r.cells[3] = t.Description.trimmed();
    r.cells[4] = CategoryCell(t.BudName.str());
    r.cells[5] = t.Memo.trimmed();
    r.amount = t.Amount;
    // Zero counts as a deposit and shows in column 6. INT64_MIN has no positive counterpart, so
    // its withdrawal text is "Overflow" rather than a negated amount.
    const bool deposit = t.Amount.raw() >= 0;
    r.cells[6] = deposit ? vb::FormatCurrency(t.Amount, locale) : QString();
    if (deposit)
        r.cells[7].clear();
    else if (t.Amount.raw() == INT64_MIN)
        r.cells[7] = QStringLiteral("Overflow");
    else
        r.cells[7] = vb::FormatCurrency(vb::Currency::fromRaw(-t.Amount.raw()), locale);
    r.cells[9] = GridDate(t.DateClear.str());
}

} // namespace

// One locale for the whole register, taken by name so that each amount does not go through
// the system locale's lock.
RegisterRows::RegisterRows() : locale_(QLocale().name()) {}

int RegisterRows::load(const vb::RecordFile& trans, int startRec)
{
    startRec = std::max(startRec, 1);
    vb::Currency balance;
    bool overflow = false;
    // Stops at the first sum that leaves the money range; overflow then marks every shown row,
    // from row 0 on, as overflowed.
    trans.scan(1, startRec - 1, [&](int, const char* bytes) {
        overflow = !vb::Currency::tryAdd(balance, AmountOf(bytes, StoredPlaces::get()), balance);
        return !overflow;
    });
    const vb::Currency opening = balance;

    std::vector<int64_t> amounts;
    std::vector<ClearMark> marks;
    std::vector<int64_t> blockStarts;
    rec::PackedTexts<6> texts;
    const size_t count = size_t(std::max(trans.count() - startRec + 1, 0));
    amounts.reserve(count);
    marks.reserve(count);
    blockStarts.reserve(count / kBlock + 1);
    texts.reserve(count, 48);
    int overflowFrom = overflow ? 0 : -1;
    const StoredPlaces& at = StoredPlaces::get();
    trans.scan(startRec, trans.count(), [&](int, const char* bytes) {
        texts.addStored(bytes, at.texts);
        const vb::Currency amount = AmountOf(bytes, at);
        // blockStarts holds the balance before row b*64, taken before this row's amount is added.
        // For example, row 130 starts from blockStarts[2], which is the balance after row 127.
        if (amounts.size() % kBlock == 0)
            blockStarts.push_back(balance.raw());
        // After the first overflow the balance stops changing. overflowFrom records the row whose
        // sum failed, and every row from it on shows "Overflow".
        if (!overflow && !vb::Currency::tryAdd(balance, amount, balance)) {
            overflow = true;
            overflowFrom = int(amounts.size());
        }
        amounts.push_back(amount.raw());
        marks.push_back(MarkOf(bytes, at));
        return true;
    });

    // The first row whose texts changed: compared field by field with the rows held before.
    // With the same opening balance, equal amounts give equal balances.
    int changed = 0;
    // Rows are compared only when the opening balance and the overflow point match; otherwise any
    // balance may differ, and changed stays 0.
    const bool sameStart = startRec == startRec_ && opening == opening_ && overflow == overflow_ &&
                           (!overflow || overflowFrom == overflowFrom_);
    if (sameStart) {
        const int common = int(std::min(amounts.size(), amounts_.size()));
        const auto same = [&](int i) {
            return amounts_[size_t(i)] == amounts[size_t(i)] && marks_[size_t(i)] == marks[size_t(i)] &&
                   texts_.sameRow(i, texts, i);
        };
        // When one list is a prefix of the other, changed ends at the shorter length. For example,
        // with 100 rows held and 101 read, all 100 equal, it returns 100.
        while (changed < common && same(changed))
            ++changed;
    }
    amounts_.swap(amounts);
    marks_.swap(marks);
    blockStarts_.swap(blockStarts);
    texts_ = std::move(texts);
    startRec_ = startRec;
    opening_ = opening;
    overflow_ = overflow;
    overflowFrom_ = overflowFrom;
    return changed;
}

vb::Currency RegisterRows::balance(int i) const
{
    // Rows before the first overflow never left the money range, so their sums are exact.
    int64_t sum = blockStarts_[size_t(i / kBlock)];
    // At most 64 additions: for example, i = 130 adds rows 128 to 130 to blockStarts_[2]. The
    // int64 sum is exact only before overflowFrom_, and row and balanceText keep to that.
    for (int k = i / kBlock * kBlock; k <= i; ++k)
        sum += amounts_[size_t(k)];
    return vb::Currency::fromRaw(sum);
}

RegisterRow RegisterRows::row(int i) const
{
    rec::TransRec t;
    texts_.get(i, t.Type, t.Date, t.Description, t.BudName, t.Memo, t.DateClear);
    t.Amount = amount(i);
    RegisterRow r;
    r.recNum = startRec_ + i;
    r.mark = mark(i);
    FillRowTexts(t, locale_, r);
    // An overflowed row gets a zero balance value, while its cell shows "Overflow".
    const bool overflowed = overflow_ && i >= overflowFrom_;
    r.balance = overflowed ? vb::Currency() : balance(i);
    r.cells[8] = balanceText(i);
    return r;
}

QString RegisterRows::balanceText(int i) const
{
    if (overflow_ && i >= overflowFrom_)
        return QStringLiteral("Overflow");
    return vb::FormatCurrency(balance(i), locale_);
}

} // namespace ledger
