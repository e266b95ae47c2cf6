/*
 * Stateless helpers for the register: a linear scan for the view start, clipboard line endings,
 * row clamping and the prompt caption.
 */
#include "ledger/registerview.h"

#include "platform/vbdates.h"
#include "records/ledgerrecords.h"

#include <algorithm>

namespace ledger {

int ViewStartRecord(const vb::RecordFile& trans, const QDate& from)
{
    int found = 0;
    // Dates are decoded in file order, and the scan stops at the first one on or after from. For
    // example, dates 03/01, 01/15 and 02/10 with from 02/01 give record 1.
    trans.scan(1, trans.count(), [&](int k, const char* bytes) {
        const auto date = vb::CDate(rec::TransRec::decode(bytes).Date.str());
        if (date && *date >= from) {
            found = k;
            return false;
        }
        return true;
    });
    return found;
}

QString ClipboardRows(QString gridClip)
{
    gridClip.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    return gridClip;
}

int ExistingRow(int row, int rows)
{
    return std::clamp(row, 0, std::max(rows - 1, 0));
}

QString ViewPromptCaption(const QString& accountName)
{
    return QStringLiteral("View transactions from date or enter All for ") + accountName.left(25);
}

} // namespace ledger
