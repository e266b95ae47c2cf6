// The start account's register read on another thread while the main window builds its
// controls: a large account then costs the start little more than a small one. The rows read
// ahead are used only when the register opens that very file, from that view start, and the
// file is unchanged since it was read; otherwise the register reads the file itself.
#pragma once

#include "ledger/registerrows.h"

#include <QString>
#include <memory>

namespace ledger {

// Starts reading records startRec on of the transaction file at path (replacing any read-ahead).
void ReadRegisterAhead(const QString& path, int startRec);

// The rows read ahead for this file and view start, if they are still what the file holds;
// null otherwise. The read-ahead is over either way.
std::shared_ptr<RegisterRows> TakeRegisterReadAhead(const QString& path, int startRec);

// Ends a read-ahead nobody took.
void ForgetRegisterReadAhead();

// Predicts the register the main window opens first in the data set of appPath (the first
// account of the accounts list, from its saved view start) and reads it ahead. Does nothing
// when there is no such account.
void ReadStartRegisterAhead(const QString& appPath, bool sampleSet);

} // namespace ledger
