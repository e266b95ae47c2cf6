#include "budget/budtransrows.h"

#include "platform/vbnumbers.h"

#include <cstring>

namespace budget {
namespace {

// The "Deleted" test of the record read from the bytes as its trimmed text reads them (blanks and
// NULs around it do not count): making a text of 150 bytes for every record would cost more
// than the rest of reading it.
bool IsFree(const rec::BudTransRec& t)
{
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    const auto& b = t.Description.bytes;
    size_t first = 0, last = b.size();
    while (first < last && blank(b[first]))
        ++first;
    while (last > first && blank(b[last - 1]))
        --last;
    static const QByteArray deleted = rec::kDeleted.toLatin1();
    return last - first == size_t(deleted.size()) && std::memcmp(b.data() + first, deleted.constData(), last - first) == 0;
}

} // namespace

void BudTransRows::load(const vb::RecordFile& trans)
{
    amounts_.clear();
    texts_ = {};
    amounts_.reserve(size_t(trans.count()));
    texts_.reserve(size_t(trans.count()), 32);
    trans.scan(1, trans.count(), [&](int, const char* bytes) {
        const rec::BudTransRec t = rec::BudTransRec::decode(bytes);
        if (IsFree(t))
            return false;
        amounts_.push_back(t.Amount.raw());
        texts_.add(t.Date, t.Description, t.Memo);
        return true;
    });
}

std::array<QString, 4> BudTransRows::texts(int i) const
{
    rec::BudTransRec t;
    texts_.get(i, t.Date, t.Description, t.Memo);
    return {t.Date.str(), t.Description.str(), t.Memo.str(),
            vb::FormatCurrency(vb::Currency::fromRaw(amounts_[size_t(i)]))};
}

FlexRowMaker BudTransRowMaker(std::shared_ptr<const BudTransRows> rows)
{
    return [rows = std::move(rows)](int r, FlexRowOut& out) {
        if (r < 1 || r > rows->count())
            return;
        const std::array<QString, 4> texts = rows->texts(r - 1);
        for (int c = 0; c < 4; ++c)
            out.setText(c, texts[size_t(c)]);
    };
}

} // namespace budget
