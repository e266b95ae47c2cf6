/*
 * Opens a data file of fixed-length records by descriptor, reads records padded with zeros, writes
 * them with pwrite, and keeps a count of records worked out from the file's length. Every open
 * file joins a shared list under a lock, so RecountAll can recount them all after a roll-back
 * changed their lengths. The record writes go through WriteAt, which counts writes per path and
 * lets a test hook cut a write short. A save calls checkWritable before writeJournaled, which
 * leaves undoing to the journal; write undoes a failed write by itself.
 */
#include "platform/recordfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <QHash>
#include <mutex>
#include <vector>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

// ends is true for an error that ends the run; the message is kept both as a QString and as
// what().
RecordFileError::RecordFileError(const QString& p, const QString& m, bool ends)
    : std::runtime_error(m.toStdString()), path(p), message(m), endsRun(ends)
{
}

RecordFile::~RecordFile() { close(); }

namespace {

// Asked by every WriteAt for a fault at a path and offset; while it is empty no fault is made.
WriteFaultHook& FaultHook()
{
    static WriteFaultHook hook;
    return hook;
}

QByteArray LocalPath(const QString& path) { return QFile::encodeName(path); }

// O_NOFOLLOW makes opening a symbolic link fail with ELOOP, and O_NONBLOCK keeps opening a pipe
// from waiting for a writer.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

qint64 FdSize(int fd)
{
    struct stat st;
    // A closed descriptor or a failed fstat gives 0, so a file that cannot be measured reads as
    // empty.
    return fd >= 0 && ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
}

} // namespace

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void SetWriteFaultHook(WriteFaultHook hook) { FaultHook() = std::move(hook); }

namespace {
std::mutex writesLock;
// Writes tried per path, guarded by writesLock; a path never written reads 0.
QHash<QString, uint64_t>& Writes()
{
    static QHash<QString, uint64_t> writes;
    return writes;
}
} // namespace

uint64_t RecordWriteCount(const QString& path)
{
    const std::lock_guard<std::mutex> guard(writesLock);
    return Writes().value(path);
}

void NoteRecordWrite(const QString& path)
{
    const std::lock_guard<std::mutex> guard(writesLock);
    ++Writes()[path];
}

int WriteAt(int fd, const QString& path, qint64 offset, const char* data, qint64 len)
{
    // Counted before the hook and the write, so a write that fails still counts.
    NoteRecordWrite(path);
    WriteFault fault;
    if (FaultHook())
        fault = FaultHook()(path, offset);
    // Under a fault only the first keep bytes are written and the hook's error is returned: keep
    // 10 of 64 writes 10 bytes and fails.
    const qint64 limit = fault.error ? std::min<qint64>(fault.keep, len) : len;
    qint64 done = 0;
    while (done < limit) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(limit - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A pwrite that writes nothing would loop for ever, so it is taken as EIO.
        if (n == 0)
            return EIO;
        done += n;
    }
    return fault.error;
}

int RecordFile::CountFor(qint64 length, int recLen)
{
    if (recLen <= 0 || length <= 0)
        return 0;
    qint64 n = length / recLen;
    const qint64 rem = length % recLen;
    // Rounds a partial last record half to even: 150 bytes of 100-byte records gives 1 and half, n
    // odd, so 2; 250 gives 2 and half, n even, so 2; 160 gives 2. The result is capped at
    // MaxRecords.
    if (2 * rem > recLen || (2 * rem == recLen && (n % 2) == 1))
        ++n;
    return n > MaxRecords ? MaxRecords : int(n);
}

void RecordFile::fail(const QString& what, int error) const
{
    // what holds %1 for the file's name; an error of 0 adds no reason.
    QString msg = what.arg(QFileInfo(path_).fileName());
    if (error != 0)
        msg += QStringLiteral(" (%1)").arg(SystemReason(error));
    throw RecordFileError(path_, msg + QLatin1Char('.'));
}

namespace {
std::mutex openLock;
// Every open record file, so that a roll-back can have their counts made again. Never
// destroyed: files that live until the program ends close after every other static is gone.
std::vector<RecordFile*>& OpenFiles()
{
    static auto* files = new std::vector<RecordFile*>;
    return *files;
}
} // namespace

void RecordFile::RecountAll()
{
    // recount runs under openLock, so no file joins or leaves the list meanwhile.
    const std::lock_guard<std::mutex> guard(openLock);
    for (RecordFile* f : OpenFiles())
        f->recount();
}

void RecordFile::open(const QString& path, int recordLength, Missing missing)
{
    // Closing first takes the object off the open list before it is reused for another path.
    close();
    path_ = path;
    recLen_ = recordLength;
    const QString name = QFileInfo(path).fileName();
    const QByteArray local = LocalPath(path);
    struct stat st;
    // lstat, so a link at the path counts as existing; the open after it then fails with ELOOP and
    // is reported as not a regular file.
    const bool exists = ::lstat(local.constData(), &st) == 0;
    if (!exists && missing == Missing::Refuse)
        throw RecordFileError(path, QStringLiteral("The file \"%1\" is missing.").arg(name));
    // A data file is a regular file of the Data folder: no link is followed (nor made through),
    // and a pipe or device in its place is refused without waiting on it.
    const auto notRegular = [&] {
        return RecordFileError(path, QStringLiteral("Could not open \"%1\": it is not a regular file.").arg(name));
    };
    // A missing file is made with O_EXCL, so a file that appeared at the path since lstat makes
    // the open fail.
    int fd = ::open(local.constData(), O_RDWR | kOpenFlags | (exists ? 0 : O_CREAT | O_EXCL), 0666);
    int readOnlyError = 0;
    // When read and write is refused on an existing file it is opened read-only, and the reason is
    // kept for the write that is tried later.
    if (fd < 0 && exists && errno != ELOOP) {
        readOnlyError = errno;
        fd = ::open(local.constData(), O_RDONLY | kOpenFlags);
    }
    if (fd < 0) {
        if (errno == ELOOP)
            throw notRegular();
        throw RecordFileError(path, QStringLiteral("Could not open \"%1\" (%2).").arg(name, SystemReason(errno)));
    }
    // Checked on the descriptor, not the path, so the test is on the file actually opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw notRegular();
    }
    // The members change only once every check passed, so a throw leaves the object as close()
    // left it.
    readOnlyError_ = readOnlyError;
    fd_ = fd;
    writable_ = readOnlyError_ == 0;
    count_ = CountFor(qint64(st.st_size), recLen_);
    const std::lock_guard<std::mutex> guard(openLock);
    OpenFiles().push_back(this);
}

void RecordFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        const std::lock_guard<std::mutex> guard(openLock);
        auto& files = OpenFiles();
        files.erase(std::remove(files.begin(), files.end(), this), files.end());
    }
    fd_ = -1;
    count_ = 0;
    writable_ = false;
    readOnlyError_ = 0;
}

int RecordFile::readInto(char* out, qint64 pos, int len) const
{
    int done = 0;
    // Stops at end of file or on a read error and returns the bytes read; the callers pad the rest
    // with zeros.
    while (fd_ >= 0 && done < len) {
        const ssize_t n = ::pread(fd_, out + done, size_t(len - done), off_t(pos + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += int(n);
    }
    return done;
}

QByteArray RecordFile::readAt(qint64 pos, int len) const
{
    QByteArray out(len, '\0');
    out.truncate(readInto(out.data(), pos, len));
    return out;
}

QByteArray RecordFile::read(int k) const
{
    // A record number below 1 reads as all zeros.
    QByteArray out = k >= 1 ? readAt(qint64(k - 1) * recLen_, recLen_) : QByteArray();
    return out.leftJustified(recLen_, '\0', true);
}

QByteArray RecordFile::readRecords(int first, int count) const
{
    const qsizetype size = qsizetype(std::max(count, 0)) * recLen_;
    QByteArray out = first >= 1 ? readAt(qint64(first - 1) * recLen_, int(size)) : QByteArray();
    return out.leftJustified(size, '\0', true);
}

QByteArray RecordFile::readAll() const
{
    const qsizetype size = qsizetype(count()) * recLen_;
    return readAt(0, int(size)).leftJustified(size, '\0', true);
}

void RecordFile::scan(int first, int last, const std::function<bool(int, const char*)>& visit) const
{
    // Clamped to the records the file holds; an empty range visits nothing.
    first = std::max(first, 1);
    last = std::min(last, count());
    if (fd_ < 0 || first > last)
        return;
    // One small buffer for every block: it stays in the cache, and no fresh memory is touched
    // per block.
    constexpr int kBlockBytes = 64 * 1024;
    // Records per 64 KiB block, at least one: 100-byte records give 655 a block.
    const int perBlock = std::max(1, kBlockBytes / recLen_);
    std::vector<char> buf(size_t(std::min(perBlock, last - first + 1)) * size_t(recLen_));
    for (int k = first; k <= last;) {
        const int n = std::min(perBlock, last - k + 1);
        const int want = n * recLen_;
        const int got = readInto(buf.data(), qint64(k - 1) * recLen_, want);
        // Bytes past what was read are zeroed, so a short file reads zeros and no block keeps
        // bytes of the one before.
        std::fill(buf.begin() + got, buf.begin() + want, '\0');
        for (int i = 0; i < n; ++i, ++k)
            if (!visit(k, buf.data() + size_t(i) * size_t(recLen_)))
                return;
    }
}

void RecordFile::reopenForWriting()
{
    // Stays read-only if the file still cannot be opened for writing.
    const int fd = ::open(LocalPath(path_).constData(), O_RDWR | kOpenFlags);
    if (fd < 0)
        return;
    struct stat held, now;
    // Swaps descriptors only when both name the same device and inode, so a file put in the path's
    // place is never written.
    if (::fstat(fd_, &held) != 0 || ::fstat(fd, &now) != 0 || held.st_dev != now.st_dev || held.st_ino != now.st_ino) {
        ::close(fd);
        return;
    }
    ::close(fd_);
    fd_ = fd;
    writable_ = true;
    readOnlyError_ = 0;
}

void RecordFile::checkWritable()
{
    // Run before a save journals anything: the file must be writable, still at its path and of one
    // link.
    if (fd_ < 0)
        fail(QStringLiteral("Could not write \"%1\": the file is not open"));
    if (!writable_)
        reopenForWriting();
    if (!writable_)
        fail(QStringLiteral("Could not write \"%1\""), readOnlyError_);
    struct stat opened, atPath;
    if (::fstat(fd_, &opened) != 0)
        fail(QStringLiteral("Could not write \"%1\""), errno);
    if (::lstat(LocalPath(path_).constData(), &atPath) != 0) {
        if (errno == ENOENT)
            fail(QStringLiteral("Could not write \"%1\": the file is missing"));
        fail(QStringLiteral("Could not write \"%1\""), errno);
    }
    if (opened.st_dev != atPath.st_dev || opened.st_ino != atPath.st_ino)
        fail(QStringLiteral("Could not write \"%1\": the file was moved or replaced"));
    // A file of another name too would carry a roll-back of the save to that other place.
    if (opened.st_nlink > 1)
        fail(QStringLiteral("Could not write \"%1\": the file has more than one link"));
}

void RecordFile::write(int k, const QByteArray& bytes) { put(k, bytes, true); }

void RecordFile::writeJournaled(int k, const QByteArray& bytes) { put(k, bytes, false); }

void RecordFile::put(int k, const QByteArray& bytes, bool undoFailure)
{
    if (fd_ < 0)
        fail(QStringLiteral("Could not write \"%1\": the file is not open"));
    if (k < 1 || k > MaxRecords)
        fail(QStringLiteral("Could not write \"%1\": it cannot hold more than 32,767 records"));
    if (!writable_)
        fail(QStringLiteral("Could not write \"%1\""), readOnlyError_);
    const QByteArray rec = bytes.left(recLen_).leftJustified(recLen_, '\0', true);
    const qint64 pos = qint64(k - 1) * recLen_;
    // Only a plain write reads the old size; for a journaled write it is 0, so nothing is read
    // back or put back here.
    const qint64 oldSize = undoFailure ? FdSize(fd_) : 0;
    const QByteArray before = pos < oldSize ? readAt(pos, recLen_) : QByteArray();
    const int error = WriteAt(fd_, path_, pos, rec.constData(), recLen_);
    if (error != 0) {
        // Put back what the file held: its old bytes here, and its old end (WriteAt has
        // already counted the file as written).
        if (!before.isEmpty())
            WriteAt(fd_, path_, pos, before.constData(), before.size());
        // A write that reached past the old end is cut back to the old length.
        if (undoFailure && pos + recLen_ > oldSize)
            (void)::ftruncate(fd_, off_t(oldSize));
        fail(QStringLiteral("Could not write \"%1\""), error);
    }
    // Only a write past the count can change it: count 3, record 5 written, the size is now 5
    // records, so the count becomes 5.
    if (k > count())
        count_ = CountFor(FdSize(fd_), recLen_);
}

qint64 RecordFile::size() const { return FdSize(fd_); }

void RecordFile::recount() { count_ = CountFor(FdSize(fd_), recLen_); }

void RecordFile::sync()
{
    if (fd_ >= 0 && ::fsync(fd_) != 0)
        fail(QStringLiteral("Could not write \"%1\""), errno);
}

int RecordFile::nextNew() const
{
    // The first number past the last record, refused once the file holds MaxRecords.
    if (count() >= MaxRecords)
        throw RecordFileError(path_, QStringLiteral("\"%1\" is full: a file holds at most 32,767 records.")
                                         .arg(QFileInfo(path_).fileName()));
    return count() + 1;
}

int RecordFile::firstFree(const std::function<bool(const QByteArray&)>& isFree) const
{
    int found = 0;
    scan(1, count(), [&](int k, const char* bytes) {
        // fromRawData does not copy: the bytes are valid only for the call of isFree.
        if (!isFree(QByteArray::fromRawData(bytes, recLen_)))
            return true;
        found = k;
        return false;
    });
    return found ? found : nextNew();
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// A plain rename through QFile, outside any journal; the message is made only when error is given.
bool RenameFile(const QString& from, const QString& to, QString* error)
{
    QFile f(from);
    if (f.rename(to))
        return true;
    if (error)
        *error = QStringLiteral("Could not rename \"%1\" to \"%2\" (%3).")
                     .arg(QFileInfo(from).fileName(), QFileInfo(to).fileName(), f.errorString());
    return false;
}

bool DeleteFile(const QString& path, QString* error)
{
    QFile f(path);
    if (f.remove())
        return true;
    if (error)
        *error = QStringLiteral("Could not delete \"%1\" (%2).").arg(QFileInfo(path).fileName(), f.errorString());
    return false;
}

} // namespace vb
