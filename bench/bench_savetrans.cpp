// Saving one new transaction into an account of 32,000 transactions, as "Enter" does it: the
// checks, the all-or-nothing commit of the record with the account and category balances (its
// journal and the data files forced to disk), the register reload with its running balances,
// the accounts grid with its totals and the budget rebuild. The target is under 50 ms.
#include "benchsupport.h"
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

constexpr int kRecords = 32000;

void WriteDataSet(const QString& dataFolder)
{
    benchsupport::WriteMainAccount(dataFolder, kRecords);

    QByteArray budget;
    for (int k = 1; k <= 12; ++k) {
        rec::BudgetRec c;
        c.BudNum = int16_t(k);
        c.BudName = QStringLiteral("Category %1").arg(k);
        c.BudAmount = "100";
        c.BudBalance = vb::Currency::fromDouble(1000000);
        budget += c.encode();
    }
    QFile budgetFile(dataFolder + QStringLiteral("Budget.Dat"));
    budgetFile.open(QIODevice::WriteOnly);
    budgetFile.write(budget);
}

void BM_SaveNewTransaction(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    const QString data = dir.path() + QStringLiteral("/Data/");
    WriteDataSet(data);
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer(prompts);

    frmLedgr1024 w;
    benchsupport::OpenOwnDataSet(w, dir.path());

    const QString transPath = data + rec::TransFileName(QStringLiteral("Main"));
    for (auto _ : state) {
        state.PauseTiming();
        // Back to 32,000 transactions, so that every save appends record 32,001.
        Module1Ledgr::TransFile.close();
        QFile::resize(transPath, qint64(kRecords) * rec::TransRecLen);
        Module1Ledgr::TransFile.open(transPath, rec::TransRecLen);
        w.cmbType->setText(QStringLiteral("Withdrawal"));
        w.cmbDesc->setText(QStringLiteral("Grocer"));
        w.cmbamt[0]->setText(QStringLiteral("12.34"));
        w.cmbDate[0]->setText(QStringLiteral("02/01/2024"));
        w.cmbCreditCards->setListIndex(0);
        w.cmbBudItems->setListIndex(1);
        state.ResumeTiming();

        w.cmdEnterTrans_Click();
        QCoreApplication::processEvents();
    }
    if (Module1Ledgr::TransFile.count() != kRecords + 1 || prompts.unexpectedCount() != 0)
        state.SkipWithError("the transaction was not saved");
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_SaveNewTransaction)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
