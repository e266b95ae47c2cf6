// The largest save the program makes, beside what the disk itself takes for the same bytes: a
// statement that clears every one of an account's 32,767 transactions, the whole "Okay" click
// with the window's refresh after it, against writing and forcing to disk its journal and its
// records plainly; and the roll-back of that save's journal, against reading the journal and
// the register and writing the register back plainly. The plain writes put the journal out in
// one write and the records one write each, as the record layer writes them. The targets:
// each within twice its plain counterpart; the ratios are printed at the end.
#include "benchsupport.h"
#include "platform/recordcommit.h"
#include "platform/scriptedprompts.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRecords = 32767;

using Clock = std::chrono::steady_clock;

// The mean time of each benchmark's timed part, by its letter, for the ratios.
std::map<std::string, double>& MeanSeconds()
{
    static std::map<std::string, double> means;
    return means;
}

// Times the timed parts of a benchmark by hand, so that the work set up around them is left out.
class Timed {
public:
    Timed(benchmark::State& state, std::string letter) : state_(state), letter_(std::move(letter)) {}
    ~Timed()
    {
        if (state_.iterations() > 0)
            MeanSeconds()[letter_] = total_ / double(state_.iterations());
    }
    template <class F> void run(F&& f)
    {
        const auto start = Clock::now();
        f();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        total_ += seconds;
        state_.SetIterationTime(seconds);
    }

private:
    benchmark::State& state_;
    std::string letter_;
    double total_ = 0;
};

QString Register(const QString& dataFolder) { return dataFolder + rec::TransFileName(QStringLiteral("Main")); }

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes bytes over a file from its start, `piece` bytes a write (the record layer writes a
// record at a time), and forces them to disk; false when that fails.
bool WriteAndSync(const QString& path, const QByteArray& bytes, int flags, qsizetype piece = 0)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0)
        return false;
    if (piece <= 0)
        piece = std::max<qsizetype>(bytes.size(), 1);
    bool ok = true;
    for (qsizetype at = 0; at < bytes.size() && ok; at += piece) {
        const size_t n = size_t(std::min(piece, bytes.size() - at));
        ok = ::pwrite(fd, bytes.constData() + at, n, off_t(at)) == ssize_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Copies a folder's files and forces them to disk, so that a timed part flushes only its own.
bool FreshCopy(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    bool ok = benchsupport::CopyFolder(from, to);
    for (const QString& name : QDir(to).entryList(QDir::Files))
        ok = WriteAndSync(QDir(to).filePath(name), ReadFile(QDir(to).filePath(name)), 0) && ok;
    return ok;
}

// The window over an account of 32,767 open transactions, each listed on the statement.
struct StatementFixture {
    QTemporaryDir dir;
    QString data = dir.path() + QStringLiteral("/Data/");
    QByteArray allOpen;
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer{prompts};
    frmLedgr1024 w;

    StatementFixture()
    {
        QDir(dir.path()).mkdir(QStringLiteral("Data"));
        benchsupport::WriteMainAccount(data, kRecords);
        for (int k = 1; k <= kRecords; ++k) {
            rec::TransRec t = benchsupport::BenchTrans(k);
            t.Status = "OP";
            allOpen += t.encode();
        }
        WriteAndSync(Register(data), allOpen, 0);
        benchsupport::OpenOwnDataSet(w, dir.path());
        w.StmtBankNum = 1;
    }

    // Every transaction open again, the reconciliation entered and every row ticked, with the
    // bank's figures that balance it.
    void markEverything()
    {
        WriteAndSync(Register(data), allOpen, 0);
        w.OpenTransBankState();
        w.cmbDate[6]->setText(QStringLiteral("03/05/2024"));
        w.cmbamt[6]->setText(w.txtat[0]->Text());
        w.cmbamt[7]->setText(QStringLiteral("0"));
        FlexGrid* g = w.flxgdBSTrans;
        for (int row = 1; row <= w.StmtLastRow; ++row) {
            if (g->TextMatrix(row, 8).isEmpty())
                continue;
            g->setRow(row);
            g->setCol(0);
            w.flxgdBSTrans_Click();
        }
        w.cmbamt[7]->setText(w.txtat[1]->Text());
        QCoreApplication::processEvents();
    }

    void clickOkay()
    {
        w.cmdOKBankState->click();
        QCoreApplication::processEvents();
    }

    bool everythingCleared() const
    {
        const QByteArray now = ReadFile(Register(data));
        for (int k = 1; k <= kRecords; ++k)
            if (rec::TransRec::decode(now.mid((k - 1) * rec::TransRecLen, rec::TransRecLen)).Status.trimmed() != "CL")
                return false;
        return prompts.unexpectedCount() == 0;
    }
};

// The folder as the largest save leaves it with every record written and its journal still
// there, made once; empty when the save did not get there.
const QString& SavedFolder()
{
    static QTemporaryDir kept;
    static const QString folder = [] {
        const QString to = kept.path() + QStringLiteral("/AtRecordsWritten");
        StatementFixture f;
        f.markEverything();
        bool copied = false;
        vb::SetCommitStageHook([&](vb::CommitStage stage) {
            if (stage == vb::CommitStage::RecordsWritten)
                copied = benchsupport::CopyFolder(f.data, to);
        });
        f.clickOkay();
        vb::SetCommitStageHook(nullptr);
        return copied && f.everythingCleared() ? to : QString();
    }();
    return folder;
}

void BM_a_LargestStatementSave(benchmark::State& state)
{
    StatementFixture f;
    Timed timed(state, "a");
    for (auto _ : state) {
        f.markEverything();
        timed.run([&] { f.clickOkay(); });
        if (!f.everythingCleared()) {
            state.SkipWithError("the statement was not saved");
            break;
        }
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_a_LargestStatementSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_b_PlainWritesOfItsBytes(benchmark::State& state)
{
    const QString saved = SavedFolder();
    QTemporaryDir dir;
    const QByteArray journal = ReadFile(QDir(saved).filePath(vb::kJournalName));
    const QByteArray records = ReadFile(Register(saved + QLatin1Char('/')));
    const QString registerCopy = dir.filePath(QStringLiteral("register"));
    if (saved.isEmpty() || !WriteAndSync(registerCopy, records, 0)) {
        state.SkipWithError("the save's bytes could not be had");
        return;
    }
    Timed timed(state, "b");
    for (auto _ : state) {
        bool ok = true;
        timed.run([&] {
            ok = WriteAndSync(dir.filePath(QStringLiteral("journal")), journal, O_TRUNC) &&
                 WriteAndSync(registerCopy, records, 0, rec::TransRecLen);
        });
        if (!ok) {
            state.SkipWithError("the bytes could not be written");
            break;
        }
    }
    state.counters["bytes"] = double(journal.size() + records.size());
}
BENCHMARK(BM_b_PlainWritesOfItsBytes)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

// Times work on a fresh copy of the folder as the largest save left it, made each time
// outside the timed part; work says whether it did what it should.
void OnFreshCopies(benchmark::State& state, const char* letter, const std::function<bool(const QString&)>& work)
{
    const QString saved = SavedFolder();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Data"));
    Timed timed(state, letter);
    for (auto _ : state) {
        if (saved.isEmpty() || !FreshCopy(saved, folder)) {
            state.SkipWithError("the saved folder could not be copied");
            break;
        }
        bool ok = false;
        timed.run([&] { ok = work(folder); });
        if (!ok) {
            state.SkipWithError("the work was not done");
            break;
        }
    }
}

void BM_c_RollBackOfItsJournal(benchmark::State& state)
{
    OnFreshCopies(state, "c", [](const QString& folder) {
        return vb::RecoverJournal(folder) == vb::JournalOutcome::RolledBack;
    });
}
BENCHMARK(BM_c_RollBackOfItsJournal)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

void BM_d_PlainReadAndWriteOfItsBytes(benchmark::State& state)
{
    OnFreshCopies(state, "d", [](const QString& folder) {
        const QByteArray journal = ReadFile(QDir(folder).filePath(vb::kJournalName));
        const QByteArray records = ReadFile(Register(folder + QLatin1Char('/')));
        return !journal.isEmpty() && WriteAndSync(Register(folder + QLatin1Char('/')), records, 0, rec::TransRecLen);
    });
}
BENCHMARK(BM_d_PlainReadAndWriteOfItsBytes)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

void PrintRatio(const char* what, const std::string& slow, const std::string& plain)
{
    const auto& means = MeanSeconds();
    const auto a = means.find(slow), b = means.find(plain);
    if (a != means.end() && b != means.end() && b->second > 0)
        std::printf("%s: %.1f ms against %.1f ms plainly, %.2f times (target: within 2)\n", what, a->second * 1e3,
                    b->second * 1e3, a->second / b->second);
}

void PrintRatios()
{
    PrintRatio("Largest statement save (a), against plain writes (b)", "a", "b");
    PrintRatio("Roll-back of its journal (c), against plain reads and writes (d)", "c", "d");
}

} // namespace

int main(int argc, char** argv)
{
    const int result = benchsupport::RunQtBenchmarks(argc, argv);
    PrintRatios();
    return result;
}
