#include "platform/journal.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <tuple>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb::journal {

const QString kNothingSaved = QStringLiteral(" Nothing was saved.");

namespace {

constexpr quint32 kMagic = 0x51424A33; // "QBJ3"
// How the journals of earlier versions begin: records only, then with file steps. They end in
// the same sum.
constexpr const char* kEarlierMagics[] = {"QBJ1", "QBJ2"};

// The longest journal a save can write: its files, each with at most every one of its records,
// old and new, of the longest record of the program (a budget category), and its file steps.
constexpr int kLongestRecord = 606;
constexpr qint64 kMaxNameBytes = 4 + 2 * 255;
constexpr qint64 kMaxJournalBytes = 16 + kMaxFiles * (kMaxNameBytes + 16) +
                                    2 * kMaxRecordsInSave * (4 + 8 + 4 + kLongestRecord) +
                                    kMaxSteps * (1 + 2 * kMaxNameBytes + 4 + kLongestRecord) + 8;

QByteArray Encode(const Journal& j)
{
    // Room for all of it at once: a large save's journal is not copied over and over as it grows.
    qsizetype size = 4096;
    for (const std::vector<Journal::Image>* images : {&j.images, &j.writes})
        for (const Journal::Image& i : *images)
            size += 16 + i.bytes.size();
    for (const Journal::FileStep& s : j.steps)
        size += s.created.size();
    QByteArray body;
    body.reserve(size);
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << quint32(j.files.size());
    for (const Journal::File& f : j.files)
        out << f.name << f.oldLength << f.newLength;
    for (const std::vector<Journal::Image>* images : {&j.images, &j.writes}) {
        out << quint32(images->size());
        for (const Journal::Image& i : *images)
            out << i.file << i.offset << i.bytes;
    }
    out << quint32(j.steps.size());
    for (const Journal::FileStep& s : j.steps)
        out << quint8(s.kind) << s.name << s.to << s.created;
    out << Sum(body);
    return body;
}

} // namespace

quint64 Sum(const QByteArray& bytes)
{
    quint64 h = 1469598103934665603ULL;
    for (char c : bytes) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// A file name of the journal's own folder: no folder part, nothing that leaves the folder.
bool PlainName(const QString& name)
{
    return !name.isEmpty() && name.size() <= 255 && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool DataFileName(const QString& name) { return PlainName(name) && name.endsWith(QLatin1String(".Dat")); }

bool SetAsideName(const QString& name) { return StepFileName(name) && name.endsWith(kDeletingSuffix); }

bool RenameASaveTakes(const QString& from, const QString& to)
{
    if (!StepFileName(from) || !StepFileName(to) || SetAsideName(from) || from == to)
        return false;
    if (to == from + kDeletingSuffix)
        return true;
    const QLatin1String trans("trans "), archive("Archive ");
    if (SetAsideName(to) || !from.startsWith(trans))
        return false;
    return to.startsWith(trans) || to == archive + from.mid(trans.size());
}

bool StepASaveTakes(const Journal::FileStep& s)
{
    // A save creates only an account's register, of one record.
    if (s.kind == Journal::Step::Created)
        return StepFileName(s.name) && !SetAsideName(s.name) && s.name.startsWith(QLatin1String("trans ")) &&
               !s.created.isEmpty() && s.created.size() <= kLongestRecord && s.to.isEmpty();
    return s.kind == Journal::Step::Renamed && RenameASaveTakes(s.name, s.to) && s.created.isEmpty();
}

bool EachFileNamedOnce(const Journal& j)
{
    std::set<QString> named;
    for (const Journal::File& f : j.files)
        named.insert(f.name);
    for (const Journal::FileStep& s : j.steps)
        for (const QString* name : {&s.name, &s.to})
            if (!name->isEmpty() && !named.insert(*name).second)
                return false;
    return true;
}

bool StepFileName(const QString& name)
{
    if (!PlainName(name))
        return false;
    QStringView base(name);
    if (base.endsWith(kDeletingSuffix))
        base.chop(kDeletingSuffix.size());
    if (!base.endsWith(QLatin1String(".Dat")))
        return false;
    base.chop(4);
    for (const QLatin1String prefix : {QLatin1String("trans "), QLatin1String("Archive ")})
        if (base.startsWith(prefix)) {
            const QStringView account = base.mid(prefix.size());
            return !account.isEmpty() && account.compare(QLatin1String("Budget"), Qt::CaseInsensitive) != 0;
        }
    return false;
}

namespace {

// Reads a list of record images of the journal's files: each inside the length `within` gives
// the file (compared without adding, so that no offset can wrap past it).
bool ReadImages(QDataStream& in, const Journal& j, qint64 Journal::File::*within, std::vector<Journal::Image>& out)
{
    quint32 count = 0;
    in >> count;
    if (count > kMaxRecordsInSave)
        return false;
    for (quint32 n = 0; n < count && in.status() == QDataStream::Ok; ++n) {
        Journal::Image i;
        in >> i.file >> i.offset >> i.bytes;
        if (i.file >= j.files.size() || i.offset < 0 || i.bytes.size() > kLongestRecord ||
            i.offset > j.files[i.file].*within - i.bytes.size())
            return false;
        out.push_back(i);
    }
    return true;
}

// Whether the journal's parts hold only what a save of this program writes: data files of its
// own folder, old record bytes inside each file's old length, a new length that the records
// written make, and the file steps a save takes.
bool HoldsASave(const QByteArray& body, Journal& j)
{
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, files = 0, steps = 0;
    in >> magic >> files;
    if (magic != kMagic || files > kMaxFiles)
        return false;
    for (quint32 n = 0; n < files && in.status() == QDataStream::Ok; ++n) {
        Journal::File f;
        in >> f.name >> f.oldLength >> f.newLength;
        if (!DataFileName(f.name) || f.oldLength < 0 || f.newLength < f.oldLength)
            return false;
        j.files.push_back(f);
    }
    if (!ReadImages(in, j, &Journal::File::oldLength, j.images) || !ReadImages(in, j, &Journal::File::newLength, j.writes))
        return false;
    // A file grows only by the records written into it, one after another from its old end (a
    // short tail leaves a gap of less than a record before the first).
    std::vector<const Journal::Image*> past;
    for (const Journal::Image& w : j.writes) {
        if (w.bytes.isEmpty())
            return false;
        if (w.offset + w.bytes.size() > j.files[w.file].oldLength)
            past.push_back(&w);
    }
    std::stable_sort(past.begin(), past.end(), [](const Journal::Image* a, const Journal::Image* b) {
        return std::tie(a->file, a->offset) < std::tie(b->file, b->offset);
    });
    std::vector<qint64> reached;
    for (const Journal::File& f : j.files)
        reached.push_back(f.oldLength);
    for (const Journal::Image* w : past) {
        if (w->offset - reached[w->file] >= w->bytes.size())
            return false;
        reached[w->file] = std::max(reached[w->file], w->offset + w->bytes.size());
    }
    for (size_t n = 0; n < j.files.size(); ++n)
        if (reached[n] != j.files[n].newLength)
            return false;
    in >> steps;
    if (steps > kMaxSteps)
        return false;
    for (quint32 n = 0; n < steps && in.status() == QDataStream::Ok; ++n) {
        quint8 kind = 0;
        Journal::FileStep s;
        in >> kind >> s.name >> s.to >> s.created;
        s.kind = Journal::Step(kind);
        if (!StepASaveTakes(s))
            return false;
        j.steps.push_back(s);
    }
    return in.status() == QDataStream::Ok && in.atEnd() && EachFileNamedOnce(j);
}

} // namespace

Decoded Decode(const QByteArray& bytes, Journal& j)
{
    if (bytes.size() < 16)
        return Decoded::CutShort;
    const QByteArray body = QByteArray::fromRawData(bytes.constData(), bytes.size() - 8); // no copy
    QDataStream sum(bytes.right(8));
    quint64 stored = 0;
    sum >> stored;
    if (stored != Sum(body))
        return Decoded::CutShort;
    for (const char* magic : kEarlierMagics)
        if (body.startsWith(magic))
            return Decoded::EarlierVersion;
    return HoldsASave(body, j) ? Decoded::Whole : Decoded::NotASave;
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

QString Sentences(std::initializer_list<QString> sentences)
{
    QStringList kept;
    for (const QString& s : sentences)
        if (!s.isEmpty())
            kept << s;
    return kept.join(QLatin1Char(' '));
}

[[noreturn]] void Fail(const QString& path, int error, const QString& tail)
{
    throw RecordFileError(path, QStringLiteral("Could not write \"%1\" (%2).").arg(QFileInfo(path).fileName(),
                                                                                  SystemReason(error)) +
                                    tail);
}

// A journal left as it is and used for nothing: why, and what the user can do to go on.
[[noreturn]] void NotUsed(const QString& folder, const QString& why, const QString& toGoOn)
{
    throw RecordFileError(QDir(folder).filePath(kJournalName),
                          QStringLiteral("The journal \"%1\" in the Data folder was not used: %2. Nothing was undone; %3.")
                              .arg(kJournalName, why, toGoOn));
}

// A journal that a save of this program cannot have written: what it would undo is no save's.
[[noreturn]] void Untrusted(const QString& folder, const QString& why)
{
    NotUsed(folder, why, QStringLiteral("move it out of the Data folder to go on"));
}

// A data file that could not be put back: the files are left as neither the save nor its undo
// would leave them.
[[noreturn]] void NotUndone(const QString& folder, const QString& name, int error)
{
    throw RecordFileError(QDir(folder).filePath(name),
                          QStringLiteral("The save could not be undone in \"%1\" (%2).").arg(name, SystemReason(error)),
                          true);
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

// Removes the journal once the files it guards are settled.
int RemoveJournal(const QString& folder)
{
    if (::unlink(LocalPath(folder, kJournalName).constData()) != 0 && errno != ENOENT)
        return errno;
    return SyncFolder(folder);
}

} // namespace vb::journal
