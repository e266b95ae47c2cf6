// The date rule of every date box: a month-first date "m/d/y" of digits and two "/", a day
// that exists, and a four-digit year within 1800 to 2250.
#pragma once

#include <QString>

namespace ledger {

// Trims the blanks around `dateText` (in the caller's variable) and judges the rest; a blank
// text passes when `allowBlank`. Shows nothing.
bool CheckDateText(QString& dateText, bool allowBlank);

// The message every failed date check shows (no icon, OK only).
extern const char* const InvalidDateTitle;
QString InvalidDateText();
void ShowInvalidDateMessage();

} // namespace ledger

namespace ledger {

// The characters a date box takes: "0" to "9", "/" and Backspace.
inline bool DateKeyPasses(int keyAscii)
{
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '/' || keyAscii == 8;
}

} // namespace ledger
