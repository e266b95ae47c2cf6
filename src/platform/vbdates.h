// Date rules of the program: month-first reading of date texts with the two-digit-year
// window 1930-2029, and the date texts the program writes.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace vb {

// The general date conversion: "m/d/y" with "/" or "-" between the parts, month first (a
// first part over 12 with a second part of 12 or less is read day first, as the general
// conversion does), years of one or two digits in 1930-2029, years of three or four digits
// as written (100 to 9999). Blanks around the text are ignored. nullopt when it is no date.
std::optional<QDate> CDate(const QString& text);
inline bool IsDate(const QString& text) { return CDate(text).has_value(); }

// Place a one- or two-digit year in the window 1930-2029.
int WindowYear(int year);

QString FormatMMDDYY(const QDate& d);   // "mm/dd/yy"
QString FormatMMDDYYYY(const QDate& d); // "mm/dd/yyyy"
// The date form the program writes for a picked date, whatever the locale: "mm/dd/yyyy".
inline QString ShortDate(const QDate& d) { return FormatMMDDYYYY(d); }

} // namespace vb
