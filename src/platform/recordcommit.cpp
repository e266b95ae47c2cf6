#include "platform/recordcommit.h"

#include "platform/journal.h"
#include "platform/journalrollback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace vb {

const QString kJournalName = QStringLiteral("Quillby.jnl");
const QString kDeletingSuffix = QStringLiteral(".deleting");

namespace {

using namespace journal;

CommitStageHook& StageHook()
{
    static CommitStageHook hook;
    return hook;
}

void AtStage(CommitStage stage)
{
    if (StageHook())
        StageHook()(stage);
}

// Set once this layer raised an error that ends the run: nothing more is written until a start.
bool& RunEnded()
{
    static bool ended = false;
    return ended;
}

[[noreturn]] void EndRun(const QString& path, const QString& message)
{
    RunEnded() = true;
    throw RecordFileError(path, message, true);
}

// What a save that cannot be undone says after its reason: the run ends, and the next start
// puts the files back.
const QString kClosesNow = QStringLiteral("Nothing was saved. Quillby closes now and puts the files back when it next "
                                          "starts: first make sure the disk has room and the files can be written.");

// The name of a file of the save within the folder, of the kind the roll-back accepts.
QString CheckedName(const QString& folder, const QString& path, bool (*accepted)(const QString&))
{
    const QFileInfo info(path);
    if (info.absolutePath() != folder || !PlainName(info.fileName()))
        throw RecordFileError(path, QStringLiteral("\"%1\" is not in the Data folder.").arg(info.fileName()) + kNothingSaved);
    if (!accepted(info.fileName()))
        throw std::logic_error("a save names a file its roll-back would refuse");
    return info.fileName();
}

// A file a step renames or sets aside must be a regular file of one name, as the roll-back
// that may have to move it back requires.
void CheckStepSource(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        Fail(path, errno, kNothingSaved);
    if (!S_ISREG(st.st_mode))
        throw RecordFileError(path, QStringLiteral("Could not write \"%1\": it is not a regular file.").arg(name) +
                                        kNothingSaved);
    if (st.st_nlink > 1)
        throw RecordFileError(path, QStringLiteral("Could not write \"%1\": the file has more than one link.").arg(name) +
                                        kNothingSaved);
}

// The journal's steps for the file steps of a save: a file to remove is renamed aside.
void AddSteps(const QString& folder, const std::vector<FileStep>& steps, Journal& j)
{
    if (steps.size() > kMaxSteps)
        throw std::logic_error("too many file steps in one save");
    for (const FileStep& s : steps) {
        const QString name = CheckedName(folder, s.path, StepFileName);
        switch (s.kind) {
        case FileStep::Kind::Create:
            j.steps.push_back({Journal::Step::Created, name, {}, s.bytes});
            break;
        case FileStep::Kind::Rename:
            CheckStepSource(folder, name);
            j.steps.push_back({Journal::Step::Renamed, name, CheckedName(folder, s.to, StepFileName), {}});
            break;
        case FileStep::Kind::Remove:
            CheckStepSource(folder, name);
            j.steps.push_back({Journal::Step::Renamed, name, name + kDeletingSuffix, {}});
            break;
        }
        if (!StepASaveTakes(j.steps.back()))
            throw std::logic_error("a save takes a file step its roll-back would refuse");
    }
    if (!EachFileNamedOnce(j))
        throw std::logic_error("a save names one file twice in its records and file steps");
}

// A record as the file takes it: cut or padded to the record length.
QByteArray AsWritten(const RecordWrite& w)
{
    return w.bytes.left(w.file->recordLength()).leftJustified(w.file->recordLength(), '\0', true);
}

// A save undone whose journal could not be removed: what was undone, then what to do.
[[noreturn]] void JournalNotRemoved(const QString& folder, const QString& undone, int error)
{
    throw RecordFileError(QDir(folder).filePath(kJournalName),
                          Sentences({undone, QStringLiteral("The journal \"%1\" could not be removed (%2). Make sure "
                                                            "the Data folder can be written.")
                                                 .arg(kJournalName, SystemReason(error))}));
}

// The old bytes of every record the writes overwrite, in their order: the part of each record
// inside its file's old length. Records one after another in a file are read together.
std::vector<Journal::Image> OldImages(const std::vector<RecordWrite>& writes, const std::vector<quint32>& fileOf,
                                      const std::vector<Journal::File>& files)
{
    constexpr int kRecordsAtOnce = 4096;
    const auto offset = [&](size_t n) { return qint64(writes[n].k - 1) * writes[n].file->recordLength(); };
    std::vector<size_t> inside; // the writes over old bytes, by file and record
    for (size_t n = 0; n < writes.size(); ++n)
        if (offset(n) < files[fileOf[n]].oldLength)
            inside.push_back(n);
    std::sort(inside.begin(), inside.end(),
              [&](size_t a, size_t b) { return std::tie(fileOf[a], writes[a].k) < std::tie(fileOf[b], writes[b].k); });
    std::vector<QByteArray> old(writes.size());
    for (size_t from = 0, to = 0; from < inside.size(); from = to) {
        const RecordWrite& first = writes[inside[from]];
        for (to = from + 1; to < inside.size(); ++to) {
            const RecordWrite& w = writes[inside[to]];
            if (fileOf[inside[to]] != fileOf[inside[from]] || w.k > writes[inside[to - 1]].k + 1 ||
                w.k - first.k >= kRecordsAtOnce)
                break;
        }
        const int length = first.file->recordLength();
        const QByteArray stretch = first.file->readRecords(first.k, writes[inside[to - 1]].k - first.k + 1);
        for (size_t m = from; m < to; ++m) {
            const size_t n = inside[m];
            const qint64 within = std::min<qint64>(length, files[fileOf[n]].oldLength - offset(n));
            old[n] = stretch.mid(qsizetype(writes[n].k - first.k) * length, qsizetype(within));
        }
    }
    std::vector<Journal::Image> images;
    for (size_t n = 0; n < writes.size(); ++n)
        if (offset(n) < files[fileOf[n]].oldLength)
            images.push_back({fileOf[n], offset(n), old[n]});
    return images;
}

// Undoes an unfinished save of the folder; `before`, a sentence, goes in front of a message
// about the data files. `changed` is set once the roll-back changed a file.
JournalOutcome Recover(const QString& folder, const QString& before, bool& changed)
{
    QByteArray bytes;
    Journal journal;
    Decoded decoded = Decoded::NotASave;
    bool found = false;
    try {
        found = ReadJournal(folder, bytes);
        if (found)
            decoded = Decode(bytes, journal);
    } catch (const std::bad_alloc&) {
        // It may well be a real save's: only the memory is wanting.
        NotUsed(folder, QStringLiteral("there is not enough memory to read it"),
                QStringLiteral("close other programs, then start Quillby again"));
    }
    bytes = QByteArray();
    if (!found) {
        RemoveSetAside(folder);
        return JournalOutcome::None;
    }
    if (decoded == Decoded::NotASave)
        Untrusted(folder, QStringLiteral("it holds what no save of Quillby writes"));
    if (decoded == Decoded::EarlierVersion)
        NotUsed(folder, QStringLiteral("it was written by an earlier version of Quillby"),
                QStringLiteral("start that version once to finish it, then start this one again"));
    const bool whole = decoded == Decoded::Whole;
    if (whole) {
        try {
            changed = RollBack(folder, journal);
        } catch (const RecordFileError& e) {
            if (e.path == QDir(folder).filePath(kJournalName))
                throw; // a journal not used says so itself
            throw RecordFileError(e.path, Sentences({before, e.message}), e.endsRun);
        }
    }
    if (const int error = RemoveJournal(folder)) {
        if (!whole)
            Fail(QDir(folder).filePath(kJournalName), error, QString());
        JournalNotRemoved(folder, Sentences({before, QStringLiteral("The unfinished save was undone.")}), error);
    }
    RemoveSetAside(folder);
    return whole ? JournalOutcome::RolledBack : JournalOutcome::Discarded;
}

// Undoes the journal of an earlier save, found by a save. Nothing is saved once a file was put
// back: what the caller worked out, and what the window shows, came from the files as that save
// left them, so the run ends. A journal whose save was undone already (only the journal could
// not be removed) or that was cut short before any data file was written is only removed.
void UndoEarlierSave(const QString& folder)
{
    bool changed = false;
    try {
        Recover(folder, QStringLiteral("An earlier save was not finished."), changed);
    } catch (const RecordFileError& e) {
        RecordFile::RecountAll();
        if (e.endsRun)
            EndRun(e.path, Sentences({e.message, kClosesNow}));
        if (changed)
            EndRun(e.path, Sentences({e.message, QStringLiteral("Nothing was saved. Quillby closes now: start it again "
                                                                "to go on.")}));
        throw RecordFileError(e.path, e.message + kNothingSaved);
    }
    if (!changed)
        return;
    RecordFile::RecountAll();
    EndRun(folder, QStringLiteral("An earlier save that was not finished has been undone. Nothing was saved. Quillby "
                                  "closes now: start it again to go on."));
}

// Takes one file step; done is set once there is something to undo.
void TakeStep(const QString& folder, const Journal::FileStep& s, const FileStep& step, bool& done)
{
    const QString path = QDir(folder).filePath(s.name);
    const QByteArray local = QFile::encodeName(path);
    if (s.kind == Journal::Step::Created) {
        const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            Fail(path, errno, QString());
        done = true;
        int error = WriteAt(fd, path, 0, step.bytes.constData(), step.bytes.size());
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        ::close(fd);
        if (error != 0)
            Fail(path, error, QString());
        return;
    }
    // A rename never takes the place of another file, except a leftover set aside before.
    const QByteArray to = LocalPath(folder, s.to);
    int error = 0;
    if (step.kind == FileStep::Kind::Rename && EntryKind(to) != 0)
        error = EEXIST;
    else if (::rename(local.constData(), to.constData()) != 0)
        error = errno;
    if (error != 0)
        throw RecordFileError(path, QStringLiteral("Could not rename \"%1\" to \"%2\" (%3).")
                                        .arg(s.name, s.to, SystemReason(error)));
    done = true;
}

} // namespace

void SetCommitStageHook(CommitStageHook hook) { StageHook() = std::move(hook); }

std::vector<QString> CommitRecords(const std::vector<RecordWrite>& writes, const std::vector<FileStep>& steps)
{
    if (writes.empty() && steps.empty())
        return {};
    const QString folder = QFileInfo(writes.empty() ? steps.front().path : writes.front().file->path()).absolutePath();
    if (RunEnded())
        throw RecordFileError(folder, QStringLiteral("Quillby is closing: nothing more is saved."), true);
    if (JournalKept(folder))
        UndoEarlierSave(folder);
    Journal journal;
    std::map<RecordFile*, quint32> fileIndex;
    std::vector<quint32> fileOf; // each write's file in the journal
    for (const RecordWrite& w : writes) {
        auto [it, added] = fileIndex.emplace(w.file, quint32(journal.files.size()));
        try {
            if (added)
                w.file->checkWritable();
            if (w.k < 1 || w.k > RecordFile::MaxRecords)
                throw RecordFileError(w.file->path(), QStringLiteral("\"%1\" is full: a file holds at most 32,767 records.")
                                                          .arg(QFileInfo(w.file->path()).fileName()));
        } catch (const RecordFileError& e) {
            throw RecordFileError(e.path, e.message + kNothingSaved);
        }
        if (added) {
            const QString name = CheckedName(folder, w.file->path(), DataFileName);
            journal.files.push_back({name, w.file->size(), w.file->size()});
        }
        Journal::File& file = journal.files[it->second];
        const qint64 offset = qint64(w.k - 1) * w.file->recordLength();
        file.newLength = std::max(file.newLength, offset + w.file->recordLength());
        journal.writes.push_back({it->second, offset, AsWritten(w)});
        fileOf.push_back(it->second);
    }
    journal.images = OldImages(writes, fileOf, journal.files);
    // Records that already hold their bytes (names brought up to date that were so) need no
    // journal, no write and no wait for the disk.
    if (steps.empty() && journal.images.size() == journal.writes.size() &&
        std::equal(journal.images.begin(), journal.images.end(), journal.writes.begin(),
                   [](const Journal::Image& old, const Journal::Image& now) { return old.bytes == now.bytes; }))
        return {};
    if (journal.files.size() > kMaxFiles || qint64(writes.size()) > kMaxRecordsInSave)
        throw std::logic_error("too many files or records in one save");
    AddSteps(folder, steps, journal);

    WriteJournal(folder, journal);
    AtStage(CommitStage::JournalWritten);

    QString failure;
    size_t stepsDone = 0;
    std::set<RecordFile*> written;
    try {
        for (size_t n = 0; n < steps.size(); ++n) {
            bool done = false;
            try {
                TakeStep(folder, journal.steps[n], steps[n], done);
            } catch (...) {
                stepsDone += done;
                throw;
            }
            ++stepsDone;
        }
        if (!steps.empty())
            if (const int error = SyncFolder(folder))
                Fail(folder, error, QString());
        for (const RecordWrite& w : writes) {
            written.insert(w.file);
            w.file->writeJournaled(w.k, w.bytes);
        }
        AtStage(CommitStage::RecordsWritten);
        for (const auto& [file, index] : fileIndex)
            file->sync();
        if (const int error = RemoveJournal(folder))
            Fail(QDir(folder).filePath(kJournalName), error, QString());
    } catch (const RecordFileError& e) {
        failure = e.message;
    }

    if (failure.isEmpty()) {
        AtStage(CommitStage::JournalRemoved);
        std::vector<QString> notRemoved;
        for (const FileStep& s : steps) {
            const QString aside = s.path + kDeletingSuffix;
            if (s.kind == FileStep::Kind::Remove && ::unlink(QFile::encodeName(aside).constData()) != 0)
                notRemoved.push_back(aside);
        }
        return notRemoved;
    }

    // Only what this save changed is put back: a file it never wrote needs no undo.
    Journal undo = journal;
    for (const auto& [file, index] : fileIndex)
        undo.files[index].touched = written.count(file) > 0;
    undo.steps.resize(stepsDone);
    QString notUndone;
    try {
        RollBack(folder, undo);
    } catch (const RecordFileError& e) {
        notUndone = Sentences({failure, e.message, kClosesNow});
    }
    RecordFile::RecountAll();
    if (!notUndone.isEmpty())
        EndRun(folder, notUndone);
    if (const int error = RemoveJournal(folder)) {
        JournalNotRemoved(folder, Sentences({failure, QStringLiteral("The save was undone, and nothing was saved.")}),
                          error);
    }
    throw RecordFileError(folder, failure + kNothingSaved);
}

void WriteOneRecord(RecordFile& file, int k, const QByteArray& bytes) { CommitRecords({{&file, k, bytes}}); }

bool JournalKept(const QString& folder) { return EntryKind(LocalPath(folder, kJournalName)) != 0; }

JournalOutcome RecoverJournal(const QString& folder)
{
    RunEnded() = false; // a start begins a run of its own
    bool changed = false;
    try {
        return Recover(folder, QStringLiteral("Quillby stopped in the middle of a save when it last ran."), changed);
    } catch (const RecordFileError& e) {
        if (!e.endsRun)
            throw;
        throw RecordFileError(e.path, Sentences({e.message, QStringLiteral("Make sure the disk has room and the files "
                                                                         "can be written, then start Quillby again.")}),
                              true);
    }
}

} // namespace vb
