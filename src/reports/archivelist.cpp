/*
 * Reads the archive list without creating it, and keeps its live records with their record
 * numbers, trimmed names and trimmed type codes. The listing keeps only entries whose name passes
 * IsSafeAccountName and whose archive file exists. Lookup by name, the view's caption and its type
 * index all work on the same entries.
 */
#include "reports/archivelist.h"

#include "ledger/accountlist.h"
#include "platform/recordfile.h"
#include "records/datafiles.h"
#include "records/ledgerrecords.h"
#include "records/readall.h"
#include "records/typetable.h"

namespace reports {

namespace {

// The live entries of the list, in order; none when the list is missing (it is not created).
std::vector<ArchivedAccount> LiveEntries(const QString& listPath)
{
    std::vector<ArchivedAccount> out;
    vb::RecordFile list;
    try {
        list.open(listPath, rec::ArchiveRecLen, vb::RecordFile::Missing::Refuse);
    } catch (const vb::RecordFileError&) {
        return out;
    }
    const auto records = rec::ReadAll<rec::ArchiveRec>(list);
    // Record numbers count every record, deleted ones too. With the second of three deleted, the
    // live ones keep numbers 1 and 3.
    for (size_t k = 0; k < records.size(); ++k)
        if (!records[k].isDeleted())
            out.push_back({int(k) + 1, records[k].ArchName.trimmed(), records[k].ArchType.trimmed()});
    return out;
}

} // namespace

std::vector<ArchivedAccount> ListArchivedAccounts(const QString& dataFolder, const QString& listPath)
{
    std::vector<ArchivedAccount> out;
    for (const ArchivedAccount& a : LiveEntries(listPath))
        if (rec::IsSafeAccountName(a.name) && vb::FileExists(dataFolder + rec::ArchiveFileName(a.name)))
            out.push_back(a);
    return out;
}

ArchivedAccount FindArchivedAccount(const QString& listPath, const QString& name)
{
    for (const ArchivedAccount& a : LiveEntries(listPath))
        if (a.name == name.trimmed())
            return a;
    // recNum 0 tells the caller that no live entry had the name.
    return {};
}

QString ArchiveCaption(const QString& type, const QString& name)
{
    const QString kind = rec::AccountKindName(type);
    return kind.isEmpty() ? QString() : QStringLiteral("Archived ") + kind + QLatin1Char(' ') + name;
}

int ArchiveTypeIndex(const QString& type)
{
    // The type is compared exactly against the first four account-type codes. A stored type is
    // already trimmed by LiveEntries.
    for (int t = 0; t < 4; ++t)
        if (type == QLatin1String(ledger::AcctTypeCodes[t]))
            return t;
    return -1;
}

} // namespace reports
