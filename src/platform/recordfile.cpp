#include "platform/recordfile.h"

#include <QFileInfo>

#include <algorithm>

namespace vb {

RecordFileError::RecordFileError(const QString& p, const QString& m)
    : std::runtime_error(m.toStdString()), path(p), message(m)
{
}

RecordFile::~RecordFile() { close(); }

int RecordFile::CountFor(qint64 length, int recLen)
{
    if (recLen <= 0 || length <= 0)
        return 0;
    qint64 n = length / recLen;
    const qint64 rem = length % recLen;
    if (2 * rem > recLen || (2 * rem == recLen && (n % 2) == 1))
        ++n;
    return n > MaxRecords ? MaxRecords : int(n);
}

void RecordFile::fail(const QString& what) const
{
    const QString name = QFileInfo(path_).fileName();
    QString reason = file_ ? file_->errorString() : QString();
    QString msg = what.arg(name);
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error"))
        msg += QStringLiteral(" (%1)").arg(reason);
    throw RecordFileError(path_, msg);
}

void RecordFile::open(const QString& path, int recordLength, Missing missing)
{
    close();
    path_ = path;
    recLen_ = recordLength;
    const bool exists = QFileInfo(path).isFile();
    if (!exists && missing == Missing::Refuse)
        throw RecordFileError(path, QStringLiteral("The file \"%1\" is missing.").arg(QFileInfo(path).fileName()));
    auto f = std::make_unique<QFile>(path);
    writable_ = f->open(QIODevice::ReadWrite);
    if (!writable_) {
        if (!exists || !f->open(QIODevice::ReadOnly)) {
            file_ = std::move(f);
            const QString reason = file_->errorString();
            file_.reset();
            throw RecordFileError(path, QStringLiteral("Could not open \"%1\" (%2).").arg(QFileInfo(path).fileName(), reason));
        }
    }
    file_ = std::move(f);
    count_ = CountFor(file_->size(), recLen_);
}

void RecordFile::close()
{
    if (file_)
        file_->close();
    file_.reset();
    count_ = 0;
    writable_ = false;
}

QByteArray RecordFile::read(int k) const
{
    QByteArray out(recLen_, '\0');
    if (!file_ || k < 1)
        return out;
    const qint64 pos = qint64(k - 1) * recLen_;
    if (pos >= file_->size() || !file_->seek(pos))
        return out;
    const qint64 got = file_->read(out.data(), recLen_);
    if (got < recLen_)
        std::fill(out.begin() + (got < 0 ? 0 : got), out.end(), '\0');
    return out;
}

QByteArray RecordFile::readAll() const
{
    QByteArray out(qsizetype(count_) * recLen_, '\0');
    if (!file_ || count_ == 0 || !file_->seek(0))
        return out;
    const qint64 got = file_->read(out.data(), out.size());
    if (got < out.size())
        std::fill(out.begin() + (got < 0 ? 0 : got), out.end(), '\0');
    return out;
}

void RecordFile::scan(int first, int last, const std::function<bool(int, const char*)>& visit) const
{
    first = std::max(first, 1);
    last = std::min(last, count_);
    if (!file_ || first > last)
        return;
    constexpr int kBlockBytes = 256 * 1024;
    const int perBlock = std::max(1, kBlockBytes / recLen_);
    QByteArray buf(qsizetype(perBlock) * recLen_, '\0');
    for (int k = first; k <= last;) {
        const int n = std::min(perBlock, last - k + 1);
        const qint64 want = qint64(n) * recLen_;
        qint64 got = file_->seek(qint64(k - 1) * recLen_) ? file_->read(buf.data(), want) : 0;
        if (got < want)
            std::fill(buf.begin() + (got < 0 ? 0 : got), buf.begin() + want, '\0');
        for (int i = 0; i < n; ++i, ++k)
            if (!visit(k, buf.constData() + qsizetype(i) * recLen_))
                return;
    }
}

void RecordFile::write(int k, const QByteArray& bytes)
{
    if (!file_)
        fail(QStringLiteral("Could not write \"%1\": the file is not open."));
    if (k < 1 || k > MaxRecords)
        fail(QStringLiteral("Could not write \"%1\": it cannot hold more than 32,767 records."));
    if (!writable_)
        fail(QStringLiteral("Could not write \"%1\": the file is read-only."));
    QByteArray rec = bytes.left(recLen_);
    if (rec.size() < recLen_)
        rec.append(QByteArray(recLen_ - rec.size(), '\0'));
    const qint64 pos = qint64(k - 1) * recLen_;
    if (!file_->seek(pos) || file_->write(rec) != recLen_ || !file_->flush())
        fail(QStringLiteral("Could not write \"%1\"."));
    if (k > count_)
        count_ = CountFor(file_->size(), recLen_);
}

int RecordFile::nextNew() const
{
    if (count_ >= MaxRecords)
        throw RecordFileError(path_, QStringLiteral("\"%1\" is full: a file holds at most 32,767 records.")
                                         .arg(QFileInfo(path_).fileName()));
    return count_ + 1;
}

int RecordFile::firstFree(const std::function<bool(const QByteArray&)>& isFree) const
{
    int found = 0;
    scan(1, count_, [&](int k, const char* bytes) {
        if (!isFree(QByteArray::fromRawData(bytes, recLen_)))
            return true;
        found = k;
        return false;
    });
    return found ? found : nextNew();
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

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
