#pragma once

// The project database of the benchmarks: db on a new encrypted file built
// from the real schema and reference rows and kept as the program ships it
// (write-ahead log, synchronous FULL), in a new folder of $QN_BENCH_DIR or
// else of the current folder, so that it lies on a real disk as the
// writer's data folder does. Its journal mode and synchronous setting are
// printed. The folder goes when the returned object does.

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// The folder for benchmark files: $QN_BENCH_DIR, or the current folder.
QString BenchBaseFolder();

// The deciphered database key of the build.
QByteArray BenchDatabaseKey();

std::unique_ptr<QTemporaryDir> OpenBenchDatabase(const QString& folderPrefix);

// The milliseconds of each of the keys of bare_keystroke (next to the
// benchmark program) on a column of a row of db's file: one prepared
// UPDATE per key from C, typing and deleting in turn; with a pause, the
// keys come that many milliseconds apart.
std::vector<double> BareKeystrokes(const QString& table, const QString& column, qint64 id, int keys,
                                   int pauseMs = 0);

// The main of a benchmark program on the project database: the offscreen
// platform unless another is set, the application object (App where a
// start window needs it), Funcs, db and AppState, then the registered
// benchmarks; everything is closed again before it returns.
template <class Application>
int RunOnProjectDatabase(int argc, char** argv, const QString& folderPrefix);

void InitBenchmarkPlatform();
int RunBenchmarksWithState(int argc, char** argv, const QString& folderPrefix);

template <class Application>
int RunOnProjectDatabase(int argc, char** argv, const QString& folderPrefix)
{
    InitBenchmarkPlatform();
    Application app(argc, argv);
    return RunBenchmarksWithState(argc, argv, folderPrefix);
}
