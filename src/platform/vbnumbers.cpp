#include "platform/vbnumbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vb {
namespace {

// The leading number of a text as the Val rule reads it: blanks, tabs and line feeds are
// skipped anywhere, then an optional sign, digits and at most one point.
struct LeadingNumber {
    bool negative = false;
    QString intDigits;
    QString fracDigits;
};

bool skippable(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

LeadingNumber scanLeading(const QString& text)
{
    LeadingNumber n;
    int i = 0;
    const int len = text.size();
    auto skip = [&] { while (i < len && skippable(text[i])) ++i; };
    skip();
    if (i < len && (text[i] == u'-' || text[i] == u'+')) {
        n.negative = text[i] == u'-';
        ++i;
    }
    bool point = false;
    for (; i < len; ++i) {
        const QChar c = text[i];
        if (skippable(c))
            continue;
        if (c >= u'0' && c <= u'9')
            (point ? n.fracDigits : n.intDigits).append(c);
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    return n;
}

constexpr double kRawLimit = 9223372036854775807.0; // 2^63 as a double

} // namespace

double Val(const QString& text)
{
    const LeadingNumber n = scanLeading(text);
    if (n.intDigits.isEmpty() && n.fracDigits.isEmpty())
        return 0.0;
    const QString s = (n.intDigits.isEmpty() ? QStringLiteral("0") : n.intDigits) + u'.'
        + (n.fracDigits.isEmpty() ? QStringLiteral("0") : n.fracDigits);
    bool ok = false;
    const double v = s.toDouble(&ok);
    return n.negative ? -v : v;
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    return std::nearbyint(scaled) / scale; // the default rounding mode is to nearest, ties even
}

int16_t CInt(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw OverflowError("Overflow");
    return int16_t(r);
}

Currency Currency::fromDouble(double value)
{
    Currency c;
    if (!tryFromDouble(value, c))
        throw OverflowError("Overflow");
    return c;
}

bool Currency::tryFromDouble(double value, Currency& out)
{
    // Through the number's 15-significant-digit decimal text, so that 0.00015 is a tie as
    // written and rounds to even, not down as its binary neighbour would.
    if (!std::isfinite(value) || std::fabs(value) >= kRawLimit / double(Scale))
        return false;
    const double mag = std::fabs(value);
    const int intDigits = mag < 1 ? 0 : int(std::floor(std::log10(mag))) + 1;
    const int decimals = std::clamp(15 - intDigits, 0, 10);
    try {
        out = fromText(QString::number(value, 'f', decimals));
    } catch (const OverflowError&) {
        return false;
    }
    return true;
}

Currency Currency::fromText(const QString& text)
{
    const LeadingNumber n = scanLeading(text);
    // Exact decimal reading: whole part, four decimals, the fifth and beyond round half to even.
    QString frac = n.fracDigits;
    const QString kept = frac.left(4).leftJustified(4, u'0');
    const QString rest = frac.mid(4);
    QString whole = n.intDigits;
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() > 15)
        throw OverflowError("Overflow");
    // Fifteen whole digits can still pass the range: every step is checked.
    int64_t raw = 0;
    const int64_t wholeValue = whole.isEmpty() ? 0 : whole.toLongLong();
    if (__builtin_mul_overflow(wholeValue, Scale, &raw) || __builtin_add_overflow(raw, kept.toLongLong(), &raw))
        throw OverflowError("Overflow");
    if (!rest.isEmpty()) {
        const bool aboveHalf = rest[0] > u'5' || (rest[0] == u'5' && rest.mid(1).contains(QRegularExpression("[1-9]")));
        const bool tie = rest[0] == u'5' && !aboveHalf;
        if ((aboveHalf || (tie && (raw % 2 != 0))) && __builtin_add_overflow(raw, 1, &raw))
            throw OverflowError("Overflow");
    }
    return fromRaw(n.negative ? -raw : raw);
}

bool Currency::tryAdd(Currency a, Currency b, Currency& out)
{
    int64_t r;
    if (__builtin_add_overflow(a.raw_, b.raw_, &r))
        return false;
    out.raw_ = r;
    return true;
}

bool Currency::trySub(Currency a, Currency b, Currency& out)
{
    int64_t r;
    if (__builtin_sub_overflow(a.raw_, b.raw_, &r))
        return false;
    out.raw_ = r;
    return true;
}

Currency Currency::operator+(Currency other) const
{
    Currency r;
    if (!tryAdd(*this, other, r))
        throw OverflowError("Overflow");
    return r;
}

Currency Currency::operator-(Currency other) const
{
    Currency r;
    if (!trySub(*this, other, r))
        throw OverflowError("Overflow");
    return r;
}

Currency Currency::operator-() const
{
    if (raw_ == std::numeric_limits<int64_t>::min())
        throw OverflowError("Overflow");
    return fromRaw(-raw_);
}

namespace {

// Decimal rounding of a number's 15-significant-digit text, ties away from zero, so that
// 1.005 shows as 1.01 as a person expects and not as its binary neighbour 1.00499...
QString roundedDigits(double value, int decimals, bool& negative)
{
    negative = value < 0;
    const QString sci = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±x
    const int ePos = sci.indexOf(u'e');
    QString mant = sci.left(ePos);
    mant.remove(u'.');
    const int exp = sci.mid(ePos + 1).toInt();
    // digits of mant stand for mant[0] x 10^exp, mant[1] x 10^(exp-1) ...
    const int pointPos = exp + 1; // digits before the point
    QString digits = mant;
    int intLen = pointPos;
    if (intLen <= 0) {
        digits = QString(-intLen, u'0') + digits;
        intLen = 0;
    }
    const int need = intLen + decimals;
    if (digits.size() < need + 1)
        digits = digits.leftJustified(need + 1, u'0');
    bool roundUp = digits[need] >= u'5';
    digits.truncate(need);
    if (roundUp) {
        int i = need - 1;
        for (; i >= 0; --i) {
            if (digits[i] == u'9') {
                digits[i] = u'0';
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(u'1');
            ++intLen;
        }
    }
    QString whole = digits.left(intLen);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return whole + u'.' + digits.mid(intLen, decimals);
}

} // namespace

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    bool negative = false;
    QString s = roundedDigits(value, decimals, negative);
    bool allZero = true;
    for (QChar c : s)
        if (c != u'0' && c != u'.')
            allZero = false;
    if (negative && !allZero)
        s.prepend(u'-');
    return s;
}

QString FormatCurrency(Currency value) { return FormatCurrency(value, QLocale()); }

QString FormatCurrency(Currency value, const QLocale& locale)
{
    // Cents from the exact amount, a half cent away from zero.
    const int64_t raw = value.raw();
    const uint64_t mag = raw < 0 ? uint64_t(-(raw + 1)) + 1 : uint64_t(raw);
    const uint64_t cents = (mag + 50) / 100;
    const double shown = double(cents) / 100.0;
    return locale.toCurrencyString(raw < 0 ? -shown : shown, QString(), 2);
}

QString PlainNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (s.contains(u'e'))
        return s.toUpper();
    return s;
}

} // namespace vb
