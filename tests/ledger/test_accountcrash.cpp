// A crash at any point of an account operation done through the main window (the process ends
// at each of its writes, with its records written but the journal still there, or just after
// the journal went), then a normal start: the Data folder holds the whole operation or none of
// it, and the data set's own checks agree (every account has its file and a balance that is
// the sum of its transactions, no transaction file is left without an account).
#include "mainwindow/frmstart.h"
#include "platform/recordcommit.h"
#include "records/datafiles.h"
#include "records/datasetcheck.h"
#include "records/ledgerrecords.h"
#include "support/qtprint.h"
#include "support/testpaths.h"
#include "support/windowfixture_data.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace datafixture;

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

const QString kRolledBack = QStringLiteral("Quillby stopped in the middle of a save when it last ran. "
                                           "The unfinished save was undone.");

// An account operation as the user does it: the pane laid out and filled in, then the one
// press that saves.
struct Operation {
    const char* name;
    bool sampleAsOwn;
    std::function<void()> prepare;
    std::function<void()> press;
};

class AccountCrash : public DataWindowTest {
protected:
    QString data() const { return folder.path() + "/Data"; }

    // A fresh copy of the shipped Data folder. With sampleAsOwn the sample set's lists take the
    // own set's names, so that the window may change its accounts: its transfers, card payments
    // and archived account are then the own set's. The shipped own set's bank file has no free
    // record, which an account added to the sample set would reuse while old links still name it.
    void freshData(bool sampleAsOwn)
    {
        QDir(data()).removeRecursively();
        QDir().mkpath(data());
        for (const QString& name : QDir(testpaths::ShippedData()).entryList(QDir::Files))
            QFile::copy(testpaths::ShippedData() + "/" + name, dataFile(name));
        if (!sampleAsOwn)
            return;
        QFile::remove(dataFile("trans My Bank.Dat"));
        for (const char* list : {"BankAcctName.Dat", "Budget.Dat", "Payee.Dat", "Archive.Dat", "trans Budget.Dat"}) {
            QFile::remove(dataFile(list));
            QFile::rename(dataFile(QString("Sample ") + list), dataFile(list));
        }
    }

    // A normal start of the program over the folder: an unfinished save is undone as the start
    // screen does it, then the main window opens the own set.
    void start()
    {
        newWindow();
        frmStart::RecoverUnfinishedSave(data());
        openSet();
    }

    Snapshot snapshot() const
    {
        Snapshot out;
        for (const QString& name : QDir(data()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile f(dataFile(name));
            f.open(QIODevice::ReadOnly);
            out[name] = f.readAll();
        }
        return out;
    }

    // The file named by each live record of a list file (accounts, archive entries); none when
    // the list is not there.
    template <class R, class F> QStringList liveFiles(const QString& list, int length, F fileOf) const
    {
        QStringList out;
        if (!QFile::exists(dataFile(list)))
            return out;
        vb::RecordFile f;
        f.open(dataFile(list), length, vb::RecordFile::Missing::Refuse);
        for (int k = 1; k <= f.count(); ++k)
            if (!f.get<R>(k).isDeleted())
                out << fileOf(f.get<R>(k));
        return out;
    }

    // What the checks of the data set find (among them every live account whose balance is not
    // the sum of its transaction file), with every transaction or archive file of the folder
    // that no live account or archive entry names.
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

    // The texts of the messages shown since the log was last cleared.
    QStringList messagesShown() const
    {
        QStringList out;
        for (const auto& m : prompts.msgBoxes())
            out << m.request.text;
        return out;
    }

    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // "Add/Rename/Delete" from the Accounts menu, an option of the pane, and an account chosen.
    void pickAccount(int option, const QString& name)
    {
        chooseAccountsItem(1);
        click(w->optAcct[option]);
        choose(w->cmbBankAccts, name);
    }
};

TEST_F(AccountCrash, ACrashAtAnyPointLeavesTheWholeOperationOrNoneOfIt)
{
    const auto pressEnter = [this] { click(w->cmdAcctEnter); };
    const Operation operations[] = {
        {"add a card", false,
         [this] {
             chooseAccountsItem(1);
             click(w->optAcct[0]);
             QTest::keyClicks(w->txtnewacct, "New Card");
             choose(w->cmbBankTypes, "Credit Card");
             choose(w->cmbBalType, "Last Statement");
             QTest::keyClicks(w->cmbamt[4], "50");
             QTest::keyClicks(w->cmbDate[7], "01/02/2024");
         },
         pressEnter},
        {"rename", true,
         [this] {
             pickAccount(1, "Sample Visa Card");
             QTest::keyClick(w->cmbBankAccts, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(w->cmbBankAccts, "Travel Card");
             ASSERT_EQ(w->cmbBankAccts->Text(), "Travel Card");
         },
         pressEnter},
        {"delete", true,
         [this] { pickAccount(2, "Sample Visa Card"); },
         pressEnter},
        {"archive", true,
         [this] {
             chooseAccountsItem(6);
             choose(w->cmbBankAccts, "Sample Savings");
         },
         [this] { click(w->cmdArchive); }},
        {"delete archived", true,
         [this] {
             chooseAccountsItem(6);
             click(w->optArchive[1]);
             choose(w->cmbArchiveList, "Sample Holiday Fund");
         },
         [this] {
             prompts.answerMsgBox(vb::vbYes);
             click(w->cmdDelArchive);
         }},
    };
    for (const Operation& op : operations) {
        // The whole operation, and how many writes it makes.
        prompts.clearLog();
        freshData(op.sampleAsOwn);
        start();
        op.prepare();
        const Snapshot before = snapshot();
        ASSERT_TRUE(problems().isEmpty()) << problems().join("\n").toStdString();
        int writes = 0;
        vb::SetWriteFaultHook([&](const QString&, qint64) {
            ++writes;
            return vb::WriteFault{};
        });
        op.press();
        vb::SetWriteFaultHook(nullptr);
        ASSERT_EQ(w->ErrorPending, 0) << op.name << ": " << qPrintable(w->lblNewBkError->text());
        ASSERT_EQ(prompts.unexpectedCount(), 0) << op.name;
        const Snapshot whole = snapshot();
        ASSERT_NE(whole, before) << op.name;

        // The process ends before write n + 1 (n = 0: before the journal), after the last
        // record with the journal still there, or just after the journal went.
        for (int n = 0; n <= writes + 1; ++n) {
            SCOPED_TRACE(std::string(op.name) + ", ended after " + std::to_string(n) + " writes");
            freshData(op.sampleAsOwn);
            start();
            op.prepare();
            const pid_t child = fork();
            if (child == 0) {
                // The painter's helper threads did not come along into this process: a paint
                // here would wait for them for ever. What the press does to the files is the same.
                w->setUpdatesEnabled(false);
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
                op.press();
                _exit(1);
            }
            int status = -1;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

            // The next start says at most that it undid the save, and opens the set unharmed.
            prompts.clearLog();
            EXPECT_NO_THROW(start());
            for (const QString& shown : messagesShown())
                EXPECT_EQ(shown, kRolledBack);
            const Snapshot after = snapshot();
            const Snapshot& expected = n <= writes ? before : whole;
            EXPECT_TRUE(after == expected) << Differences(after, expected).toStdString();
            EXPECT_TRUE(problems().isEmpty()) << problems().join("\n").toStdString();
        }
    }
}

} // namespace
