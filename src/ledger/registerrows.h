// The rows of an account's register: one row per transaction from the view start on, in file
// order, with the balance carried in from the records before it and a running balance.
#pragma once

#include "platform/recordfile.h"
#include "records/ledgerrecords.h"

#include <array>
#include <functional>

namespace ledger {

enum class ClearMark { None, Cleared, Open };

struct RegisterRow {
    int recNum = 0;
    ClearMark mark = ClearMark::None;
    std::array<QString, 10> cells; // column 0 stays empty: it shows the mark's picture
    vb::Currency amount;
    vb::Currency balance;
};

// Header texts of the register for a checking, savings or money-market account or a card.
std::array<QString, 10> RegisterHeader(bool creditCard);

// The date of a record as the grids show it: "mm/dd/yy" when it is a date, else as stored.
QString GridDate(const QString& stored);
// The category cell: empty for "na" and for any name containing "none" in any letter case.
QString CategoryCell(const QString& budName);

struct RegisterFill {
    vb::Currency opening;   // sum of the records before the view start
    int rows = 0;           // rows written
    bool overflow = false;  // a balance left the money range; later balances show "Overflow"
};

// Reads records startRec..count of the open transaction file and hands each row to `row`.
RegisterFill FillRegister(const vb::RecordFile& trans, int startRec,
                          const std::function<void(const RegisterRow&)>& row);

} // namespace ledger
