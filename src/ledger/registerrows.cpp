#include "ledger/registerrows.h"

#include "platform/vbdates.h"

#include <QLocale>
#include <algorithm>
#include <cstring>
#include <type_traits>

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

// Where the scan finds the fields it reads in a stored record.
struct RecordLayout {
    struct Field {
        int offset = 0;
        int width = 0;
    };
    std::array<Field, 6> fields{};
    int status = 0;
    int statusWidth = 0;
    int amount = 0;

    static const RecordLayout& get()
    {
        static const RecordLayout layout = [] {
            RecordLayout l;
            rec::TransRec t;
            int f = 0;
            ShownFields(t, [&](auto& field) {
                using Field = std::remove_reference_t<decltype(field)>;
                l.fields[size_t(f++)] = {OffsetIn(t, &field), Field::width};
            });
            l.status = OffsetIn(t, &t.Status);
            l.statusWidth = decltype(t.Status)::width;
            l.amount = OffsetIn(t, &t.Amount);
            return l;
        }();
        return layout;
    }

private:
    static int OffsetIn(rec::TransRec& t, const void* field)
    {
        rec::OffsetFinder finder;
        finder.target = field;
        t.visitFields(finder);
        return finder.found;
    }
};

// Most fields are mostly blank: the spaces at the end are skipped eight at a time.
int LengthBeforeTrailingSpaces(const char* field, int n)
{
    constexpr uint64_t kEightSpaces = 0x2020202020202020ULL;
    while (n >= 8) {
        uint64_t word;
        std::memcpy(&word, field + n - 8, 8);
        if (word != kEightSpaces)
            break;
        n -= 8;
    }
    while (n > 0 && field[n - 1] == ' ')
        --n;
    return n;
}

int64_t ReadInt64LE(const char* p)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(uint8_t(p[i])) << (8 * i);
    return int64_t(v);
}

// The status as the record's trimmed text reads it: blanks and NULs around it do not count.
ClearMark MarkOf(const char* status, int width)
{
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    int first = 0, last = width;
    while (first < last && blank(status[first]))
        ++first;
    while (last > first && blank(status[last - 1]))
        --last;
    if (last - first != 2)
        return ClearMark::None;
    const char a = status[first], b = status[first + 1];
    return a == 'C' && b == 'L' ? ClearMark::Cleared : a == 'O' && b == 'P' ? ClearMark::Open : ClearMark::None;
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
    const RecordLayout& layout = RecordLayout::get();
    trans.scan(startRec, trans.count(), [&](int, const char* bytes) {
        Packed p;
        p.amount = ReadInt64LE(bytes + layout.amount);
        p.mark = MarkOf(bytes + layout.status, layout.statusWidth);
        p.offset = uint32_t(text.size());
        for (int f = 0; f < kFields; ++f) {
            const char* field = bytes + layout.fields[size_t(f)].offset;
            const int n = LengthBeforeTrailingSpaces(field, layout.fields[size_t(f)].width);
            text.append(field, size_t(n));
            p.length[size_t(f)] = uint8_t(n);
        }
        const vb::Currency amount = vb::Currency::fromRaw(p.amount);
        if (!overflow && !vb::Currency::tryAdd(balance, amount, balance)) {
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
