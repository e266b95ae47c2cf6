// Loading an account of 32,767 transactions into the register: reading the transaction file,
// the running balances and the fill of the register grid with its pictures, row heights and
// font, as OpenTransPayeeFiles does it in the main window. The target is under 20 ms: only the
// rows shown get their texts.
#include "benchsupport.h"
#include "ledger/registerrows.h"
#include "mainwindow/frmLedgr1024.h"
#include "platform/scriptedprompts.h"
#include "records/datafiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kRecords = 32767;

void BM_OpenTransPayeeFiles(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    benchsupport::WriteMainAccount(dir.path() + QStringLiteral("/Data/"), kRecords);
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer(prompts);

    frmLedgr1024 w;
    benchsupport::OpenOwnDataSet(w, dir.path());
    if (w.flxgdtrans->Rows() != kRecords + 9)
        state.SkipWithError("the register was not filled");
    for (auto _ : state) {
        w.OpenTransPayeeFiles();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = kRecords;
}
BENCHMARK(BM_OpenTransPayeeFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The share of the above that reads the records and works out the running balances.
void BM_ReadRegisterRows(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    benchsupport::WriteMainAccount(dir.path() + QStringLiteral("/Data/"), kRecords);
    vb::RecordFile trans;
    trans.open(dir.path() + QStringLiteral("/Data/") + rec::TransFileName(QStringLiteral("Main")), rec::TransRecLen);
    for (auto _ : state) {
        ledger::RegisterRows rows;
        benchmark::DoNotOptimize(rows.load(trans, 1));
    }
}
BENCHMARK(BM_ReadRegisterRows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
