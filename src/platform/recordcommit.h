// All or nothing for an operation that writes several records, and creates, renames or removes
// data files. CommitRecords first keeps, in a journal file beside the data, the old bytes of
// every record it will overwrite, the old length of every file it will write and every file
// step it will take, and forces the journal to disk; then it takes the file steps and writes
// the records in the order given; then it forces the files to disk and removes the journal. A
// file to be removed is only set aside under its name with ".deleting" until the journal is
// gone, and removed after. When a step or a write fails, everything already done is put back
// and the journal goes. A crash in between leaves the journal, and RecoverJournal at the next
// start puts the files back the same way. The data files' layout never changes for it.
//
// The roll-back trusts the journal no further than a save of this program could have written
// it: it opens only regular files of the journal's folder of one name, without following
// links, reads a journal of bounded size, undoes only the file steps a save takes, and only puts
// back bytes inside a file and cuts a file to its old length, never growing one; a file changed
// since the save (not as the save left it at any point of its writing) is left alone.
#pragma once

#include "platform/recordfile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace vb {

// The journal's name in the folder of the files it guards.
extern const QString kJournalName; // "Quillby.jnl"
// The name ending of a file set aside to be removed once its save is over.
extern const QString kDeletingSuffix; // ".deleting"

// One record to write: record k of an open file.
struct RecordWrite {
    RecordFile* file;
    int k;
    QByteArray bytes;
};

// A file step of a save, on files of the folder of its records (full paths).
struct FileStep {
    enum class Kind { Create, Rename, Remove };
    Kind kind;
    QString path;     // the file created, renamed or removed
    QString to;       // Rename: its new path
    QByteArray bytes; // Create: its contents
    static FileStep Created(const QString& path, const QByteArray& bytes) { return {Kind::Create, path, {}, bytes}; }
    static FileStep Renamed(const QString& from, const QString& to) { return {Kind::Rename, from, to, {}}; }
    static FileStep Removed(const QString& path) { return {Kind::Remove, path, {}, {}}; }
};

// Takes every file step and writes every record, or none; all files must lie in one folder,
// where the journal is kept. On failure raises a RecordFileError whose message names the file,
// gives the system's reason and says that nothing was saved. Should even the roll-back fail, the
// error ends the run (endsRun): it names the file that could not be put back, and the next start
// undoes the save. A journal still there from an earlier save is rolled back first; once that
// changed a file, this save is refused and the run ends too, since its records were worked out
// from the files as the earlier save left them. A journal that cannot be used refuses every save
// with its reason. Once an error ended the run, every commit is refused until the next start.
// Every data file must be a regular file of one name, and every file step one that a save of
// the program takes.
// Returns the paths of removed files that were set aside but could not be removed at the end.
std::vector<QString> CommitRecords(const std::vector<RecordWrite>& writes, const std::vector<FileStep>& steps = {});

// Writes one record for an operation that writes no other: a commit of that record alone.
void WriteOneRecord(RecordFile& file, int k, const QByteArray& bytes);
template <class R> void PutOneRecord(RecordFile& file, int k, const R& record) { WriteOneRecord(file, k, record.encode()); }

// Whether a save's journal is in the folder (one the start could not use is kept there): every
// save is refused while it is, and a write the user did not ask for is best left out.
bool JournalKept(const QString& folder);

enum class JournalOutcome {
    None,       // no journal: the last run finished its saves
    RolledBack, // an unfinished save was undone
    Discarded,  // a journal cut short: no data file had been touched; it was removed
};
// At start-up, before any data file is opened: undoes an unfinished save of the folder, and
// removes files left set aside by a save that was over. Raises a RecordFileError, the journal
// kept, when the journal is not one a save could have written or its files changed since
// (nothing is changed, and every save is refused while it is there), or when the undo failed (an
// error that ends the run: the files are left for the next start to undo).
JournalOutcome RecoverJournal(const QString& folder);

// Tests end the process or look at the files at these points of a commit.
enum class CommitStage {
    JournalWritten, // the journal is on disk, no file step taken, no record written yet
    RecordsWritten, // every step taken and record written, the journal still there
    JournalRemoved, // the save is over; files set aside are not removed yet
};
using CommitStageHook = std::function<void(CommitStage)>;
void SetCommitStageHook(CommitStageHook hook);

} // namespace vb
