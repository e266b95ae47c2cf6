/*
 * Runs one background read of a transaction file into RegisterRows, held by a single
 * function-local ReadAhead. The rows are handed over only when the path, the view start, the
 * program's own write count and the file's stat stamp all still match. start joins any earlier
 * thread before replacing the state, and take joins too, so a caller of take waits for a read
 * still running. ReadStartRegisterAhead picks the file to read from the bank file and the accounts
 * list.
 */
#include "ledger/registerreadahead.h"

#include "ledger/accountlist.h"
#include "platform/recordfile.h"
#include "records/datafiles.h"
#include "records/readall.h"

#include <QFile>
#include <algorithm>
#include <sys/stat.h>
#include <mutex>
#include <thread>

namespace ledger {

namespace {

// What identifies a file's content without reading it: a write changes its time or length.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileStamp StampOf(const QString& path)
{
    struct stat st;
    // A missing file, or anything but a regular file, yields an empty stamp with exists false,
    // which the thread treats as a failed read.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

class ReadAhead {
public:
    ~ReadAhead() { join(); }

    void start(const QString& path, int startRec)
    {
        // The thread reads path_ and start_ and writes rows_ and stamp_ without a lock, so these
        // change only after the earlier thread has ended.
        join();
        path_ = path;
        start_ = startRec;
        rows_.reset();
        writes_ = vb::RecordWriteCount(path);
        thread_ = std::thread([this] {
            // The stamp is taken before the read and again after it, so a file changed during the
            // read drops the rows rather than keep a mix of old and new.
            const FileStamp before = StampOf(path_);
            auto rows = std::make_shared<RegisterRows>();
            try {
                vb::RecordFile file;
                file.open(path_, rec::TransRecLen, vb::RecordFile::Missing::Refuse);
                rows->load(file, start_);
            } catch (...) {
                // Any failure to open or load leaves rows_ null, so take returns null and the
                // register reads the file itself.
                return;
            }
            if (!before.exists || !(StampOf(path_) == before))
                return;
            stamp_ = before;
            rows_ = std::move(rows);
        });
    }

    std::shared_ptr<RegisterRows> take(const QString& path, int startRec)
    {
        join();
        std::shared_ptr<RegisterRows> rows;
        rows.swap(rows_);
        // A write of the program's own since the read could fall within one tick of the file
        // system's clock and leave the stamp as it was: any write to the file voids the rows.
        if (!rows || path != path_ || startRec != start_ || writes_ != vb::RecordWriteCount(path) ||
            !(StampOf(path) == stamp_))
            return nullptr;
        return rows;
    }

private:
    void join()
    {
        if (thread_.joinable())
            thread_.join();
    }

    std::thread thread_;
    QString path_;
    int start_ = 1;
    FileStamp stamp_;
    uint64_t writes_ = 0;
    std::shared_ptr<RegisterRows> rows_;
};

ReadAhead& readAhead()
{
    static ReadAhead instance;
    return instance;
}

} // namespace

void ReadRegisterAhead(const QString& path, int startRec) { readAhead().start(path, startRec); }

// An empty path never matches, so take only joins the thread and drops the rows.
void ForgetRegisterReadAhead() { readAhead().take(QString(), 0); }

std::shared_ptr<RegisterRows> TakeRegisterReadAhead(const QString& path, int startRec)
{
    return readAhead().take(path, startRec);
}

void ReadStartRegisterAhead(const QString& appPath, bool sampleSet)
{
    std::vector<rec::BankRec> banks;
    try {
        vb::RecordFile file;
        file.open(rec::DataFile(appPath, rec::DataSetNames::For(sampleSet).BankFileBase), rec::BankRecLen,
                  vb::RecordFile::Missing::Refuse);
        banks = rec::ReadAll<rec::BankRec>(file);
    } catch (const vb::RecordFileError&) {
        return;
    }
    const AccountList list = BuildAccountList(banks);
    const int first = list.firstAccountRow();
    if (first <= 0)
        return;
    const int bankNum = list.rows[size_t(first - 1)].bankNum;
    if (bankNum < 1 || bankNum > int(banks.size()))
        return;
    const rec::BankRec& bank = banks[size_t(bankNum - 1)];
    const QString name = bank.BankName.trimmed();
    if (!rec::IsSafeAccountName(name))
        return;
    // A saved view start below 1 reads from record 1.
    ReadRegisterAhead(rec::TransFilePath(rec::DataFolder(appPath), name), std::max<int>(bank.StartRec, 1));
}

} // namespace ledger
