// Start-up and shut-down of the program on a real data folder: the first
// start, the second start, files that do not open, an old schema and a
// missing shipped copy.

#include "App.h"
#include "Database.h"
#include "FreeSpace.h"
#include "Globals.h"
#include "Log.h"
#include "MyFunctions.h"
#include "ProjectSchema.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "Settings.h"
#include "TestEnvironment.h"
#include "WriteProtection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <algorithm>

namespace {

QByteArray theKey() { return MyFunctions::DecryptWithKey(Settings::encipheredDatabaseKey(), Settings::cipherKey()).toUtf8(); }

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The file's tables, rows and version as text: SQLCipher writes a page
// anew with a new IV, so a rolled-back file differs in its bytes but not in
// what it holds.
QString logicalDump(const QString& path, const QByteArray& key)
{
    Database d;
    d.setDatabaseFile(path);
    d.setEncryptionKey(key);
    if (!d.Connect())
        return QStringLiteral("<does not open>");
    QString dump = QStringLiteral("version %1\n").arg(d.userVersion());
    for (const DbRow& t : d.SelectSQL(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY name"))) {
        dump += t.text(0) + QLatin1Char(' ') + t.text(1) + QLatin1Char('\n');
        if (t.text(1).startsWith(QLatin1String("CREATE TABLE")))
            for (const DbRow& r : d.SelectSQL(QStringLiteral("SELECT * FROM \"%1\"").arg(t.text(0)))) {
                for (int i = 0; i < r.columnCount(); ++i)
                    dump += r.text(i) + QLatin1Char('|');
                dump += QLatin1Char('\n');
            }
    }
    return dump;
}

// An old file whose upgrade fails: two skeleton scenes for one genre,
// quadrant and commandment, over which the unique index of the current
// schema cannot be made.
void WriteUnupgradableFile(const QString& path)
{
    Database old;
    old.setDatabaseFile(path);
    old.setEncryptionKey(theKey());
    ASSERT_TRUE(old.CreateDatabase());
    old.ExecuteScript(QStringLiteral(
        "CREATE TABLE Idea (id INTEGER PRIMARY KEY, title TEXT);"
        "CREATE TABLE FCSkeletons (caption TEXT, ContentGenre_id INTEGER, Quadrants_id INTEGER,"
        " FiveCommandments_id INTEGER);"
        "INSERT INTO Idea VALUES (1, 'x');"
        "INSERT INTO FCSkeletons VALUES ('a', 1, 1, 1), ('b', 1, 1, 1);"
        "PRAGMA user_version = 10;"));
}

bool opensWithKey(const QString& path, const QByteArray& key)
{
    Database d;
    d.setDatabaseFile(path);
    d.setEncryptionKey(key);
    return d.Connect();
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = TheApp();
        ASSERT_NE(app, nullptr);
        app->resetStartup();
        app->setShippedDatabase(QStringLiteral(":/db/Quillnest.db"));
        app->setShippedSql(ShippedSqlFolder());
        app->setStagingMode(Settings::staging());
    }

    void TearDown() override
    {
        AppState.reset();
        db.Close();
        dbs.Close();
        dbu.Close();
        Funcs.reset();
        app->resetStartup();
    }

    // Runs start-up as the program does, with the utility object and a
    // stand-in for the start window.
    void start()
    {
        windowShown = false;
        app->setHooks({
            [] { Funcs = std::make_unique<MyFunctions>(); },
            [](const QString& e) { return Funcs->DecryptF(e); },
            [this] { windowShown = true; },
        });
        app->Event_Opening();
    }

    // A first start, then everything closed again.
    void installed()
    {
        start();
        ASSERT_TRUE(windowShown);
        AppState.reset();
        db.Close();
        dbs.Close();
        dbu.Close();
        messages->clear();
        app->resetStartup();
    }

    // Start-up ended with a failure, before the state and the start window.
    void expectQuitBeforeTheStartWindow() const
    {
        EXPECT_TRUE(app->quitRequested());
        EXPECT_NE(app->exitCode(), 0);
        EXPECT_FALSE(windowShown);
        EXPECT_FALSE(AppState);
    }

    QString dbFile() const { return data.programFolder() + QStringLiteral("/Quillnest.db"); }
    QString dbsFile() const { return data.programFolder() + QStringLiteral("/SystemDictionaryQLN.db"); }
    QString dbuFile() const { return data.programFolder() + QStringLiteral("/UserDictionaryQLN.db"); }

    QStringList keptAside() const
    {
        return QDir(data.programFolder()).entryList({QStringLiteral("Quillnest.unreadable-*.db")}, QDir::Files);
    }

    App* app = nullptr;
    TempDataFolder data;
    ScopedMessageRecorder messages;
    LogCapture log;
    bool windowShown = false;
};

TEST_F(Startup, FirstStartInstallsEverythingAndOpensOnTheSampleIdea)
{
    start();

    EXPECT_FALSE(app->quitRequested());
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo(data.programFolder()).isDir());
    EXPECT_TRUE(QFileInfo::exists(dbFile()));
    EXPECT_TRUE(QFileInfo::exists(dbsFile()));
    EXPECT_TRUE(QFileInfo::exists(dbuFile()));
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("While copying db-file, couldn't remove the db-file. Perhaps fresh install?")));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Fresh install of db successful, trying to reconnect")));

    ASSERT_TRUE(AppState);
    EXPECT_GT(AppState->CurrentProjectID, 0);
    EXPECT_EQ(AppState->CurrentProjectID,
              db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject=1")).first().int64(0));
    EXPECT_EQ(db.userVersion(), ProjectSchemaVersion);
    EXPECT_EQ(app->CurrentUserVersion, ProjectSchemaVersion);

    // The project database and the system dictionary need the key; the user
    // dictionary never has one.
    db.Close();
    dbs.Close();
    dbu.Close();
    EXPECT_FALSE(opensWithKey(dbFile(), {}));
    EXPECT_FALSE(opensWithKey(dbsFile(), {}));
    EXPECT_TRUE(opensWithKey(dbFile(), theKey()));
    EXPECT_TRUE(opensWithKey(dbsFile(), theKey()));
    EXPECT_TRUE(opensWithKey(dbuFile(), {}));
}

TEST_F(Startup, DictionaryTablesHaveTheirExactColumnsAndUniqueKeys)
{
    start();
    auto names = [](const Database& d) {
        QStringList n;
        for (const DbColumnInfo& c : d.TableColumns(QStringLiteral("Dictionary")))
            n << c.name;
        return n;
    };
    EXPECT_EQ(names(dbs), (QStringList{"id", "caption", "content", "fldName"}));
    EXPECT_EQ(names(dbu), (QStringList{"id", "caption", "content", "fldName", "defContent", "defCaption"}));

    const QString sql = dbs.SelectSQL(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='Dictionary'"))
                            .first()
                            .text(0);
    EXPECT_EQ(sql, QStringLiteral("CREATE TABLE \"Dictionary\" (\n\t\"id\" Integer NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                                  "\t\"caption\" Text,\n\t\"content\" Text,\n\t\"fldName\" Text,\n"
                                  "CONSTRAINT \"unique_id\" UNIQUE (\"id\"),\n"
                                  "CONSTRAINT \"unique_fldName\" UNIQUE (\"fldName\"))"));

    for (Database* d : {&dbs, &dbu}) {
        d->ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption) VALUES ('IdeaPlot', 'one')"));
        EXPECT_THROW(d->ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption) VALUES ('IdeaPlot', 'two')")),
                     DbError);
    }
}

TEST_F(Startup, SecondStartInstallsNothing)
{
    start();
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title) VALUES ('kept')"));
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
    const QByteArray dbsBefore = fileHash(dbsFile());
    const QByteArray dbuBefore = fileHash(dbuFile());

    LogCapture second;
    app->resetStartup();
    start();

    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(second.lines().contains(QStringLiteral("db-file doesn't exist, so fresh copy")));
    EXPECT_FALSE(second.lines().contains(QStringLiteral("dbs-file doesn't exist, so fresh copy")));
    EXPECT_FALSE(second.lines().contains(QStringLiteral("dbu-file doesn't exist, so fresh copy")));
    EXPECT_TRUE(second.lines().contains(QStringLiteral("db-file exists")));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Idea WHERE title='kept'")).first().int64(0), 1);
    EXPECT_EQ(fileHash(dbsFile()), dbsBefore);
    EXPECT_EQ(fileHash(dbuFile()), dbuBefore);
    EXPECT_TRUE(keptAside().isEmpty());
}

TEST_F(Startup, TheSecondStartConnectsInTheFixedOrder)
{
    start();
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();

    LogCapture second;
    app->resetStartup();
    start();

    // The system dictionary is read beside the project database, but what
    // start-up does and says stays in the order of its steps.
    const QStringList expected = {
        "Staging-Mode: DEPLOYMENT", "Try to open db-file", "db-file exists", "Try to connect to db-file",
        "db is connected",
        "Staging-Mode: DEPLOYMENT", "Try to open dbs-file on disk", "dbs-file exists",
        "Try to connect to existing dbs-file",
        "Staging-Mode: DEPLOYMENT", "Try to open dbu-file on disk", "dbu-file exists",
        "Try to connect to existing dbu-file"};
    EXPECT_EQ(second.lines(), expected);
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty());
    // Beside the project database the file was only read; the connection
    // in use is the window thread's own, for reading and writing.
    ASSERT_TRUE(dbs.isConnected());
    EXPECT_EQ(dbs.databaseFile(), dbsFile());
    EXPECT_TRUE(dbs.hasTable(QStringLiteral("Dictionary")));
    dbs.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption) VALUES ('IdeaPlot', 'mine')"));
    dbs.Close();
    Database reread;
    reread.setDatabaseFile(dbsFile());
    reread.setEncryptionKey(theKey());
    ASSERT_TRUE(reread.Connect());
    EXPECT_EQ(reread.SelectSQL(QStringLiteral("SELECT caption FROM Dictionary")).first().text(0),
              QStringLiteral("mine"));
}

TEST_F(Startup, AFailedProjectDatabaseLeavesTheDictionariesAsTheyWere)
{
    start();
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
    // A project database that does not open, and no shipped copy to put in
    // its place: start-up ends at step 3.
    writeFile(dbFile(), QByteArray("not a database ").repeated(200));
    const QString shipped = data.path() + QStringLiteral("/broken-shipped.db");
    writeFile(shipped, QByteArray("not a database at all ").repeated(50));
    app->setShippedDatabase(shipped);
    const QByteArray dbsBefore = fileHash(dbsFile());
    const QByteArray dbuBefore = fileHash(dbuFile());
    auto dictionaryFiles = [this] {
        return QDir(data.programFolder()).entryList({QStringLiteral("*QLN.db*")}, QDir::Files);
    };
    const QStringList filesBefore = dictionaryFiles();

    messages->clear();
    app->resetStartup();
    start();

    EXPECT_TRUE(app->quitRequested());
    EXPECT_FALSE(windowShown);
    EXPECT_FALSE(dbs.isConnected());
    EXPECT_EQ(fileHash(dbsFile()), dbsBefore);
    EXPECT_EQ(fileHash(dbuFile()), dbuBefore);
    EXPECT_EQ(dictionaryFiles(), filesBefore);
}

TEST_F(Startup, AFileThatDoesNotOpenIsKeptAsideAndReplaced)
{
    const QByteArray garbage = QByteArray("these are a writer's bytes, not a database ").repeated(100);
    writeFile(dbFile(), garbage);
    writeFile(dbFile() + QStringLiteral("-wal"), "log");

    start();

    EXPECT_FALSE(app->quitRequested());
    EXPECT_TRUE(windowShown);
    const QStringList kept = keptAside();
    ASSERT_EQ(kept.size(), 1);
    const QString keptPath = data.programFolder() + QLatin1Char('/') + kept.first();
    EXPECT_EQ(fileHash(keptPath), QCryptographicHash::hash(garbage, QCryptographicHash::Sha256));
    EXPECT_TRUE(QFileInfo::exists(keptPath + QStringLiteral("-wal")));
    // The writer is told where the file went.
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_TRUE(messages->messages().first().explanation.contains(QDir::toNativeSeparators(keptPath)));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Can't open db: Try to remove decrypted db")));
    EXPECT_GT(AppState->CurrentProjectID, 0);
}

TEST_F(Startup, AFileUnderAnotherKeyIsKeptAsideToo)
{
    QDir().mkpath(data.programFolder());
    {
        Database other;
        other.setDatabaseFile(dbFile());
        other.setEncryptionKey("some other key");
        ASSERT_TRUE(other.CreateDatabase());
        other.ExecuteSQL(QStringLiteral("CREATE TABLE t (x)"));
    }
    const QByteArray before = fileHash(dbFile());

    start();

    EXPECT_TRUE(windowShown);
    const QStringList kept = keptAside();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(fileHash(data.programFolder() + QLatin1Char('/') + kept.first()), before);
}

TEST_F(Startup, ALockedFileShowsItsErrorAndQuitsLeavingTheFileAlone)
{
    start();
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
    const QByteArray before = fileHash(dbFile());

    Database holder;
    holder.setDatabaseFile(dbFile());
    holder.setEncryptionKey(theKey());
    ASSERT_TRUE(holder.Connect());
    holder.ExecuteSQL(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    holder.ExecuteSQL(QStringLiteral("BEGIN EXCLUSIVE"));
    holder.ExecuteSQL(QStringLiteral("UPDATE Idea SET title=title"));

    messages->clear();
    app->resetStartup();
    start();

    EXPECT_TRUE(app->quitRequested());
    EXPECT_NE(app->exitCode(), 0);
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(keptAside().isEmpty());
    holder.ExecuteSQL(QStringLiteral("ROLLBACK"));
    holder.Close();
    EXPECT_EQ(fileHash(dbFile()), before);
}

TEST_F(Startup, AMissingShippedCopyEndsWithOneReportAndTouchesNoDictionary)
{
    app->setShippedDatabase(data.path() + QStringLiteral("/no-such-file.db"));

    start();

    EXPECT_TRUE(app->quitRequested());
    EXPECT_NE(app->exitCode(), 0);
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("An error occurred. Stack: ")));
    EXPECT_FALSE(QFileInfo::exists(dbsFile()));
    EXPECT_FALSE(QFileInfo::exists(dbuFile()));
    EXPECT_FALSE(AppState);
}

TEST_F(Startup, AShippedCopyThatNeverOpensEndsAfterOneForcedCopy)
{
    const QString shipped = data.path() + QStringLiteral("/broken-shipped.db");
    writeFile(shipped, QByteArray("not a database at all ").repeated(50));
    app->setShippedDatabase(shipped);

    start();

    EXPECT_TRUE(app->quitRequested());
    EXPECT_NE(app->exitCode(), 0);
    EXPECT_FALSE(windowShown);
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Kann Datenbank nicht öffnen!"));
    EXPECT_EQ(messages->messages().last().kind, RecordedMessage::Kind::Plain);
    EXPECT_FALSE(QFileInfo::exists(dbsFile()));
}

TEST_F(Startup, WithoutTheDeploymentModeNoKeyIsSet)
{
    // The unkeyed shipped copy of a development build.
    const QString shipped = data.path() + QStringLiteral("/plain-shipped.db");
    {
        Database d;
        d.setDatabaseFile(shipped);
        ASSERT_TRUE(d.CreateDatabase());
        BuildProjectDatabase(d, ProjectSql::load(ShippedSqlFolder()), ProjectSchemaVersion);
    }
    app->setShippedDatabase(shipped);
    app->setStagingMode(QStringLiteral("TESTING"));

    start();

    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Staging-Mode: TESTING")));
    db.Close();
    dbs.Close();
    EXPECT_TRUE(opensWithKey(dbFile(), {}));
    EXPECT_TRUE(opensWithKey(dbsFile(), {}));
}

TEST_F(Startup, ShutDownClosesTheProjectDatabase)
{
    start();
    ASSERT_TRUE(db.isConnected());
    app->Event_Closing();
    EXPECT_FALSE(db.isConnected());
    EXPECT_TRUE(dbs.isConnected());
}

TEST_F(Startup, AKeyHandedOverThatNoLongerOpensTheFileGivesWayToThePassphrase)
{
    installed();
    // The system dictionary is replaced, under the same passphrase but with
    // a salt of its own, after the early work has read the first one and
    // before the window thread connects with the key for its salt.
    const QString replacement = data.path() + QStringLiteral("/replacement.db");
    {
        Database d;
        d.setDatabaseFile(replacement);
        d.setEncryptionKey(theKey());
        ASSERT_TRUE(d.CreateDatabase());
        d.ExecuteSQL(DictionaryTableSql(false));
        d.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption) VALUES ('IdeaPlot', 'replaced')"));
    }
    QStringList lines;
    const LogSink previous = setLogSink([&](const QString& line) {
        lines << line;
        if (line == QLatin1String("Try to connect to existing dbs-file")) {
            QFile::remove(dbsFile());
            QFile::copy(replacement, dbsFile());
        }
    });
    start();
    setLogSink(previous);

    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    ASSERT_TRUE(dbs.isConnected());
    EXPECT_EQ(dbs.SelectSQL(QStringLiteral("SELECT caption FROM Dictionary")).first().text(0),
              QStringLiteral("replaced"));
    EXPECT_FALSE(lines.contains(QStringLiteral("dbs-file has no table Dictionary, so it is given one")));
}

// --- a dictionary left half-made --------------------------------------------------

// A start cut short between making a dictionary's file and giving it its
// table left either an empty file or one of a page and no table.
struct HalfMadeCase {
    const char* name;
    bool system; // the system dictionary under its key; else the user dictionary
    bool aPage;  // a page and no table; else an empty file
};

void PrintTo(const HalfMadeCase& c, std::ostream* os) { *os << c.name; }

class HalfMadeDictionary : public Startup, public ::testing::WithParamInterface<HalfMadeCase> {};

TEST_P(HalfMadeDictionary, IsGivenItsTableWithoutAWordAndAWholeOneIsLeftAsItWas)
{
    installed();
    const HalfMadeCase& c = GetParam();
    const QString half = c.system ? dbsFile() : dbuFile();
    const QString whole = c.system ? dbuFile() : dbsFile();
    const QByteArray key = c.system ? theKey() : QByteArray();
    const QString given = QStringLiteral("%1-file has no table Dictionary, so it is given one")
                              .arg(c.system ? QStringLiteral("dbs") : QStringLiteral("dbu"));
    ASSERT_TRUE(QFile::remove(half));
    if (c.aPage) {
        Database d;
        d.setDatabaseFile(half);
        d.setEncryptionKey(key);
        ASSERT_TRUE(d.CreateDatabase());
        d.setUserVersion(0);
    } else {
        writeFile(half, {});
    }
    ASSERT_EQ(QFileInfo(half).size() > 0, c.aPage);
    const QByteArray wholeBefore = fileHash(whole);

    LogCapture second;
    start();

    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(second.lines().contains(given));
    // The table a new file gets, in the file as it is connected for the run.
    const Database& repaired = c.system ? dbs : dbu;
    const DbRowSet table =
        repaired.SelectSQL(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='Dictionary'"));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.first().text(0) + QLatin1Char(';'), DictionaryTableSql(!c.system));
    EXPECT_NO_THROW(repaired.SelectSQL(QStringLiteral("SELECT caption, content, fldName FROM Dictionary")));
    EXPECT_EQ(fileHash(whole), wholeBefore);

    // It opens under the dictionary's key from then on, and the next start
    // changes it no more.
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
    EXPECT_TRUE(opensWithKey(half, key));
    if (c.system) {
        EXPECT_FALSE(opensWithKey(half, {}));
    }
    const QByteArray halfAfter = fileHash(half);
    LogCapture third;
    app->resetStartup();
    start();
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_FALSE(third.lines().contains(given));
    EXPECT_EQ(fileHash(half), halfAfter);
    EXPECT_EQ(fileHash(whole), wholeBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfMadeDictionary,
                         ::testing::Values(HalfMadeCase{"SystemEmpty", true, false},
                                           HalfMadeCase{"SystemWithAPage", true, true},
                                           HalfMadeCase{"UserEmpty", false, false},
                                           HalfMadeCase{"UserWithAPage", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, ANewDictionaryLeavesNothingInTheMakingAndClearsWhatACutStartLeft)
{
    installed();
    ASSERT_TRUE(QFile::remove(dbsFile()));
    ASSERT_TRUE(QFile::remove(dbuFile()));
    // What a start cut short in the making left: a half-made file and its
    // journal, under names of their own.
    const QString left = dbsFile() + QStringLiteral(".making-AbC123");
    writeFile(left, {});
    writeFile(left + QStringLiteral("-journal"), "a journal of the cut start");
    const QString leftUser = dbuFile() + QStringLiteral(".making-XyZ789");
    writeFile(leftUser, {});

    start();

    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(dbs.hasTable(QStringLiteral("Dictionary")));
    EXPECT_TRUE(dbu.hasTable(QStringLiteral("Dictionary")));
    EXPECT_EQ(QDir(data.programFolder()).entryList({QStringLiteral("*.making-*")}, QDir::Files), QStringList());
}

// --- the upgrade of an old file ------------------------------------------------

// A file of schema version 10: the Idea table before the POP and
// narrative-device columns, scenes and plot turns without declared
// cascades, no trope tables, and some of the writer's rows.
const char* kVersion10 = R"sql(
CREATE TABLE Idea (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, whatif TEXT, incitingincident TEXT,
  protagonist TEXT, created TEXT, modified TEXT, currentproject INTEGER, GenreIDExternal INTEGER,
  GenreIDInternal INTEGER, GenreGlobal INTEGER, premise TEXT);
CREATE TABLE Scenes (id INTEGER PRIMARY KEY AUTOINCREMENT, Idea_id INTEGER, caption TEXT, Quadrants_id INTEGER,
  FiveCommandments_id INTEGER, isFoolscap INTEGER, idOrigin INTEGER);
CREATE TABLE TPPC (id INTEGER PRIMARY KEY AUTOINCREMENT, Scenes_id INTEGER, tppccategory INTEGER, tppcevent TEXT);
CREATE TABLE SysSettings (caption TEXT, value TEXT);
CREATE TABLE Quadrants (id INTEGER PRIMARY KEY, quadrant TEXT);
CREATE TABLE OldNotes (id INTEGER PRIMARY KEY, note TEXT);
INSERT INTO Idea (id, title, premise, currentproject, GenreGlobal) VALUES (7, 'Old idea', 'Old premise', 1, 0);
INSERT INTO Idea (id, title) VALUES (9, 'Second idea');
INSERT INTO Scenes (id, Idea_id, caption) VALUES (20, 7, 'Opening'), (21, 9, 'Other');
INSERT INTO TPPC (id, Scenes_id, tppccategory, tppcevent) VALUES (30, 20, 1, 'A storm');
INSERT INTO SysSettings VALUES ('SES_Formula', '2');
INSERT INTO Quadrants VALUES (1, 'stale');
INSERT INTO OldNotes VALUES (1, 'a note');
PRAGMA user_version = 10;
)sql";

TEST_F(Startup, AVersion10FileIsUpgradedInPlaceWithEveryRowKept)
{
    QDir().mkpath(data.programFolder());
    {
        Database old;
        old.setDatabaseFile(dbFile());
        old.setEncryptionKey(theKey());
        ASSERT_TRUE(old.CreateDatabase());
        old.ExecuteScript(QString::fromLatin1(kVersion10));
    }

    start();

    ASSERT_TRUE(windowShown) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(log.lines().contains(QStringLiteral("db must be updated")));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("db was updated")));
    EXPECT_TRUE(keptAside().isEmpty());
    EXPECT_EQ(db.userVersion(), ProjectSchemaVersion);

    // The writer's rows, with their keys.
    const DbRow idea = db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=7")).first();
    EXPECT_EQ(idea.text("title"), QStringLiteral("Old idea"));
    EXPECT_EQ(idea.text("premise"), QStringLiteral("Old premise"));
    EXPECT_EQ(idea.int64("popProtagonistOrigin"), -1);
    EXPECT_EQ(idea.int64("ndSAMOrigin"), -1);
    EXPECT_EQ(AppState->CurrentProjectID, 7);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Idea")).first().int64(0), 2);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT tppcevent FROM TPPC WHERE id=30")).first().text(0),
              QStringLiteral("A storm"));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT value FROM SysSettings WHERE caption='SES_Formula'")).rowCount(), 1);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT value FROM SysSettings WHERE caption='SES_Formula'")).first().text(0),
              QStringLiteral("2"));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT note FROM OldNotes")).first().text(0), QStringLiteral("a note"));
    // New tables, reloaded reference rows.
    EXPECT_TRUE(db.hasTable(QStringLiteral("TropeTropes")));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT quadrant FROM Quadrants WHERE id=1")).first().text(0),
              QStringLiteral("Beginning Hook"));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Quadrants")).first().int64(0), 4);

    // The cascades now hold in the upgraded file too.
    {
        ForeignKeysOn on(db);
        db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=7"));
    }
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Scenes")).first().int64(0), 1);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM TPPC")).first().int64(0), 0);
}

// The indexes of the writer's tables in a file, by name.
QStringList writerIndexes(const Database& d)
{
    QStringList names;
    for (const DbRow& r : d.SelectSQL(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type='index' AND sql LIKE 'CREATE INDEX%' ORDER BY name")))
        names << r.text(0);
    return names;
}

// A writer's file of the current version made before the indexes of the
// writer's tables: today's tables without those indexes, and rows in
// every writer's table. The rows and the version, as text, before
// alsoRun runs on the file.
QStringList makeFileWithoutIndexes(const QString& path, const QByteArray& key, const QString& alsoRun = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Database d;
    d.setDatabaseFile(path);
    d.setEncryptionKey(key);
    if (!d.CreateDatabase())
        return {};
    BuildProjectDatabase(d, ProjectSql::load(ShippedSqlFolder()), ProjectSchemaVersion);
    for (const QString& index : writerIndexes(d))
        d.ExecuteScript(QStringLiteral("DROP INDEX \"%1\"").arg(index));
    d.ExecuteScript(QStringLiteral(
        "INSERT INTO Scenes (id, Idea_id, caption, Quadrants_id, FiveCommandments_id, isFoolscap) VALUES "
        "(20, 1, 'A storm', 1, 1, 1), (21, 1, 'After', 2, 3, 0);"
        "INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent) VALUES (20, 2, 'The mast breaks');"
        "INSERT INTO Avatar (id, Idea_id, AvatarName, AvatarRole_id, AvatarSex_id) VALUES (40, 1, 'Mara', 1, 1);"
        "INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) VALUES (40, 3, 'Desire');"
        "INSERT INTO TropeScenes (id, scene) VALUES (50, 'The duel');"
        "INSERT INTO TropeTropes (TropeScenes_id, nr, trope) VALUES (50, 1, 'Mentor dies'), (50, 2, 'Oath');"));
    QStringList rows = TablesSnapshot(d, WriterTables());
    rows << QStringLiteral("version %1").arg(d.userVersion());
    if (!alsoRun.isEmpty())
        d.ExecuteScript(alsoRun);
    return rows;
}

TEST_F(Startup, AFileOfTheCurrentVersionGainsTheIndexesOfTheWritersTablesWithEveryRowKept)
{
    const QStringList rows = makeFileWithoutIndexes(dbFile(), theKey());
    ASSERT_FALSE(rows.isEmpty());
    QStringList schemaIndexes;
    {
        Database fresh;
        fresh.setDatabaseFile(QStringLiteral(":memory:"));
        ASSERT_TRUE(fresh.CreateDatabase());
        BuildProjectDatabase(fresh, ProjectSql::load(ShippedSqlFolder()), ProjectSchemaVersion, false);
        schemaIndexes = writerIndexes(fresh);
    }
    ASSERT_GE(schemaIndexes.size(), 5);

    start();

    ASSERT_TRUE(windowShown) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_FALSE(log.lines().contains(QStringLiteral("db must be updated")));
    EXPECT_EQ(writerIndexes(db), schemaIndexes);
    QStringList now = TablesSnapshot(db, WriterTables());
    now << QStringLiteral("version %1").arg(db.userVersion());
    EXPECT_EQ(now, rows);

    // The next start finds them all and writes nothing.
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
    const QByteArray before = fileHash(dbFile());
    app->resetStartup();
    start();
    EXPECT_TRUE(windowShown);
    EXPECT_EQ(writerIndexes(db), schemaIndexes);
    db.Close();
    EXPECT_EQ(fileHash(dbFile()), before);
}

TEST_F(Startup, IndexesThatCannotBeMadeAreLoggedAndTheFileIsOpenedAsItIs)
{
    // A table gone from the file stands for any failure (a full disk, say):
    // no index is made, and the program works without them.
    ASSERT_FALSE(makeFileWithoutIndexes(dbFile(), theKey(), QStringLiteral("DROP TABLE TropeTropes;")).isEmpty());
    const QString before = logicalDump(dbFile(), theKey());

    start();

    ASSERT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const QString& line) {
        return line.startsWith(QLatin1String("db indexes couldn't be made: "));
    })) << log.lines().join(" | ").toStdString();
    EXPECT_TRUE(writerIndexes(db).isEmpty());
    EXPECT_EQ(AppState->CurrentProjectID, 1);
    db.Close();
    EXPECT_EQ(logicalDump(dbFile(), theKey()), before);
}

TEST_F(Startup, AFailedUpgradeQuitsWithTheFileUnchanged)
{
    QDir().mkpath(data.programFolder());
    WriteUnupgradableFile(dbFile());
    const QString before = logicalDump(dbFile(), theKey());

    start();

    EXPECT_TRUE(app->quitRequested());
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts().first(), QStringLiteral("db-update: Couldn't copy db-file!"));
    EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("Please contact ") + Settings::supportUpdate());
    db.Close();
    EXPECT_EQ(logicalDump(dbFile(), theKey()), before);
}

// A project database that cannot be written, because of the file itself
// or of its folder, with the write-ahead log of a run that was cut short
// beside it: the writer's last answers are only there.
struct UnwritableCase {
    const char* what;
    bool folder; // the folder is read-only, else the file
};

class UnwritableStartup : public Startup, public ::testing::WithParamInterface<UnwritableCase> {
protected:
    QString wal() const { return dbFile() + QStringLiteral("-wal"); }
    QString shm() const { return dbFile() + QStringLiteral("-shm"); }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A first start, then a row of the writer's committed into the log and
    // the program gone before the log reached the file.
    void prepare()
    {
        installed();
        QByteArray file;
        QByteArray log;
        {
            Database writer;
            writer.setDatabaseFile(dbFile());
            writer.setEncryptionKey(theKey());
            ASSERT_TRUE(writer.Connect());
            writer.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title) VALUES ('kept')"));
            file = contents(dbFile());
            log = contents(wal());
        }
        ASSERT_FALSE(log.isEmpty());
        writeFile(dbFile(), file);
        writeFile(wal(), log);
        QFile::remove(shm());
        // Everyone may write everything but what the case protects, so that
        // it alone stops the writes.
        const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                         | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        const auto allFolder = all | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QFile::setPermissions(data.programFolder(), allFolder);
        for (const QString& f : {dbFile(), wal(), dbsFile(), dbuFile()})
            QFile::setPermissions(f, all);
    }
};

TEST_P(UnwritableStartup, TellsWhereTheFileIsOnEveryStartAndTouchesNothing)
{
    prepare();
    const QByteArray fileBefore = fileHash(dbFile());
    const QByteArray walBefore = fileHash(wal());
    {
        const QString protectedPath = GetParam().folder ? data.programFolder() : dbFile();
        WriteProtection readOnly({protectedPath});
        ASSERT_TRUE(WriteProtection::refusesWrites(protectedPath));
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            messages->clear();
            LogCapture runLog;
            app->resetStartup();
            start();

            expectQuitBeforeTheStartWindow();
            ASSERT_EQ(messages->texts(), QStringList{QStringLiteral("The project database cannot be written.")});
            EXPECT_TRUE(messages->messages().first().explanation.contains(
                QStringLiteral("The project database at ") + QDir::toNativeSeparators(dbFile())));
            EXPECT_TRUE(runLog.lines().contains(QStringLiteral("db-file can't be written: QUIT")));
            EXPECT_TRUE(keptAside().isEmpty());
            EXPECT_EQ(fileHash(dbFile()), fileBefore);
            EXPECT_EQ(fileHash(wal()), walBefore);
            EXPECT_FALSE(QFileInfo::exists(shm()));
        }
    }

    // Writable again: the program opens it with the answers of the log.
    messages->clear();
    app->resetStartup();
    start();
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Idea WHERE title='kept'")).first().int64(0), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableStartup,
                         ::testing::Values(UnwritableCase{"file", false}, UnwritableCase{"folder", true}),
                         [](const auto& info) { return std::string(info.param.what); });


// A failure of the project database at start-up on a disk with no free
// space: the first read (which in write-ahead mode makes the log's shared
// index), a file that does not open, the fresh copy, the upgrade and the
// indexes a file of the current version lacks. Each is told as a full disk
// and changes nothing; with room on the disk the same failure is told as
// before.
struct FullDiskCase {
    const char* name;
    std::function<void(class FullDiskStartup&)> prepare;
    const char* withRoom; // the first box with room on the disk; none: the start goes on
};
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDiskStartup : public Startup, public ::testing::WithParamInterface<FullDiskCase> {
public:
    // Another program holds the file locked: its first read fails.
    void locked()
    {
        installed();
        remember();
        holder.emplace();
        holder->setDatabaseFile(dbFile());
        holder->setEncryptionKey(theKey());
        ASSERT_TRUE(holder->Connect());
        holder->ExecuteSQL(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        holder->ExecuteSQL(QStringLiteral("BEGIN EXCLUSIVE"));
        holder->ExecuteSQL(QStringLiteral("UPDATE Idea SET title=title"));
    }
    void unopenable() { writeFile(dbFile(), QByteArray("a writer's bytes, not a database ").repeated(100)); }
    // The shipped copy cannot be copied: a folder stands in its place.
    void uncopyable()
    {
        const QString folder = data.path() + QStringLiteral("/shipped-folder.db");
        QDir().mkpath(folder);
        app->setShippedDatabase(folder);
    }
    void unupgradable()
    {
        QDir().mkpath(data.programFolder());
        WriteUnupgradableFile(dbFile());
    }
    // A table gone stands for the write the full disk refuses.
    void unindexable()
    {
        ASSERT_FALSE(makeFileWithoutIndexes(dbFile(), theKey(), QStringLiteral("DROP TABLE TropeTropes;")).isEmpty());
    }

    void TearDown() override
    {
        FreeSpace::setSource(nullptr);
        if (holder) {
            holder->ExecuteSQL(QStringLiteral("ROLLBACK"));
            holder->Close();
        }
        Startup::TearDown();
    }

    // What the folder and the file hold before the start.
    void remember()
    {
        filesBefore = QDir(data.programFolder()).entryList(QDir::Files);
        dumpBefore = logicalDump(dbFile(), theKey());
    }

    std::optional<Database> holder;
    QStringList filesBefore;
    QString dumpBefore;
};

TEST_P(FullDiskStartup, IsToldAsAFullDiskAndChangesNothing)
{
    GetParam().prepare(*this);
    if (!holder)
        remember();
    QStringList asked;
    FreeSpace::setSource([&asked](const QString& path) {
        asked << path;
        return qint64(0);
    });

    LogCapture runLog;
    start();

    expectQuitBeforeTheStartWindow();
    ASSERT_EQ(messages->texts(), QStringList{QStringLiteral("The disk of the project database is full.")});
    EXPECT_EQ(messages->messages().first().explanation,
              QStringLiteral("The project database at ") + QDir::toNativeSeparators(dbFile())
                  + QStringLiteral(" cannot be opened because its disk has no free space. Nothing has been changed. "
                                   "Please free some space, then start the program again."));
    EXPECT_TRUE(runLog.lines().contains(QStringLiteral("db-file's disk is full: QUIT")));
    EXPECT_FALSE(asked.isEmpty());
    for (const QString& path : asked)
        EXPECT_EQ(QFileInfo(path).absoluteFilePath(), QFileInfo(data.programFolder()).absoluteFilePath());
    if (holder) {
        holder->ExecuteSQL(QStringLiteral("ROLLBACK"));
        holder->Close();
        holder.reset();
    }
    db.Close();
    EXPECT_EQ(QDir(data.programFolder()).entryList(QDir::Files), filesBefore);
    EXPECT_EQ(logicalDump(dbFile(), theKey()), dumpBefore);
}

TEST_P(FullDiskStartup, WithRoomOnTheDiskIsToldAsBefore)
{
    GetParam().prepare(*this);
    FreeSpace::setSource([](const QString&) { return qint64(50) * 1024 * 1024 * 1024; });

    start();

    if (!GetParam().withRoom) {
        EXPECT_TRUE(windowShown);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QStringLiteral(" | ")).toStdString();
        return;
    }
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().first().startsWith(QLatin1String(GetParam().withRoom)))
        << messages->texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("The disk of the project database is full.")));
}

// The reading is the folder's own, so that it holds where no mount table
// lists the folder's disk (a build chroot): statvfs of the same folder,
// which reads any folder that can be read, is what it must give.
TEST(FreeSpaceReading, IsTheFreeSpaceOfTheDiskOfTheNearestExistingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct statvfs disk {};
    ASSERT_EQ(statvfs(QFile::encodeName(dir.path()).constData(), &disk), 0);
    const qint64 free = disk.f_flag & ST_RDONLY ? -1 : qint64(disk.f_bavail) * qint64(disk.f_frsize);
    // The disk is shared with the other programs: its free space moves.
    const qint64 slack = qint64(64) * 1024 * 1024;
    for (const QString& path : {dir.path(), dir.filePath(QStringLiteral("Quillnest/not/yet/there"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_NEAR(double(FreeSpace::available(path)), double(free), double(slack));
        EXPECT_EQ(FreeSpace::isFull(path), free >= 0 && free < 1024 * 1024);
    }
    FreeSpace::setSource([](const QString&) { return qint64(4096); });
    EXPECT_TRUE(FreeSpace::isFull(dir.path()));
    FreeSpace::setSource([](const QString&) { return qint64(-1); });
    EXPECT_FALSE(FreeSpace::isFull(dir.path()));
    FreeSpace::setSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDiskStartup,
    ::testing::Values(FullDiskCase{"TheFirstRead", &FullDiskStartup::locked, "Error: "},
                      FullDiskCase{"AFileThatDoesNotOpen", &FullDiskStartup::unopenable,
                                   "The project database could not be opened."},
                      FullDiskCase{"TheFreshCopy", &FullDiskStartup::uncopyable, "Fresh install: Couldn't copy db-file!"},
                      FullDiskCase{"TheUpgrade", &FullDiskStartup::unupgradable, "db-update: Couldn't copy db-file!"},
                      FullDiskCase{"TheIndexes", &FullDiskStartup::unindexable, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
