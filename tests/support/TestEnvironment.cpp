/*
 * Swaps process-wide state for the length of a scope: environment variables, the log sink, and the
 * globals db, dbs, dbu and AppState. The environment fixtures save the old value in the
 * constructor and put it back in the destructor, so overlapping scopes must end in the reverse
 * order of their making. The free functions at the end write and read through the global
 * databases, so those helpers need a live TestDatabases or another open connection.
 */
#include "TestEnvironment.h"

#include "ChangeWriteReporter.h"
#include "Globals.h"
#include "Log.h"
#include "ProjectSchema.h"
#include "Quillnest.h"

#include <stdexcept>

TempDataFolder::TempDataFolder()
    : m_previous(qgetenv("XDG_DATA_HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    // Checked before the environment changes, because a constructor that throws gets no destructor
    // call to restore it.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
}

TempDataFolder::~TempDataFolder()
{
    // qgetenv gives an empty array both for an unset and for an empty variable; the flag tells
    // them apart, so that an unset one is unset again.
    if (m_hadPrevious)
        qputenv("XDG_DATA_HOME", m_previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

TempConfigFolder::TempConfigFolder()
    : m_home(qgetenv("HOME"))
    , m_config(qgetenv("XDG_CONFIG_HOME"))
    , m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    qputenv("HOME", m_dir.path().toUtf8());
    // Moved along with HOME, since a set XDG_CONFIG_HOME takes precedence over the .config folder
    // under HOME.
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/.config")).toUtf8());
}

TempConfigFolder::~TempConfigFolder()
{
    qputenv("HOME", m_home);
    if (m_hadConfig)
        qputenv("XDG_CONFIG_HOME", m_config);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

LogCapture::LogCapture()
    : m_lines(std::make_shared<QStringList>())
{
    // The sink shares ownership of the list and does not hold this object, so a copy of the sink
    // that outlives the capture still appends to a live list.
    auto lines = m_lines;
    setLogSink([lines](const QString& line) { lines->append(line); });
}

// No earlier sink is put back, so captures should not be nested: the end of the inner one also
// ends the outer one's collecting.
LogCapture::~LogCapture() { setLogSink(nullptr); }

QString ShippedSqlFolder() { return QStringLiteral(":/db"); }

TestDatabases::TestDatabases(bool withSampleIdea, bool withShippedDictionary)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    db = Database();
    db.setDatabaseFile(m_dir.filePath(QStringLiteral("Quillnest.db")));
    if (!db.CreateDatabase())
        throw std::runtime_error("cannot create the test database");
    BuildProjectDatabase(db, ProjectSql::load(ShippedSqlFolder()), ProjectSchemaVersion, withSampleIdea);
    if (!withShippedDictionary) {
        db.ExecuteSQL(QStringLiteral("DELETE FROM Dictionary"));
        // sqlite_sequence remembers the highest AUTOINCREMENT id even after the rows are gone;
        // without its entry the numbering starts afresh.
        db.ExecuteSQL(QStringLiteral("DELETE FROM sqlite_sequence WHERE name='Dictionary'"));
    }
    // This belongs to the connection and is not stored in the file. With it off, a test can insert
    // a row without first making the rows it refers to.
    db.ExecuteSQL(QStringLiteral("PRAGMA FOREIGN_KEYS = OFF;"));

    dbs = Database();
    dbs.setDatabaseFile(m_dir.filePath(QStringLiteral("SystemDictionaryQLN.db")));
    if (!dbs.CreateDatabase())
        throw std::runtime_error("cannot create the test system dictionary");
    dbs.ExecuteSQL(DictionaryTableSql(false));

    dbu = Database();
    dbu.setDatabaseFile(m_dir.filePath(QStringLiteral("UserDictionaryQLN.db")));
    if (!dbu.CreateDatabase())
        throw std::runtime_error("cannot create the test user dictionary");
    dbu.ExecuteSQL(DictionaryTableSql(true));

    refreshAppState();
    // A run of failed writes left by an earlier test is not this one's.
    ChangeWriteReporter::Succeeded();
}

TestDatabases::~TestDatabases()
{
    // The state goes before the databases close. The temporary folder is a member, so it is
    // removed only after this body, when the files in it are closed.
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
}

// The new state is constructed before the old one is released; whoever still holds the old shared
// pointer keeps the old state.
void TestDatabases::refreshAppState() { AppState = std::make_shared<Quillnest>(); }

// Leaves the current mark of other ideas and AppState as they are; call refreshAppState()
// afterwards where the state must follow.
qint64 InsertIdea(const QString& title, bool current)
{
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, currentproject) VALUES (?, ?)"), {title, current ? 1 : 0});
    return db.LastRowID();
}

qint64 CountRows(const QString& table, const QString& where, const QList<QVariant>& values)
{
    return db.SelectSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values).first().int64(0);
}

QVariant ColumnValue(const QString& table, const QString& column, qint64 id)
{
    // Names cannot be bound as values in SQL, so table and column are pasted into the text and
    // must come from the test itself.
    const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT %1 FROM %2 WHERE id=?").arg(column, table), {id});
    return rs.isEmpty() ? QVariant() : rs.first().value(0);
}

QStringList TablesSnapshot(const QStringList& tables) { return TablesSnapshot(db, tables); }

QStringList TablesSnapshot(const Database& database, const QStringList& tables)
{
    QStringList out;
    // The rowid order keeps two snapshots comparable, and "main." keeps a temp table of the same
    // name out. A row might read "Idea:1|Story|NULL".
    for (const QString& table : tables)
        for (const DbRow& r : database.SelectSQL(QStringLiteral("SELECT * FROM main.%1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (int i = 0; i < r.columnCount(); ++i)
                cells << (r.isNull(i) ? QStringLiteral("NULL") : r.text(i));
            out << table + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    return out;
}
