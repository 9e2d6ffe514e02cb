#pragma once

// The shipped SQL of the project database and the two things done with it:
// building a new file (at build time, and every test's fixture) and bringing
// an older file up to the current schema in place.

#include <QString>
#include <QStringList>

class Database;

// The schema version the program needs; a file below it is upgraded.
inline constexpr qint64 ProjectSchemaVersion = 11;

struct ProjectSql {
    QString schema;          // schema.sql: every table and index, no rows
    QStringList reference;   // reference/*.sql: rows of the method's reference tables
    QStringList settings;    // settings/*.sql: program-wide settings rows, safe to run again
    QStringList sample;      // sample/*.sql: the sample idea of a new file

    // Reads the files of a folder (a disk folder or one in the program's
    // resources). Raises MissingObject when schema.sql is not there.
    static ProjectSql load(const QString& folder);
    // schema.sql alone.
    static QString loadSchema(const QString& folder);
};

// The tables of the writer's own data, kept row for row by an upgrade.
// Every other table of the schema is a reference table, reloaded from the
// shipped rows.
const QStringList& WriterTables();

// Builds the project database on an empty connection: the schema, the
// reference rows, the settings rows, the sample idea when asked for, and
// the schema version. One transaction.
void BuildProjectDatabase(Database& target, const ProjectSql& sql, qint64 version, bool withSample = true);

// Brings an older file to the current schema in one transaction: missing
// tables and columns are added in place, a writer's table whose cascades
// are not declared is rebuilt with all its rows, the reference tables and
// the shipped dictionary are reloaded, the settings rows put in where
// missing, and the schema version set. Raises DbError on any failure, with
// the file unchanged.
void UpgradeProjectDatabase(Database& target, const ProjectSql& sql, qint64 version);

// The statements of the schema that make the indexes of the writer's
// tables: its "CREATE INDEX IF NOT EXISTS" statements, in their order.
QStringList WriterIndexStatements(const QString& schemaSql);

// Makes the indexes of the writer's tables that the file lacks, in one
// transaction, so that a file of the current version made before them
// gains them when it opens. An index changes no row and leaves the schema
// version as it is; a file that has them all is not written. Raises
// DbError with the file unchanged.
void AddMissingIndexes(Database& target, const QString& schemaSql);

// The CREATE TABLE statement of the Dictionary table of the system
// dictionary, or with the two default columns of the user dictionary.
QString DictionaryTableSql(bool withDefaults);
