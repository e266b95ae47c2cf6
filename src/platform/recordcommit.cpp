#include "platform/recordcommit.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

const QString kJournalName = QStringLiteral("Quillby.jnl");
const QString kDeletingSuffix = QStringLiteral(".deleting");

namespace {

constexpr quint32 kMagicRecords = 0x51424A31; // "QBJ1": records only
constexpr quint32 kMagic = 0x51424A32;        // "QBJ2": records and file steps
const QString kNothingSaved = QStringLiteral(" Nothing was saved.");

// What a real save can hold: a few files, each with at most every one of its records, of the
// longest record of the program (a budget category), and a few file steps.
constexpr quint32 kMaxFiles = 8;
constexpr quint32 kMaxSteps = 8;
constexpr int kLongestRecord = 606;
constexpr qint64 kMaxNameBytes = 4 + 2 * 255;
constexpr qint64 kMaxJournalBytes = 16 + kMaxFiles * (kMaxNameBytes + 8) +
                                    qint64(kMaxFiles) * RecordFile::MaxRecords * (4 + 8 + 4 + kLongestRecord) +
                                    kMaxSteps * (1 + 2 * kMaxNameBytes) + 8;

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

// What a journal holds: the old length of each file, the old bytes of each record, and the
// file steps in the order they are taken.
struct Journal {
    struct File {
        QString name;
        qint64 oldLength = 0;
        bool touched = true; // false: the save never wrote it, so it needs no roll-back
    };
    struct Image {
        quint32 file = 0;
        qint64 offset = 0;
        QByteArray bytes;
    };
    enum class Step : quint8 { Created = 1, Renamed = 2 };
    struct FileStep {
        Step kind = Step::Created;
        QString name; // the file created, or renamed
        QString to;   // its new name
    };
    std::vector<File> files;
    std::vector<Image> images;
    std::vector<FileStep> steps;
};

quint64 Fnv1a(const QByteArray& bytes)
{
    quint64 h = 1469598103934665603ULL;
    for (char c : bytes) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    return h;
}

QByteArray Encode(const Journal& j)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << quint32(j.files.size());
    for (const Journal::File& f : j.files)
        out << f.name << f.oldLength;
    out << quint32(j.images.size());
    for (const Journal::Image& i : j.images)
        out << i.file << i.offset << i.bytes;
    out << quint32(j.steps.size());
    for (const Journal::FileStep& s : j.steps)
        out << quint8(s.kind) << s.name << s.to;
    out << Fnv1a(body);
    return body;
}

// A file name of the journal's own folder: no folder part, nothing that leaves the folder.
bool PlainName(const QString& name)
{
    return !name.isEmpty() && name.size() <= 255 && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// False for a journal cut short or otherwise not whole.
bool Decode(const QByteArray& bytes, Journal& j)
{
    if (bytes.size() < 16)
        return false;
    const QByteArray body = bytes.left(bytes.size() - 8);
    QDataStream sum(bytes.right(8));
    quint64 stored = 0;
    sum >> stored;
    if (stored != Fnv1a(body))
        return false;
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, files = 0, images = 0, steps = 0;
    in >> magic >> files;
    if ((magic != kMagic && magic != kMagicRecords) || files > kMaxFiles)
        return false;
    for (quint32 n = 0; n < files && in.status() == QDataStream::Ok; ++n) {
        Journal::File f;
        in >> f.name >> f.oldLength;
        if (!PlainName(f.name) || f.oldLength < 0)
            return false;
        j.files.push_back(f);
    }
    in >> images;
    if (images > kMaxFiles * quint32(RecordFile::MaxRecords))
        return false;
    for (quint32 n = 0; n < images && in.status() == QDataStream::Ok; ++n) {
        Journal::Image i;
        in >> i.file >> i.offset >> i.bytes;
        if (i.file >= j.files.size() || i.offset < 0 || i.bytes.size() > kLongestRecord ||
            i.offset + i.bytes.size() > j.files[i.file].oldLength)
            return false;
        j.images.push_back(i);
    }
    if (magic == kMagic) {
        in >> steps;
        if (steps > kMaxSteps)
            return false;
        for (quint32 n = 0; n < steps && in.status() == QDataStream::Ok; ++n) {
            quint8 kind = 0;
            Journal::FileStep s;
            in >> kind >> s.name >> s.to;
            s.kind = Journal::Step(kind);
            const bool renamed = s.kind == Journal::Step::Renamed;
            if ((s.kind != Journal::Step::Created && !renamed) || !PlainName(s.name) || (renamed && !PlainName(s.to)))
                return false;
            j.steps.push_back(s);
        }
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

QByteArray LocalPath(const QString& folder, const QString& name) { return QFile::encodeName(QDir(folder).filePath(name)); }

// Forces a folder's entries (a file made, renamed or removed) to disk.
int SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// The entry's kind without following a link: 0 when there is none, -1 when it cannot be told.
mode_t EntryKind(const QByteArray& local)
{
    struct stat st;
    if (::lstat(local.constData(), &st) == 0)
        return st.st_mode & S_IFMT;
    return errno == ENOENT ? 0 : mode_t(-1);
}

QString Quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

[[noreturn]] void Fail(const QString& path, int error, const QString& tail)
{
    throw RecordFileError(path, QStringLiteral("Could not write \"%1\" (%2).").arg(QFileInfo(path).fileName(),
                                                                                  SystemReason(error)) +
                                    tail);
}

// A journal that a save of this program cannot have written: it is left as it is, and used
// for nothing.
[[noreturn]] void Untrusted(const QString& folder, const QString& why)
{
    throw RecordFileError(QDir(folder).filePath(kJournalName),
                          QStringLiteral("The journal \"%1\" in the Data folder was not used: %2. Nothing was undone; "
                                         "move it out of the Data folder to go on.")
                              .arg(kJournalName, why));
}

// A data file that could not be put back, with what the user can do about it.
[[noreturn]] void NotUndone(const QString& folder, const QString& name, int error, const QString& before)
{
    throw RecordFileError(QDir(folder).filePath(name),
                          before + QStringLiteral("The save could not be undone in \"%1\" (%2). Make sure the file can "
                                                  "be written: Quillby undoes the save before the next one, or when "
                                                  "it next starts.")
                                       .arg(name, SystemReason(error)));
}

// Writes the journal, new, and forces it and its folder to disk. Raises the error of a failed
// write with nothing left behind.
void WriteJournal(const QString& folder, const Journal& j)
{
    const QString path = QDir(folder).filePath(kJournalName);
    const QByteArray local = QFile::encodeName(path);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail(path, errno, kNothingSaved);
    const QByteArray bytes = Encode(j);
    int error = WriteAt(fd, path, 0, bytes.constData(), bytes.size());
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    if (error == 0)
        error = SyncFolder(folder);
    if (error != 0) {
        ::unlink(local.constData());
        Fail(path, error, kNothingSaved);
    }
}

// Reads the journal of the folder into bytes, as long as it is a regular file of a size a save
// can write; false when there is none.
bool ReadJournal(const QString& folder, QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(kJournalName);
    // Not blocking: a named pipe in its place must not hold the start.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        if (errno == ELOOP)
            Untrusted(folder, QStringLiteral("it is a link"));
        throw RecordFileError(path, QStringLiteral("Could not read \"%1\" (%2).").arg(kJournalName, SystemReason(errno)));
    }
    struct stat st;
    QString refused;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        refused = QStringLiteral("it is not a regular file");
    else if (st.st_size > kMaxJournalBytes)
        refused = QStringLiteral("it is larger than any save");
    int error = 0;
    if (refused.isEmpty()) {
        bytes.resize(qsizetype(st.st_size));
        qint64 done = 0;
        while (done < st.st_size) {
            const ssize_t n = ::pread(fd, bytes.data() + done, size_t(st.st_size - done), off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = errno;
            if (n <= 0)
                break;
            done += n;
        }
        bytes.truncate(qsizetype(done));
    }
    ::close(fd);
    if (!refused.isEmpty())
        Untrusted(folder, refused);
    if (error != 0)
        throw RecordFileError(path, QStringLiteral("Could not read \"%1\" (%2).").arg(kJournalName, SystemReason(error)));
    return true;
}

// One data file of a roll-back, opened and checked before anything is written.
struct Undo {
    quint32 file = 0;
    int fd = -1;
    qint64 length = 0;
    int readOnlyError = 0; // why it could only be opened for reading
    bool needed = false;   // its bytes or length differ from what the journal keeps
};

// Closes every file of a roll-back when it ends.
struct UndoFiles {
    std::vector<Undo> files;
    ~UndoFiles()
    {
        for (const Undo& u : files)
            ::close(u.fd);
    }
};

bool SameBytes(int fd, qint64 offset, const QByteArray& bytes)
{
    QByteArray now(bytes.size(), '\0');
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, now.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return now == bytes;
}

// Opens a file of the roll-back without following a link; a file that is gone holds nothing of
// the save and is left out. One that cannot be opened for writing is opened for reading, so
// that a file the save never changed needs nothing.
void OpenForUndo(const QString& folder, const Journal& j, quint32 n, UndoFiles& out)
{
    const QString& name = j.files[n].name;
    const QByteArray local = LocalPath(folder, name);
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Undo u;
    u.file = n;
    u.fd = ::open(local.constData(), O_RDWR | kFlags);
    if (u.fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY)) {
        u.readOnlyError = errno;
        u.fd = ::open(local.constData(), O_RDONLY | kFlags);
    }
    if (u.fd < 0) {
        if (errno == ENOENT)
            return;
        if (errno == ELOOP)
            Untrusted(folder, Quoted(name) + QStringLiteral(" is a link"));
        NotUndone(folder, name, errno, QString());
    }
    out.files.push_back(u);
    struct stat st;
    if (::fstat(u.fd, &st) != 0)
        NotUndone(folder, name, errno, QString());
    if (!S_ISREG(st.st_mode))
        Untrusted(folder, Quoted(name) + QStringLiteral(" is not a regular file"));
    // A save only adds to a file: one shorter than its old length was not left so by a save.
    if (j.files[n].oldLength > st.st_size)
        Untrusted(folder, QStringLiteral("it would make %1 longer").arg(Quoted(name)));
    Undo& kept = out.files.back();
    kept.length = st.st_size;
    kept.needed = kept.length != j.files[n].oldLength;
    for (const Journal::Image& i : j.images)
        if (i.file == n && !kept.needed)
            kept.needed = !SameBytes(kept.fd, i.offset, i.bytes);
    if (kept.needed && kept.readOnlyError != 0)
        NotUndone(folder, name, kept.readOnlyError, QString());
}

// What a file step of the journal needs to be undone: nothing, or the entry to act on.
enum class StepUndo { Nothing, Remove, MoveBack };

StepUndo CheckStep(const QString& folder, const Journal::FileStep& s)
{
    const QString& there = s.kind == Journal::Step::Created ? s.name : s.to;
    const mode_t kind = EntryKind(LocalPath(folder, there));
    if (kind == 0)
        return StepUndo::Nothing; // the step was not taken
    if (kind != S_IFREG)
        Untrusted(folder, Quoted(there) + QStringLiteral(" is not a regular file"));
    if (s.kind == Journal::Step::Created)
        return StepUndo::Remove;
    // A file back under its old name already: the step was not taken, and the other is not its.
    return EntryKind(LocalPath(folder, s.name)) == 0 ? StepUndo::MoveBack : StepUndo::Nothing;
}

// Puts every touched file of the journal back and undoes its file steps, last first. Every
// file is opened and checked before anything is written; raises a RecordFileError (naming the
// journal when it cannot be trusted, else the file that could not be put back) with `before`
// in front of a data file's message.
void RollBack(const QString& folder, const Journal& j, const QString& before)
{
    UndoFiles undo;
    try {
        for (quint32 n = 0; n < j.files.size(); ++n)
            if (j.files[n].touched)
                OpenForUndo(folder, j, n, undo);
    } catch (const RecordFileError& e) {
        throw RecordFileError(e.path, e.path.endsWith(kJournalName) ? e.message : before + e.message);
    }
    std::vector<StepUndo> steps;
    for (const Journal::FileStep& s : j.steps)
        steps.push_back(CheckStep(folder, s));

    for (const Undo& u : undo.files) {
        if (!u.needed)
            continue;
        const Journal::File& f = j.files[u.file];
        const QString path = QDir(folder).filePath(f.name);
        int error = 0;
        for (const Journal::Image& i : j.images)
            if (i.file == u.file && error == 0)
                error = WriteAt(u.fd, path, i.offset, i.bytes.constData(), i.bytes.size());
        NoteRecordWrite(path);
        if (error == 0 && u.length > f.oldLength && ::ftruncate(u.fd, off_t(f.oldLength)) != 0)
            error = errno;
        if (error == 0 && ::fsync(u.fd) != 0)
            error = errno;
        if (error != 0)
            NotUndone(folder, f.name, error, before);
    }
    for (size_t n = steps.size(); n-- > 0;) {
        const Journal::FileStep& s = j.steps[n];
        const QByteArray name = LocalPath(folder, s.name);
        int result = 0;
        if (steps[n] == StepUndo::Remove)
            result = ::unlink(name.constData());
        else if (steps[n] == StepUndo::MoveBack)
            result = ::rename(LocalPath(folder, s.to).constData(), name.constData());
        if (result != 0)
            NotUndone(folder, steps[n] == StepUndo::Remove ? s.name : s.to, errno, before);
    }
    if (!steps.empty())
        if (const int error = SyncFolder(folder))
            NotUndone(folder, QFileInfo(folder).fileName(), error, before);
}

// Removes the journal once the files it guards are settled.
int RemoveJournal(const QString& folder)
{
    if (::unlink(LocalPath(folder, kJournalName).constData()) != 0 && errno != ENOENT)
        return errno;
    return SyncFolder(folder);
}

// Removes files a finished save set aside to be removed; only regular files.
void RemoveSetAside(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList({QLatin1Char('*') + kDeletingSuffix}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray local = LocalPath(folder, name);
        if (EntryKind(local) == S_IFREG)
            ::unlink(local.constData());
    }
}

QString CheckedName(const QString& folder, const QString& path)
{
    const QFileInfo info(path);
    if (info.absolutePath() != folder || !PlainName(info.fileName()))
        throw RecordFileError(path, QStringLiteral("\"%1\" is not in the Data folder.").arg(info.fileName()) + kNothingSaved);
    return info.fileName();
}

// The journal's steps for the file steps of a save: a file to remove is renamed aside.
void AddSteps(const QString& folder, const std::vector<FileStep>& steps, Journal& j)
{
    if (steps.size() > kMaxSteps)
        throw std::logic_error("too many file steps in one save");
    for (const FileStep& s : steps) {
        const QString name = CheckedName(folder, s.path);
        switch (s.kind) {
        case FileStep::Kind::Create:
            j.steps.push_back({Journal::Step::Created, name, {}});
            break;
        case FileStep::Kind::Rename:
            j.steps.push_back({Journal::Step::Renamed, name, CheckedName(folder, s.to)});
            break;
        case FileStep::Kind::Remove:
            j.steps.push_back({Journal::Step::Renamed, name, name + kDeletingSuffix});
            break;
        }
    }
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
    // A save that could not be undone when it failed is undone before this one.
    if (EntryKind(LocalPath(folder, kJournalName)) != 0) {
        try {
            RecoverJournal(folder);
        } catch (const RecordFileError& e) {
            throw RecordFileError(e.path, e.message + kNothingSaved);
        }
        RecordFile::RecountAll();
    }
    Journal journal;
    std::map<RecordFile*, quint32> fileIndex;
    for (const RecordWrite& w : writes) {
        try {
            w.file->checkWritable();
            if (w.k < 1 || w.k > RecordFile::MaxRecords)
                throw RecordFileError(w.file->path(), QStringLiteral("\"%1\" is full: a file holds at most 32,767 records.")
                                                          .arg(QFileInfo(w.file->path()).fileName()));
        } catch (const RecordFileError& e) {
            throw RecordFileError(e.path, e.message + kNothingSaved);
        }
        const QString name = CheckedName(folder, w.file->path());
        auto [it, added] = fileIndex.emplace(w.file, quint32(journal.files.size()));
        if (added)
            journal.files.push_back({name, w.file->size()});
        const qint64 oldLength = journal.files[it->second].oldLength;
        const qint64 offset = qint64(w.k - 1) * w.file->recordLength();
        if (offset >= oldLength)
            continue;
        const QByteArray old = w.file->read(w.k).left(int(std::min<qint64>(w.file->recordLength(), oldLength - offset)));
        journal.images.push_back({it->second, offset, old});
    }
    if (journal.files.size() > kMaxFiles)
        throw std::logic_error("too many files in one save");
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
            w.file->write(w.k, w.bytes);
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
        RollBack(folder, undo, failure + QLatin1Char(' '));
    } catch (const RecordFileError& e) {
        notUndone = e.message;
    }
    RecordFile::RecountAll();
    if (!notUndone.isEmpty())
        throw RecordFileError(folder, notUndone);
    if (const int error = RemoveJournal(folder))
        NotUndone(folder, kJournalName, error, failure + QLatin1Char(' '));
    throw RecordFileError(folder, failure + kNothingSaved);
}

JournalOutcome RecoverJournal(const QString& folder)
{
    QByteArray bytes;
    if (!ReadJournal(folder, bytes)) {
        RemoveSetAside(folder);
        return JournalOutcome::None;
    }
    Journal journal;
    const bool whole = Decode(bytes, journal);
    if (whole)
        RollBack(folder, journal, QStringLiteral("Quillby stopped in the middle of a save when it last ran. "));
    if (const int error = RemoveJournal(folder))
        Fail(QDir(folder).filePath(kJournalName), error, QString());
    RemoveSetAside(folder);
    return whole ? JournalOutcome::RolledBack : JournalOutcome::Discarded;
}

} // namespace vb
