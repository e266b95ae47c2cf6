// Adding, renaming, deleting and archiving accounts, and deleting archived ones, on the files
// of the open data set. Each operation checks everything first, then does its file step
// (creating, renaming or removing a transaction file), then writes every record through one
// SaveBatch; when the records cannot be written the file step is undone, so that the data set
// is left as it was. A refusal is a SaveRefused with a message for the user; a failed read or
// write a vb::RecordFileError, whose message says what was and was not done.
#pragma once

#include "platform/recordfile.h"
#include "platform/vbnumbers.h"

#include <QString>

namespace ledger {

struct AccountFiles {
    vb::RecordFile& bank;
    vb::RecordFile& budget;
    QString dataFolder;      // AppPath & "/Data/"
    QString payeePath;       // the set's payee file
    QString archiveListPath; // the set's archive list
};

struct NewAccount {
    QString name;         // passed AccountNameProblem
    QString typeCode;     // "CH", "SV", "MM" or "CC"
    vb::Currency balance; // signed
    QString startDate;
    bool cleared = false; // the balance is the last statement's: record 1 is cleared
};

// Returns the new account's record number.
int AddAccount(const AccountFiles& files, const NewAccount& account);

// The account keeps its number; its transaction file, payees and the category follow the name:
// a card's own category (found by number), else the first ordinary category of the old name.
void RenameAccount(const AccountFiles& files, int bankNum, const QString& newName);

// Deletes the account with its transaction file (a missing file is no error), or archives it:
// its file becomes "Archive <name>.Dat" and the archive list gains its entry. Either way its
// record becomes a tombstone, its payees are freed and a card's category is removed. Returns a
// message when the account went but a leftover file could not be removed, else "".
QString RemoveAccount(const AccountFiles& files, int bankNum, bool archive);

// The archive entry archNum becomes "Deleted" and its file is removed.
void DeleteArchivedAccount(const QString& dataFolder, const QString& archiveListPath, int archNum);

} // namespace ledger
