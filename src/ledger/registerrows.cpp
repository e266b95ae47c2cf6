#include "ledger/registerrows.h"

#include "platform/vbdates.h"

#include <QLocale>
#include <algorithm>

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

// The fields a register row shows, in the order RegisterRows packs them.
template <typename Visit>
void ShownFields(rec::TransRec& t, Visit visit)
{
    visit(t.Type);
    visit(t.Date);
    visit(t.Description);
    visit(t.BudName);
    visit(t.Memo);
    visit(t.DateClear);
}

ClearMark MarkOf(const rec::TransRec& t)
{
    const QString status = t.Status.trimmed();
    return status == QLatin1String("CL") ? ClearMark::Cleared
        : status == QLatin1String("OP")   ? ClearMark::Open
                                          : ClearMark::None;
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
    rows.reserve(size_t(std::max(trans.count() - startRec + 1, 0)));
    std::string text;
    text.reserve(rows.capacity() * 48);
    int overflowFrom = overflow ? 0 : -1;
    trans.scan(startRec, trans.count(), [&](int, const char* bytes) {
        rec::TransRec t = rec::TransRec::decode(bytes);
        Packed p;
        p.amount = t.Amount.raw();
        p.mark = MarkOf(t);
        p.offset = uint32_t(text.size());
        int f = 0;
        ShownFields(t, [&](const auto& field) {
            int n = field.width;
            while (n > 0 && field.bytes[size_t(n - 1)] == ' ')
                --n;
            text.append(field.bytes.data(), size_t(n));
            p.length[size_t(f++)] = uint8_t(n);
        });
        if (!overflow && !vb::Currency::tryAdd(balance, t.Amount, balance)) {
            overflow = true;
            overflowFrom = int(rows.size());
        }
        p.balance = overflow ? 0 : balance.raw();
        rows.push_back(p);
        return true;
    });

    // The first row whose texts changed: compared field by field with the rows held before.
    int changed = 0;
    const bool sameStart = startRec == startRec_ && overflow == overflow_ && (!overflow || overflowFrom == overflowFrom_);
    if (sameStart) {
        const size_t common = std::min(rows.size(), rows_.size());
        while (size_t(changed) < common && sameRow(rows_[size_t(changed)], text, rows[size_t(changed)]))
            ++changed;
        if (size_t(changed) == common && rows.size() == rows_.size())
            changed = int(rows.size());
    }
    rows_.swap(rows);
    text_.swap(text);
    startRec_ = startRec;
    opening_ = opening;
    overflow_ = overflow;
    overflowFrom_ = overflowFrom;
    return changed;
}

// Whether the held row a (texts in text_) shows what the new row b (texts in textB) shows.
bool RegisterRows::sameRow(const Packed& a, const std::string& textB, const Packed& b) const
{
    if (a.amount != b.amount || a.balance != b.balance || a.mark != b.mark || a.length != b.length)
        return false;
    size_t n = 0;
    for (uint8_t len : a.length)
        n += len;
    return text_.compare(a.offset, n, textB, b.offset, n) == 0;
}

RegisterRow RegisterRows::row(int i) const
{
    const Packed& p = rows_[size_t(i)];
    rec::TransRec t;
    size_t at = p.offset;
    int f = 0;
    // Cut blanks are put back, so the texts come from the very bytes stored.
    ShownFields(t, [&](auto& field) {
        const size_t n = p.length[size_t(f++)];
        field.bytes.fill(' ');
        std::copy_n(text_.data() + at, n, field.bytes.data());
        at += n;
    });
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
