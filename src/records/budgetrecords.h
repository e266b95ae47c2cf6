// The records of the budget: categories with their sub-categories, and budget transfers.
#pragma once

#include "records/ledgerrecords.h"

namespace rec {

// Markers of a period transfer of the whole budget and of its removal in BudTransRec.
constexpr int16_t kPeriodMarkerFrom = 32000;
constexpr int16_t kPeriodMarkerTo = 31000;

// One budget category, 606 bytes.
struct BudgetRec : Record<BudgetRec, 606> {
    static constexpr int MaxItems = 15;
    int16_t BudNum = 0;
    FixedText<20> BudName;
    FixedText<30> BudReserved;
    int16_t CCBankRecnum = 0;
    FixedText<15> BudAmount;
    Currency BudBalance;
    int16_t NumItems = 0;
    std::array<FixedText<20>, MaxItems> ItemName{};
    int16_t ItemsExpanded = 0;
    std::array<FixedText<15>, MaxItems> ItemAmount{};

    template <class V> void visitFields(V& v)
    {
        v(BudNum); v(BudName); v(BudReserved); v(CCBankRecnum); v(BudAmount); v(BudBalance);
        v(NumItems); v(ItemName); v(ItemsExpanded); v(ItemAmount);
    }
    bool isDeleted() const { return HoldsDeleted(BudName); }
};

// One budget transfer, 227 bytes.
struct BudTransRec : Record<BudTransRec, 227> {
    FixedText<15> Date;
    FixedText<150> Description;
    FixedText<50> Memo;
    int16_t FromBudNum = 0;
    int16_t ToBudNum = 0;
    Currency Amount;

    template <class V> void visitFields(V& v) { v(Date); v(Description); v(Memo); v(FromBudNum); v(ToBudNum); v(Amount); }
    bool isDeleted() const { return HoldsDeleted(Description); }
};

} // namespace rec
