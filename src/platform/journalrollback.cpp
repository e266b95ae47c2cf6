#include "platform/journalrollback.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb::journal {

namespace {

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

} // namespace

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

} // namespace vb::journal
