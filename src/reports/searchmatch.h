// Finding transactions: the criteria of the search form as one value, the test of a record
// against all eight of them, the scan of an account's transaction file, the texts of a result
// row and of the summary. Nothing here needs a window.
#pragma once

#include "platform/recordfile.h"
#include "records/ledgerrecords.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace reports {

// The word a criterion holds while it plays no part.
inline const QString kAny = QStringLiteral("Any");

// The type box's list: "Any" first, then for all accounts a fixed list, for one account its
// entry list with "Check" in place of the two check-number items.
QStringList SearchTypeList(bool allAccounts, const QString& bankType);

// How the from and to boxes of a range take part. Amount: 1 none, 2 to only, 3 from only,
// 4 both (texts that are not "Any" are read by their leading number). Date: 0 none, 1 to
// only, 2 from only, 3 both.
int AmountModeFor(const QString& from, const QString& to);
int DateModeFor(const QString& from, const QString& to);

struct SearchCriteria {
    QString type = kAny;      // "Any", "Check" (type codes 6 and 12) or a type word
    int dateMode = 0;
    QDate fromDate, toDate;
    QString payee = kAny;     // trimmed
    int amountMode = 1;
    double fromAmount = 0, toAmount = 0;
    QString category = kAny;  // as the list shows it
    QString card = kAny;      // the card's name as the list shows it
    int cardBankNum = 0;      // the card's account, when its category names one
    QString statement = kAny; // trimmed
    QString memo = kAny;      // as typed

    // The statement date as a date, when the box holds one.
    std::optional<QDate> statementDate() const;
};

// Whether a record passes all eight tests. A stored date that is not a date fails every
// active date test.
bool Matches(const SearchCriteria& c, const rec::TransRec& t);

// Opens an account's transaction file in the Data folder of appPath for reading. False when
// the name cannot make a file name, or the file is missing or cannot be opened; nothing is
// ever created.
bool OpenAccountFile(vb::RecordFile& file, const QString& appPath, const QString& accountName);

// Reads the file's records in order and hands each match with its record number to `found`.
void ScanAccount(const vb::RecordFile& file, const SearchCriteria& c,
                 const std::function<void(int recNum, const rec::TransRec& t)>& found);

// The sum of the cleared records whose cleared date lies before the statement date; nullopt
// when the sum leaves the money range.
std::optional<vb::Currency> StartingBalance(const vb::RecordFile& file, const QDate& statementDate);

// The result grid's row of a record: account, cleared date (empty unless cleared), type,
// date, description, category, memo, deposit, withdrawal.
enum class ResultMark { None, Cleared, Open };
struct ResultRow {
    std::array<QString, 9> cells;
    ResultMark mark = ResultMark::None;
};
ResultRow MakeResultRow(const QString& account, const rec::TransRec& t, const QLocale& locale);
// The mark a record's status gives its result row.
ResultMark ResultMarkOf(const rec::TransRec& t);

// Counts and sums of the results: an amount above 0 is a deposit, any other a withdrawal.
struct SearchTotals {
    int deposits = 0;
    int withdrawals = 0;
    vb::Currency depositSum, withdrawalSum;
    bool overflow = false; // a sum left the money range
    void add(vb::Currency amount);
};

using SummaryRows = std::vector<std::pair<QString, QString>>;
// The summary grid as the search form first shows it, rows 0 to 8.
SummaryRows SummarySkeleton();
// The summary after a search, rows 0 to 12. The starting and ending balances are shown only
// for a statement search; a starting balance of nullopt left the money range.
SummaryRows SummaryAfterSearch(const SearchTotals& totals, bool statementSearch,
                               std::optional<vb::Currency> startingBalance);

} // namespace reports
