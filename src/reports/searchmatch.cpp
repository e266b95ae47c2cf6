/*
 * Search matching and the search summary. Each decoded transaction is tested against
 * SearchCriteria, where kAny in a text field means no condition. The date and amount modes come
 * from DateModeFor and AmountModeFor, according to which bounds hold kAny. ScanAccount walks a
 * whole file and calls back with each match. SearchTotals gathers the counts and sums, and
 * SummaryAfterSearch turns them into the rows of the summary grid. Sums use checked Currency adds,
 * so an overflow shows as "Overflow" instead of a wrong figure.
 */
#include "reports/searchmatch.h"

#include "ledger/registerrows.h"
#include "platform/vbdates.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"
#include "records/trimmedbytes.h"
#include "records/typetable.h"

#include <cmath>

namespace reports {
namespace {

const QString kTotalTitle = QStringLiteral("          Total Transactions");
const QString kNetTitle = QStringLiteral("                  Net Amount");
const QString kOverflow = QStringLiteral("Overflow");

bool InDateRange(const SearchCriteria& c, const rec::TransRec& t)
{
    // Mode 0 passes every record; 1 checks only the To date, 2 only the From date, and 3 checks
    // both. A record whose date can't be read fails every bounded mode.
    if (c.dateMode == 0)
        return true;
    const auto d = vb::CDate(t.Date.trimmed());
    if (!d)
        return false;
    if ((c.dateMode == 1 || c.dateMode == 3) && *d > c.toDate)
        return false;
    if ((c.dateMode == 2 || c.dateMode == 3) && *d < c.fromDate)
        return false;
    return true;
}

bool InAmountRange(const SearchCriteria& c, const rec::TransRec& t)
{
    if (c.amountMode == 1)
        return true;
    // The absolute amount is compared, so both -25.00 and 25.00 fall between 10 and 30.
    const double size = std::fabs(t.Amount.toDouble());
    if ((c.amountMode == 2 || c.amountMode == 4) && size > c.toAmount)
        return false;
    if ((c.amountMode == 3 || c.amountMode == 4) && size < c.fromAmount)
        return false;
    return true;
}

bool TypePasses(const SearchCriteria& c, const rec::TransRec& t)
{
    if (c.type == kAny)
        return true;
    // The single "Check" entry of the search list stands for every type IsCheckType accepts.
    if (c.type == QLatin1String("Check") && rec::IsCheckType(t.TypeNum))
        return true;
    return t.Type.trimmed() == c.type;
}

bool CardPasses(const SearchCriteria& c, const rec::TransRec& t)
{
    if (c.card == kAny)
        return true;
    if (t.TransClass.trimmed() != rec::kPayCCBankLedger)
        return false;
    // The card is known by its account number where its category gives one: a name in the
    // list can be cut short, and a payment keeps the name the card had when it was made.
    if (c.cardBankNum > 0)
        return t.PaidToBankNum == c.cardBankNum;
    return t.PaidToBankName.trimmed() == c.card;
}

bool StatementPasses(const SearchCriteria& c, const std::optional<QDate>& statementDate, const rec::TransRec& t)
{
    if (c.statement == kAny)
        return true;
    const QString cleared = t.DateClear.trimmed();
    // An exact text match passes at once; otherwise the two are compared as dates, so other
    // spellings of the same day also match.
    if (cleared == c.statement)
        return true;
    if (!statementDate)
        return false;
    const auto d = vb::CDate(cleared);
    return d && *d == *statementDate;
}

bool MatchesWith(const SearchCriteria& c, const std::optional<QDate>& statementDate, const rec::TransRec& t)
{
    // Payee, category and memo are case-insensitive substring tests, so "gas" finds "Gas Station".
    return TypePasses(c, t) && InAmountRange(c, t) && InDateRange(c, t) &&
           (c.payee == kAny || t.Description.trimmed().contains(c.payee, Qt::CaseInsensitive)) &&
           (c.category == kAny || t.BudName.trimmed().contains(c.category, Qt::CaseInsensitive)) &&
           CardPasses(c, t) && StatementPasses(c, statementDate, t) &&
           (c.memo == kAny || t.Memo.trimmed().contains(c.memo, Qt::CaseInsensitive));
}

QString Money(vb::Currency v, const QLocale& locale)
{
    return vb::FormatCurrency(v, locale);
}

QString Average(vb::Currency sum, int count, const QLocale& locale)
{
    // No items gives a zero amount rather than a division by zero.
    if (count == 0)
        return Money(vb::Currency(), locale);
    // Rounded once, from the double quotient to cents: through four decimals first, 0.014975
    // would become 0.0150 and then show as 0.02.
    try {
        return Money(vb::Currency::fromText(vb::FormatFixed(sum.toDouble() / count, 2)), locale);
    } catch (const vb::OverflowError&) {
        return kOverflow;
    }
}

} // namespace

QStringList SearchTypeList(bool allAccounts, const QString& bankType)
{
    QStringList list{kAny};
    if (allAccounts) {
        list << "Check" << "Charge" << "Deposit" << "ATM Deposit" << "Interest Received" << "Credit"
             << "Withdrawal" << "Debit Card" << "ATM Withdrawal" << "Auto Payment" << "Bank Fee"
             << "Interest Charge" << "Starting Balance";
        return list;
    }
    QStringList entry = rec::TypeListFor(bankType);
    // For kinds that write checks, the first two entries of the entry list give way to one "Check"
    // entry, which TypePasses widens.
    if (rec::WritesChecks(bankType)) {
        entry.removeFirst();
        entry.removeFirst();
        entry.prepend(QStringLiteral("Check"));
    }
    return list + entry;
}

// Mode 1 when both bounds are kAny, 2 when only To is given, 3 when only From is given, and 4
// otherwise. From "Any" with an empty To falls to 4.
int AmountModeFor(const QString& from, const QString& to)
{
    const bool anyFrom = from == kAny, anyTo = to == kAny;
    if (anyFrom && anyTo)
        return 1;
    if (anyFrom && !to.isEmpty())
        return 2;
    if (anyTo && !from.isEmpty())
        return 3;
    return 4;
}

// Numbered from 0, unlike the amount modes, and a bound other than kAny counts as given even when
// it is empty.
int DateModeFor(const QString& from, const QString& to)
{
    const bool anyFrom = from == kAny, anyTo = to == kAny;
    if (anyFrom && anyTo)
        return 0;
    if (anyFrom)
        return 1;
    if (anyTo)
        return 2;
    return 3;
}

std::optional<QDate> SearchCriteria::statementDate() const
{
    if (statement == kAny)
        return std::nullopt;
    return vb::CDate(statement);
}

// Reads the statement date on each call; ScanAccount reads it once for the whole file.
bool Matches(const SearchCriteria& c, const rec::TransRec& t)
{
    return MatchesWith(c, c.statementDate(), t);
}

bool OpenAccountFile(vb::RecordFile& file, const QString& appPath, const QString& accountName)
{
    // An account name is checked before any path is built from it, and any RecordFileError while
    // opening closes the file and yields false.
    if (!rec::IsSafeAccountName(accountName))
        return false;
    try {
        file.open(rec::TransFilePath(rec::DataFolder(appPath), accountName), rec::TransRecLen,
                  vb::RecordFile::Missing::Refuse);
    } catch (const vb::RecordFileError&) {
        file.close();
        return false;
    }
    return true;
}

void ScanAccount(const vb::RecordFile& file, const SearchCriteria& c,
                 const std::function<void(int recNum, const rec::TransRec& t)>& found)
{
    const std::optional<QDate> statementDate = c.statementDate();
    file.scan(1, file.count(), [&](int k, const char* bytes) {
        const rec::TransRec t = rec::TransRec::decode(bytes);
        if (MatchesWith(c, statementDate, t))
            found(k, t);
        return true;
    });
}

std::optional<vb::Currency> StartingBalance(const vb::RecordFile& file, const QDate& statementDate)
{
    vb::Currency sum;
    bool overflow = false;
    file.scan(1, file.count(), [&](int, const char* bytes) {
        const rec::TransRec t = rec::TransRec::decode(bytes);
        // Only "CL" records cleared strictly before the statement date count. The first overflow
        // stops the scan and yields nullopt.
        if (t.Status.trimmed() != QLatin1String("CL"))
            return true;
        const auto cleared = vb::CDate(t.DateClear.trimmed());
        if (cleared && *cleared < statementDate)
            overflow = !vb::Currency::tryAdd(sum, t.Amount, sum);
        return !overflow;
    });
    if (overflow)
        return std::nullopt;
    return sum;
}

ResultRow MakeResultRow(const QString& account, const rec::TransRec& t, const QLocale& locale)
{
    ResultRow row;
    row.mark = ResultMarkOf(t);
    auto& c = row.cells;
    c[0] = vb::Trim(account);
    // Column 1 holds the cleared date only for cleared records.
    if (row.mark == ResultMark::Cleared)
        c[1] = ledger::GridDate(t.DateClear.str());
    c[2] = t.Type.trimmed();
    c[3] = ledger::GridDate(t.Date.str());
    c[4] = t.Description.trimmed();
    c[5] = ledger::CategoryCell(t.BudName.str());
    c[6] = t.Memo.trimmed();
    vb::Currency withdrawal;
    // A negative amount is shown positive in column 8 by subtracting it from zero; a value with no
    // positive counterpart shows as "Overflow".
    if (t.Amount.raw() >= 0)
        c[7] = Money(t.Amount, locale);
    else
        c[8] = vb::Currency::trySub(vb::Currency(), t.Amount, withdrawal) ? Money(withdrawal, locale) : kOverflow;
    return row;
}

// Every match asks, and a text of the status for each would cost more than the rest of its row.
ResultMark ResultMarkOf(const rec::TransRec& t)
{
    const std::string_view status = rec::TrimmedBytes(t.Status);
    return status == "CL" ? ResultMark::Cleared : status == "OP" ? ResultMark::Open : ResultMark::None;
}

void SearchTotals::add(vb::Currency amount)
{
    // Zero counts as a withdrawal. The counts go on after an overflow, and the flag then turns
    // every sum and average into "Overflow".
    const bool deposit = amount.raw() > 0;
    (deposit ? deposits : withdrawals) += 1;
    vb::Currency& sum = deposit ? depositSum : withdrawalSum;
    if (!vb::Currency::tryAdd(sum, amount, sum))
        overflow = true;
}

SummaryRows SummarySkeleton()
{
    const QString dash = QStringLiteral("-");
    return {{"Item", "Amount"},          {"# of Deposits", dash},   {"# of Withdrawals", dash},
            {kTotalTitle, dash},         {"Sum of Deposits", dash}, {"Sum of Withdrawals", dash},
            {kNetTitle, dash},           {"Average Deposit", dash}, {"Average Withdrawal", dash}};
}

SummaryRows SummaryAfterSearch(const SearchTotals& totals, bool statementSearch,
                               std::optional<vb::Currency> startingBalance)
{
    const QLocale locale;
    const auto money = [&](std::optional<vb::Currency> v) { return v ? Money(*v, locale) : kOverflow; };
    std::optional<vb::Currency> depositSum, withdrawalSum, net, ending;
    // Net and the ending balance each also need their own add to fit. For example, a start of
    // 100.00 with 50.00 of deposits and -30.00 of withdrawals gives a net of 20.00 and an end of
    // 120.00.
    if (!totals.overflow) {
        depositSum = totals.depositSum;
        withdrawalSum = totals.withdrawalSum;
        vb::Currency sum;
        if (vb::Currency::tryAdd(totals.depositSum, totals.withdrawalSum, sum)) {
            net = sum;
            vb::Currency end;
            if (startingBalance && vb::Currency::tryAdd(*startingBalance, sum, end))
                ending = end;
        }
    }

    // Rows 1 and 12 stay empty, and so do rows 5 and 9 outside a statement search.
    SummaryRows rows(13);
    rows[0] = {"Item", "Amount"};
    rows[2] = {"# of Deposits", QString::number(totals.deposits)};
    rows[3] = {"# of Withdrawals", QString::number(totals.withdrawals)};
    // The counts are added in 64 bits, so two large counts cannot overflow the total.
    rows[4] = {kTotalTitle, QString::number(qint64(totals.deposits) + totals.withdrawals)};
    if (statementSearch) {
        rows[5] = {"Starting Balance", money(startingBalance)};
        rows[9] = {"Ending Balance", money(ending)};
    }
    rows[6] = {"Sum of Deposits", money(depositSum)};
    rows[7] = {"Sum of Withdrawals", money(withdrawalSum)};
    rows[8] = {kNetTitle, money(net)};
    rows[10] = {"Average Deposit",
                totals.overflow ? kOverflow : Average(totals.depositSum, totals.deposits, locale)};
    rows[11] = {"Average Withdrawal",
                totals.overflow ? kOverflow : Average(totals.withdrawalSum, totals.withdrawals, locale)};
    return rows;
}

} // namespace reports
