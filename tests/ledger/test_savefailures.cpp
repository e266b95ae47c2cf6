// A save that fails or is cut off at any point leaves every file as it was: a write failure at
// each position of each kind of save, a real short write on a full file system, and a crash
// followed by a start. The pane keeps the entry, and trying again saves it once.
#include "mainwindow/frmstart.h"
#include "platform/recordcommit.h"
#include "support/asuser.h"
#include "support/qtprint.h"
#include "support/windowfixture_entry.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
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

// The commit's own guard, for a save that reaches it with no action of the user in between:
// it undoes the earlier save and saves nothing of what it worked out from the half-written files.
TEST_F(SaveFailures, ASaveAfterAnUndoThatFailedWritesNothingWorkedOutBeforeTheUndo)
{
    prepare(Kind::Change);
    showWindow();
    const auto before = snapshot();
    auto full = std::make_shared<bool>(true);
    failChangeAndItsUndo(full);
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.contains("The save could not be undone in \"trans Checking.Dat\""))
        << prompts.msgBoxes()[0].request.text.toStdString();
    ASSERT_TRUE(QFile::exists(folder.file("Data/" + vb::kJournalName)));

    // Room again: the next save undoes the earlier one and saves nothing; the one after saves
    // the entry once.
    *full = false;
    w->cmdEnterTrans_Click();
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_EQ(prompts.msgBoxes()[1].request.text,
              "An earlier save that was not finished has been undone. Nothing was saved: check the entry and press again.");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(w->cmbamt[0]->Text(), "80");

    w->cmdEnterTrans_Click();
    EXPECT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_EQ(transCount("Checking"), 2);
    EXPECT_EQ(trans("Checking", 2).Amount, C(-80));
    EXPECT_EQ(bank(1).BankBalance, C(920));
    expectBalancesAgree();
    EXPECT_EQ(CurBankBalance, bank(CurBankNum).BankBalance);
}

// The user's next action undoes such a save before anything reads the files: the press that
// follows saves the entry once, as the pane holds it.
TEST_F(SaveFailures, AnUndoThatFailedIsDoneAtTheNextPressWhichThenSavesOnce)
{
    prepare(Kind::Change);
    showWindow();
    auto full = std::make_shared<bool>(true);
    failChangeAndItsUndo(full);
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(folder.file("Data/" + vb::kJournalName)));

    *full = false;
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    EXPECT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_FALSE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
    EXPECT_EQ(transCount("Checking"), 2);
    EXPECT_EQ(trans("Checking", 2).Amount, C(-80));
    EXPECT_EQ(trans("Checking", 2).BudNum, 2) << "the category chosen in the pane";
    EXPECT_EQ(bank(1).BankBalance, C(920));
    EXPECT_EQ(category(1).BudBalance, C(90)) << "Food got its 50.00 back";
    expectBalancesAgree();
    EXPECT_EQ(CurBankBalance, bank(CurBankNum).BankBalance);
}

// "View", "All" after a save whose undo failed: the account's figures the window holds are read
// again from the files put back, and the view start alone is written into its record.
TEST_F(SaveFailures, ViewAllAfterAnUndoThatFailedKeepsTheAccountEqualToItsRegister)
{
    prepare(Kind::Plain); // 60.00 from Checking's 1,000.00
    showWindow();
    auto full = std::make_shared<bool>(true);
    failSaveAndItsUndo(full, 4, "BankAcctName.Dat"); // the category fails, then the account's undo
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
    ASSERT_EQ(bank(1).BankBalance, C(940)) << "the half-saved account";
    *full = false;

    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(w->cmdView, Qt::LeftButton);
        QLineEdit* box = w->cmbDate[9]->lineEdit();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "All");
        QTest::mouseClick(w->cmdviewdate, Qt::LeftButton);
        EXPECT_EQ(bank(1).BankBalance, C(1000)) << round;
        EXPECT_EQ(bank(1).StartRec, 1);
        EXPECT_EQ(CurBankBalance, C(1000));
    }
    EXPECT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_FALSE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
    EXPECT_EQ(transCount("Checking"), 1);
    expectBalancesAgree();
    EXPECT_EQ(w->lblBankAcctTot->text(), vb::FormatCurrency(C(1000)));
}

// A start that cannot undo the save either leaves it to the first action in the window: a click
// on the register undoes it, and the row loaded is the entry as it was before that save.
TEST_F(SaveFailures, AnUndoThatFailedAtTheStartIsDoneAtTheFirstAction)
{
    prepare(Kind::Change);
    const auto before = snapshot();
    auto full = std::make_shared<bool>(true);
    failChangeAndItsUndo(full);
    showWindow();
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(folder.file("Data/" + vb::kJournalName)));

    w.reset();
    ResetModule(folder.path());
    frmStart::RecoverUnfinishedSave(folder.path() + "/Data");
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_TRUE(prompts.msgBoxes()[1].request.text.startsWith("Quillby stopped in the middle of a save"));
    w = std::make_unique<frmLedgr1024>();
    open();
    showWindow();
    *full = false;

    FlexGrid* g = w->flxgdtrans;
    g->setTopRow(1);
    QCoreApplication::processEvents();
    const int v = 2 - g->FixedRows();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(g->columnViewportPosition(3) + 2, g->rowViewportPosition(v) + 2));
    EXPECT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_FALSE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(transrecnum, 2);
    EXPECT_EQ(w->cmbamt[0]->Text(), "50");
    EXPECT_EQ(CurBankBalance, C(950));
}

// An undo that fails again at the next action is said, and the action is dropped.
TEST_F(SaveFailures, AnUndoThatFailsAgainDropsTheActionAndSaysSo)
{
    prepare(Kind::Change);
    showWindow();
    auto full = std::make_shared<bool>(true);
    failChangeAndItsUndo(full);
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    const auto halfSaved = snapshot();

    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton); // the disk is still full
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    const QString text = prompts.msgBoxes()[1].request.text;
    EXPECT_TRUE(text.startsWith("An earlier save was not finished.")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Nothing was saved.")) << text.toStdString();
    EXPECT_TRUE(snapshot() == halfSaved);
    EXPECT_EQ(w->cmbamt[0]->Text(), "80");

    *full = false;
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    EXPECT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_EQ(trans("Checking", 2).Amount, C(-80));
    expectBalancesAgree();
}

// The first action after such a save is a click on a register row the user had scrolled to:
// the row under the pointer is the one loaded, as the user saw it before the click.
TEST_F(SaveFailures, AClickOnAScrolledRegisterAfterAnUndoThatFailedLoadsTheRowUnderThePointer)
{
    writeStandardSet();
    std::vector<rec::TransRec> entries{start(1000)};
    for (int k = 2; k <= 40; ++k)
        entries.push_back(entry(-k, 1, "Food"));
    writeTrans("Checking", entries);
    writeAccounts(1000 - (40 * 41 / 2 - 1), -200);
    open();
    showWindow();
    FlexGrid* g = w->flxgdtrans;
    ASSERT_GT(g->TopRow(), 20) << "the register opens at its last entries";
    // The user turns the wheel over the register up to its first entries...
    for (int notch = 0; notch < 20 && g->TopRow() > 1; ++notch) {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, g->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->viewport(), &wheel);
    }
    ASSERT_EQ(g->TopRow(), 1);
    // ...types a new entry and presses "Enter": the save and its undo fail.
    fill("Withdrawal", "60", "Food");
    prompts.clearLog();
    auto full = std::make_shared<bool>(true);
    failSaveAndItsUndo(full, 4, "BankAcctName.Dat");
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
    ASSERT_EQ(g->TopRow(), 1) << "the register as the user sees it";
    *full = false;

    // A click on record 3, the third row on show.
    const int v = 3 - g->FixedRows();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      QPoint(g->columnViewportPosition(3) + 2, g->rowViewportPosition(v) + 2));
    EXPECT_FALSE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
    EXPECT_EQ(transrecnum, 3);
    EXPECT_EQ(w->cmbamt[0]->Text(), "3");
    EXPECT_EQ(g->TopRow(), 1);
}

// The message of a save whose undo failed closes at the press of its OK button, as every
// message does, while the disk is still full: that press is no action in the window.
TEST_F(SaveFailures, TheMessageOfAnUndoThatFailedClosesAtItsOK)
{
    // Message boxes drawn by the toolkit, over the window the user works in.
    struct RealMessages : vb::ScriptedPrompts {
        int showMessage(const vb::MsgBoxRequest& request) override
        {
            ++shown;
            QTimer::singleShot(20, pressOK);
            return real.showMessage(request);
        }
        vb::QtPrompts real;
        int shown = 0;
        std::function<void()> pressOK;
    } messages;
    // The user presses OK on the message on show; one still shown after five presses is closed
    // from its title bar.
    int presses = 0;
    messages.pressOK = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (presses == 5) {
            box->done(0);
            return;
        }
        ++presses;
        QPointer<QMessageBox> still(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        if (still && still->isVisible())
            QTimer::singleShot(20, messages.pressOK);
    };

    prepare(Kind::Change);
    showWindow();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const vb::PromptsInstaller real(messages);
    auto full = std::make_shared<bool>(true);
    failChangeAndItsUndo(full);
    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);

    EXPECT_EQ(messages.shown, 1) << "messages shown";
    EXPECT_EQ(presses, 1) << "presses of OK";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QFile::exists(folder.file("Data/" + vb::kJournalName)));
    EXPECT_EQ(w->cmbamt[0]->Text(), "80");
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
