// The save journal kept beside the data files while a save runs: what it holds, its bytes on
// disk, and writing, reading and removing it. The journal is read no further than a save of
// this program could have written it: a regular file of the folder, of bounded size, opened
// without following a link, naming only data files and the file steps a save takes. Used by
// the record commit and its roll-back only.
#pragma once

#include "platform/recordcommit.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <sys/types.h>
#include <vector>

namespace vb::journal {

extern const QString kNothingSaved; // " Nothing was saved."

// What a real save can hold.
constexpr quint32 kMaxFiles = 8;
constexpr quint32 kMaxSteps = 8;
// The most records one save writes: every record of one full file (a rename's payees, a
// statement's entries, a period transfer's categories) and as many again for the rest, so
// that the journal, and the memory that reading it takes, stay bounded.
constexpr qint64 kMaxRecordsInSave = 2 * qint64(RecordFile::MaxRecords);

// What a journal holds: the old and new length of each file, the old and the new bytes of each
// record the save writes, and the file steps in the order they are taken (with what a created
// file is given).
struct Journal {
    struct File {
        QString name;
        qint64 oldLength = 0;
        qint64 newLength = 0;
        bool touched = true; // false: the save never wrote it, so it needs no roll-back
    };
    // Record bytes at an offset of a file: the old bytes of a record inside the file's old
    // length, or the new bytes of a record the save writes.
    struct Image {
        quint32 file = 0;
        qint64 offset = 0;
        QByteArray bytes;
    };
    enum class Step : quint8 { Created = 1, Renamed = 2 };
    struct FileStep {
        Step kind = Step::Created;
        QString name;       // the file created, or renamed
        QString to;         // its new name
        QByteArray created; // what a created file is given
    };
    std::vector<File> files;
    std::vector<Image> images; // old bytes
    std::vector<Image> writes; // new bytes
    std::vector<FileStep> steps;
};

// The sum the journal keeps of bytes (its own and those a save writes).
quint64 Sum(const QByteArray& bytes);

// A file name of the journal's own folder: no folder part, nothing that leaves the folder.
bool PlainName(const QString& name);
// A data file whose records a save writes: a plain name ending in ".Dat".
bool DataFileName(const QString& name);
// A file a save's step names: "trans <name>.Dat" or "Archive <name>.Dat", or either set aside
// with ".deleting" to be removed; never the budget transfers' "trans Budget.Dat".
bool StepFileName(const QString& name);
// Of those, a file set aside.
bool SetAsideName(const QString& name);
// A rename a save takes: an account's register renamed, its register archived, or a file set
// aside to be removed.
bool RenameASaveTakes(const QString& from, const QString& to);
// A file step a save takes: one of those renames, or a register of one record created.
bool StepASaveTakes(const Journal::FileStep& step);
// Whether the journal names each file once, as a save's does: never two steps that create or
// rename from one name or rename to one name, nor one that renames what another made or moved,
// nor a step on a file whose records the save writes.
bool EachFileNamedOnce(const Journal& j);
enum class Decoded {
    Whole,          // a save's journal, to be rolled back
    CutShort,       // its sum does not hold: the save stopped while writing it, before any data file
    NotASave,       // its sum holds, but it names what no save of this program writes
    EarlierVersion, // its sum holds, and an earlier version of this program wrote it
};
Decoded Decode(const QByteArray& bytes, Journal& j);

// Writes the journal, new, and forces it and its folder to disk. Raises the error of a failed
// write with nothing left behind.
void WriteJournal(const QString& folder, const Journal& j);
// Reads the journal of the folder into bytes, as long as it is a regular file of a size a save
// can write; false when there is none.
bool ReadJournal(const QString& folder, QByteArray& bytes);
// Removes the journal once the files it guards are settled; 0 or the system's error.
int RemoveJournal(const QString& folder);

QByteArray LocalPath(const QString& folder, const QString& name);
// Forces a folder's entries (a file made, renamed or removed) to disk; 0 or the system's error.
int SyncFolder(const QString& folder);
// The entry's kind without following a link: 0 when there is none, -1 when it cannot be told.
mode_t EntryKind(const QByteArray& local);
QString Quoted(const QString& name);

// A message of whole sentences, one after another; an empty one is left out.
QString Sentences(std::initializer_list<QString> sentences);

// The errors of a save and its roll-back, each a RecordFileError.
[[noreturn]] void Fail(const QString& path, int error, const QString& tail);
// A journal left as it is and used for nothing: why, and what the user can do to go on.
[[noreturn]] void NotUsed(const QString& folder, const QString& why, const QString& toGoOn);
// A journal that a save of this program cannot have written.
[[noreturn]] void Untrusted(const QString& folder, const QString& why);
// A data file that could not be put back (an error that ends the run).
[[noreturn]] void NotUndone(const QString& folder, const QString& name, int error);

} // namespace vb::journal
