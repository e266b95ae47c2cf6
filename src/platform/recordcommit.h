// All or nothing for an operation that writes several records. CommitRecords first keeps, in a
// journal file beside the data, the old bytes of every record it will overwrite and the old
// length of every file it will write, and forces the journal to disk; then it writes the
// records in the order given; then it forces the files to disk and removes the journal. When a
// write fails, every record already written gets its old bytes back and every file its old
// length, and the journal goes. A crash in between leaves the journal, and RecoverJournal at the
// next start puts the files back the same way. The data files' layout never changes for it.
#pragma once

#include "platform/recordfile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace vb {

// The journal's name in the folder of the files it guards.
extern const QString kJournalName; // "Quillby.jnl"

// One record to write: record k of an open file.
struct RecordWrite {
    RecordFile* file;
    int k;
    QByteArray bytes;
};

// Writes every record or none; all files must lie in one folder, where the journal is kept.
// On failure raises a RecordFileError whose message names the file, gives the system's reason
// and says that nothing was saved (or, should even the roll-back fail, that the save will be
// undone at the next start). A journal that is still there from an unfinished save refuses
// every further commit until it has been rolled back.
void CommitRecords(const std::vector<RecordWrite>& writes);

enum class JournalOutcome {
    None,       // no journal: the last run finished its saves
    RolledBack, // an unfinished save was undone
    Discarded,  // a journal cut short: no data file had been touched; it was removed
};
// At start-up, before any data file is opened: undoes an unfinished save of the folder. Raises
// a RecordFileError when the journal cannot be rolled back (it is then kept for the next try).
JournalOutcome RecoverJournal(const QString& folder);

// Tests end the process or look at the files at these points of a commit.
enum class CommitStage {
    JournalWritten, // the journal is on disk, no record written yet
    RecordsWritten, // every record written, the journal still there
};
using CommitStageHook = std::function<void(CommitStage)>;
void SetCommitStageHook(CommitStageHook hook);

} // namespace vb
