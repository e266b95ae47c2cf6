// Start-up of the main window: creating frmLedgr1024 over a copy of the shipped program folder
// (data sets and theme pictures), running its load, showing it and processing events until its
// first frame is painted. The target is well under 500 ms.
//
// The program folder is the one the build lays out: "app" beside this executable (or beside
// its parent folder). Each run starts from a fresh copy of the shipped Data folder.
#include "benchsupport.h"
#include "mainwindow/frmLedgr1024.h"
#include "records/geninforec.h"
#include "mainwindow/module1ledgr.h"
#include "platform/fonts.h"
#include "platform/scriptedprompts.h"
#include "platform/system.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>

namespace {

const QString DataFolder = QStringLiteral("Data");
const QString ImagesFolder = QStringLiteral("1024 x 768 Images");

class PaintWatcher : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void BM_MainWindowFirstFrame(benchmark::State& state)
{
    const QString shipped = benchsupport::FindShippedAppFolder();
    if (shipped.isEmpty()) {
        state.SkipWithError("no program folder with a Data folder beside the benchmark");
        return;
    }
    QTemporaryDir program;
    benchsupport::CopyFolder(QDir(shipped).filePath(ImagesFolder), program.filePath(ImagesFolder));

    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer(prompts);
    vb::Screen::OverrideSizePixels(1024, 768);
    vb::App::SetPath(program.path());

    for (auto _ : state) {
        state.PauseTiming();
        QDir(program.filePath(DataFolder)).removeRecursively();
        if (!benchsupport::CopyFolder(QDir(shipped).filePath(DataFolder), program.filePath(DataFolder))) {
            state.SkipWithError("could not copy the shipped data");
            break;
        }
        if (state.range(0) == 1) { // start in the sample data set
            rec::GenInfoRec settings;
            settings.ShowSample = 1;
            settings.ThemeName = "Gold";
            QFile f(program.filePath(DataFolder) + "/Geninfo.dat");
            f.open(QIODevice::WriteOnly);
            f.write(settings.encode());
        }
        Module1Ledgr::AppPath = program.path();
        Module1Ledgr::ZoomStep = 0;
        PaintWatcher watcher;
        state.ResumeTiming();

        auto* window = new frmLedgr1024();
        window->installEventFilter(&watcher);
        window->Form_Load();
        window->show();
        QElapsedTimer limit;
        limit.start();
        while (!watcher.painted && limit.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);

        state.PauseTiming();
        if (!watcher.painted)
            state.SkipWithError("the main window was never painted");
        window->removeEventFilter(&watcher);
        window->close();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["messages"] = double(prompts.msgBoxes().size());
    vb::App::SetPath(QString());
    vb::Screen::OverrideSizePixels(0, 0);
}
BENCHMARK(BM_MainWindowFirstFrame)->ArgName("sample")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

QB_QT_BENCHMARK_MAIN()
