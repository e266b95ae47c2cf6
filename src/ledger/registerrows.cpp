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
    if (t == QLatin1String("na") || budName.contains(QLatin1String("none"), Qt::CaseInsensitive))
        return QString();
    return t;
}

namespace {

ClearMark MarkOf(const rec::TransRec& t)
{
    const std::string_view status = rec::TrimmedBytes(t.Status);
    return status == "CL" ? ClearMark::Cleared : status == "OP" ? ClearMark::Open : ClearMark::None;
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
    trans.scan(1, startRec - 1, [&](int, const char* bytes) {
        overflow = !vb::Currency::tryAdd(balance, rec::TransRec::decode(bytes).Amount, balance);
        return !overflow;
    });
    const vb::Currency opening = balance;

    std::vector<Packed> rows;
    rec::PackedTexts<6> texts;
    const size_t count = size_t(std::max(trans.count() - startRec + 1, 0));
    rows.reserve(count);
    texts.reserve(count, 48);
    int overflowFrom = overflow ? 0 : -1;
    trans.scan(startRec, trans.count(), [&](int, const char* bytes) {
        const rec::TransRec t = rec::TransRec::decode(bytes);
        texts.add(t.Type, t.Date, t.Description, t.BudName, t.Memo, t.DateClear);
        if (!overflow && !vb::Currency::tryAdd(balance, t.Amount, balance)) {
            overflow = true;
            overflowFrom = int(rows.size());
        }
        rows.push_back({t.Amount.raw(), overflow ? 0 : balance.raw(), MarkOf(t)});
        return true;
    });

    // The first row whose texts changed: compared field by field with the rows held before.
    int changed = 0;
    const bool sameStart = startRec == startRec_ && overflow == overflow_ && (!overflow || overflowFrom == overflowFrom_);
    if (sameStart) {
        const int common = int(std::min(rows.size(), rows_.size()));
        const auto same = [&](int i) {
            const Packed& a = rows_[size_t(i)];
            const Packed& b = rows[size_t(i)];
            return a.amount == b.amount && a.balance == b.balance && a.mark == b.mark && texts_.sameRow(i, texts, i);
        };
        while (changed < common && same(changed))
            ++changed;
    }
    rows_.swap(rows);
    texts_ = std::move(texts);
    startRec_ = startRec;
    opening_ = opening;
    overflow_ = overflow;
    overflowFrom_ = overflowFrom;
    return changed;
}

RegisterRow RegisterRows::row(int i) const
{
    const Packed& p = rows_[size_t(i)];
    rec::TransRec t;
    texts_.get(i, t.Type, t.Date, t.Description, t.BudName, t.Memo, t.DateClear);
    t.Amount = vb::Currency::fromRaw(p.amount);
    RegisterRow r;
    r.recNum = startRec_ + i;
    r.mark = p.mark;
    FillRowTexts(t, locale_, r);
    r.balance = vb::Currency::fromRaw(p.balance);
    r.cells[8] = balanceText(i);
    return r;
}

QString RegisterRows::balanceText(int i) const
{
    if (overflow_ && i >= overflowFrom_)
        return QStringLiteral("Overflow");
    return vb::FormatCurrency(vb::Currency::fromRaw(rows_[size_t(i)].balance), locale_);
}

RegisterFill FillRegister(const vb::RecordFile& trans, int startRec,
                          const std::function<void(const RegisterRow&)>& row)
{
    RegisterRows rows;
    rows.load(trans, startRec);
    RegisterFill fill;
    fill.opening = rows.opening();
    fill.overflow = rows.overflow();
    fill.rows = rows.count();
    for (int i = 0; i < rows.count(); ++i)
        row(rows.row(i));
    return fill;
}

} // namespace ledger
