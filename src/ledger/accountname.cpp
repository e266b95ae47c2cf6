/*
 * Checks a proposed account name and filters the keys typed into name boxes. NameRulesFor gathers,
 * once, what the check compares against: live names from this data set's bank file and from the
 * other set's when it exists, the renamed account's own transaction file name, and live budget
 * category names. AccountNameProblem then runs its checks in order and returns the first message,
 * so a fault in the name itself is reported before any clash. JudgeNameKey stands apart from both.
 */
#include "ledger/accountname.h"

#include "platform/vbstrings.h"
#include "records/datafiles.h"
#include "records/ledgerrecords.h"
#include "records/budgetrecords.h"
#include "records/readall.h"

#include <QDir>
#include <QSet>

namespace ledger {

const QString kNameInUse = QStringLiteral(" This Name is in Use");

namespace {

bool ContainsNoCase(const QStringList& list, const QString& s)
{
    return list.contains(s, Qt::CaseInsensitive);
}

// None falls through to an empty string, the same value AccountNameProblem returns for an accepted
// name.
QString FaultMessage(rec::NameFault fault)
{
    switch (fault) {
    case rec::NameFault::Empty:
        return QStringLiteral("Enter a Name for the Account");
    case rec::NameFault::TooLong:
        return QStringLiteral("An Account Name has at most 30 characters");
    case rec::NameFault::BadCharacter:
        return QStringLiteral("An Account Name cannot hold \\ / : * ? \" < > | nor begin or end with .");
    case rec::NameFault::Reserved:
        return QStringLiteral("Deleted and Budget cannot be Account Names");
    case rec::NameFault::None:
        break;
    }
    return {};
}

// Record numbers are 1-based, hence k + 1. Passing 0 keeps every live name.
void AddLiveNames(const vb::RecordFile& bankFile, int exceptBankNum, QStringList& out)
{
    const auto banks = rec::ReadAll<rec::BankRec>(bankFile);
    for (size_t k = 0; k < banks.size(); ++k)
        if (!banks[k].isDeleted() && int(k) + 1 != exceptBankNum)
            out << banks[k].BankName.trimmed();
}

} // namespace

QString AccountNameProblem(const QString& name, const NameRules& rules)
{
    // The name is trimmed before every check, so surrounding spaces neither cause a fault nor
    // avoid a clash.
    const QString n = vb::Trim(name);
    if (const rec::NameFault fault = rec::AccountNameFault(n); fault != rec::NameFault::None)
        return FaultMessage(fault);
    if (ContainsNoCase(rules.liveNames, n))
        return kNameInUse;
    // The Data folder is listed once and searched for both the transaction and the archive file
    // name, ignoring case. A file named in ownFiles does not count, so a rename whose file name
    // matches the account's current one, ignoring case, is not refused because of its own file.
    const QStringList files = QDir(rules.dataFolder).entryList(QDir::Files);
    for (const QString& wanted : {rec::TransFileName(n), rec::ArchiveFileName(n)})
        if (ContainsNoCase(files, wanted) && !ContainsNoCase(rules.ownFiles, wanted))
            return QStringLiteral("The file \"%1\" is already there: choose another Name").arg(wanted);
    // Only cards are checked against categories, using the first 20 characters trimmed. For
    // example, a 25-character card name clashes with a category whose name equals its first 20
    // characters.
    if (rules.creditCard && ContainsNoCase(rules.categories, vb::Trim(n.left(20))))
        return QStringLiteral("A Budget Category already has this Name");
    return {};
}

NameRules NameRulesFor(const QString& appPath, bool sampleMode, const vb::RecordFile& bankFile,
                       const vb::RecordFile& budgetFile, int exceptBankNum, bool creditCard)
{
    NameRules rules;
    rules.dataFolder = rec::DataFolder(appPath);
    rules.creditCard = creditCard;
    AddLiveNames(bankFile, exceptBankNum, rules.liveNames);
    // Only a valid record number adds an own file, so for a new account (0) ownFiles stays empty.
    if (exceptBankNum >= 1 && exceptBankNum <= bankFile.count())
        rules.ownFiles << rec::TransFileName(bankFile.get<rec::BankRec>(exceptBankNum).BankName.trimmed());

    // The other data set is the opposite of sampleMode. Missing::Refuse makes an absent file throw
    // instead of being created, and the catch lets the check go on with this set's names only.
    vb::RecordFile other;
    try {
        other.open(rec::DataFile(appPath, rec::DataSetNames::For(!sampleMode).BankFileBase), rec::BankRecLen,
                   vb::RecordFile::Missing::Refuse);
        AddLiveNames(other, 0, rules.liveNames);
    } catch (const vb::RecordFileError&) {
        // No other data set: no names of it to keep clear of.
    }

    // The exceptBankNum != 0 test stops a new account from leaving out every non-card category,
    // since those have CCBankRecnum 0. When renaming a card, its own linked category is skipped,
    // so the card does not clash with itself.
    for (const rec::BudgetRec& c : rec::ReadAll<rec::BudgetRec>(budgetFile))
        if (!c.isDeleted() && !(exceptBankNum != 0 && c.CCBankRecnum == exceptBankNum))
            rules.categories << c.BudName.trimmed();
    return rules;
}

// At 30 characters every key except backspace is dropped with a beep. This test comes first, so at
// that length even '|' beeps.
NameKey JudgeNameKey(int keyAscii, int length)
{
    constexpr int kBackspace = 8;
    if (length >= 30 && keyAscii != kBackspace)
        return NameKey::DropWithBeep;
    // '|' is dropped silently, while the characters in the next list are dropped with a beep.
    if (keyAscii == '|')
        return NameKey::Drop;
    if (QStringLiteral("./:<>?@\\_").contains(QChar(keyAscii)))
        return NameKey::DropWithBeep;
    return NameKey::Pass;
}

} // namespace ledger
