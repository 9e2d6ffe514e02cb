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
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
}

TempDataFolder::~TempDataFolder()
{
    if (m_hadPrevious)
        qputenv("XDG_DATA_HOME", m_previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

LogCapture::LogCapture()
    : m_lines(std::make_shared<QStringList>())
{
    auto lines = m_lines;
    setLogSink([lines](const QString& line) { lines->append(line); });
}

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
        db.ExecuteSQL(QStringLiteral("DELETE FROM sqlite_sequence WHERE name='Dictionary'"));
    }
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
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
}

void TestDatabases::refreshAppState() { AppState = std::make_shared<Quillnest>(); }

qint64 InsertIdea(const QString& title, bool current)
{
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, currentproject) VALUES (?, ?)"), {title, current ? 1 : 0});
    return db.LastRowID();
}
