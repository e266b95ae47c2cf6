// A period transfer over 200 categories, as "Transfer" makes it: every category's balance, the
// record, the budget grid with its totals and the transfer list refreshed; and opening a list
// of 32,767 transfers. The target for each is well under 150 ms.
#include "benchsupport.h"
#include "mainwindow/frmLedgr1024.h"
#include "platform/scriptedprompts.h"
#include "records/budgetrecords.h"
#include "records/datafiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCategories = 200;
// The largest list timed here.
constexpr int kTransfers = 32767;

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Budget records numbered 1 to 200, each with amount "25" and balance 100. Every fourth category
// (4, 8, …, 200) gets three items of "5", so 50 of the 200 carry items.
QByteArray Categories()
{
    QByteArray all;
    for (int k = 1; k <= kCategories; ++k) {
        rec::BudgetRec c;
        c.BudNum = int16_t(k);
        c.BudName = QStringLiteral("Category %1").arg(k);
        c.BudAmount = "25";
        c.BudBalance = vb::Currency::fromDouble(100);
        c.NumItems = k % 4 == 0 ? 3 : 0;
        for (int i = 0; i < c.NumItems; ++i) {
            c.ItemName[size_t(i)] = QStringLiteral("Item %1").arg(i);
            c.ItemAmount[size_t(i)] = "5";
        }
        all += c.encode();
    }
    return all;
}

// Each transfer comes from category 0 and goes to k % 200 + 1, so the targets cycle 2…200 and then
// 1: k = 199 gives 200, k = 200 gives 1. The amount is k % 500, so k = 500 gives 0. Reserving
// count records up front keeps the buffer from regrowing.
QByteArray Transfers(int count)
{
    QByteArray all;
    all.reserve(qsizetype(count) * rec::BudTransRecLen);
    for (int k = 1; k <= count; ++k) {
        rec::BudTransRec t;
        t.Date = "03/01/2024";
        t.Description = QStringLiteral("Transfer %1").arg(k);
        t.Memo = "memo";
        t.FromBudNum = 0;
        t.ToBudNum = int16_t(k % kCategories + 1);
        t.Amount = vb::Currency::fromDouble(k % 500);
        all += t.encode();
    }
    return all;
}

// Members are built in declaration order, so prompts exists before installer takes it and the
// folder exists before the window. They are destroyed in reverse, so the window goes before the
// temporary folder is removed.
struct BenchWindow {
    explicit BenchWindow(const QByteArray& transfers) : installer(prompts)
    {
        QDir(dir.path()).mkdir(QStringLiteral("Data"));
        const QString data = dir.path() + QStringLiteral("/Data/");
        benchsupport::WriteMainAccount(data, 10);
        WriteFile(data + QStringLiteral("Budget.Dat"), Categories());
        WriteFile(data + QStringLiteral("trans Budget.Dat"), transfers);
        // GenInfoFile is shared Module1Ledgr state. It is opened here before the data set and
        // closed by the destructor.
        Module1Ledgr::GenInfoFile.open(rec::GenInfoPath(dir.path()), rec::GenInfoRecLen);
        w.PeriodName = QStringLiteral("Monthly");
        benchsupport::OpenOwnDataSet(w, dir.path());
    }
    ~BenchWindow() { Module1Ledgr::GenInfoFile.close(); }
    QTemporaryDir dir;
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer;
    frmLedgr1024 w;
};

void BM_PeriodTransfer200Categories(benchmark::State& state)
{
    BenchWindow b(Transfers(100));
    frmLedgr1024& w = b.w;
    // Opens the transfer screen once, outside the timed loop.
    w.BudgetMenuTransferMoney();
    for (auto _ : state) {
        // The monthly option and date are set untimed before every click, so each round starts
        // from the same inputs.
        state.PauseTiming();
        w.optMthlyTrans->setChecked(true);
        w.cmbDate[5]->setText(QStringLiteral("03/01/2024"));
        state.ResumeTiming();
        w.cmdTransBudget_Click();
        QCoreApplication::processEvents();
    }
    // The transfer file must have grown past its 100 starting records, with no unscripted prompt
    // shown.
    if (Module1Ledgr::BudTransFile.count() <= 100 || b.prompts.unexpectedCount() != 0)
        state.SkipWithError("the period transfer was not made");
    state.counters["categories"] = kCategories;
}
BENCHMARK(BM_PeriodTransfer200Categories)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenTransferList32767(benchmark::State& state)
{
    BenchWindow b(Transfers(kTransfers));
    for (auto _ : state) {
        b.w.OpenTransBudget();
        QCoreApplication::processEvents();
    }
    // Every one of the 32,767 transfers must have been listed.
    if (b.w.BudTransShown != kTransfers)
        state.SkipWithError("the list does not show every transfer");
    state.counters["transfers"] = kTransfers;
}
BENCHMARK(BM_OpenTransferList32767)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
