// The one check an account name passes before it becomes part of a file name, at Add and
// Rename: the name itself (records/datafiles.h), no live account of either data set with that
// name, no transaction or archive file of that name already in the Data folder, and for a card
// no other live budget category bearing its first 20 characters. Names and file names compare
// without case. Also the key filter of the name boxes.
#pragma once

#include "platform/recordfile.h"

#include <QString>
#include <QStringList>

namespace ledger {

// The message of a name that a live account already has.
extern const QString kNameInUse; // " This Name is in Use"

struct NameRules {
    QString dataFolder;     // where the files lie
    QStringList liveNames;  // live accounts of both data sets, the renamed one left out
    QStringList ownFiles;   // file names that belong to the renamed account itself
    bool creditCard = false;
    QStringList categories; // live budget categories, the card's own left out
};

// The message that refuses the name, or "" when it may be used.
QString AccountNameProblem(const QString& name, const NameRules& rules);

// The rules from the data files: the open set's bank and budget files, and the other set's
// bank file, read only when it is there (never created). exceptBankNum is the account being
// renamed, 0 for a new one.
NameRules NameRulesFor(const QString& appPath, bool sampleMode, const vb::RecordFile& bankFile,
                       const vb::RecordFile& budgetFile, int exceptBankNum, bool creditCard);

// A character typed into a name box that already holds `length` characters.
enum class NameKey { Pass, Drop, DropWithBeep };
NameKey JudgeNameKey(int keyAscii, int length);

} // namespace ledger
