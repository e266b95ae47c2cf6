/*
 * Implements the lookups, file opening, write checks and commit of a save batch. Entries are found
 * by file and record number through the hash index. Each held record is encoded only at commit,
 * with non-balance records handed to the commit before balance records.
 */
#include "ledger/savebatch.h"

#include "records/datafiles.h"

#include <QFileInfo>

#include <unordered_set>

namespace ledger {

QString SaveBatch::FileName(const vb::RecordFile& file)
{
    return QFileInfo(file.path()).fileName();
}

SaveBatch::Entry* SaveBatch::find(const vb::RecordFile& file, int k)
{
    const auto it = byPlace_.find(Place{&file, k});
    return it == byPlace_.end() ? nullptr : it->second;
}

const SaveBatch::Entry* SaveBatch::find(const vb::RecordFile& file, int k) const
{
    return const_cast<SaveBatch*>(this)->find(file, k);
}

vb::RecordFile& SaveBatch::OpenTransFile(const QString& path)
{
    owned_.push_back(std::make_unique<vb::RecordFile>());
    owned_.back()->open(path, rec::TransRecLen, vb::RecordFile::Missing::Refuse);
    return *owned_.back();
}

void SaveBatch::CheckWritable() const
{
    std::unordered_set<const vb::RecordFile*> checked; // a file once, however many of its records
    for (const Entry& e : entries_) {
        if (checked.insert(e.file).second)
            e.file->checkWritable();
        // k may be one past the file's end after Put. A new record numbered beyond MaxRecords is
        // refused here, before anything is written.
        if (e.k > vb::RecordFile::MaxRecords)
            throw vb::RecordFileError(e.file->path(), QStringLiteral("\"%1\" is full: a file holds at most 32,767 records.")
                                                          .arg(FileName(*e.file)));
    }
}

std::vector<QString> SaveBatch::Commit(const std::vector<vb::FileStep>& steps)
{
    std::vector<vb::RecordWrite> writes;
    // Two passes keep each group in first-touched order: entries with last false go first, then
    // the balance records, so a balance is never written ahead of the records it sums.
    for (bool last : {false, true})
        for (const Entry& e : entries_)
            if (e.last == last)
                writes.push_back({e.file, e.k, e.held->encode()});
    return vb::CommitRecords(writes, steps);
}

} // namespace ledger
