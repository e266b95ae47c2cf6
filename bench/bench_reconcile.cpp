// Reconciling an account of 32,767 transactions, most of them cleared and 2,000 open: opening
// the reconciliation (the open rows listed, the cleared total summed) and ticking one row with
// the figures that follow. The target for each is well under 150 ms.
#include "benchsupport.h"
#include "platform/scriptedprompts.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kRecords = 32767;
constexpr int kOpen = 2000;

// Main's transactions with every 16th of the first 32,000 open, the others cleared.
void WriteStatementAccount(const QString& dataFolder)
{
    benchsupport::WriteMainAccount(dataFolder, kRecords);
    QFile file(dataFolder + rec::TransFileName(QStringLiteral("Main")));
    file.open(QIODevice::ReadWrite);
    QByteArray all = file.readAll();
    int open = 0;
    for (int k = 1; k <= kRecords; ++k) {
        rec::TransRec t = rec::TransRec::decode(all.mid((k - 1) * rec::TransRecLen, rec::TransRecLen));
        const bool isOpen = k % 16 == 0 && open < kOpen;
        open += isOpen ? 1 : 0;
        t.Status = isOpen ? "OP" : "CL";
        all.replace((k - 1) * rec::TransRecLen, rec::TransRecLen, t.encode());
    }
    file.seek(0);
    file.write(all);
}

struct StatementFixture {
    QTemporaryDir dir;
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer{prompts};
    frmLedgr1024 w;

    StatementFixture()
    {
        QDir(dir.path()).mkdir(QStringLiteral("Data"));
        WriteStatementAccount(dir.path() + QStringLiteral("/Data/"));
        benchsupport::OpenOwnDataSet(w, dir.path());
        w.StmtBankNum = 1;
    }
};

void BM_OpenReconciliation(benchmark::State& state)
{
    StatementFixture f;
    for (auto _ : state) {
        f.w.OpenTransBankState();
        QCoreApplication::processEvents();
    }
    if (f.w.StmtLastRow != kOpen + 5)
        state.SkipWithError("the open transactions were not listed");
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_OpenReconciliation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TickOneRow(benchmark::State& state)
{
    StatementFixture f;
    f.w.OpenTransBankState();
    f.w.cmbDate[6]->setText(QStringLiteral("03/05/2024"));
    f.w.cmbamt[6]->setText(f.w.txtat[0]->Text());
    f.w.cmbamt[7]->setText(QStringLiteral("0"));
    for (auto _ : state) {
        f.w.flxgdBSTrans->setRow(2);
        f.w.flxgdBSTrans->setCol(0);
        f.w.flxgdBSTrans_Click();
        QCoreApplication::processEvents();
    }
    if (f.prompts.unexpectedCount() != 0 || f.w.ErrorPending != 0)
        state.SkipWithError("the row was not ticked");
}
BENCHMARK(BM_TickOneRow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
