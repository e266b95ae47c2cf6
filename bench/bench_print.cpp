// Printing the register: laying out all 32,767 rows of an account as the printed transaction
// list on the recording printer (reading the register grid, building every line, paging),
// target well under 500 ms; and the list of 1,000 rows written as a PDF file by the system's
// printer, target under 2 s.
#include "benchsupport.h"
#include "mainwindow/frmLedgr1024.h"
#include "platform/qtprinter.h"
#include "platform/recordingprinter.h"
#include "platform/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void PrintRegister(benchmark::State& state, vb::Printer& printer, int records)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    benchsupport::WriteMainAccount(dir.path() + QStringLiteral("/Data/"), records);
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installPrompts(prompts);
    vb::PrinterInstaller installPrinter(printer);

    frmLedgr1024 w;
    benchsupport::OpenOwnDataSet(w, dir.path());
    if (w.flxgdtrans->Rows() < records + 1)
        state.SkipWithError("the register was not filled");
    auto* recording = dynamic_cast<vb::RecordingPrinter*>(&printer);
    for (auto _ : state) {
        state.PauseTiming();
        prompts.clearLog();
        if (recording)
            recording->clear(); // keep only this round's lines
        state.ResumeTiming();
        w.PrintList(w.flxgdtrans, 1, records);
        if (prompts.msgBoxes().size() != 1 || prompts.msgBoxes()[0].request.icon != vb::MsgIcon::Information)
            state.SkipWithError("the print did not end as printed");
    }
    state.counters["rows"] = records;
    state.counters["pages"] = w.PageNo;
}

void BM_LayOutRegisterPrint(benchmark::State& state)
{
    vb::RecordingPrinter printer;
    PrintRegister(state, printer, 32767);
}
BENCHMARK(BM_LayOutRegisterPrint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RegisterToPdf(benchmark::State& state)
{
    QTemporaryDir out;
    vb::QtPrinter printer;
    printer.setForcePdf(true);
    printer.setPdfOutput(out.path() + QStringLiteral("/register.pdf"));
    PrintRegister(state, printer, 1000);
}
BENCHMARK(BM_RegisterToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
