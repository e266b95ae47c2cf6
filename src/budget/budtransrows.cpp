/*
 * Keeps the transfer list's rows in compact form and makes their texts only when asked. load
 * decodes records from 1 in order and stops at the first deleted one. It keeps each raw amount and
 * the date, description and memo bytes. texts rebuilds a row's four strings. BudTransRowMaker
 * shares ownership of the rows, maps grid row r to index r-1 and ignores rows outside the list.
 */
#include "budget/budtransrows.h"

#include "platform/vbnumbers.h"

namespace budget {
void BudTransRows::load(const vb::RecordFile& trans)
{
    amounts_.clear();
    texts_ = {};
    // Space is reserved for every record, the most a load can keep.
    amounts_.reserve(size_t(trans.count()));
    texts_.reserve(size_t(trans.count()), 32);
    trans.scan(1, trans.count(), [&](int, const char* bytes) {
        const rec::BudTransRec t = rec::BudTransRec::decode(bytes);
        if (t.isDeleted())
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
