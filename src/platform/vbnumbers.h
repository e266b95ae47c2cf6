// Number rules of the program: the Val reading of typed text, the Currency money type with
// checked arithmetic, half-to-even rounding, and the number formats the windows show.
#pragma once

#include <QString>

class QLocale;
#include <cstdint>
#include <stdexcept>

namespace vb {

// A money figure or record number that would leave its type's range.
struct OverflowError : std::overflow_error {
    using std::overflow_error::overflow_error;
};

// The leading decimal number of a text: blanks skipped, an optional sign, digits with at most
// one point. No hex, no exponent. 0 when the text starts with no number.
double Val(const QString& text);

// Round half to even at the given number of decimals (0 to 4).
double RoundHalfEven(double value, int decimals = 0);
// Round half to even to a 16-bit Integer, throws OverflowError outside -32768..32767.
int16_t CInt(double value);

// Signed fixed point with four decimals, stored as a 64-bit integer times 10,000.
class Currency {
public:
    static constexpr int64_t Scale = 10000;
    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
    // Rounds to four decimals, half to even; throws OverflowError outside the range.
    static Currency fromDouble(double value);
    // The Val reading of a text as money (blanks, sign, digits, one point).
    static Currency fromText(const QString& text);
    // As fromDouble, false instead of throwing.
    static bool tryFromDouble(double value, Currency& out);

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    bool isZero() const { return raw_ == 0; }

    // Checked arithmetic: throws OverflowError when the result leaves the range.
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    // As + and -, false instead of throwing; out is untouched on failure.
    static bool tryAdd(Currency a, Currency b, Currency& out);
    static bool trySub(Currency a, Currency b, Currency& out);

    friend constexpr bool operator==(Currency a, Currency b) { return a.raw_ == b.raw_; }
    friend constexpr bool operator!=(Currency a, Currency b) { return a.raw_ != b.raw_; }
    friend constexpr bool operator<(Currency a, Currency b) { return a.raw_ < b.raw_; }
    friend constexpr bool operator>(Currency a, Currency b) { return a.raw_ > b.raw_; }
    friend constexpr bool operator<=(Currency a, Currency b) { return a.raw_ <= b.raw_; }
    friend constexpr bool operator>=(Currency a, Currency b) { return a.raw_ >= b.raw_; }

private:
    int64_t raw_ = 0;
};

// Fixed decimals in the "#0.00" family: at least one integer digit, `decimals` digits after
// the point, a fourth-decimal tie rounded away from zero, no "-" on a value that shows as zero.
// With decimals 0 the point is kept ("#0." gives "5.").
QString FormatFixed(double value, int decimals);
inline QString Format0_00(double value) { return FormatFixed(value, 2); }
// The named format "currency" of the current locale ("$1,234.56", "($1,234.56)" in en_US).
QString FormatCurrency(Currency value);
// The same in a given locale, for loops that format many amounts.
QString FormatCurrency(Currency value, const QLocale& locale);
// Shortest plain decimal text of a number: no sign for positives, no grouping, no trailing
// zeros ("125.5", "90000000000", "-3").
QString PlainNumber(double value);

} // namespace vb
