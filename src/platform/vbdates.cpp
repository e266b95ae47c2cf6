/*
 * Reads month-first date texts into QDate and writes dates back as zero-padded texts. CDate trims
 * blanks, scans up to three digit groups, swaps an impossible month with the day, windows short
 * years, then lets QDate reject impossible dates.
 */
#include "platform/vbdates.h"

#include "platform/vbstrings.h"

namespace vb {

int WindowYear(int year)
{
    // Only 0 to 99 is windowed: 29 becomes 2029 and 30 becomes 1930.
    if (year >= 0 && year < 100)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

std::optional<QDate> CDate(const QString& text)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return std::nullopt;
    QChar sep;
    int parts[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int part = 0;
    for (QChar c : t) {
        if (c >= u'0' && c <= u'9') {
            // A part with more than four digits rejects the text.
            if (++lengths[part] > 4)
                return std::nullopt;
            parts[part] = parts[part] * 10 + (c.unicode() - u'0');
        } else if (c == u'/' || c == u'-') {
            if (sep.isNull())
                sep = c;
            // The first separator fixes the kind, so a mixed separator, an empty part or a third
            // separator rejects the text.
            if (c != sep || lengths[part] == 0 || part == 2)
                return std::nullopt;
            ++part;
        } else {
            return std::nullopt;
        }
    }
    if (part != 2 || lengths[2] == 0)
        return std::nullopt;
    int month = parts[0];
    int day = parts[1];
    // "25/12/2020" is read as month 12, day 25, but "13/14/2020" keeps month 13 and fails
    // validation.
    if (month > 12 && day <= 12)
        std::swap(month, day);
    int year = parts[2];
    // A three- or four-digit year below 100, such as "099", is refused rather than windowed.
    if (lengths[2] <= 2)
        year = WindowYear(year);
    else if (year < 100)
        return std::nullopt;
    const QDate d(year, month, day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// d.year() % 100 keeps only the last two digits, so 2005 gives "05".
QString FormatMMDDYY(const QDate& d)
{
    return QStringLiteral("%1/%2/%3")
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.year() % 100, 2, 10, QChar(u'0'));
}

QString FormatMMDDYYYY(const QDate& d)
{
    return QStringLiteral("%1/%2/%3")
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.year(), 4, 10, QChar(u'0'));
}

} // namespace vb
