/*
 * Checks a typed m/d/y date. vb::IsDate screens the text first, then only digits may stand around
 * two slashes, and month, day and year must fall in calendar bounds. The trimmed text is written
 * back to the caller's string.
 */
#include "ledger/datecheck.h"

#include "platform/prompts.h"
#include "platform/vbdates.h"
#include "platform/vbstrings.h"

#include <optional>

namespace ledger {
namespace {

// A run of digits as a 16-bit Integer; nothing for an empty run or one past 32,767.
std::optional<int> ToInteger(const QString& digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        // Overflow is tested after each digit, so "40000" stops once it passes 32767, and leading
        // zeros in "007" give 7.
        value = value * 10 + (c.unicode() - u'0');
        if (value > 32767)
            return std::nullopt;
    }
    return value;
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int DaysInMonth(int month, int yearAsWritten)
{
    switch (month) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        // Any year number divisible by four counts as leap, as written, so "00" and 1900 both
        // allow 29 February.
        return yearAsWritten % 4 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

} // namespace

const char* const InvalidDateTitle = " Not a valid date!";

bool CheckDateText(QString& dateText, bool allowBlank)
{
    dateText = vb::Trim(dateText);
    if (allowBlank && dateText.isEmpty())
        return true;
    if (!vb::IsDate(dateText))
        return false;
    const int p1 = dateText.indexOf(u'/');
    const int p2 = p1 < 0 ? -1 : dateText.indexOf(u'/', p1 + 1);
    if (p2 < 0)
        return false;
    // Only the first two slashes are exempt, so a third slash fails here.
    for (int i = 0; i < dateText.size(); ++i)
        if (i != p1 && i != p2 && !IsAsciiDigit(dateText[i]))
            return false;
    const QString yearText = dateText.mid(p2 + 1);
    const auto month = ToInteger(dateText.left(p1));
    const auto day = ToInteger(dateText.mid(p1 + 1, p2 - p1 - 1));
    const auto year = ToInteger(yearText);
    if (!month || !day || !year)
        return false;
    if (*month < 1 || *month > 12)
        return false;
    if (*day < 1 || *day > DaysInMonth(*month, *year))
        return false;
    // The 1800–2250 range applies to four-digit years only, so "99" or "999" passes.
    if (yearText.size() == 4 && (*year < 1800 || *year > 2250))
        return false;
    return true;
}

QString InvalidDateText()
{
    return QStringLiteral("Please insert a date in the format:\r\n\r\n    mm/dd/yy or mm/dd/yyyy \r\n\r\n"
                          " or use the dropdown Calendar.");
}

void ShowInvalidDateMessage()
{
    vb::MsgBox(InvalidDateText(), vb::vbOKOnly, QString::fromUtf8(InvalidDateTitle));
}

} // namespace ledger
