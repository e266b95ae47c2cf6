// Loading an account of 32,767 transactions into the register: reading the transaction file,
// the running balances and the fill of the register grid with its pictures, row heights and
// font, as OpenTransPayeeFiles does it in the main window. The target is well under 150 ms.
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

void WriteAccount(const QString& dataFolder)
{
    rec::BankRec b;
    b.BankNum = 1;
    b.BankType = "CH";
    b.BankName = "Main";
    b.StartRec = 1;
    QFile bank(dataFolder + QStringLiteral("BankAcctName.Dat"));
    bank.open(QIODevice::WriteOnly);
    bank.write(b.encode());

    QByteArray all;
    all.reserve(qsizetype(kRecords) * rec::TransRecLen);
    for (int k = 1; k <= kRecords; ++k) {
        rec::TransRec t;
        t.Tranno = int16_t(k);
        t.Status = k % 3 ? "CL" : "OP";
        t.Type = k % 2 ? "Deposit" : "1042";
        t.Date = QStringLiteral("%1/%2/2024").arg(k % 12 + 1, 2, 10, QLatin1Char('0')).arg(k % 28 + 1, 2, 10, QLatin1Char('0'));
        t.Description = QStringLiteral("Payee %1").arg(k % 97);
        t.Memo = QStringLiteral("memo %1").arg(k);
        t.BudName = k % 5 ? "Groceries" : "-- None --";
        t.Amount = vb::Currency::fromRaw(k % 2 ? 1234500 : -987600);
        all += t.encode();
    }
    QFile trans(dataFolder + rec::TransFileName(QStringLiteral("Main")));
    trans.open(QIODevice::WriteOnly);
    trans.write(all);
}

void BM_OpenTransPayeeFiles(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    WriteAccount(dir.path() + QStringLiteral("/Data/"));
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

// The share of the above that reads the records and works out the row texts, without a grid.
void BM_ReadRegisterRows(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    WriteAccount(dir.path() + QStringLiteral("/Data/"));
    vb::RecordFile trans;
    trans.open(dir.path() + QStringLiteral("/Data/") + rec::TransFileName(QStringLiteral("Main")), rec::TransRecLen);
    for (auto _ : state) {
        int rows = 0;
        ledger::FillRegister(trans, 1, [&](const ledger::RegisterRow&) { ++rows; });
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ReadRegisterRows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
