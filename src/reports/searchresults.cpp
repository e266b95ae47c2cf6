/*
 * Each match is kept as a small entry plus its packed texts, and a full row is rebuilt only when
 * asked for. startAccount must come before the add calls of that account, because each match
 * points at the account started last. SearchResultMaker shares the results with the grid and maps
 * grid row r to match r - 1.
 */
#include "reports/searchresults.h"

namespace reports {

// One locale for all the rows, taken by name so that each amount does not go through the
// system locale's lock.
SearchResults::SearchResults() : locale_(QLocale().name()) {}

void SearchResults::startAccount(int bankNum, const QString& name)
{
    accounts_.push_back({bankNum, name});
}

void SearchResults::add(int recNum, const rec::TransRec& t)
{
    Match m;
    m.amount = t.Amount.raw();
    m.recNum = recNum;
    // With no account started, the match points at index 0 and an empty account is pushed below,
    // so the index stays valid and row() finds a blank account name.
    m.account = uint32_t(accounts_.empty() ? 0 : accounts_.size() - 1);
    m.mark = ResultMarkOf(t);
    if (accounts_.empty())
        accounts_.push_back({});
    matches_.push_back(m);
    texts_.add(t.Status, t.Type, t.Date, t.DateClear, t.Description, t.BudName, t.Memo);
}

ResultRow SearchResults::row(int i) const
{
    const Match& m = matches_[size_t(i)];
    rec::TransRec t;
    // The seven fields are read back in the order add wrote them.
    texts_.get(i, t.Status, t.Type, t.Date, t.DateClear, t.Description, t.BudName, t.Memo);
    t.Amount = vb::Currency::fromRaw(m.amount);
    return MakeResultRow(accounts_[m.account].name, t, locale_);
}

FlexRowMaker SearchResultMaker(std::shared_ptr<const SearchResults> results, const QPixmap& unchecked)
{
    return [results = std::move(results), unchecked](int r, FlexRowOut& out) {
        // Row 0 holds the titles, and rows past the last match (the blank trailing row) are left
        // untouched.
        if (r < 1 || r > results->count())
            return;
        const ResultRow row = results->row(r - 1);
        for (int c = 0; c < int(row.cells.size()); ++c)
            out.setText(c, row.cells[size_t(c)]);
        if (row.mark == ResultMark::Open)
            out.setPicture(1, unchecked, FlexPicAlignCenterCenter);
    };
}

} // namespace reports
