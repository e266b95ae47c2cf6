/*
 * Builds the paths of a data set's files in the Data folder under the program path, and sorts
 * account names by the fault that keeps them out of a file name. The sample set differs from the
 * own set only by the "Sample " prefix on each base name. TransFilePath applies the name check
 * before it builds a path, and throws instead of returning a path for a name that fails.
 */
#include "records/datafiles.h"

#include "platform/recordfile.h"
#include "platform/vbstrings.h"

namespace rec {

DataSetNames DataSetNames::For(bool sampleMode)
{
    // With sampleMode true, "Payee" becomes "Sample Payee", so DataFile gives ".../Data/Sample
    // Payee.Dat"; false leaves every base name bare.
    const QString p = sampleMode ? QStringLiteral("Sample ") : QString();
    return {p + "BankAcctName", p + "Budget", p + "trans Budget", p + "Payee", p + "Archive"};
}

QString DataFolder(const QString& appPath) { return appPath + QStringLiteral("/Data/"); }

QString DataFile(const QString& appPath, const QString& base)
{
    return DataFolder(appPath) + base + QStringLiteral(".Dat");
}

QString GenInfoPath(const QString& appPath) { return DataFolder(appPath) + QStringLiteral("Geninfo.dat"); }

QString TransFileName(const QString& accountName)
{
    return QStringLiteral("trans ") + vb::Trim(accountName) + QStringLiteral(".Dat");
}

QString ArchiveFileName(const QString& accountName)
{
    return QStringLiteral("Archive ") + vb::Trim(accountName) + QStringLiteral(".Dat");
}

QString TransFilePath(const QString& dataFolder, const QString& storedName)
{
    // The check runs before TransFileName trims and joins the name, so a name such as "a/b" throws
    // here and never reaches a path.
    if (!IsSafeAccountName(storedName))
        throw vb::RecordFileError(storedName, QStringLiteral("The account name \"%1\" cannot be used as a file name.")
                                                  .arg(vb::Trim(storedName)));
    return dataFolder + TransFileName(storedName);
}

bool IsSafeAccountName(const QString& name)
{
    return AccountNameFault(name) == NameFault::None;
}

NameFault AccountNameFault(const QString& name)
{
    // Every test below runs on the trimmed name, the same text TransFileName puts into the path,
    // so "  Visa " is judged as "Visa".
    const QString n = vb::Trim(name);
    if (n.isEmpty())
        return NameFault::Empty;
    // Length is counted in QChar units after trimming: 30 passes, 31 is TooLong.
    if (n.size() > 30)
        return NameFault::TooLong;
    // This also rejects "." and "..".
    if (n.startsWith(u'.') || n.endsWith(u'.'))
        return NameFault::BadCharacter;
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : n) {
        // Refuses characters vb::IsAnsi refuses, C0 controls below 0x20, DEL and the C1 range 0x7F
        // to 0x9F, and the nine characters in forbidden.
        if (!vb::IsAnsi(c) || c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)
            || forbidden.contains(c))
            return NameFault::BadCharacter;
    }
    // The first failing test decides the fault, so "" is Empty and never Reserved; "budget" in any
    // case is Reserved.
    if (n.compare(QLatin1String("Deleted"), Qt::CaseInsensitive) == 0
        || n.compare(QLatin1String("Budget"), Qt::CaseInsensitive) == 0)
        return NameFault::Reserved;
    return NameFault::None;
}

} // namespace rec
