// The rules of the amount boxes: what may stand in a box, which typed characters pass, and
// the upper limit of an amount.
#pragma once

#include <QString>

namespace ledger {

// The largest magnitude an amount may have.
constexpr double AmountLimit = 90000000000.0;

// Whether the value of a box's text (its leading number) is larger in magnitude than the limit.
bool OverAmountLimit(const QString& text);

// Whether a whole text could have been typed into a box: digits with at most one ".", at most
// one "-" anywhere where a sign is taken, or "Any" where the box takes it; blanks around it
// are ignored.
bool AmountTextAllowed(const QString& text, bool allowMinus, bool allowAny);

// A character typed into an amount box, judged on the box's text before it.
enum class AmountKey { Pass, Drop, DropWithBeep };
AmountKey JudgeAmountKey(int keyAscii, const QString& text, bool allowMinus);

// The message of an amount over the limit (no icon, OK only).
extern const char* const AmountLimitTitle;
extern const char* const AmountLimitText;
void ShowAmountLimitMessage();

} // namespace ledger
