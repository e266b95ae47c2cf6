// Pure rules of the register's view start, its clipboard text and its remembered rows.
#pragma once

#include "platform/recordfile.h"

#include <QDate>
#include <QString>

namespace ledger {

// The first record, from 1 to the file's count in file order, whose stored date falls on or
// after `from`; 0 when none does. Records are kept in entry order, not date order. A stored
// date that is no date is passed over.
int ViewStartRecord(const vb::RecordFile& trans, const QDate& from);

// A grid block's text (cells split by tabs, rows by CR) as the clipboard gets it: rows split
// by CR LF, nothing after the last row.
QString ClipboardRows(QString gridClip);

// A row number remembered from an earlier fill, brought inside the grid's rows 0..rows-1.
int ExistingRow(int row, int rows);

// The caption of the view prompt for an account.
QString ViewPromptCaption(const QString& accountName);

} // namespace ledger
