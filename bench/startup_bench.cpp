// Start-up and memory of the program against a bare floor, measured in the
// same run, the two programs started in turn:
//
//   Startup  from the moment the program is started to the moment its main
//            window has painted and its event loop is idle; the first start
//            (an empty data folder) and the second (the same folder again).
//            The floor is bare_window: a QMainWindow with a QTextBrowser
//            that opens one SQLCipher file with the same key.
//   Memory   the resident memory at that idle moment, and with three tool
//            windows open (pressed open on the start window's tile as the
//            writer does) against the bare program with three bare windows
//            of the same size.
//
// The programs are started through the probe (StartupProbe.cpp), which
// reports the figures and quits them the ordinary way. Data folders are made
// in $QN_BENCH_DIR, or else in the current folder, on a real disk.

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

QString gProgramDir;

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct ProbeResult {
    bool ok = false;
    double startMs = 0;
    // From the start to: the static objects made, the application object
    // made, the main window's first paint.
    double loadedMs = 0;
    double applicationMs = 0;
    double paintedMs = 0;
    double rssIdleMiB = 0;
    double rssWindowsMiB = 0;
};

// Starts the program with the extra environment, waits for it to end and
// reads what its probe reported.
ProbeResult runProbed(const QString& program, const QStringList& args, const std::map<std::string, std::string>& env,
                      const QString& reportFile)
{
    QFile::remove(reportFile);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (!env.count(name))
            envStrings.push_back(entry);
    }
    for (const auto& [name, value] : env)
        envStrings.push_back(name + "=" + value);
    envStrings.push_back("QN_PROBE_OUT=" + reportFile.toStdString());
    std::vector<char*> envp;
    for (std::string& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStrings{program.toStdString()};
    for (const QString& a : args)
        argStrings.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& s : argStrings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    ProbeResult result;
    const qint64 started = monotonicNs();
    // The programs' own log goes nowhere: it is not what is measured.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return result;
    int status = 0;
    waitpid(pid, &status, 0);

    QFile report(reportFile);
    if (!report.open(QIODevice::ReadOnly))
        return result;
    std::map<QByteArray, QByteArray> values;
    for (const QByteArray& line : report.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values[line.left(eq)] = line.mid(eq + 1);
    }
    if (!values.count("idle_ns") || values.count("timeout") || values.count("missing"))
        return result;
    result.ok = true;
    const auto since = [&](const char* key) { return double(values[key].toLongLong() - started) / 1e6; };
    result.startMs = since("idle_ns");
    result.loadedMs = since("loaded_ns");
    result.applicationMs = since("application_ns");
    result.paintedMs = since("painted_ns");
    result.rssIdleMiB = values["rss_idle_kib"].toDouble() / 1024.0;
    if (values.count("rss_windows_kib"))
        result.rssWindowsMiB = values["rss_windows_kib"].toDouble() / 1024.0;
    return result;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString quillnest() { return gProgramDir + QStringLiteral("/qn_probe_quillnest"); }
QString bare() { return gProgramDir + QStringLiteral("/bare_window"); }

// One start of Quillnest on the data folder (XDG_DATA_HOME), pressing the
// tiles named (comma-separated) once it is idle.
ProbeResult startQuillnest(const QString& dataHome, const QString& report, const std::string& tiles = {})
{
    std::map<std::string, std::string> env{{"XDG_DATA_HOME", dataHome.toStdString()}};
    if (!tiles.empty())
        env["QN_PROBE_PRESS"] = tiles;
    return runProbed(quillnest(), {}, env, report);
}

// One start of the bare window, opening that many bare windows once idle.
ProbeResult startBare(const QString& file, const QString& report, int windows = 0)
{
    std::map<std::string, std::string> env{{"QN_BARE_KEY", BenchDatabaseKey().toStdString()}};
    std::string opener;
    for (int i = 0; i < windows; ++i)
        opener += i ? ",OpenBare" : "OpenBare";
    if (!opener.empty())
        env["QN_PROBE_PRESS"] = opener;
    return runProbed(bare(), {file}, env, report);
}

// The medians of one kind of start, each phase on its own.
struct Phases {
    std::vector<double> loaded, application, painted, idle;
    void add(const ProbeResult& r)
    {
        loaded.push_back(r.loadedMs);
        application.push_back(r.applicationMs);
        painted.push_back(r.paintedMs);
        idle.push_back(r.startMs);
    }
};

void Startup(benchmark::State& state)
{
    QTemporaryDir work(BenchBaseFolder() + QStringLiteral("/quillnest-startup-XXXXXX"));
    const QString report = work.filePath(QStringLiteral("probe.txt"));
    Phases qnFirst, qnSecond, bareFirst, bareSecond;
    int round = 0;
    for (auto _ : state) {
        const QString home = work.filePath(QStringLiteral("home-%1").arg(round));
        const QString bareFile = work.filePath(QStringLiteral("bare-%1.db").arg(round));
        QDir().mkpath(home);
        // A first start, then a second on the same files.
        auto twice = [&](auto startOnce, Phases& first, Phases& second) {
            const ProbeResult a = startOnce();
            const ProbeResult b = startOnce();
            if (!a.ok || !b.ok) {
                state.SkipWithError("a program did not reach its idle main window");
                return false;
            }
            first.add(a);
            second.add(b);
            return true;
        };
        auto runQuillnest = [&] { return twice([&] { return startQuillnest(home, report); }, qnFirst, qnSecond); };
        auto runBare = [&] { return twice([&] { return startBare(bareFile, report); }, bareFirst, bareSecond); };
        // In turn, so that a change in the machine's load falls on both.
        const bool ok = (round % 2 == 0) ? (runQuillnest() && runBare()) : (runBare() && runQuillnest());
        if (!ok)
            break;
        state.SetIterationTime(qnSecond.idle.back() / 1000.0);
        ++round;
    }
    if (qnFirst.idle.empty())
        return;
    state.counters["first_ms"] = median(qnFirst.idle);
    state.counters["first_bare_ms"] = median(bareFirst.idle);
    state.counters["first_ratio"] = median(qnFirst.idle) / median(bareFirst.idle);
    state.counters["second_ms"] = median(qnSecond.idle);
    state.counters["second_bare_ms"] = median(bareSecond.idle);
    state.counters["second_ratio"] = median(qnSecond.idle) / median(bareSecond.idle);
    // Where a second start spends its time: loaded, application object
    // made, first paint (the rest to idle is the figure above).
    std::printf("second start, median ms to   loaded  application  painted  idle\n"
                "  Quillnest                 %7.1f  %11.1f  %7.1f  %5.1f\n"
                "  bare                      %7.1f  %11.1f  %7.1f  %5.1f\n",
                median(qnSecond.loaded), median(qnSecond.application), median(qnSecond.painted),
                median(qnSecond.idle), median(bareSecond.loaded), median(bareSecond.application),
                median(bareSecond.painted), median(bareSecond.idle));
}

void Memory(benchmark::State& state)
{
    QTemporaryDir work(BenchBaseFolder() + QStringLiteral("/quillnest-memory-XXXXXX"));
    const QString report = work.filePath(QStringLiteral("probe.txt"));
    const QString home = work.filePath(QStringLiteral("home"));
    const QString bareFile = work.filePath(QStringLiteral("bare.db"));
    QDir().mkpath(home);
    // The first starts install the files; the measured ones are second starts.
    startQuillnest(home, report);
    startBare(bareFile, report);
    std::vector<double> qnIdle, qnWindows, bareIdle, bareWindows;
    // tools:0 the idea window three times; tools:1 three tools, the idea,
    // Foolscap and avatar windows (every tool window is 1280 x 720, as the
    // bare windows are).
    const std::string tiles = state.range(0) == 0 ? "ImageViewer1,ImageViewer1,ImageViewer1"
                                                  : "ImageViewer1,ImageViewer3,ImageViewer9";
    for (auto _ : state) {
        const ProbeResult q = startQuillnest(home, report, tiles);
        const ProbeResult b = startBare(bareFile, report, 3);
        if (!q.ok || !b.ok || q.rssWindowsMiB == 0 || b.rssWindowsMiB == 0) {
            state.SkipWithError("a program did not reach its idle windows");
            return;
        }
        qnIdle.push_back(q.rssIdleMiB);
        qnWindows.push_back(q.rssWindowsMiB);
        bareIdle.push_back(b.rssIdleMiB);
        bareWindows.push_back(b.rssWindowsMiB);
        state.SetIterationTime(q.startMs / 1000.0);
    }
    state.counters["idle_MiB"] = median(qnIdle);
    state.counters["idle_bare_MiB"] = median(bareIdle);
    state.counters["idle_over_bare_MiB"] = median(qnIdle) - median(bareIdle);
    state.counters["windows3_MiB"] = median(qnWindows);
    state.counters["windows3_bare_MiB"] = median(bareWindows);
    state.counters["windows3_over_idle_MiB"] = median(qnWindows) - median(qnIdle);
    state.counters["windows3_over_bare_MiB"] = median(qnWindows) - median(bareWindows);
}

BENCHMARK(Startup)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->ArgName("tools")->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    gProgramDir = QCoreApplication::applicationDirPath();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
