// The bookkeeping of a reconciliation, apart from the window: the open transactions listed for
// a statement with the register's starting balance, the statement grid's cells of one
// transaction, the computed ending balance and its difference from the bank's (in cents), the
// disagreement window's text and the correcting transaction.
#pragma once

#include "platform/recordfile.h"
#include "records/ledgerrecords.h"

#include <QLocale>
#include <array>
#include <vector>

namespace ledger {

struct StatementListing {
    vb::Currency clearedTotal; // every record whose trimmed Status is "CL"
    std::vector<std::pair<int, rec::TransRec>> deposits;    // open, amount above 0, file order
    std::vector<std::pair<int, rec::TransRec>> withdrawals; // open, amount below 0, file order
};
// Reads every record of the open transaction file. Throws vb::OverflowError when the cleared
// total leaves the money range.
StatementListing ListStatement(const vb::RecordFile& trans);

// Columns 1 to 8 of a statement row (index 0 stays empty: it shows the mark).
std::array<QString, 9> StatementCells(const rec::TransRec& t, int recNum, const QLocale& locale);

// An amount rounded to whole cents, a half cent away from zero (as "#0.00" shows it).
vb::Currency RoundToCents(vb::Currency c);

struct StatementFigures {
    vb::Currency computed;   // the starting figure plus the marked rows
    vb::Currency difference; // the bank's ending balance minus the computed one, in cents
    QString caption;         // "Balance over by", "Balance under by" or ""
    bool balanced() const { return difference.isZero(); }
};
// Throws vb::OverflowError past the money range.
StatementFigures Figures(vb::Currency startFigure, vb::Currency markedNet, vb::Currency bankEnding);

// The disagreement window's explanation for the statement's starting balance minus the
// register's (diff) and the register's starting balance.
QString DisagreementText(vb::Currency diff, vb::Currency regStartBal);

// The correcting transaction appended as record recNo of the statement account's file.
rec::TransRec CorrectionRecord(int recNo, bool creditCard, vb::Currency diff, const QString& today,
                               const QString& stmtDate, const QString& bankName, int bankNum);

} // namespace ledger
