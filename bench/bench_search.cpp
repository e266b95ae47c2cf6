// A search as "Search" runs it, with the result grid and the summary filled: over "All" of ten
// accounts of 32,767 transactions each (target well under 300 ms) and over one of them (under
// 50 ms), with a payee criterion that one transaction in ten meets; and over one account with
// every criterion "Any", so that the result grid is filled to full size (32,767 results).
#include "benchsupport.h"
#include "platform/scriptedprompts.h"
#include "reports/searchmatch.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kAccounts = 10;
constexpr int kRecords = 32767;

// Ten accounts; each record's payee is one of ten, so that a payee finds one record in ten.
void WriteAccounts(const QString& dataFolder)
{
    QByteArray banks;
    for (int a = 1; a <= kAccounts; ++a) {
        const QString name = QStringLiteral("Account %1").arg(a);
        banks += benchsupport::BenchBank(a, name).encode();
        QByteArray all;
        all.reserve(qsizetype(kRecords) * rec::TransRecLen);
        for (int k = 1; k <= kRecords; ++k) {
            rec::TransRec t = benchsupport::BenchTrans(k);
            t.Description = QStringLiteral("Payee %1").arg(k % 10);
            all += t.encode();
        }
        QFile trans(dataFolder + rec::TransFileName(name));
        trans.open(QIODevice::WriteOnly);
        trans.write(all);
    }
    QFile bank(dataFolder + QStringLiteral("BankAcctName.Dat"));
    bank.open(QIODevice::WriteOnly);
    bank.write(banks);
}

void RunSearch(benchmark::State& state, int accountItem, const QString& payee = QStringLiteral("Payee 7"))
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    WriteAccounts(dir.path() + QStringLiteral("/Data/"));
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer(prompts);

    frmLedgr1024 w;
    benchsupport::OpenOwnDataSet(w, dir.path());
    w.OpenSearchForm();
    w.cmblstBankSrch->setListIndex(accountItem);
    const int perAccount = payee == reports::kAny ? kRecords : (kRecords - 7) / 10 + 1; // k % 10 == 7
    const int expected = (accountItem == 0 ? kAccounts : 1) * perAccount;
    for (auto _ : state) {
        w.cmbDesc->setText(payee);
        w.cmdSearch_Click();
        QCoreApplication::processEvents();
    }
    if (w.SrchCount != expected)
        state.SkipWithError("the search did not find what it should");
    state.counters["results"] = w.SrchCount;
}

void BM_SearchAllAccounts(benchmark::State& state)
{
    RunSearch(state, 0);
}
BENCHMARK(BM_SearchAllAccounts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SearchOneAccount(benchmark::State& state)
{
    RunSearch(state, 1);
}
BENCHMARK(BM_SearchOneAccount)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SearchOneAccountEveryRecord(benchmark::State& state)
{
    RunSearch(state, 1, reports::kAny);
}
BENCHMARK(BM_SearchOneAccountEveryRecord)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The share of the search over all accounts that reads the files and tests the records,
// without the grids.
void BM_ScanAllAccounts(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    WriteAccounts(dir.path() + QStringLiteral("/Data/"));
    reports::SearchCriteria c;
    c.payee = QStringLiteral("Payee 7");
    for (auto _ : state) {
        int found = 0;
        for (int a = 1; a <= kAccounts; ++a) {
            vb::RecordFile file;
            reports::OpenAccountFile(file, dir.path(), QStringLiteral("Account %1").arg(a));
            reports::ScanAccount(file, c, [&](int, const rec::TransRec&) { ++found; });
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ScanAllAccounts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
