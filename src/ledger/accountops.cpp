/*
 * Adds, renames, deletes and archives accounts, and deletes archived ones, each as a single
 * all-or-nothing save. Every operation follows the same order. A lambda run through BeforeCommit
 * stages record changes in a SaveBatch, checks the files it will touch, and returns the file steps
 * (create, rename or remove). Commit then writes the staged records and carries out those steps
 * together. A SaveRefused or a file error before the commit leaves everything unwritten, and every
 * failure message ends with the operation's notDone sentence. Records reached through batch.Get
 * are edited in place and written only at the commit.
 */
#include "ledger/accountops.h"

#include "ledger/savetrans.h"
#include "platform/vbstrings.h"
#include "records/budgetrecords.h"
#include "records/datafiles.h"
#include "records/ledgerrecords.h"
#include "records/sampledata.h"

#include <QFileInfo>

namespace ledger {

using rec::ArchiveRec;
using rec::BankRec;
using rec::BudgetRec;
using rec::PayeeRec;

namespace {

// Gives the bare file name for messages, without the folder.
QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }

// Runs what an operation reads and checks before its commit. A file that fails there refuses
// the operation with the ending a failed commit has: nothing was saved, and what was not done.
template <class Steps> std::vector<vb::FileStep> BeforeCommit(const QString& notDone, Steps&& steps)
{
    try {
        return steps();
    } catch (const vb::RecordFileError& e) {
        // The added text tells the user nothing was saved, which holds because the batch has not
        // been committed yet.
        throw vb::RecordFileError(e.path, e.message + QStringLiteral(" Nothing was saved. ") + notDone);
    }
}

// Takes the file steps and writes the batch, all or nothing; a failure's message ends with what
// was not done.
std::vector<QString> Commit(SaveBatch& batch, const std::vector<vb::FileStep>& steps, const QString& notDone)
{
    try {
        // Returns the paths of files the commit could not remove; by then the records are already
        // written.
        return batch.Commit(steps);
    } catch (const vb::RecordFileError& e) {
        // The original path and endsRun are kept; only the message grows.
        throw vb::RecordFileError(e.path, e.message + QLatin1Char(' ') + notDone, e.endsRun);
    }
}

// Refuses before anything is written, for a step that cannot be done.
void CheckBefore(bool ok, const QString& message)
{
    if (!ok)
        throw SaveRefused{message};
}

// The path of an account's transaction file. A stored name that cannot name a file (one from
// an older data set) refuses the operation.
QString TransPath(const AccountFiles& files, const QString& name, const QString& notDone)
{
    try {
        return rec::TransFilePath(files.dataFolder, name);
    } catch (const vb::RecordFileError& e) {
        throw SaveRefused{e.message + QLatin1Char(' ') + notDone};
    }
}

BankRec& LiveBank(SaveBatch& batch, vb::RecordFile& bank, int bankNum)
{
    // Both the range test and the deleted test come before the reference is returned, so callers
    // may edit the staged record straight away.
    if (!SaveBatch::InFile(bank, bankNum) || batch.Get<BankRec>(bank, bankNum).isDeleted())
        throw SaveRefused{QStringLiteral("This account is no longer in the list of accounts.")};
    return batch.Get<BankRec>(bank, bankNum);
}

// The live category of the card account bankNum, found by its number, or 0.
int CardCategory(const vb::RecordFile& budget, int bankNum)
{
    // Scans the budget records in order, and the first live record whose CCBankRecnum matches
    // wins.
    for (int k = 1; k <= budget.count(); ++k) {
        const BudgetRec c = budget.get<BudgetRec>(k);
        if (!c.isDeleted() && c.CCBankRecnum == bankNum)
            return k;
    }
    return 0;
}

} // namespace

int AddAccount(const AccountFiles& files, const NewAccount& a)
{
    const QString notDone = QStringLiteral("The account was not added.");
    SaveBatch batch;
    int bankNum = 0;
    const auto steps = BeforeCommit(notDone, [&]() -> std::vector<vb::FileStep> {
        // firstFree is handed a deleted-record test, so a deleted bank slot can be reused for the
        // new account.
        bankNum = files.bank.firstFree([](const QByteArray& b) { return BankRec::decode(b).isDeleted(); });
        BankRec bank;
        bank.BankNum = int16_t(bankNum);
        bank.BankType = a.typeCode;
        bank.BankName = vb::Trim(a.name);
        bank.BankBalance = a.balance;
        bank.LastCheckNum = -1;
        bank.StartDate = vb::Trim(a.startDate);
        bank.StartRec = 1;

        int16_t cardBudNum = 0;
        // Only a card account gets a budget category of its own. It has the same name, is linked
        // back through CCBankRecnum, and its number goes into the starting-balance record.
        if (a.typeCode == QLatin1String("CC")) {
            cardBudNum = int16_t(files.budget.firstFree([](const QByteArray& b) { return BudgetRec::decode(b).isDeleted(); }));
            BudgetRec c;
            c.BudNum = cardBudNum;
            c.BudName = vb::Trim(a.name);
            c.BudReserved = "";
            c.CCBankRecnum = int16_t(bankNum);
            c.BudAmount = "0";
            for (auto& slot : c.ItemName)
                slot = "";
            for (auto& slot : c.ItemAmount)
                slot = "";
            // The budget and bank records are only staged here; both are written at Commit.
            batch.Put(files.budget, cardBudNum, c);
        }
        batch.Put(files.bank, bankNum, bank);

        const QString path = files.dataFolder + rec::TransFileName(a.name);
        // This check runs after the records are staged but before anything is written, so a
        // refusal here still saves nothing.
        CheckBefore(!QFileInfo::exists(path),
                    QStringLiteral("The file \"%1\" is already there: choose another Name").arg(NameOf(path)));
        batch.CheckWritable();
        // The new transaction file with its starting balance.
        const QByteArray first = rec::StartingBalanceRecord(bank, cardBudNum, a.balance, a.cleared).encode();
        return {vb::FileStep::Created(path, first)};
    });
    Commit(batch, steps, notDone);
    // Returns the new account's record number.
    return bankNum;
}

void RenameAccount(const AccountFiles& files, int bankNum, const QString& newName)
{
    const QString notDone = QStringLiteral("The account was not renamed.");
    SaveBatch batch;
    // Declared outside the lambda so the payee file stays open while its staged records wait for
    // Commit.
    vb::RecordFile payees;
    const auto steps = BeforeCommit(notDone, [&]() -> std::vector<vb::FileStep> {
        BankRec& bank = LiveBank(batch, files.bank, bankNum);
        // The old name is read before BankName is overwritten; it locates the old transaction file
        // and the matching budget category.
        const QString oldName = bank.BankName.trimmed();
        const QString name = vb::Trim(newName);
        const bool card = bank.BankType.trimmed() == QLatin1String("CC");
        bank.BankName = name;

        payees.open(files.payeePath, rec::PayeeRecLen);
        // Every used payee record tied to this account takes the new name.
        for (int k = 1; k <= payees.count(); ++k) {
            const PayeeRec p = payees.get<PayeeRec>(k);
            if (!p.isFree() && p.BankNum == bankNum)
                batch.Get<PayeeRec>(payees, k).PayeeBankName = name;
        }

        // A card's category is found through its account number. For other accounts, only the
        // first unlinked category whose name equals the old name is renamed.
        if (card) {
            if (const int k = CardCategory(files.budget, bankNum))
                batch.Get<BudgetRec>(files.budget, k).BudName = name;
        } else {
            for (int k = 1; k <= files.budget.count(); ++k) {
                const BudgetRec c = files.budget.get<BudgetRec>(k);
                if (c.CCBankRecnum == 0 && c.BudName.trimmed() == oldName) {
                    batch.Get<BudgetRec>(files.budget, k).BudName = name;
                    break;
                }
            }
        }

        // TransPath refuses an old stored name that cannot form a file name, and that refusal
        // comes before any check on the new name.
        const QString from = TransPath(files, oldName, notDone);
        const QString to = files.dataFolder + rec::TransFileName(name);
        CheckBefore(vb::FileExists(from), QStringLiteral("The file \"%1\" is missing. %2").arg(NameOf(from), notDone));
        // The new name may have neither a transaction file nor an archive file already.
        CheckBefore(!QFileInfo::exists(to) && !QFileInfo::exists(files.dataFolder + rec::ArchiveFileName(name)),
                    QStringLiteral("The file \"%1\" is already there: choose another Name").arg(NameOf(to)));
        batch.CheckWritable();
        // The single file step is the rename, done together with the record writes at Commit.
        return {vb::FileStep::Renamed(from, to)};
    });
    Commit(batch, steps, notDone);
}

QString RemoveAccount(const AccountFiles& files, int bankNum, bool archive)
{
    const QString notDone = archive ? QStringLiteral("The account was not archived.")
                                    : QStringLiteral("The account was not deleted.");
    SaveBatch batch;
    vb::RecordFile payees;
    vb::RecordFile archiveList;
    const auto steps = BeforeCommit(notDone, [&]() -> std::vector<vb::FileStep> {
        BankRec& bank = LiveBank(batch, files.bank, bankNum);
        const QString name = bank.BankName.trimmed();
        const QString type = bank.BankType.trimmed();
        // Only the name is replaced by the deleted marker; the number, type and balance stay in
        // the record.
        bank.BankName = rec::kDeleted;

        // A card's linked category goes with it: its balance is zeroed, its amount set to "0" and
        // its name marked deleted.
        if (type == QLatin1String("CC"))
            if (const int k = CardCategory(files.budget, bankNum)) {
                BudgetRec& c = batch.Get<BudgetRec>(files.budget, k);
                c.BudBalance = vb::Currency();
                c.BudAmount = "0";
                c.BudName = rec::kDeleted;
            }

        payees.open(files.payeePath, rec::PayeeRecLen);
        // Payee records tied to this account are emptied, with no isFree test, and each one's
        // PayeeNum is set to its own record number.
        for (int k = 1; k <= payees.count(); ++k)
            if (payees.get<PayeeRec>(k).BankNum == bankNum) {
                PayeeRec& p = batch.Get<PayeeRec>(payees, k);
                p.BankNum = 0;
                p.PayeeBankName = "";
                p.PayeeName = "";
                p.PayeeNum = int16_t(k);
            }

        if (!archive) {
            // A stored name that cannot name a file ("Budget", whose file would be the budget
            // transfers') has no file of its own: only the record goes.
            const QString transPath = files.dataFolder + rec::TransFileName(name);
            // A plain delete removes the transaction file only when its name is usable and the
            // file exists, so a missing file does not refuse the delete.
            batch.CheckWritable();
            if (rec::IsSafeAccountName(name) && vb::FileExists(transPath))
                return {vb::FileStep::Removed(transPath)};
            return {};
        }
        // Archiving requires the transaction file to exist, no archive file under that name yet,
        // and no live archive-list entry with the same name, ignoring case.
        const QString transPath = TransPath(files, name, notDone);
        const QString archPath = files.dataFolder + rec::ArchiveFileName(name);
        CheckBefore(vb::FileExists(transPath),
                    QStringLiteral("The file \"%1\" is missing. %2").arg(rec::TransFileName(name), notDone));
        CheckBefore(!QFileInfo::exists(archPath),
                    QStringLiteral("The file \"%1\" is already there. %2").arg(NameOf(archPath), notDone));
        archiveList.open(files.archiveListPath, rec::ArchiveRecLen);
        for (int k = 1; k <= archiveList.count(); ++k) {
            const ArchiveRec e = archiveList.get<ArchiveRec>(k);
            CheckBefore(e.isDeleted() || e.ArchName.trimmed().compare(name, Qt::CaseInsensitive) != 0,
                        QStringLiteral("An archived account is already named %1. %2").arg(name, notDone));
        }
        ArchiveRec entry;
        // The entry takes a free archive-list slot, found through the same deleted test used for
        // bank slots in AddAccount.
        entry.ArchNum = int16_t(archiveList.firstFree([](const QByteArray& b) { return ArchiveRec::decode(b).isDeleted(); }));
        entry.ArchType = type;
        entry.ArchName = name;
        batch.Put(archiveList, entry.ArchNum, entry);
        batch.CheckWritable();
        // The transaction file becomes the archive file by a rename.
        return {vb::FileStep::Renamed(transPath, archPath)};
    });
    // Only a plain delete has a remove step, so left can be non-empty only then. The records are
    // saved by that point, so the leftover file is reported as a returned message rather than
    // thrown.
    const std::vector<QString> left = Commit(batch, steps, notDone);
    if (!left.empty())
        return QStringLiteral("The account was deleted, but the file \"%1\" could not be removed.").arg(NameOf(left.front()));
    return {};
}

void DeleteArchivedAccount(const QString& dataFolder, const QString& archiveListPath, int archNum)
{
    const QString notDone = QStringLiteral("The archived account was not deleted.");
    SaveBatch batch;
    vb::RecordFile list;
    const auto steps = BeforeCommit(notDone, [&]() -> std::vector<vb::FileStep> {
        // With Missing::Refuse an absent archive list throws, which BeforeCommit turns into a
        // refused operation instead of creating the file.
        list.open(archiveListPath, rec::ArchiveRecLen, vb::RecordFile::Missing::Refuse);
        const QString gone = QStringLiteral("This archived account is no longer in the list.");
        // The range test must come before batch.Get; the deleted test follows on the staged entry.
        if (!SaveBatch::InFile(list, archNum))
            throw SaveRefused{gone};
        ArchiveRec& entry = batch.Get<ArchiveRec>(list, archNum);
        const QString name = entry.ArchName.trimmed();
        CheckBefore(!entry.isDeleted(), gone);
        entry.ArchName = rec::kDeleted;
        batch.CheckWritable();

        // The archive file is removed only when the name can form a file name and the file exists;
        // otherwise only the entry is marked deleted.
        const QString path = dataFolder + rec::ArchiveFileName(name);
        if (rec::IsSafeAccountName(name) && vb::FileExists(path))
            return {vb::FileStep::Removed(path)};
        return {};
    });
    const std::vector<QString> left = Commit(batch, steps, notDone);
    // Unlike RemoveAccount, a leftover file here is thrown as an error, even though the entry is
    // already saved as deleted.
    if (!left.empty())
        throw vb::RecordFileError(left.front(), QStringLiteral("The archived account was deleted, but the file \"%1\" "
                                                               "could not be removed.").arg(NameOf(left.front())));
}

} // namespace ledger
