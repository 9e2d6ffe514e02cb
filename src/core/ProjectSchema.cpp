/*
 * Reads the shipped SQL scripts and applies them to a project database. Building runs them in a
 * fixed order on an empty file. Upgrading runs the schema in an in-memory database first and
 * compares the target with that model: reference tables are replaced, while a writer's table is
 * created, rebuilt or given its missing columns, and then come indexes and rows. Both set the
 * version just before the commit of their one transaction. AddMissingIndexes works without the
 * model, from the schema's text alone.
 */
#include "ProjectSchema.h"

#include "Database.h"
#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringTokenizer>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw MissingObject(path);
    return QString::fromUtf8(f.readAll());
}

QStringList readFolder(const QString& folder)
{
    // Sorted by name, so the file names decide the order in which the scripts run. A folder that
    // does not exist gives an empty list, not an error.
    QStringList texts;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        texts << readText(dir.filePath(name));
    return texts;
}

// Makes a name an SQL identifier by doubling its quotes: a"b becomes "a""b".
QString quoted(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

struct TableDef {
    QString name;
    QString createSql;
};

// The schema's tables and indexes, read from an in-memory database that the
// schema was run on.
struct SchemaModel {
    Database memory;
    QList<TableDef> tables;
    QList<TableDef> indexes; // name, CREATE INDEX text

    explicit SchemaModel(const QString& schemaSql)
    {
        memory.setDatabaseFile(QStringLiteral(":memory:"));
        if (!memory.CreateDatabase())
            throw DbError(memory.errorMessage(), 1);
        memory.ExecuteScript(schemaSql);
        // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY have no sql text and are left
        // out, as they come with their table. The rowid order keeps the order of creation.
        for (const DbRow& r : memory.SelectSQL(QStringLiteral(
                 "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                 "ORDER BY rowid"))) {
            if (r.text("type") == QLatin1String("table"))
                tables.append({r.text("name"), r.text("sql")});
            else if (r.text("type") == QLatin1String("index"))
                indexes.append({r.text("name"), r.text("sql")});
        }
    }
};

using ForeignKeySet = QSet<QString>;

// Writes each key as one lower-case string, such as "idea_id>idea.id/cascade", so that two tables
// compare as sets, whatever the order or letter case of their declarations.
ForeignKeySet foreignKeys(const Database& d, const QString& table)
{
    ForeignKeySet keys;
    for (const DbRow& r : d.SelectSQL(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(quoted(table))))
        keys.insert((r.text("from") + QLatin1Char('>') + r.text("table") + QLatin1Char('.') + r.text("to")
                     + QLatin1Char('/') + r.text("on_delete"))
                        .toLower());
    return keys;
}

QStringList columnNames(const QList<DbColumnInfo>& columns)
{
    QStringList names;
    for (const DbColumnInfo& c : columns)
        names << c.name;
    return names;
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// Recreates a writer's table with the schema's definition and copies every
// row, keys included, of the columns both have.
void rebuildTable(Database& target, const TableDef& def, const QList<DbColumnInfo>& wanted)
{
    // The old table is set aside under another name, which frees its own for createSql, and keeps
    // the rows until they are copied.
    const QString old = QStringLiteral("qn_upgrade_old_") + def.name;
    target.ExecuteSQL(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(def.name), quoted(old)));
    target.ExecuteScript(def.createSql);
    const QStringList had = columnNames(target.TableColumns(old));
    // A column only the old table has goes with it; one only the schema has takes its default in
    // the copied rows.
    QStringList common;
    for (const DbColumnInfo& c : wanted)
        if (containsName(had, c.name))
            common << quoted(c.name);
    const QString list = common.join(QStringLiteral(", "));
    // The same list stands on both sides, so values pair by name and not by position. One arg()
    // call with three texts replaces them in a single pass, so a "%" inside a name is not read as
    // a placeholder.
    target.ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(quoted(def.name), list, quoted(old)));
    target.ExecuteSQL(QStringLiteral("DROP TABLE %1").arg(quoted(old)));
}

void addMissingColumns(Database& target, const QString& table, const QList<DbColumnInfo>& wanted)
{
    const QStringList had = columnNames(target.TableColumns(table));
    for (const DbColumnInfo& c : wanted) {
        if (containsName(had, c.name))
            continue;
        // Only name, type, NOT NULL and default are carried over, giving for example "note" Text
        // NOT NULL DEFAULT ''. SQLite refuses a NOT NULL column without a non-null default on a
        // table with rows, so a new schema column of that kind needs one.
        QString definition = quoted(c.name);
        if (!c.type.isEmpty())
            definition += QLatin1Char(' ') + c.type;
        if (c.notNull)
            definition += QStringLiteral(" NOT NULL");
        if (!c.defaultValue.isEmpty())
            definition += QStringLiteral(" DEFAULT ") + c.defaultValue;
        target.ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), definition));
    }
}

void runAll(Database& target, const QStringList& scripts)
{
    for (const QString& s : scripts)
        target.ExecuteScript(s);
}

} // namespace

QString ProjectSql::loadSchema(const QString& folder)
{
    return readText(QDir(folder).filePath(QStringLiteral("schema.sql")));
}

ProjectSql ProjectSql::load(const QString& folder)
{
    ProjectSql sql;
    const QDir dir(folder);
    sql.schema = loadSchema(folder);
    sql.reference = readFolder(dir.filePath(QStringLiteral("reference")));
    sql.settings = readFolder(dir.filePath(QStringLiteral("settings")));
    sql.sample = readFolder(dir.filePath(QStringLiteral("sample")));
    return sql;
}

// An upgrade drops each schema table not listed here together with its rows, so a new table for
// the writer's own data must be added to this list.
const QStringList& WriterTables()
{
    static const QStringList tables{
        QStringLiteral("Idea"),       QStringLiteral("Scenes"),      QStringLiteral("TPPC"),
        QStringLiteral("Avatar"),     QStringLiteral("AvatarArchetype"), QStringLiteral("FCSkeletons"),
        QStringLiteral("TropeScenes"), QStringLiteral("TropeTropes"), QStringLiteral("SysSettings"),
    };
    return tables;
}

void BuildProjectDatabase(Database& target, const ProjectSql& sql, qint64 version, bool withSample)
{
    Transaction tx(target);
    // The schema goes first, since the later scripts fill its tables.
    target.ExecuteScript(sql.schema);
    runAll(target, sql.reference);
    runAll(target, sql.settings);
    if (withSample)
        runAll(target, sql.sample);
    target.setUserVersion(version);
    tx.commit();
}

void UpgradeProjectDatabase(Database& target, const ProjectSql& sql, qint64 version)
{
    // Built before the target is touched, so a schema that fails to run raises with nothing
    // changed.
    SchemaModel schema(sql.schema);
    // Tables are renamed and dropped below; with foreign keys on, SQLite
    // would act on the dependants' rows.
    target.ExecuteSQL(QStringLiteral("PRAGMA FOREIGN_KEYS = OFF;"));
    Transaction tx(target);
    for (const TableDef& def : schema.tables) {
        const QList<DbColumnInfo> wanted = schema.memory.TableColumns(def.name);
        const bool writers = containsName(WriterTables(), def.name);
        if (!writers) {
            // A reference table takes the shipped definition and rows.
            target.ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(def.name)));
            target.ExecuteScript(def.createSql);
        } else if (!target.hasTable(def.name)) {
            target.ExecuteScript(def.createSql);
        } else if (foreignKeys(target, def.name) != foreignKeys(schema.memory, def.name)) {
            // SQLite's ALTER TABLE cannot give an existing column a new foreign key, so a
            // difference there needs a new table. The rebuild brings any missing columns too.
            rebuildTable(target, def, wanted);
        } else {
            addMissingColumns(target, def.name, wanted);
        }
    }
    // This waits until the tables are done: dropping a table drops its indexes, so those of
    // replaced and rebuilt tables are missing by now and are made again.
    for (const TableDef& index : schema.indexes) {
        const DbRowSet exists = target.SelectSQL(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='index' AND name=?"), {index.name});
        if (exists.isEmpty())
            target.ExecuteScript(index.createSql);
    }
    runAll(target, sql.reference);
    runAll(target, sql.settings);
    target.setUserVersion(version);
    tx.commit();
}

QStringList WriterIndexStatements(const QString& schemaSql)
{
    // The schema is the program's own text: its comments are whole "--"
    // lines or line ends, and no ";" stands inside a statement. Read
    // without a pattern engine, which every start would otherwise load.
    QString sql;
    sql.reserve(schemaSql.size());
    // Comments are cut first, so that a ";" inside one does not split a statement below. The line
    // break is put back to keep the words of neighbouring lines apart.
    for (const QStringView line : QStringTokenizer(schemaSql, u'\n')) {
        const qsizetype comment = line.indexOf(u"--");
        sql += comment < 0 ? line : line.left(comment);
        sql += u'\n';
    }
    QStringList statements;
    for (const QStringView statement : QStringTokenizer(sql, u';')) {
        const QStringView text = statement.trimmed();
        // The match is literal, with single blanks: a CREATE UNIQUE INDEX, or one without IF NOT
        // EXISTS, is not picked up. Trimming matters because each statement after the first begins
        // with a line break.
        if (text.startsWith(u"CREATE INDEX IF NOT EXISTS", Qt::CaseInsensitive))
            statements << text.toString() + u';';
    }
    return statements;
}

void AddMissingIndexes(Database& target, const QString& schemaSql)
{
    Transaction tx(target);
    for (const QString& index : WriterIndexStatements(schemaSql))
        target.ExecuteScript(index);
    tx.commit();
}

QString DictionaryTableSql(bool withDefaults)
{
    QString sql = QStringLiteral("CREATE TABLE \"Dictionary\" (\n"
                                 "\t\"id\" Integer NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                                 "\t\"caption\" Text,\n"
                                 "\t\"content\" Text,\n"
                                 "\t\"fldName\" Text,\n");
    // These go in before the constraints, since SQLite wants all columns ahead of the table
    // constraints; each piece ends in a comma so that the text joins up either way.
    if (withDefaults)
        sql += QStringLiteral("\t\"defContent\" Text,\n"
                              "\t\"defCaption\" Text,\n");
    sql += QStringLiteral("CONSTRAINT \"unique_id\" UNIQUE (\"id\"),\n"
                          "CONSTRAINT \"unique_fldName\" UNIQUE (\"fldName\"));");
    return sql;
}
