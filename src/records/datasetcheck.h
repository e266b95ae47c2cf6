// A consistency check of one data set's files, read afresh from the Data folder and compared
// against the rules every writer of the program keeps: balances are the sums of their
// transactions, records carry their own numbers, the two sides of a transfer or card payment
// point at each other, card categories name their card accounts, and no two accounts share a
// file. It reads only; a missing file is never created.
#pragma once

#include <QString>
#include <QStringList>

namespace rec {

struct DataSetCheckOptions {
    // Also work out every category's balance again from the budget transfers and the
    // categorised transactions, taken in date order (on one date budget transfers first, then
    // accounts in record order), and compare. This holds only for a set whose entries were made
    // in date order with unchanged budget amounts and no deleted accounts, such as the
    // shipped sample set; a user's own set may rightly differ.
    bool replayBudget = false;
};

// The problems found in the own (sampleMode false) or sample data set of dataFolder (the
// Data folder itself), one readable sentence each; empty when the set is consistent. A set
// without a bank-account file is an empty set.
QStringList CheckDataSet(const QString& dataFolder, bool sampleMode, const DataSetCheckOptions& options = {});

} // namespace rec
