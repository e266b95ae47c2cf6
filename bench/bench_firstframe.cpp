// The whole start of the program as a user sees it: the real executable, run as a child
// process over a copy of the program folder, from process start to the first painted frame of
// the main window (the program says so on its standard output when QB_EXIT_AFTER_FIRST_FRAME
// is 1, and then closes). Target: under 200 ms with a 32,767-transaction start account.
//
// The Data folder holds the own data set with `accounts` checking accounts of `records`
// transactions each, the first of them the start account; the tip of the day is switched off in
// the user's settings, as a user does, so nothing waits for an answer. The window system is the
// one QT_QPA_PLATFORM names (offscreen unless set). "peak_MiB" is the child's peak resident
// memory. Read the median rows.
#include "benchsupport.h"
#include "platform/settingsstore.h"
#include "records/geninforec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const QString ExeName = QStringLiteral("Quillby");
const QByteArray FirstFrameLine = "first frame painted\n";
constexpr int kTimeoutMs = 20000;

// A copy of the shipped program folder with a Data folder of its own and the per-user folders
// the child uses; false when something could not be made.
bool MakeProgramFolder(const QString& shipped, const QTemporaryDir& dir, int accounts, int records)
{
    const QString app = dir.filePath(QStringLiteral("app"));
    bool ok = QDir().mkpath(app);
    ok = ok && QFile::copy(QDir(shipped).filePath(ExeName), QDir(app).filePath(ExeName));
    ok = ok && benchsupport::CopyFolder(shipped, app); // the manifest
    for (const QString& sub : {QStringLiteral("1024 x 768 Images"), QStringLiteral("Help"), QStringLiteral("Data")})
        ok = ok && benchsupport::CopyFolder(QDir(shipped).filePath(sub), QDir(app).filePath(sub));
    const QString data = QDir(app).filePath(QStringLiteral("Data")) + QLatin1Char('/');
    ok = ok && benchsupport::WriteAccounts(data, accounts, records);

    // The own data set, whatever the shipped settings record chose.
    QFile genInfo(data + QStringLiteral("Geninfo.dat"));
    if (!ok || !genInfo.open(QIODevice::ReadWrite))
        return false;
    rec::GenInfoRec settings = rec::GenInfoRec::decode(genInfo.read(rec::GenInfoRecLen));
    settings.ShowSample = 0;
    ok = genInfo.seek(0) && genInfo.write(settings.encode()) == rec::GenInfoRecLen;
    genInfo.close();

    ok = ok && QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    vb::SetSettingsFolder(dir.filePath(QStringLiteral("config/Quillby")));
    ok = ok && vb::SaveSetting(ExeName, QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    vb::SetSettingsFolder(QString());
    return ok;
}

struct ChildRun {
    bool painted = false;
    double seconds = 0;
    long peakKiB = 0;
    QString error;
};

// Starts the program, waits for its first-frame line, then for its end.
ChildRun RunProgram(const QTemporaryDir& dir)
{
    ChildRun run;
    const std::string exe = dir.filePath(QStringLiteral("app/") + ExeName).toStdString();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("XDG_CONFIG_HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QB_EXIT_AFTER_FIRST_FRAME=1");
    env.push_back("XDG_CONFIG_HOME=" + dir.filePath(QStringLiteral("config")).toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + dir.filePath(QStringLiteral("runtime")).toStdString());
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        run.error = QStringLiteral("no pipe");
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.error = QStringLiteral("the program could not be started");
        return run;
    }

    QByteArray said;
    pollfd p{out[0], POLLIN, 0};
    while (!said.contains(FirstFrameLine)) {
        const auto waited = std::chrono::steady_clock::now() - started;
        const int left = kTimeoutMs - int(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
        if (left <= 0 || poll(&p, 1, left) <= 0)
            break;
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        said.append(buf, int(n));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.painted = said.contains(FirstFrameLine);
    if (!run.painted) {
        kill(pid, SIGKILL);
        run.error = QStringLiteral("the program never said its first frame was painted");
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
        run.peakKiB = usage.ru_maxrss;
        if (run.painted && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            run.error = QStringLiteral("the program did not end normally after its first frame");
    }
    return run;
}

// The program folder of each case, laid out once for all its repetitions.
const QTemporaryDir* ProgramFolder(int records, int accounts)
{
    static std::map<std::pair<int, int>, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& dir = folders[{records, accounts}];
    if (!dir) {
        const QString shipped = benchsupport::FindShippedAppFolder();
        auto made = std::make_unique<QTemporaryDir>();
        if (shipped.isEmpty() || !MakeProgramFolder(shipped, *made, accounts, records))
            return nullptr;
        dir = std::move(made);
    }
    return dir.get();
}

void BM_StartToFirstFrame(benchmark::State& state)
{
    const QTemporaryDir* dir = ProgramFolder(int(state.range(0)), int(state.range(1)));
    if (!dir) {
        state.SkipWithError("could not lay out a program folder");
        return;
    }
    long peakKiB = 0;
    for (auto _ : state) {
        const ChildRun run = RunProgram(*dir);
        if (!run.error.isEmpty()) {
            state.SkipWithError(run.error.toStdString().c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
}
BENCHMARK(BM_StartToFirstFrame)
    ->ArgNames({"records", "accounts"})
    ->Args({1000, 1})
    ->Args({32767, 1})
    ->Args({32767, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    // One start a run, the median of many: a start is long enough to stand alone, and a busy
    // machine slows some of them down.
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

QB_QT_BENCHMARK_MAIN()
