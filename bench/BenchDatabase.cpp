/*
 * Gives each benchmark program a fresh database and the globals Funcs, db and AppState, and runs
 * the registered benchmarks between their set-up and tear-down. RunBenchmarksWithState drives
 * this: Funcs comes first, then OpenBenchDatabase fills db, then AppState is made. BareKeystrokes
 * reads its file path from the same db, so it needs that database to be open.
 */
#include "BenchDatabase.h"

#include "Globals.h"
#include "MyFunctions.h"
#include "ProjectSchema.h"
#include "Quillnest.h"
#include "Settings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

QString BenchBaseFolder()
{
    return qEnvironmentVariableIsSet("QN_BENCH_DIR") ? qEnvironmentVariable("QN_BENCH_DIR") : QDir::currentPath();
}

QByteArray BenchDatabaseKey()
{
    return MyFunctions::DecryptWithKey(Settings::encipheredDatabaseKey(), Settings::cipherKey()).toUtf8();
}

std::unique_ptr<QTemporaryDir> OpenBenchDatabase(const QString& folderPrefix)
{
    auto folder = std::make_unique<QTemporaryDir>(BenchBaseFolder() + QLatin1Char('/') + folderPrefix
                                                  + QStringLiteral("-XXXXXX"));
    db = Database();
    db.setDatabaseFile(folder->filePath(QStringLiteral("Quillnest.db")));
    db.setEncryptionKey(BenchDatabaseKey());
    if (!db.CreateDatabase())
        qFatal("cannot create the benchmark database");
    BuildProjectDatabase(db, ProjectSql::load(QStringLiteral(":/db")), ProjectSchemaVersion, true);
    // Write-ahead logging is stored in the file itself, so the separate bare_keystroke process
    // gets it too; the foreign key setting below holds for this connection only.
    db.SelectSQL(QStringLiteral("PRAGMA journal_mode=WAL"));
    db.ExecuteSQL(QStringLiteral("PRAGMA FOREIGN_KEYS = OFF;"));
    std::printf("database: %s\njournal_mode=%s synchronous=%s (2 = FULL) encrypted=%s\n",
                qPrintable(db.databaseFile()),
                qPrintable(db.SelectSQL(QStringLiteral("PRAGMA journal_mode")).first().text(0)),
                qPrintable(db.SelectSQL(QStringLiteral("PRAGMA synchronous")).first().text(0)),
                db.hasEncryptionKey() ? "yes" : "no");
    return folder;
}

std::vector<double> BareKeystrokes(const QString& table, const QString& column, qint64 id, int keys, int pauseMs)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/bare_keystroke");
    qputenv("QN_BARE_KEY", BenchDatabaseKey());
    // For table Idea, column premise, id 1 and 1500 keys without a pause, the arguments after the
    // quoted file are: Idea premise 1 1500 0.
    const QByteArray command = QStringLiteral("'%1' '%2' %3 %4 %5 %6 %7")
                                   .arg(program, db.databaseFile(), table, column)
                                   .arg(id)
                                   .arg(keys)
                                   .arg(pauseMs)
                                   .toLocal8Bit();
    std::vector<double> ms;
    if (FILE* out = popen(command.constData(), "r")) {
        double v = 0;
        // Reads until the output ends or is not a number, so a program that fails early gives
        // fewer than keys samples, or none; callers check the count.
        while (std::fscanf(out, "%lf", &v) == 1)
            ms.push_back(v);
        pclose(out);
    }
    qunsetenv("QN_BARE_KEY");
    return ms;
}

void InitBenchmarkPlatform()
{
    // Qt picks its platform when the application object is constructed, so this must run before
    // that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RunBenchmarksWithState(int argc, char** argv, const QString& folderPrefix)
{
    Funcs = std::make_unique<MyFunctions>();
    // Held until the function returns, so the folder is removed only after db.Close() below.
    const std::unique_ptr<QTemporaryDir> folder = OpenBenchDatabase(folderPrefix);
    AppState = std::make_shared<Quillnest>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppState.reset();
    db.Close();
    Funcs.reset();
    return 0;
}
