// Builds the shipped project database Quillnest.db from the SQL files of a
// folder (schema.sql, reference/, settings/, sample/). In the DEPLOYMENT
// build mode the file is keyed with the deciphered database key.
//
//   qn-builddb <sql folder> <output file>

#include "Database.h"
#include "Errors.h"
#include "MyFunctions.h"
#include "ProjectSchema.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {
void removeWithCompanions(const QString& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: qn-builddb <sql folder> <output file>\n");
        return 2;
    }
    const QString folder = args.at(1);
    const QString output = args.at(2);
    const QString partial = output + QStringLiteral(".partial");

    try {
        const ProjectSql sql = ProjectSql::load(folder);
        QDir().mkpath(QFileInfo(output).absolutePath());
        removeWithCompanions(partial);

        {
            Database target;
            target.setDatabaseFile(partial);
            if (Settings::staging() == QLatin1String("DEPLOYMENT"))
                target.setEncryptionKey(
                    MyFunctions::DecryptWithKey(Settings::encipheredDatabaseKey(), Settings::cipherKey()).toUtf8());
            if (!target.CreateDatabase())
                throw DbError(target.errorMessage(), 1);
            BuildProjectDatabase(target, sql, ProjectSchemaVersion, true);
            // A committed change survives a crash: the write-ahead log with
            // SQLite's default synchronous setting (FULL).
            target.SelectSQL(QStringLiteral("PRAGMA journal_mode=WAL"));
            target.ExecuteSQL(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            target.Close();
        }
        QFile::remove(partial + QStringLiteral("-wal"));
        QFile::remove(partial + QStringLiteral("-shm"));
        removeWithCompanions(output);
        if (!QFile::rename(partial, output))
            throw ProgramError(QStringLiteral("cannot write ") + output);
    } catch (const DbError& e) {
        std::fprintf(stderr, "qn-builddb: %s\n", qPrintable(e.message()));
        removeWithCompanions(partial);
        return 1;
    } catch (const ProgramError& e) {
        std::fprintf(stderr, "qn-builddb: %s\n", qPrintable(e.message()));
        removeWithCompanions(partial);
        return 1;
    }
    return 0;
}
