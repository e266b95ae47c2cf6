// The rows of the accounts grid and the totals below it, worked out from the bank-account
// records: one group row per account type that has live accounts, in the order checking,
// savings, money market, credit card, each followed by its accounts in file order.
#pragma once

#include "records/ledgerrecords.h"

#include <vector>

namespace ledger {

// Account-type codes and the group names of the accounts grid, by list index.
extern const char* const AcctTypeCodes[4];
extern const char* const AcctTypeNames[4];

struct AccountRow {
    bool group = false;   // a group heading ("Checking", ...)
    QString name;         // group name or trimmed account name
    int16_t bankNum = 0;  // the record the row was written from; 0 for a group row
    vb::Currency balance;
    QString bankType;     // trimmed BankType of an account row
};

struct AccountList {
    std::vector<AccountRow> rows; // rows under the header, in grid order
    vb::Currency bankTotal;       // accounts that are not credit cards
    vb::Currency ccTotal;         // credit-card accounts
    bool overflow = false;        // a total left the money range; the totals are then not shown
    // The first account row (grid row, 1-based under the header), 0 when there is none.
    int firstAccountRow() const;
};

// records: bank-account records 1..n in file order (index 0 is record 1).
AccountList BuildAccountList(const std::vector<rec::BankRec>& records);

// The caption over the card total: "- Credit Card Debts" when the card total is 0 or less.
QString CCDebtsCaption(vb::Currency ccTotal);

} // namespace ledger
