/*
 * Amount-box input is judged in two ways: JudgeAmountKey rules on one typed key against the text
 * before it, and AmountTextAllowed rules on a whole text. OverAmountLimit and
 * ShowAmountLimitMessage cover the size limit.
 */
#include "ledger/amountcheck.h"

#include "platform/prompts.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

#include <cmath>

namespace ledger {

const char* const AmountLimitTitle = "Maximum Number Exceeded";
const char* const AmountLimitText = "Maximum Number is 90,000,000,000";

bool OverAmountLimit(const QString& text)
{
    return std::fabs(vb::Val(text)) > AmountLimit;
}

bool AmountTextAllowed(const QString& text, bool allowMinus, bool allowAny)
{
    const QString t = vb::Trim(text);
    if (allowAny && t == QLatin1String("Any"))
        return true;
    int points = 0, minuses = 0;
    for (const QChar c : t) {
        if (c == u'.')
            ++points;
        else if (c == u'-' && allowMinus)
            ++minuses;
        else if (c < u'0' || c > u'9')
            return false;
    }
    // A "-" is counted wherever it stands, so "5-" passes here just as "-5" does, while "1.2.3"
    // fails with points at 2.
    return points <= 1 && minuses <= 1;
}

AmountKey JudgeAmountKey(int keyAscii, const QString& text, bool allowMinus)
{
    // Backspace (8) and digits always pass, and any key other than these, "-" or "." is dropped
    // without a beep.
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return AmountKey::Pass;
    if (keyAscii == '-') {
        if (!allowMinus)
            return AmountKey::Drop;
        return text.contains(u'-') ? AmountKey::DropWithBeep : AmountKey::Pass;
    }
    if (keyAscii == '.')
        return text.contains(u'.') ? AmountKey::DropWithBeep : AmountKey::Pass;
    return AmountKey::Drop;
}

void ShowAmountLimitMessage()
{
    vb::MsgBox(QString::fromLatin1(AmountLimitText), vb::vbOKOnly, QString::fromLatin1(AmountLimitTitle));
}

} // namespace ledger
