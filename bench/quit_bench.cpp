// How long quitting is held by a version check still in progress: the start
// window is opened with its version page on a server of the benchmark's own
// on 127.0.0.1 that accepts the connection and never answers, over plain
// http (the transfer waits for the reply) and over https (it waits in the
// TLS handshake); once the server holds the connection, the program quits,
// and the time from the quit to the end of the event loop is measured (the
// first quit also closes the project database, as the program's does).

#include "App.h"
#include "BenchDatabase.h"
#include "Globals.h"
#include "LoopbackHttpServer.h"
#include "MyFunctions.h"
#include "Quillnest.h"
#include "VersionCheck.h"
#include "wStart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

bool processUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void QuitDuringVersionCheck(benchmark::State& state)
{
    const bool https = state.range(0) != 0;
    std::vector<double> ms;
    for (auto _ : state) {
        LoopbackHttpServer server(LoopbackHttpServer::Mode::Silent);
        VersionPage page;
        page.url = (https ? QStringLiteral("https://127.0.0.1:%1/quillnest/version.php")
                          : QStringLiteral("http://127.0.0.1:%1/quillnest/version.php"))
                       .arg(server.port());
        page.allowLoopbackHttp = true;
        const VersionPage previous = VersionCheck::SetPage(page);
        QPointer<wStart> window = wStart::ImplicitInstance();
        window->show();
        if (!processUntil([&] { return server.connectionCount() == 1 && window->versionCheckRunning(); }, 3000)) {
            state.SkipWithError("the version check did not reach the server");
            break;
        }
        std::chrono::steady_clock::time_point quitAt;
        QTimer::singleShot(0, qApp, [&] {
            quitAt = std::chrono::steady_clock::now();
            QCoreApplication::exit(0);
        });
        qApp->exec();
        const auto ended = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(ended - quitAt).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000.0);
        if (window->versionCheckRunning())
            state.SkipWithError("the check outlived the quit");
        delete window;
        VersionCheck::SetPage(previous);
    }
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}

BENCHMARK(QuitDuringVersionCheck)->ArgName("https")->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(
    benchmark::kMillisecond);

} // namespace

// The start window names the application object's build: App.
int main(int argc, char** argv) { return RunOnProjectDatabase<App>(argc, argv, QStringLiteral("quillnest-quit")); }
