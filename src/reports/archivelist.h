// The archived accounts of a data set, read from its archive list: the live entries whose file
// is there, in list order, and the caption and type choice of the view of one of them. Nothing
// here writes or creates a file.
#pragma once

#include <QString>
#include <vector>

namespace reports {

struct ArchivedAccount {
    int recNum = 0; // its record in the archive list
    QString name;   // trimmed
    QString type;   // "CH", "SV", "MM", "CC" (trimmed, as stored)
};

// Live entries whose name can be a file name and whose "Archive <name>.Dat" is in dataFolder.
// A missing list has none.
std::vector<ArchivedAccount> ListArchivedAccounts(const QString& dataFolder, const QString& listPath);

// The first live entry of that name (trimmed), or recNum 0 when there is none.
ArchivedAccount FindArchivedAccount(const QString& listPath, const QString& name);

// "Archived Checking Account " & name, ... ; "" for another type code.
QString ArchiveCaption(const QString& type, const QString& name);
// The type's index in the account-type list (0 to 3), -1 for another code.
int ArchiveTypeIndex(const QString& type);

} // namespace reports
