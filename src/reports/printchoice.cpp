/*
 * Checks the transaction print panel in a fixed order: account, count, then dates, and gives each
 * problem its message. A count turns into the first of the last N records. Stored dates are read
 * through CheckDateText, so the range filter skips any date it rejects.
 */
#include "reports/printchoice.h"

#include "ledger/datecheck.h"
#include "platform/vbdates.h"

#include <limits>

namespace reports {

PanelProblem CheckTransChoice(const TransChoice& choice)
{
    if (!choice.accountChosen)
        return PanelProblem::NoAccount;
    if (choice.count == QLatin1String("0"))
        return PanelProblem::ZeroCount;
    // Any other non-empty count passes without looking at the dates. The dates are checked only
    // when the count is empty.
    if (!choice.count.isEmpty())
        return PanelProblem::None;
    if (choice.from.isEmpty() || choice.to.isEmpty())
        return PanelProblem::MissingDate;
    const auto from = StoredDate(choice.from);
    const auto to = StoredDate(choice.to);
    if (!from || !to)
        return PanelProblem::InvalidDate;
    if (*to < *from)
        return PanelProblem::ToBeforeFrom;
    return PanelProblem::None;
}

QString PanelMessage(PanelProblem problem)
{
    switch (problem) {
    case PanelProblem::NoAccount: return QStringLiteral(" Please select an account");
    case PanelProblem::ZeroCount: return QStringLiteral(" please select a number greater then 0");
    case PanelProblem::MissingDate: return QStringLiteral(" Please select two dates ");
    case PanelProblem::ToBeforeFrom: return QStringLiteral(" To Date must be after the From Date");
    // None and InvalidDate both get an empty text.
    default: return QString();
    }
}

// Reads the leading digits. "5" with 20 records gives 16, and "30" gives 1. "0", or a text with no
// leading digit, gives nullopt.
std::optional<int> LastNFirst(const QString& count, int records)
{
    if (count == QLatin1String("All"))
        return 1;
    long long n = 0;
    for (const QChar c : count) {
        if (c < u'0' || c > u'9')
            break;
        // The value is capped at the int maximum, so a long digit string cannot overflow.
        n = std::min<long long>(n * 10 + (c.unicode() - u'0'), std::numeric_limits<int>::max());
    }
    if (n == 0)
        return std::nullopt;
    return n >= records ? 1 : int(records - n + 1);
}

std::optional<QDate> StoredDate(const QString& stored)
{
    // CheckDateText is given a copy of the stored text, and CDate reads that copy after the check.
    QString text = stored;
    if (!ledger::CheckDateText(text, false))
        return std::nullopt;
    return vb::CDate(text);
}

std::vector<int> RecordsInRange(const QStringList& storedDates, const QDate& from, const QDate& to)
{
    std::vector<int> records;
    for (int i = 0; i < storedDates.size(); ++i) {
        const auto d = StoredDate(storedDates[i]);
        // Record numbers are 1-based, and both ends of the range are included.
        if (d && *d >= from && *d <= to)
            records.push_back(i + 1);
    }
    return records;
}

} // namespace reports
