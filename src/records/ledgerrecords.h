// The records of the accounts and register: transactions, bank accounts, payees and the
// archive list, in their on-disk layouts.
#pragma once

#include "records/fields.h"
#include "records/trimmedbytes.h"

#include <string_view>

namespace rec {

// Transaction classes (TransClass, compared trimmed).
inline const QString kNormTrans = QStringLiteral("Norm Trans");
inline const QString kCCTrans = QStringLiteral("CC Trans");
inline const QString kPayCCBankLedger = QStringLiteral("PayCC BankLedger");
inline const QString kPayCCCCLedger = QStringLiteral("PayCC CCLedger");
inline const QString kTransferFrom = QStringLiteral("Transfer From");
inline const QString kTransferTo = QStringLiteral("Transfer To");
// The name that marks a freed account, archive entry, category or budget transfer.
inline constexpr std::string_view kDeletedBytes = "Deleted";
inline const QString kDeleted = QString::fromLatin1(kDeletedBytes.data(), qsizetype(kDeletedBytes.size()));

// Whether a name field holds kDeleted, read from its bytes as its trimmed text reads them: a
// scan asks this of every record, where a text of the field would cost more than the rest.
template <int N> bool HoldsDeleted(const FixedText<N>& field) { return TrimmedBytes(field) == kDeletedBytes; }

// One transaction, 380 bytes.
struct TransRec : Record<TransRec, 380> {
    int16_t Tranno = 0;
    FixedText<4> Status;
    FixedText<20> Type;
    int16_t TypeNum = 0;
    FixedText<15> Date;
    FixedText<15> DateClear;
    FixedText<70> Description;
    FixedText<100> Memo;
    int16_t BudNum = 0;
    FixedText<20> BudName;
    FixedText<20> TransClass;
    FixedText<30> CCBankName;
    int16_t CCBankNum = 0;
    int16_t CCBudNum = 0;
    FixedText<30> PaidFromBankName;
    int16_t PaidFromBankNum = 0;
    int16_t PaidFromBankTransRecNum = 0;
    FixedText<30> PaidToBankName;
    int16_t PaidToBankNum = 0;
    int16_t PaidToBankTransRecNum = 0;
    Currency Amount;

    template <class V> void visitFields(V& v)
    {
        v(Tranno); v(Status); v(Type); v(TypeNum); v(Date); v(DateClear); v(Description);
        v(Memo); v(BudNum); v(BudName); v(TransClass); v(CCBankName); v(CCBankNum);
        v(CCBudNum); v(PaidFromBankName); v(PaidFromBankNum); v(PaidFromBankTransRecNum);
        v(PaidToBankName); v(PaidToBankNum); v(PaidToBankTransRecNum); v(Amount);
    }
};

// One bank account, 63 bytes.
struct BankRec : Record<BankRec, 63> {
    int16_t BankNum = 0;
    FixedText<2> BankType;
    FixedText<30> BankName;
    Currency BankBalance;
    int32_t LastCheckNum = 0;
    FixedText<15> StartDate;
    int16_t StartRec = 0;

    template <class V> void visitFields(V& v)
    {
        v(BankNum); v(BankType); v(BankName); v(BankBalance); v(LastCheckNum); v(StartDate); v(StartRec);
    }
    bool isDeleted() const { return HoldsDeleted(BankName); }
};

// One remembered payee of one account, 164 bytes; a blank name marks a free record.
struct PayeeRec : Record<PayeeRec, 164> {
    int16_t PayeeNum = 0;
    int16_t BankNum = 0;
    FixedText<60> PayeeBankName;
    FixedText<100> PayeeName;

    template <class V> void visitFields(V& v) { v(PayeeNum); v(BankNum); v(PayeeBankName); v(PayeeName); }
    bool isFree() const { return PayeeName.trimmed().isEmpty(); }
};

// One archived account, 34 bytes.
struct ArchiveRec : Record<ArchiveRec, 34> {
    int16_t ArchNum = 0;
    FixedText<2> ArchType;
    FixedText<30> ArchName;

    template <class V> void visitFields(V& v) { v(ArchNum); v(ArchType); v(ArchName); }
    bool isDeleted() const { return HoldsDeleted(ArchName); }
};

} // namespace rec
