// A transfer between two accounts of 32,000 transactions each, as "Transfer" saves it: both
// records and both balances, the paying account's register reloaded with its running
// balances and the accounts grid with its totals rebuilt. The target is well under 200 ms.
#include "benchsupport.h"
#include "platform/scriptedprompts.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kRecords = 32000;

// "Main" as the benchmarks share it, and "Other", a savings account with a copy of its file.
void WriteTwoAccounts(const QString& dataFolder)
{
    benchsupport::WriteMainAccount(dataFolder, kRecords);
    rec::BankRec other = benchsupport::BenchBank(2, QStringLiteral("Other"));
    other.BankType = "SV";
    QFile bank(dataFolder + QStringLiteral("BankAcctName.Dat"));
    bank.open(QIODevice::Append);
    bank.write(other.encode());
    QFile::copy(dataFolder + rec::TransFileName(QStringLiteral("Main")),
                dataFolder + rec::TransFileName(QStringLiteral("Other")));
}

void Choose(vb::ComboBox* box, const QString& text)
{
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->List(i) == text)
            box->setListIndex(i);
}

void BM_TransferBetweenLargeAccounts(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    const QString data = dir.path() + QStringLiteral("/Data/");
    WriteTwoAccounts(data);
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer(prompts);
    frmLedgr1024 w;
    benchsupport::OpenOwnDataSet(w, dir.path());

    for (auto _ : state) {
        state.PauseTiming();
        // Back to 32,000 transactions in each file.
        Module1Ledgr::TransFile.close();
        for (const char* name : {"Main", "Other"})
            QFile::resize(data + rec::TransFileName(QString::fromLatin1(name)), qint64(kRecords) * rec::TransRecLen);
        w.cmbAcctFrom->setListIndex(-1);
        Choose(w.cmbAcctFrom, QStringLiteral("Main"));
        Choose(w.cmbAcctTo, QStringLiteral("Other"));
        Choose(w.cmbTransType, QStringLiteral("Withdrawal"));
        w.cmbamt[2]->setText(QStringLiteral("1"));
        w.cmbDate[2]->setText(QStringLiteral("02/01/2024"));
        w.cmbDate[3]->setText(QStringLiteral("02/01/2024"));
        state.ResumeTiming();

        w.cmdAcctTransfer_Click();
        QCoreApplication::processEvents();
    }
    if (Module1Ledgr::TransFile.count() != kRecords + 1 || prompts.unexpectedCount() != 0)
        state.SkipWithError("the transfer was not saved");
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_TransferBetweenLargeAccounts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
