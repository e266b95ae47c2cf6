// A crash at any point of an account operation (the process ends at each of its writes, with
// its records written but the journal still there, or just after the journal went), then a
// start: the Data folder holds the whole operation or none of it, and the data set's own checks
// agree (every account has its file, no transaction file is left without an account).
#include "ledger/accountops.h"
#include "platform/recordcommit.h"
#include "records/datafiles.h"
#include "records/datasetcheck.h"
#include "records/ledgerrecords.h"
#include "support/qtprint.h"
#include "support/tempfolder.h"
#include "support/testpaths.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Snapshot = std::map<QString, QByteArray>;

// The names of the files that differ between two snapshots.
QString Differences(const Snapshot& a, const Snapshot& b)
{
    QStringList names;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes)
            names << name;
    for (const auto& [name, bytes] : b)
        if (!a.count(name))
            names << name;
    return names.join(", ");
}

class AccountCrash : public ::testing::Test {
public:
    void TearDown() override
    {
        vb::SetWriteFaultHook(nullptr);
        vb::SetCommitStageHook(nullptr);
    }

    // A fresh copy of the shipped Data folder, both sets' files open.
    void freshData()
    {
        QDir(data()).removeRecursively();
        QDir().mkpath(data());
        for (const QString& name : QDir(testpaths::ShippedData()).entryList(QDir::Files))
            QFile::copy(testpaths::ShippedData() + "/" + name, data() + "/" + name);
        bank.open(data() + "/Sample BankAcctName.Dat", rec::BankRecLen);
        budget.open(data() + "/Sample Budget.Dat", rec::BudgetRecLen);
        ownBank.open(data() + "/BankAcctName.Dat", rec::BankRecLen);
        ownBudget.open(data() + "/Budget.Dat", rec::BudgetRecLen);
    }
    QString data() const { return root.file("Data"); }
    ledger::AccountFiles files()
    {
        return {bank, budget, data() + "/", data() + "/Sample Payee.Dat", data() + "/Sample Archive.Dat"};
    }
    // The own set: its bank file has no free record, whose number old links of the sample set
    // could still name.
    ledger::AccountFiles ownFiles()
    {
        return {ownBank, ownBudget, data() + "/", data() + "/Payee.Dat", data() + "/Archive.Dat"};
    }
    int bankNum(const QString& name) const
    {
        for (int k = 1; k <= bank.count(); ++k)
            if (bank.get<rec::BankRec>(k).BankName.trimmed() == name)
                return k;
        return 0;
    }
    int archNum(const QString& name) const
    {
        vb::RecordFile list;
        list.open(data() + "/Sample Archive.Dat", rec::ArchiveRecLen, vb::RecordFile::Missing::Refuse);
        for (int k = 1; k <= list.count(); ++k)
            if (list.get<rec::ArchiveRec>(k).ArchName.trimmed() == name)
                return k;
        return 0;
    }
    Snapshot snapshot() const
    {
        Snapshot out;
        for (const QString& name : QDir(data()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile f(data() + "/" + name);
            f.open(QIODevice::ReadOnly);
            out[name] = f.readAll();
        }
        return out;
    }

    // The file named by each live record of a list file (accounts, archive entries).
    template <class R, class F> QStringList liveFiles(const QString& list, int length, F fileOf) const
    {
        QStringList out;
        vb::RecordFile f;
        f.open(data() + "/" + list, length, vb::RecordFile::Missing::Refuse);
        for (int k = 1; k <= f.count(); ++k)
            if (!f.get<R>(k).isDeleted())
                out << fileOf(f.get<R>(k));
        return out;
    }

    // What the checks of the data set find, with every transaction or archive file of the
    // folder that no live account or archive entry names.
    QStringList problems() const
    {
        QStringList found = rec::CheckDataSet(data(), true) + rec::CheckDataSet(data(), false);
        QStringList named = {"trans Budget.Dat", "Sample trans Budget.Dat"};
        for (const char* set : {"", "Sample "}) {
            named << liveFiles<rec::BankRec>(set + QString("BankAcctName.Dat"), rec::BankRecLen,
                                             [](const rec::BankRec& b) { return rec::TransFileName(b.BankName.trimmed()); });
            named << liveFiles<rec::ArchiveRec>(set + QString("Archive.Dat"), rec::ArchiveRecLen, [](const rec::ArchiveRec& a) {
                return rec::ArchiveFileName(a.ArchName.trimmed());
            });
        }
        for (const QString& name : QDir(data()).entryList({"trans *", "Archive *"}, QDir::Files))
            if (!named.contains(name))
                found << "\"" + name + "\" belongs to no account.";
        return found;
    }

    TempFolder root;
    vb::RecordFile bank, budget, ownBank, ownBudget;
};

struct Operation {
    const char* name;
    std::function<void(AccountCrash&)> run;
};

TEST_F(AccountCrash, ACrashAtAnyPointLeavesTheWholeOperationOrNoneOfIt)
{
    const Operation operations[] = {
        {"add a card",
         [](AccountCrash& t) {
             ledger::AddAccount(t.ownFiles(), {"New Card", "CC", vb::Currency::fromDouble(-50), "01/02/2024", true});
         }},
        {"rename", [](AccountCrash& t) { ledger::RenameAccount(t.files(), t.bankNum("Sample Visa Card"), "Travel Card"); }},
        {"delete", [](AccountCrash& t) { ledger::RemoveAccount(t.files(), t.bankNum("Sample Visa Card"), false); }},
        {"archive", [](AccountCrash& t) { ledger::RemoveAccount(t.files(), t.bankNum("Sample Savings"), true); }},
        {"delete archived",
         [](AccountCrash& t) {
             ledger::DeleteArchivedAccount(t.data() + "/", t.data() + "/Sample Archive.Dat",
                                           t.archNum("Sample Holiday Fund"));
         }},
    };
    for (const Operation& op : operations) {
        // The whole operation, and how many writes it makes.
        freshData();
        const Snapshot before = snapshot();
        ASSERT_TRUE(problems().isEmpty()) << problems().join("\n").toStdString();
        int writes = 0;
        vb::SetWriteFaultHook([&](const QString&, qint64) {
            ++writes;
            return vb::WriteFault{};
        });
        op.run(*this);
        vb::SetWriteFaultHook(nullptr);
        const Snapshot whole = snapshot();
        ASSERT_NE(whole, before) << op.name;

        // The process ends before write n + 1 (n = 0: before the journal), after the last
        // record with the journal still there, or just after the journal went.
        for (int n = 0; n <= writes + 1; ++n) {
            SCOPED_TRACE(std::string(op.name) + ", ended after " + std::to_string(n) + " writes");
            freshData();
            const pid_t child = fork();
            if (child == 0) {
                int done = 0;
                vb::SetWriteFaultHook([&](const QString&, qint64) {
                    if (done++ == n)
                        _exit(0);
                    return vb::WriteFault{};
                });
                vb::SetCommitStageHook([&](vb::CommitStage stage) {
                    if ((stage == vb::CommitStage::RecordsWritten && n == writes) ||
                        (stage == vb::CommitStage::JournalRemoved && n == writes + 1))
                        _exit(0);
                });
                op.run(*this);
                _exit(1);
            }
            int status = -1;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

            EXPECT_NO_THROW(vb::RecoverJournal(data()));
            const Snapshot after = snapshot();
            const Snapshot& expected = n <= writes ? before : whole;
            EXPECT_TRUE(after == expected) << Differences(after, expected).toStdString();
            EXPECT_TRUE(problems().isEmpty()) << problems().join("\n").toStdString();
        }
    }
}

} // namespace
