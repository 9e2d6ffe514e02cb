#pragma once

// Shared fixtures of the tests: a temporary application-data folder, the
// captured debug log, and the program's databases built from the real SQL.

#include "Database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class Quillnest;

// Points the user's application-data folder (XDG_DATA_HOME) at a new
// temporary folder for the scope, and back afterwards.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    // The application-data folder itself.
    QString path() const { return m_dir.path(); }
    // The program's folder in it: <path>/Quillnest.
    QString programFolder() const { return m_dir.path() + QStringLiteral("/Quillnest"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Points the user's home and configuration folder (HOME, XDG_CONFIG_HOME)
// at a new temporary folder for the scope, and back afterwards: the spell
// checker's personal word list lies in it. The configuration folder is read
// once per process, so the test main makes one for the whole run.
class TempConfigFolder {
public:
    TempConfigFolder();
    ~TempConfigFolder();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    bool m_hadConfig;
};

// Collects the debug log lines for the scope.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const QStringList& lines() const { return *m_lines; }

private:
    std::shared_ptr<QStringList> m_lines;
};

// Opens db, dbs and dbu on new files in a temporary folder: db built from
// the real schema and reference rows (without key), the two dictionaries
// with their Dictionary tables; then makes a fresh AppState. The globals
// are closed again when it goes out of scope. The shipped dictionary
// entries of db are left out unless asked for, so that a test of the
// dictionary starts from its own entries alone.
class TestDatabases {
public:
    explicit TestDatabases(bool withSampleIdea = false, bool withShippedDictionary = false);
    ~TestDatabases();
    QString folder() const { return m_dir.path(); }
    // Makes a new AppState from db, as the idea chooser does.
    void refreshAppState();

private:
    QTemporaryDir m_dir;
};

// The shipped SQL folder in the program's resources.
QString ShippedSqlFolder();

// Inserts an idea and returns its id (a helper for tool tests).
qint64 InsertIdea(const QString& title, bool current = false);

// The number of rows of the table in db that meet the condition (SQL of
// the test's own, with its values bound).
qint64 CountRows(const QString& table, const QString& where = QStringLiteral("1"), const QList<QVariant>& values = {});
// The column of the row of the table in db with the id; an invalid value
// when there is no such row.
QVariant ColumnValue(const QString& table, const QString& column, qint64 id);
// Every row of the tables of db, column by column, in the order of the
// tables and of their rows: a picture of the database to compare before
// and after.
QStringList TablesSnapshot(const QStringList& tables);
// The same of another database.
QStringList TablesSnapshot(const Database& database, const QStringList& tables);
