// Transaction types: the type codes with the words written for them and the sign they give an
// amount, the type list each kind of account offers, and the check-number texts of the type
// box ("Check #" followed by the number). No window is needed here, so the data generator and
// the tests use it as it stands.
#pragma once

#include "platform/vbnumbers.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace rec {

// TypeNum codes. 12 is never written; code that recognises checks accepts it like 6.
enum TransTypeCode : int16_t {
    TypeNone = 0,
    TypeDeposit = 1,
    TypeATMDeposit = 2,
    TypeDirectDeposit = 3,
    TypeInterestReceived = 4,
    TypeCredit = 5,
    TypeCheck = 6,
    TypeWithdrawal = 7,
    TypeDebitCard = 8,
    TypeATMWithdrawal = 9,
    TypeAutoPayment = 10, // "Auto Payment" and "Auto Charge"
    TypeBankFee = 11,
    TypeCheckAlt = 12,
    TypeInterestCharge = 13,
    TypeCharge = 14,
    TypeStartingBalance = 15,
};

// Items of the type box that turn into a check number rather than being stored.
inline const QString kNextCheck = QStringLiteral("Next Check #");
inline const QString kEnterCheck = QStringLiteral("Enter Check #");
inline const QString kCheckPrefix = QStringLiteral("Check #");

// The code of a type word, compared exactly (case-sensitive, no trimming); TypeNone when the
// word is none of them.
int16_t TypeCodeOf(const QString& word);
// Codes 1 to 5 add money, 6 to 14 take it away.
inline bool IsCreditType(int code) { return code >= TypeDeposit && code <= TypeCredit; }
inline bool IsDebitType(int code) { return code >= TypeCheck && code <= TypeCharge; }
inline bool IsCheckType(int code) { return code == TypeCheck || code == TypeCheckAlt; }

// The items of the type box for an account kind ("CH", "MM", "SV", "CC"; trimmed first), in
// list order; empty for any other kind.
QStringList TypeListFor(const QString& bankType);
// "Checking Account", "Money Market Account", "Savings Account", "Credit Card Account", or ""
// for any other kind.
QString AccountKindName(const QString& bankType);
// Only checking and money-market accounts write checks.
bool WritesChecks(const QString& bankType);

// What the type box's text makes of a record's Type and TypeNum. `matched` is false when the
// text names no type, and the record then keeps the Type and TypeNum it has.
struct TypeChoice {
    bool matched = false;
    QString type;
    int16_t typeNum = TypeNone;
};
TypeChoice ResolveTypeText(const QString& boxText, const QString& bankType);

// The signed amount for a type; nullopt when the amount is to be left as the record has it
// (no type, or a starting balance on any record but the first). Throws vb::OverflowError
// only when negating the least Currency value.
std::optional<vb::Currency> SignedAmount(int typeNum, int tranno, bool debitChosen, vb::Currency value);

// True when the text starts with "Check #" (untrimmed).
bool IsCheckText(const QString& text);
// "Check #" and the next number in the blank-led form of the number-to-text conversion
// ("Check # 1235"); a typed number follows directly ("Check #77").
QString NextCheckText(qint64 number);
QString TypedCheckText(const QString& digits);
// The number a check type text holds: Val of the text after its first seven characters.
double CheckNumberOf(const QString& checkText);

} // namespace rec
