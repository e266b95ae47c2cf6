// The files of a data set in the Data folder beside the program, and the check an account
// name passes before it becomes part of a file name.
#pragma once

#include <QString>

namespace rec {

// Record lengths of the files.
constexpr int BankRecLen = 63;
constexpr int TransRecLen = 380;
constexpr int PayeeRecLen = 164;
constexpr int ArchiveRecLen = 34;
constexpr int BudgetRecLen = 606;
constexpr int BudTransRecLen = 227;
constexpr int GenInfoRecLen = 236;

// The file base names (without ".Dat") of the own or the sample data set.
struct DataSetNames {
    QString BankFileBase;     // "BankAcctName"
    QString BudgetFileBase;   // "Budget"
    QString BudTransFileBase; // "trans Budget"
    QString PayeeFileBase;    // "Payee"
    QString ArchiveFileBase;  // "Archive"
    static DataSetNames For(bool sampleMode);
};

// AppPath & "/Data/"
QString DataFolder(const QString& appPath);
// A file of the Data folder: DataFolder(appPath) + base + ".Dat".
QString DataFile(const QString& appPath, const QString& base);
QString GenInfoPath(const QString& appPath);
// "trans " & name & ".Dat" and "Archive " & name & ".Dat", name trimmed.
QString TransFileName(const QString& accountName);
QString ArchiveFileName(const QString& accountName);
// The transaction file of an account in `dataFolder`, from the account's stored name: the one
// way a stored name becomes a path. A name that fails the check below builds no path; a
// vb::RecordFileError says why.
QString TransFilePath(const QString& dataFolder, const QString& storedName);

// Whether an account name may become part of a file name: trimmed length 1 to 30, printable
// Windows-1252 characters, none of \ / : * ? " < > |, not "." or "..", no leading or trailing
// ".", not "Deleted", and not "Budget" (whose transaction file would be the budget-transfer
// file), compared without case. The trimmed name is what builds the path.
bool IsSafeAccountName(const QString& name);
// Why a name fails that check (None when it passes), for a message that says so.
enum class NameFault { None, Empty, TooLong, BadCharacter, Reserved };
NameFault AccountNameFault(const QString& name);

} // namespace rec
