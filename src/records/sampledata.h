// The data sets the program ships in its Data folder: the user's own set, one checking account
// "My Bank" with a starting balance of 0.00, and the sample set, several accounts with a few
// months of transactions, a budget and budget transfers. Both are written with the record code
// and are the same bytes on every run (no clock, no random numbers).
#pragma once

#include "records/ledgerrecords.h"

#include <QString>

namespace rec {

// The date every account of the own set starts on, and its starting balance.
inline const QString kOwnStartDate = QStringLiteral("01/01/2026");
inline const QString kOwnAccountName = QStringLiteral("My Bank");

// Record 1 of a new account's transaction file: its starting balance, type code 15. A card
// account's record is a "CC Trans" naming the card and its category (cardBudNum); any other
// account's is a "Norm Trans". A cleared starting balance (the ending balance of the last
// statement) is "CL" with the start date as its statement date; otherwise "OP".
TransRec StartingBalanceRecord(const BankRec& account, int16_t cardBudNum, Currency amount, bool cleared);

// Write one data set into dataFolder (created when missing), replacing the set's files: the
// bank-account, payee, archive, budget and budget-transfer files and the transaction files of
// its accounts. Raises vb::RecordFileError when a file cannot be written.
void WriteOwnDataSet(const QString& dataFolder);
void WriteSampleDataSet(const QString& dataFolder);
// The settings record the program first starts with: everything as an empty record gives, but
// the sample set's budget period is "Monthly", as its amounts and transfers are.
void WriteFirstSettings(const QString& dataFolder);

} // namespace rec
