// A save that fails or is cut off at any point leaves every file as it was: a write failure at
// each position of each kind of save, a real short write on a full file system, and a crash
// followed by a start. The pane keeps the entry, and trying again saves it once.
#include "mainwindow/frmstart.h"
#include "platform/program.h"
#include "platform/recordcommit.h"
#include "support/asuser.h"
#include "support/qtprint.h"
#include "support/windowfixture_entry.h"

#include <QFileInfo>
#include <QTimer>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace entryfixture;
using namespace Module1Ledgr;

namespace {

const QString kUndone = "Quillby stopped in the middle of a save when it last ran. The unfinished save was undone.";

enum class Kind { Plain, CardEntry, CardPayment, Change };

struct KindCase {
    Kind kind;
    const char* name;
    int writes; // the journal and every record
};
const KindCase kKinds[] = {
    {Kind::Plain, "plain entry", 4},               // journal, transaction, account, category
    {Kind::CardEntry, "card entry", 5},            // journal, transaction, card, two categories
    {Kind::CardPayment, "card payment", 6},        // journal, payment, twin, both accounts, card category
    {Kind::Change, "change of an old entry", 5},   // journal, transaction, account, old and new category
};

class SaveFailures : public EntryWindowTest {
protected:
    // Fresh files, the account open and the entry typed in the pane, ready for "Enter".
    void prepare(Kind kind)
    {
        writeStandardSet();
        switch (kind) {
        case Kind::Plain:
            open();
            fill("Withdrawal", "60", "Food");
            break;
        case Kind::CardEntry:
            open(2);
            fill("Charge", "30", "Food");
            break;
        case Kind::CardPayment:
            open();
            fill("Withdrawal", "50", "-- None --", "Visa");
            break;
        case Kind::Change:
            writeAccounts(950, -200);
            writeTrans("Checking", {start(1000), entry(-50, 1, "Food")});
            open();
            loadForChange(2);
            fill("Withdrawal", "80", "Rent");
            break;
        }
        prompts.clearLog();
    }
    // Checking's register fills 3,800 bytes: its next record ends past the 4,096th byte.
    void prepareTenRecords()
    {
        writeStandardSet();
        writeTrans("Checking", std::vector<rec::TransRec>(10, start(100)));
        open();
        fill("Withdrawal", "60", "Food");
    }
    QString typedAmount(Kind kind) const
    {
        return kind == Kind::Plain ? "60" : kind == Kind::CardEntry ? "30" : kind == Kind::CardPayment ? "50" : "80";
    }

    vb::Currency registerSum(const QString& account)
    {
        vb::Currency sum;
        for (int k = 1; k <= transCount(account); ++k)
            sum = sum + trans(account, k).Amount;
        return sum;
    }
    // Every account's balance is the sum of its register.
    void expectBalancesAgree()
    {
        EXPECT_EQ(bank(1).BankBalance, registerSum("Checking"));
        EXPECT_EQ(bank(2).BankBalance, registerSum("Visa"));
        EXPECT_EQ(bank(3).BankBalance, registerSum(kLongCard));
    }
    // Fails the write numbered n (1: the journal) of the next save; returns the file it hit.
    void failWrite(int n, int keep, QString* hit)
    {
        auto count = std::make_shared<int>(0);
        vb::SetWriteFaultHook([=](const QString& path, qint64) {
            if (++*count != n)
                return vb::WriteFault{};
            *hit = QFileInfo(path).fileName();
            return vb::WriteFault{ENOSPC, keep};
        });
    }
    // Runs f in a child process and returns its exit status (-1 when it did not exit).
    template <class F> static int inChild(F f)
    {
        const pid_t child = fork();
        if (child == 0) {
            f();
            _exit(0);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
};

TEST_F(SaveFailures, AFailedWriteAnywhereLeavesEveryFileAndTheEntryAndARetrySavesOnce)
{
    for (const KindCase& c : kKinds) {
        for (int n = 1; n <= c.writes; ++n) {
            SCOPED_TRACE(std::string(c.name) + ", write " + std::to_string(n));
            prepare(c.kind);
            const auto before = snapshot();
            const int checkingCount = transCount("Checking");
            QString hit;
            failWrite(n, n % 2 ? 0 : 123, &hit); // every other write goes out in part
            w->cmdEnterTrans_Click();

            EXPECT_TRUE(snapshot() == before);
            ASSERT_EQ(prompts.msgBoxes().size(), 1u);
            const QString text = prompts.msgBoxes()[0].request.text;
            EXPECT_TRUE(text.contains("\"" + hit + "\" (No space left on device)")) << text.toStdString();
            EXPECT_TRUE(text.endsWith("Nothing was saved.")) << text.toStdString();
            EXPECT_EQ(w->cmbamt[0]->Text(), typedAmount(c.kind)); // the pane still holds the entry
            EXPECT_EQ(w->cmbDesc->Text(), "Grocer");
            EXPECT_EQ(CurBankBalance, bank(CurBankNum).BankBalance);

            vb::SetWriteFaultHook(nullptr);
            w->cmdEnterTrans_Click();
            EXPECT_EQ(prompts.msgBoxes().size(), 1u);
            EXPECT_EQ(transCount("Checking"), checkingCount + (c.kind == Kind::Plain || c.kind == Kind::CardPayment));
            expectBalancesAgree();
            EXPECT_EQ(CurBankBalance, bank(CurBankNum).BankBalance);
        }
    }
}

// A save that fails and whose own undo fails too leaves files that nothing may read: one
// message says so and the program ends, through its own event loop, with an error status. The
// next start puts every file back; a start while writes still fail says why and opens no
// window, changing nothing.
TEST_F(SaveFailures, ASaveWhoseUndoFailsEndsTheProgramAndTheNextStartPutsTheFilesBack)
{
    const struct Case {
        Kind kind;
        int failedWrite;
        const char* notUndone;
    } cases[] = {
        {Kind::Plain, 4, "BankAcctName.Dat"},    // the category fails, then the account's undo
        {Kind::Change, 3, "trans Checking.Dat"}, // the account fails, then the entry's undo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notUndone);
        newWindow();
        prepare(c.kind);
        showWindow();
        const auto before = snapshot();
        auto full = std::make_shared<bool>(true);
        failSaveAndItsUndo(full, c.failedWrite, c.notUndone);
        QTimer::singleShot(0, w.get(), [&] { QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton); });
        QTimer stuck; // a run that never ends fails the test instead of hanging it
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        stuck.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 1);
        stuck.stop();

        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        const vb::MsgBoxRequest& told = prompts.msgBoxes()[0].request;
        EXPECT_TRUE(told.text.contains(QString("The save could not be undone in \"%1\" (No space left on device).")
                                           .arg(c.notUndone)))
            << told.text.toStdString();
        EXPECT_TRUE(told.text.endsWith("Nothing was saved. Quillby closes now and puts the files back when it next "
                                       "starts: first make sure the disk has room and the files can be written."))
            << told.text.toStdString();
        EXPECT_EQ(told.icon, vb::MsgIcon::Critical);
        EXPECT_FALSE(w->isVisible());
        ASSERT_TRUE(QFile::exists(dataFile(vb::kJournalName)));
        const auto halfSaved = snapshot();

        prompts.clearLog();
        EXPECT_FALSE(frmStart::RecoverUnfinishedSave(folder.path() + "/Data")) << "the disk is still full";
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        const QString why = prompts.msgBoxes()[0].request.text;
        EXPECT_TRUE(why.startsWith("Quillby stopped in the middle of a save when it last ran. The save could not be "
                                   "undone in"))
            << why.toStdString();
        EXPECT_TRUE(why.endsWith("Make sure the disk has room and the files can be written, then start Quillby again."))
            << why.toStdString();
        EXPECT_TRUE(snapshot() == halfSaved);

        *full = false;
        prompts.clearLog();
        EXPECT_TRUE(frmStart::RecoverUnfinishedSave(folder.path() + "/Data"));
        EXPECT_TRUE(snapshot() == before);
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        EXPECT_EQ(prompts.msgBoxes()[0].request.text, kUndone);
    }
}

// A journal the start refused (a data file changed after the crashed save, as when a backup is
// copied back) leaves the window open for looking: a click loads a register row with no
// message, a save is refused with the refusal's reason and writes nothing, and the close
// button ends the program.
TEST_F(SaveFailures, AJournalTheStartRefusedLeavesTheWindowForLookingAndClosing)
{
    prepare(Kind::Plain);
    const auto before = snapshot();
    QByteArray journal;
    vb::SetCommitStageHook([&](vb::CommitStage at) {
        if (at == vb::CommitStage::RecordsWritten)
            journal = folder.read("Data/" + vb::kJournalName);
    });
    w->cmdEnterTrans_Click();
    vb::SetCommitStageHook(nullptr);
    ASSERT_FALSE(journal.isEmpty());
    folder.write("Data/" + vb::kJournalName, journal);
    // A byte of Checking's record that the save left as it was, changed since.
    QByteArray accounts = folder.read("Data/BankAcctName.Dat");
    const QByteArray old = before["BankAcctName.Dat"];
    int at = 0;
    while (accounts[at] != old[at] || accounts[at] == 'C')
        ++at;
    accounts[at] = 'C';
    folder.write("Data/BankAcctName.Dat", accounts);

    newWindow();
    prompts.clearLog();
    EXPECT_TRUE(frmStart::RecoverUnfinishedSave(folder.path() + "/Data"));
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.startsWith(
        "The journal \"Quillby.jnl\" in the Data folder was not used: \"BankAcctName.Dat\" was changed after the save."))
        << prompts.msgBoxes()[0].request.text.toStdString();
    open();
    showWindow();
    prompts.clearLog();
    const auto kept = snapshot();

    FlexGrid* g = w->flxgdtrans;
    const int v = 2 - g->FixedRows(); // the second entry, on show from the first
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      QPoint(g->columnViewportPosition(3) + 2, g->rowViewportPosition(v) + 2));
    EXPECT_TRUE(prompts.msgBoxes().empty());
    EXPECT_EQ(transrecnum, 2);
    EXPECT_EQ(w->cmbamt[0]->Text(), "60");

    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    const QString refused = prompts.msgBoxes()[0].request.text;
    EXPECT_TRUE(refused.startsWith("The journal \"Quillby.jnl\" in the Data folder was not used: \"BankAcctName.Dat\" "
                                   "was changed after the save."))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith("Nothing was saved.")) << refused.toStdString();
    EXPECT_TRUE(snapshot() == kept);

    int ended = -1;
    vb::SetProgramEnder([&](int status) { ended = status; });
    QTest::mouseClick(w->imgClose, Qt::LeftButton);
    vb::SetProgramEnder({});
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(snapshot() == kept);
}

// A payee's removal writes its one record without a journal. When that write stops part way
// and putting the record back fails too, the record is neither the payee nor a free one, and
// nothing is left to put it back at the next start: the program must end as after any save
// whose undo failed, with the file put back or a journal for the next start.
TEST_F(SaveFailures, APayeeRemovalWhoseWriteAndItsPutBackFailEndsTheProgram)
{
    writeStandardSet();
    writeRecords<rec::PayeeRec>("Payee.Dat", {Payee(1, 1, "Grocer"), Payee(2, 1, "Bakery")});
    open();
    showWindow();
    prompts.clearLog();
    const QByteArray before = folder.read("Data/Payee.Dat");
    auto writes = std::make_shared<int>(0);
    vb::SetWriteFaultHook([=](const QString& path, qint64) {
        if (!path.endsWith("/Payee.Dat"))
            return vb::WriteFault{};
        // The record's numbers go out (its account now none), then the disk has no room.
        return vb::WriteFault{ENOSPC, ++*writes == 1 ? 4 : 0};
    });
    choose(w->cmbDesc, "Grocer");
    int ended = -1;
    vb::SetProgramEnder([&](int status) { ended = status; });
    QTest::mouseClick(w->cmdDelDesc, Qt::LeftButton);
    vb::SetProgramEnder({});
    vb::SetWriteFaultHook(nullptr);

    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    const QString text = prompts.msgBoxes()[0].request.text;
    EXPECT_TRUE(text.contains("Quillby closes now")) << text.toStdString();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(folder.read("Data/Payee.Dat") == before || QFile::exists(dataFile(vb::kJournalName)))
        << "the half-removed payee is left with nothing to put it back";
}

// The window a refused journal leaves is for looking: a click on a card payment's register row
// loads the payment as a click on any other row does, with no message and no file changed.
TEST_F(SaveFailures, AJournalTheStartRefusedLetsACardPaymentBeLookedAt)
{
    writeStandardSet();
    writePaymentToVisa(50);
    folder.write("elsewhere.jnl", "");
    ASSERT_TRUE(QFile::link(folder.file("elsewhere.jnl"), dataFile(vb::kJournalName))); // refused: a link
    EXPECT_TRUE(frmStart::RecoverUnfinishedSave(folder.path() + "/Data"));
    ASSERT_EQ(prompts.msgBoxes().size(), 1u) << "the start names the journal it refused";
    open();
    showWindow();
    prompts.clearLog();
    const auto kept = snapshot();

    FlexGrid* g = w->flxgdtrans;
    const int v = 2 - g->FixedRows(); // the payment, on show from the first row
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      QPoint(g->columnViewportPosition(3) + 2, g->rowViewportPosition(v) + 2));
    for (const auto& shown : prompts.msgBoxes())
        ADD_FAILURE() << "a message on a click: " << shown.request.text.toStdString();
    EXPECT_EQ(TransMode, 1);
    EXPECT_EQ(transrecnum, 2);
    EXPECT_EQ(w->cmbamt[0]->Text().toStdString(), "50");
    EXPECT_TRUE(snapshot() == kept);
}

TEST_F(SaveFailures, ACardAccountsSaveWritesOnlyTheCategoriesItMoves)
{
    writeStandardSet();
    open(2);
    fill("Charge", "30"); // no category: only the card's own category moves
    std::vector<QString> written;
    vb::SetWriteFaultHook([&](const QString& path, qint64 offset) {
        written.push_back(QFileInfo(path).fileName() + "@" + QString::number(offset));
        return vb::WriteFault{};
    });
    w->cmdEnterTrans_Click();
    EXPECT_EQ(written, (std::vector<QString>{vb::kJournalName + "@0", "trans Visa.Dat@380", "BankAcctName.Dat@63",
                                             "Budget.Dat@" + QString::number(2 * rec::BudgetRecLen)}));
    EXPECT_EQ(category(3).BudBalance, C(110));
}

TEST_F(SaveFailures, ARealShortWriteOnAFullFileLeavesNoStub)
{
    // The system lets a file grow to 4,096 bytes, so the new record's write stops after 296 of
    // its 380 bytes, as on a full disk.
    prepareTenRecords();
    const auto before = snapshot();
    const int status = inChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        w->cmdEnterTrans_Click();
        const bool told = prompts.msgBoxes().size() == 1 &&
                          prompts.msgBoxes()[0].request.text ==
                              "Could not write \"trans Checking.Dat\" (File too large). Nothing was saved.";
        _exit(told && w->cmbamt[0]->Text() == "60" && CurBankBalance == C(1000) ? 0 : 1);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(transCount("Checking"), 10);
}

TEST_F(SaveFailures, AFullFileSystemLeavesNoStub)
{
    prepareTenRecords();
    const auto before = snapshot();
    const QString data = folder.path() + "/Data";
    const int status = inChild([&] {
        // A file system of its own over the Data folder, seen by this process only.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", data.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(77);
        for (auto it = before.begin(); it != before.end(); ++it)
            folder.write("Data/" + it.key(), it.value());
        // Fill it up, then free one block for the journal: Checking's next record finds no room
        // past the block its file already has (3,800 of 4,096 bytes).
        {
            QFile filler(data + "/filler");
            filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
            filler.resize((filler.size() / 4096 - 1) * 4096);
        }
        open();
        fill("Withdrawal", "60", "Food");
        prompts.clearLog();
        w->cmdEnterTrans_Click();
        QFile::remove(data + "/filler");
        const bool told = prompts.msgBoxes().size() == 1 &&
                          prompts.msgBoxes()[0].request.text.contains("(No space left on device)");
        _exit(told && snapshot() == before ? 0 : 1);
    });
    if (status == 77)
        GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(status, 0);
}

TEST_F(SaveFailures, ACrashAnywhereInASaveIsUndoneAtTheNextStart)
{
    for (const Kind kind : {Kind::Plain, Kind::CardPayment}) {
        // What the whole save writes.
        prepare(kind);
        w->cmdEnterTrans_Click();
        const auto saved = snapshot();
        const int writes = kind == Kind::Plain ? 4 : 6;

        // The process ends after `done` writes (0: before the journal), or with every record
        // written but the journal still there, or once the save is over.
        for (int done = 0; done <= writes + 1; ++done) {
            SCOPED_TRACE(std::to_string(int(kind)) + ": after " + std::to_string(done) + " writes");
            prepare(kind);
            const auto before = snapshot();
            const int status = inChild([&] {
                int n = 0;
                vb::SetWriteFaultHook([&](const QString&, qint64) {
                    if (n++ == done)
                        _exit(0);
                    return vb::WriteFault{};
                });
                vb::SetCommitStageHook([&](vb::CommitStage stage) {
                    if (stage == vb::CommitStage::RecordsWritten && done == writes)
                        _exit(0);
                });
                w->cmdEnterTrans_Click();
                _exit(0);
            });
            ASSERT_EQ(status, 0);

            frmStart::RecoverUnfinishedSave(folder.path() + "/Data");
            const bool whole = done > writes;
            EXPECT_TRUE(snapshot() == (whole ? saved : before));
            EXPECT_EQ(prompts.msgBoxes().size(), done >= 1 && !whole ? 1u : 0u);
            for (const auto& shown : prompts.msgBoxes())
                EXPECT_EQ(shown.request.text, kUndone);
        }
    }
}

using SaveFailuresAsUser = SaveFailures;

TEST_F(SaveFailuresAsUser, AReadOnlyOrMissingFileIsNamedWithItsReasonBeforeAnythingIsWritten)
{
    SKIP_UNLESS_ORDINARY_USER();
    struct Case {
        const char* file;
        bool remove; // else made read-only
        const char* message;
    } cases[] = {
        {"Budget.Dat", false, "Could not write \"Budget.Dat\" (Permission denied). Nothing was saved."},
        {"trans Checking.Dat", true, "Could not write \"trans Checking.Dat\": the file is missing. Nothing was saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeStandardSet();
        if (!c.remove)
            chmod(dataFile(c.file).toLocal8Bit().constData(), 0444);
        open();
        fill("Withdrawal", "60", "Food");
        prompts.clearLog();
        if (c.remove)
            QFile::remove(dataFile(c.file)); // gone since it was opened
        const auto before = snapshot();
        w->cmdEnterTrans_Click();
        EXPECT_TRUE(snapshot() == before);
        ASSERT_EQ(prompts.msgBoxes().size(), 1u);
        EXPECT_EQ(prompts.msgBoxes()[0].request.text, c.message);
        chmod(dataFile(c.file).toLocal8Bit().constData(), 0644);
    }
}

TEST_F(SaveFailuresAsUser, AFileMadeWritableAgainIsSavedToWithoutARestart)
{
    SKIP_UNLESS_ORDINARY_USER();
    writeStandardSet();
    const QByteArray budgetFile = dataFile("Budget.Dat").toLocal8Bit();
    chmod(budgetFile.constData(), 0444);
    open();
    fill("Withdrawal", "60", "Food");
    prompts.clearLog();
    const auto before = snapshot();
    w->cmdEnterTrans_Click();
    EXPECT_TRUE(snapshot() == before);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "Could not write \"Budget.Dat\" (Permission denied). Nothing was saved.");

    chmod(budgetFile.constData(), 0644);
    w->cmdEnterTrans_Click();
    EXPECT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(transCount("Checking"), 2);
    expectBalancesAgree();
    EXPECT_FALSE(QFile::exists(dataFile(vb::kJournalName)));
}

} // namespace
