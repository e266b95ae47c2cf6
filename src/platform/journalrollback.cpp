#include "platform/journalrollback.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// The bytes of an open file from offset, as many as it holds of length.
QByteArray ReadAt(int fd, qint64 offset, qint64 length)
{
    QByteArray now(qsizetype(length), '\0');
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, now.data() + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    now.truncate(qsizetype(done));
    return now;
}

// The bytes the journal keeps for one place of a file: the old record there, or a new one.
struct Candidate {
    qint64 offset;
    const QByteArray* bytes;
};

// Whether each byte at a place holds the old or a new byte of it. Mostly they are one of those
// records whole, which a single comparison tells.
bool EachByteHeld(const char* now, qint64 size, const Candidate* first, const Candidate* last)
{
    const auto whole = [&](const Candidate& c) {
        return size <= c.bytes->size() && std::memcmp(now, c.bytes->constData(), size_t(size)) == 0;
    };
    if (std::any_of(first, last, whole))
        return true;
    for (qint64 b = 0; b < size; ++b) {
        const auto held = [&](const Candidate& c) { return b < c.bytes->size() && c.bytes->at(b) == now[b]; };
        if (std::none_of(first, last, held))
            return false;
    }
    return true;
}

// Whether file n is as the save left it at some point of its writing, or of a roll-back of it:
// its length between the old and the new, and every byte of each record the save wrote holding
// the old or a new byte of its place (a write or a roll-back cut short leaves a record part old
// and part new, or the file ending inside it). Places near one another are read together.
bool AsTheSaveLeftIt(int fd, qint64 length, const Journal& j, quint32 n)
{
    constexpr qint64 kReadAtOnce = 1 << 20;
    const Journal::File& f = j.files[n];
    if (length < f.oldLength || length > f.newLength)
        return false;
    std::vector<Candidate> candidates;
    for (const std::vector<Journal::Image>* images : {&j.images, &j.writes})
        for (const Journal::Image& i : *images)
            if (i.file == n && i.offset < length)
                candidates.push_back({i.offset, &i.bytes});
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.offset < b.offset; });
    const auto end = [&](const Candidate& c) { return std::min<qint64>(c.offset + c.bytes->size(), length); };
    QByteArray read;
    qint64 readFrom = 0;
    for (auto place = candidates.begin(); place != candidates.end();) {
        const auto next =
            std::find_if(place, candidates.end(), [&](const Candidate& c) { return c.offset != place->offset; });
        qint64 placeEnd = place->offset;
        for (auto c = place; c != next; ++c)
            placeEnd = std::max(placeEnd, end(*c));
        if (place->offset < readFrom || placeEnd > readFrom + read.size()) {
            qint64 readTo = placeEnd;
            for (auto c = next; c != candidates.end() && c->offset < place->offset + kReadAtOnce; ++c)
                readTo = std::max(readTo, end(*c));
            readFrom = place->offset;
            read = ReadAt(fd, readFrom, readTo - readFrom);
        }
        // A read cut short compares what it got, as a file ending there would.
        const qint64 within = place->offset - readFrom;
        const qint64 size = std::clamp<qint64>(read.size() - within, 0, placeEnd - place->offset);
        const Candidate* first = &*place;
        if (!EachByteHeld(read.constData() + std::min<qint64>(within, read.size()), size, first, first + (next - place)))
            return false;
        place = next;
    }
    return true;
}

[[noreturn]] void ChangedSince(const QString& folder, const QString& name)
{
    Untrusted(folder, Quoted(name) + QStringLiteral(" was changed after the save"));
}

// A file the roll-back may write or remove: a regular file with no other name (a hard link
// would carry the roll-back to a file elsewhere). A second name is most often a copy of the
// folder made by linking its files; once it is gone, the journal can be used.
void CheckPlainFile(const QString& folder, const QString& name, const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        Untrusted(folder, Quoted(name) + QStringLiteral(" is not a regular file"));
    if (st.st_nlink > 1)
        NotUsed(folder, Quoted(name) + QStringLiteral(" has another name (a hard link)"),
                QStringLiteral("remove the file's other name, then start Quillby again"));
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
        if (errno == EISDIR)
            Untrusted(folder, Quoted(name) + QStringLiteral(" is not a regular file"));
        NotUndone(folder, name, errno);
    }
    out.files.push_back(u);
    struct stat st;
    if (::fstat(u.fd, &st) != 0)
        NotUndone(folder, name, errno);
    CheckPlainFile(folder, name, st);
    Undo& kept = out.files.back();
    kept.length = st.st_size;
    if (!AsTheSaveLeftIt(kept.fd, kept.length, j, n))
        ChangedSince(folder, name);
    kept.needed = kept.length != j.files[n].oldLength;
    for (const Journal::Image& i : j.images)
        if (i.file == n && !kept.needed)
            kept.needed = ReadAt(kept.fd, i.offset, i.bytes.size()) != i.bytes;
    if (kept.needed && kept.readOnlyError != 0)
        NotUndone(folder, name, kept.readOnlyError);
}

// What a file step of the journal needs to be undone: nothing, or the entry to act on.
enum class StepUndo { Nothing, Remove, MoveBack };

// Whether a file the save created holds what the save wrote into it, or the start of it.
bool AsTheSaveCreatedIt(const QString& folder, const Journal::FileStep& s)
{
    const int fd = ::open(LocalPath(folder, s.name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && st.st_size <= s.created.size() &&
                    ReadAt(fd, 0, st.st_size) == s.created.left(qsizetype(st.st_size));
    ::close(fd);
    return ok;
}

StepUndo CheckStep(const QString& folder, const Journal::FileStep& s)
{
    const QString& there = s.kind == Journal::Step::Created ? s.name : s.to;
    struct stat st;
    if (::lstat(LocalPath(folder, there).constData(), &st) != 0) {
        if (errno == ENOENT)
            return StepUndo::Nothing; // the step was not taken
        NotUndone(folder, there, errno);
    }
    CheckPlainFile(folder, there, st);
    if (s.kind == Journal::Step::Created) {
        if (!AsTheSaveCreatedIt(folder, s))
            ChangedSince(folder, there);
        return StepUndo::Remove;
    }
    // A file under the old name too was put there after the save (a backup copied back): which
    // of the two the user wants is not the roll-back's to guess.
    if (EntryKind(LocalPath(folder, s.name)) != 0)
        ChangedSince(folder, s.name);
    return StepUndo::MoveBack;
}

} // namespace

// Puts every touched file of the journal back and undoes its file steps, last first. Every
// file is opened and checked before anything is written; raises a RecordFileError naming the
// journal when it cannot be used, else the file that could not be put back.
bool RollBack(const QString& folder, const Journal& j)
{
    UndoFiles undo;
    std::vector<StepUndo> steps;
    for (quint32 n = 0; n < j.files.size(); ++n)
        if (j.files[n].touched)
            OpenForUndo(folder, j, n, undo);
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
            NotUndone(folder, f.name, error);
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
            NotUndone(folder, steps[n] == StepUndo::Remove ? s.name : s.to, errno);
    }
    if (!steps.empty())
        if (const int error = SyncFolder(folder))
            NotUndone(folder, QDir(folder).dirName(), error);
    return std::any_of(steps.begin(), steps.end(), [](StepUndo s) { return s != StepUndo::Nothing; }) ||
           std::any_of(undo.files.begin(), undo.files.end(), [](const Undo& u) { return u.needed; });
}

// Removes files a finished save set aside to be removed: only the names a save sets aside, and
// only regular files.
void RemoveSetAside(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList({QLatin1Char('*') + kDeletingSuffix}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray local = LocalPath(folder, name);
        if (SetAsideName(name) && EntryKind(local) == S_IFREG)
            ::unlink(local.constData());
    }
}

} // namespace vb::journal
