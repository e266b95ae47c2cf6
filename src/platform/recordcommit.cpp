#include "platform/recordcommit.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

const QString kJournalName = QStringLiteral("Quillby.jnl");

namespace {

constexpr quint32 kMagic = 0x51424A31; // "QBJ1"
const QString kNothingSaved = QStringLiteral(" Nothing was saved.");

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

// What a journal holds: the old length of each file and the old bytes of each record.
struct Journal {
    struct File {
        QString name;
        qint64 oldLength = 0;
    };
    struct Image {
        quint32 file = 0;
        qint64 offset = 0;
        QByteArray bytes;
    };
    std::vector<File> files;
    std::vector<Image> images;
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
    out << Fnv1a(body);
    return body;
}

// A file name of the journal's own folder: no folder part, nothing that leaves the folder.
bool PlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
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
    quint32 magic = 0, files = 0, images = 0;
    in >> magic >> files;
    if (magic != kMagic || files > 1000)
        return false;
    for (quint32 n = 0; n < files && in.status() == QDataStream::Ok; ++n) {
        Journal::File f;
        in >> f.name >> f.oldLength;
        if (!PlainName(f.name) || f.oldLength < 0)
            return false;
        j.files.push_back(f);
    }
    in >> images;
    for (quint32 n = 0; n < images && in.status() == QDataStream::Ok; ++n) {
        Journal::Image i;
        in >> i.file >> i.offset >> i.bytes;
        if (i.file >= j.files.size() || i.offset < 0 || i.offset + i.bytes.size() > j.files[i.file].oldLength)
            return false;
        j.images.push_back(i);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

// Forces a folder's entries (a file made or removed) to disk.
int SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

[[noreturn]] void Fail(const QString& path, int error, const QString& tail)
{
    throw RecordFileError(path, QStringLiteral("Could not write \"%1\" (%2).").arg(QFileInfo(path).fileName(),
                                                                                  SystemReason(error)) +
                                    tail);
}

// Writes the journal, new, and forces it and its folder to disk. Raises the error of a failed
// write with nothing left behind.
void WriteJournal(const QString& folder, const Journal& j)
{
    const QString path = QDir(folder).filePath(kJournalName);
    const QByteArray local = QFile::encodeName(path);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            throw RecordFileError(path, QStringLiteral("An earlier save was not finished and could not be undone. "
                                                       "Nothing was saved: restart Quillby to undo it."));
        Fail(path, errno, kNothingSaved);
    }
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

// Puts every file of the journal back; 0, or the first error met (the rest is still tried).
int RollBack(const QString& folder, const Journal& j)
{
    int firstError = 0;
    auto note = [&](int error) {
        if (firstError == 0)
            firstError = error;
    };
    for (quint32 n = 0; n < j.files.size(); ++n) {
        const QString path = QDir(folder).filePath(j.files[n].name);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            // A file that is gone holds nothing of the save.
            if (errno != ENOENT)
                note(errno);
            continue;
        }
        for (const Journal::Image& i : j.images)
            if (i.file == n)
                if (const int error = WriteAt(fd, path, i.offset, i.bytes.constData(), i.bytes.size()))
                    note(error);
        NoteRecordWrite(path);
        if (::ftruncate(fd, off_t(j.files[n].oldLength)) != 0 || ::fsync(fd) != 0)
            note(errno);
        ::close(fd);
    }
    return firstError;
}

// Removes the journal once the files it guards are settled.
int RemoveJournal(const QString& folder)
{
    const QByteArray local = QFile::encodeName(QDir(folder).filePath(kJournalName));
    if (::unlink(local.constData()) != 0 && errno != ENOENT)
        return errno;
    return SyncFolder(folder);
}

} // namespace

void SetCommitStageHook(CommitStageHook hook) { StageHook() = std::move(hook); }

void CommitRecords(const std::vector<RecordWrite>& writes)
{
    if (writes.empty())
        return;
    const QString folder = QFileInfo(writes.front().file->path()).absolutePath();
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
        const QFileInfo info(w.file->path());
        if (info.absolutePath() != folder)
            throw RecordFileError(w.file->path(), QStringLiteral("\"%1\" is not in the Data folder.").arg(info.fileName()) +
                                                      kNothingSaved);
        auto [it, added] = fileIndex.emplace(w.file, quint32(journal.files.size()));
        if (added)
            journal.files.push_back({info.fileName(), w.file->size()});
        const qint64 oldLength = journal.files[it->second].oldLength;
        const qint64 offset = qint64(w.k - 1) * w.file->recordLength();
        if (offset >= oldLength)
            continue;
        const QByteArray old = w.file->read(w.k).left(int(std::min<qint64>(w.file->recordLength(), oldLength - offset)));
        journal.images.push_back({it->second, offset, old});
    }

    WriteJournal(folder, journal);
    AtStage(CommitStage::JournalWritten);

    QString failure;
    try {
        for (const RecordWrite& w : writes)
            w.file->write(w.k, w.bytes);
        AtStage(CommitStage::RecordsWritten);
        for (const auto& [file, index] : fileIndex)
            file->sync();
        if (const int error = RemoveJournal(folder))
            Fail(QDir(folder).filePath(kJournalName), error, QString());
        return;
    } catch (const RecordFileError& e) {
        failure = e.message;
    }

    int error = RollBack(folder, journal);
    for (const auto& [file, index] : fileIndex)
        file->recount();
    if (error == 0)
        error = RemoveJournal(folder);
    if (error == 0)
        throw RecordFileError(folder, failure + kNothingSaved);
    throw RecordFileError(folder, failure + QStringLiteral(" The save could not be undone now (%1); Quillby will undo "
                                                           "it when it next starts.")
                                                .arg(SystemReason(error)));
}

JournalOutcome RecoverJournal(const QString& folder)
{
    const QString path = QDir(folder).filePath(kJournalName);
    QFile file(path);
    if (!file.exists())
        return JournalOutcome::None;
    if (!file.open(QIODevice::ReadOnly))
        throw RecordFileError(path, QStringLiteral("Could not read \"%1\" (%2).").arg(kJournalName, file.errorString()));
    Journal journal;
    const bool whole = Decode(file.readAll(), journal);
    file.close();
    if (whole)
        if (const int error = RollBack(folder, journal))
            Fail(path, error, QStringLiteral(" The unfinished save could not be undone."));
    if (const int error = RemoveJournal(folder))
        Fail(path, error, QString());
    return whole ? JournalOutcome::RolledBack : JournalOutcome::Discarded;
}

} // namespace vb
