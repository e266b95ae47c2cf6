// The matches of a search, kept compactly: per match its account, record number, amount, mark
// and the bytes of the fields a result row shows. A row's texts are made only when the result
// grid shows or reads it, so a search that finds tens of thousands of records costs about what
// reading them costs.
#pragma once

#include "platform/flexgridmodel.h"
#include "records/packedtexts.h"
#include "reports/searchmatch.h"

#include <QLocale>
#include <QPixmap>
#include <QStringList>
#include <memory>
#include <vector>

namespace reports {

class SearchResults
{
public:
    SearchResults();

    // The matches added next belong to this account.
    void startAccount(int bankNum, const QString& name);
    void add(int recNum, const rec::TransRec& t);

    int count() const { return int(matches_.size()); }
    int recNum(int i) const { return matches_[size_t(i)].recNum; }
    int bankNum(int i) const { return accounts_[matches_[size_t(i)].account].bankNum; }
    ResultMark mark(int i) const { return matches_[size_t(i)].mark; }
    vb::Currency amount(int i) const { return vb::Currency::fromRaw(matches_[size_t(i)].amount); }

    // Match i's row, texts made now.
    ResultRow row(int i) const;

private:
    struct Account {
        int bankNum = 0;
        QString name;
    };
    struct Match {
        int64_t amount = 0;
        int recNum = 0;
        uint32_t account = 0; // into accounts_
        ResultMark mark = ResultMark::None;
    };
    std::vector<Account> accounts_;
    std::vector<Match> matches_;
    // Status, type, date, date cleared, description, category and memo of each match.
    rec::PackedTexts<7> texts_;
    QLocale locale_;
};

// The result grid's rows made on demand: grid row r shows match r - 1, an open match with the
// open mark's picture in its cleared column.
FlexRowMaker SearchResultMaker(std::shared_ptr<const SearchResults> results, const QPixmap& unchecked);

} // namespace reports
