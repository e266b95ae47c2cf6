// What the benchmarks share: a headless Qt application around Google Benchmark, and the main
// window opened over a data set of their own.
#pragma once

#include "mainwindow/frmLedgr1024.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace benchsupport {

// Runs the benchmarks inside a QApplication on the offscreen platform (unless one is chosen).
inline int RunQtBenchmarks(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    vb::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Puts the own data set of the program folder appPath in use in w, without the pictures and
// the settings record that Form_Load would bring.
inline void OpenOwnDataSet(frmLedgr1024& w, const QString& appPath)
{
    using namespace Module1Ledgr;
    AppPath = appPath;
    SampleMode = false;
    NavFontName = QStringLiteral("Liberation Sans");
    NavFontSize = 8;
    QPixmap tick(12, 12);
    tick.fill(Qt::green);
    w.Checked = tick;
    w.UnChecked = QPixmap(12, 12);
    w.BankFileBase = QStringLiteral("BankAcctName");
    w.BudgetFileBase = QStringLiteral("Budget");
    w.BudTransFileBase = QStringLiteral("trans Budget");
    w.initial();
}

} // namespace benchsupport

#define QB_QT_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return benchsupport::RunQtBenchmarks(argc, argv); }
