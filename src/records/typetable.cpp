/*
 * Turns type-box words into TypeNum codes through an ordered table, and gives each trimmed account
 * kind its type list, its display name and whether it writes checks. ResolveTypeText builds on
 * TypeCodeOf and the check-text helpers: it takes a table word first, then on a check-writing
 * account a "Check #" text takes over. SignedAmount signs an amount by the header's code ranges,
 * and the check helpers build and read the "Check #" texts.
 */
#include "records/typetable.h"

#include "platform/vbstrings.h"

namespace rec {
namespace {

// "Auto Payment" and "Auto Charge" both map to code 10, so the table only reads from word to code.
// No check word is in it, so a check text gives TypeNone here.
struct TypeWord {
    const char* word;
    int16_t code;
};

// In the order the type box's text is matched.
constexpr TypeWord kTypeWords[] = {
    {"Deposit", TypeDeposit},
    {"ATM Deposit", TypeATMDeposit},
    {"Direct Deposit", TypeDirectDeposit},
    {"Interest Received", TypeInterestReceived},
    {"Credit", TypeCredit},
    {"Withdrawal", TypeWithdrawal},
    {"Debit Card", TypeDebitCard},
    {"ATM Withdrawal", TypeATMWithdrawal},
    {"Auto Payment", TypeAutoPayment},
    {"Auto Charge", TypeAutoPayment},
    {"Bank Fee", TypeBankFee},
    {"Interest Charge", TypeInterestCharge},
    {"Charge", TypeCharge},
    {"Starting Balance", TypeStartingBalance},
};

} // namespace

int16_t TypeCodeOf(const QString& word)
{
    for (const TypeWord& t : kTypeWords)
        if (word == QLatin1String(t.word))
            return t.code;
    return TypeNone;
}

QStringList TypeListFor(const QString& bankType)
{
    const QString kind = vb::Trim(bankType);
    if (kind == QLatin1String("CH"))
        return {kNextCheck, kEnterCheck, "Deposit", "Withdrawal", "Debit Card", "ATM Deposit", "ATM Withdrawal",
                "Direct Deposit", "Auto Payment", "Interest Received", "Bank Fee"};
    if (kind == QLatin1String("MM"))
        return {kNextCheck, kEnterCheck, "Deposit", "Direct Deposit", "Withdrawal", "Auto Payment",
                "Interest Received", "Bank Fee"};
    if (kind == QLatin1String("SV"))
        return {"Deposit", "Direct Deposit", "Withdrawal", "Auto Payment", "Interest Received", "Bank Fee"};
    if (kind == QLatin1String("CC"))
        return {"Charge", "Auto Charge", "Interest Charge", "Bank Fee", "Credit"};
    return {};
}

QString AccountKindName(const QString& bankType)
{
    const QString kind = vb::Trim(bankType);
    if (kind == QLatin1String("CH"))
        return QStringLiteral("Checking Account");
    if (kind == QLatin1String("MM"))
        return QStringLiteral("Money Market Account");
    if (kind == QLatin1String("SV"))
        return QStringLiteral("Savings Account");
    if (kind == QLatin1String("CC"))
        return QStringLiteral("Credit Card Account");
    return QString();
}

bool WritesChecks(const QString& bankType)
{
    const QString kind = vb::Trim(bankType);
    return kind == QLatin1String("CH") || kind == QLatin1String("MM");
}

TypeChoice ResolveTypeText(const QString& boxText, const QString& bankType)
{
    TypeChoice choice;
    const QString word = vb::Trim(boxText);
    // A trimmed table word matches, e.g. "  Deposit " gives {true, "Deposit", 1}.
    if (const int16_t code = TypeCodeOf(word)) {
        choice = {true, word, code};
    }
    // The untrimmed text is tested, so a leading blank keeps it from being a check. "Check #77" on
    // a "CH" account gives type "77" and code 6; on "SV" it stays unmatched.
    if (WritesChecks(bankType) && IsCheckText(boxText))
        choice = {true, boxText.mid(kCheckPrefix.size()), TypeCheck};
    return choice;
}

std::optional<vb::Currency> SignedAmount(int typeNum, int tranno, bool debitChosen, vb::Currency value)
{
    if (IsCreditType(typeNum))
        return value;
    if (IsDebitType(typeNum))
        return -value;
    // Code 12 lies in 6 to 14, so it is negated like a check. A starting balance is signed by the
    // debit choice only on record 1, so type 15 on record 3 gives nullopt.
    if (typeNum == TypeStartingBalance && tranno == 1)
        return debitChosen ? -value : value;
    return std::nullopt;
}

bool IsCheckText(const QString& text)
{
    return text.startsWith(kCheckPrefix);
}

QString NextCheckText(qint64 number)
{
    // 1235 gives "Check # 1235", and -5 gives "Check #-5".
    return kCheckPrefix + (number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(number);
}

QString TypedCheckText(const QString& digits)
{
    return kCheckPrefix + digits;
}

double CheckNumberOf(const QString& checkText)
{
    // kCheckPrefix has seven characters, so "Check # 1235" passes " 1235" to Val.
    return vb::Val(checkText.mid(kCheckPrefix.size()));
}

} // namespace rec
