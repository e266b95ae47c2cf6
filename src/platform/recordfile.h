// A random-access file of fixed-length records, numbered from 1 with no header: record k lies
// at byte (k - 1) x length. The count is the file length over the record length, rounded to
// the nearest whole number with halves to even. Every failure to open or write raises a
// RecordFileError naming the file and keeping the system's reason, for the operation to report;
// nothing fails silently. Writes go straight to the file (no buffer holds a failed record back
// to go out later). Several records written together go through vb::CommitRecords
// (platform/recordcommit.h), which makes them all or nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace vb {

struct RecordFileError : std::runtime_error {
    RecordFileError(const QString& path, const QString& message, bool endsRun = false);
    QString path;
    QString message; // a sentence for the user, naming the file
    // The data files are no longer as the program read them and cannot be made so now (a save
    // that failed and whose undo failed too): the run ends after the message, reading and
    // writing nothing more, and the next start puts the files back.
    bool endsRun = false;
};

class RecordFile {
public:
    // Record numbers are 16-bit: a file never holds more than this many records.
    static constexpr int MaxRecords = 32767;
    enum class Missing { Create, Refuse };

    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // Opens (closing any file this object held). A missing file is created empty, or with
    // Missing::Refuse raises an error and creates nothing. A file that cannot be written is
    // opened for reading; writing it then raises the error.
    void open(const QString& path, int recordLength, Missing missing = Missing::Create);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    int recordLength() const { return recLen_; }
    // Records in the file, never above MaxRecords.
    int count() const { return count_.load(std::memory_order_relaxed); }

    // Record k (1-based); a record past the end, or the missing tail of a short last record,
    // reads as zero bytes. k below 1 reads as zeros too.
    QByteArray read(int k) const;
    // Records first to first + count - 1 one after another, each as read() gives it, in one
    // read of the file (for a save that reads many).
    QByteArray readRecords(int first, int count) const;
    // The whole file, for scans; its size is count() x length, short tail zero-filled.
    QByteArray readAll() const;
    // Calls visit(k, bytes) for records first to last (clamped to 1..count()), reading the file
    // in blocks into one buffer; visit returns false to stop. Fast on large files: no buffer of
    // the whole file is made.
    void scan(int first, int last, const std::function<bool(int, const char*)>& visit) const;
    // Writes record k (1 to MaxRecords) to the file, unbuffered; raises the count when k is past
    // it. A write that fails leaves no trace: a record past the old end is cut off again (a
    // full disk may have taken part of it), a record in place gets its old bytes back.
    void write(int k, const QByteArray& bytes);
    // Writes record k as write() does, for a commit whose journal puts back what a failed write
    // leaves: nothing is read first, and a failure is only raised.
    void writeJournaled(int k, const QByteArray& bytes);

    // Raises the error a write would meet now: the file is not open, can only be read (with
    // the system's reason), or is no longer the file at its path (missing or replaced). A file
    // opened read-only is opened for writing again first, in case it was made writable since.
    void checkWritable();
    // The file's length in bytes.
    qint64 size() const;
    // Counts the records again after the file was changed from elsewhere (a roll-back).
    void recount();
    // Counts the records of every open record file again (after a roll-back cut some).
    static void RecountAll();
    // Forces what was written to disk.
    void sync();

    // The first record from 1 to count() that isFree accepts, else count() + 1. Raises an error
    // when the file is full.
    int firstFree(const std::function<bool(const QByteArray&)>& isFree) const;
    // count() + 1, or an error when the file is full.
    int nextNew() const;

    template <class R> R get(int k) const { return R::decode(read(k)); }
    template <class R> void put(int k, const R& rec) { write(k, rec.encode()); }

    static int CountFor(qint64 fileLength, int recordLength);

private:
    [[noreturn]] void fail(const QString& what, int error = 0) const;
    void put(int k, const QByteArray& bytes, bool undoFailure);
    void reopenForWriting();
    // The bytes from pos, as many as the file holds of len.
    QByteArray readAt(qint64 pos, int len) const;
    // Reads them into out; the count read.
    int readInto(char* out, qint64 pos, int len) const;

    int fd_ = -1;
    QString path_;
    int recLen_ = 0;
    // Atomic: a roll-back recounts every open file, also one a reader thread has open.
    std::atomic<int> count_{0};
    bool writable_ = false;
    int readOnlyError_ = 0; // why the file could not be opened for writing
};

// True when a file of that path exists (a folder is not a file). Opens nothing.
bool FileExists(const QString& path);
// Rename or delete a file; false with a message when it fails.
bool RenameFile(const QString& from, const QString& to, QString* error = nullptr);
bool DeleteFile(const QString& path, QString* error = nullptr);

// The system's reason for an error number, as the messages show it ("No space left on device").
QString SystemReason(int error);

// Tests make writes fail here. The hook is asked before every write of record bytes (record
// files and the commit journal); a fault with an error makes the write put out `keep` bytes
// and then fail with that error number, as a full disk does.
struct WriteFault {
    int error = 0;
    int keep = 0;
};
using WriteFaultHook = std::function<WriteFault(const QString& path, qint64 offset)>;
void SetWriteFaultHook(WriteFaultHook hook);

// Writes all of len bytes at offset of an open file descriptor, resuming short writes; 0, or
// the error number of the write that failed. Asks the fault hook first.
int WriteAt(int fd, const QString& path, qint64 offset, const char* data, qint64 len);

// How many times the program has written to or cut the record file at path: a count that
// moved says that something read from it before may be out of date. NoteRecordWrite counts one.
uint64_t RecordWriteCount(const QString& path);
void NoteRecordWrite(const QString& path);

} // namespace vb
