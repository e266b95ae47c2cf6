// One all-or-nothing write of budget records from a handler: the records are read and changed
// in a ledger::SaveBatch, then written together. A record that cannot be read, a balance beyond
// the money range, or a failed write stops it with a message naming the file; nothing is then
// reported as done.
#pragma once

#include "ledger/savebatch.h"

#include <functional>

class frmLedgr1024;

namespace budget {

// Runs build on a fresh batch and commits it; false after a message.
bool RunBudgetBatch(frmLedgr1024& w, const std::function<void(ledger::SaveBatch&)>& build);

} // namespace budget
