#include "App.h"

#include "Clock.h"
#include "EarlyDictionary.h"
#include "Errors.h"
#include "FontWarmUp.h"
#include "FreeSpace.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "Log.h"
#include "ProjectSchema.h"
#include "Quillnest.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString kDbFile = QStringLiteral("Quillnest.db");
const QString kDbsFile = QStringLiteral("SystemDictionaryQLN.db");
const QString kDbuFile = QStringLiteral("UserDictionaryQLN.db");

// The file is not a database or the key does not open it: the path of a
// file that cannot be opened, not the one of an upgrade.
struct NotADatabase {};

// Whether the project database can be written: the file opens for
// writing, and its folder takes a new file, as the journal of every write
// is one. Tried rather than read from the permissions, which do not tell
// what an access list, a read-only disk or the system allows.
bool canBeWritten(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    f.close();
    QTemporaryFile probe(QFileInfo(file).absolutePath() + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open();
}

void foreignKeysOff(Database& d)
{
    try {
        d.ExecuteSQL(QStringLiteral("PRAGMA FOREIGN_KEYS = OFF;"));
    } catch (const DbError&) {
        // An unconnected dictionary cannot take the pragma; that is all.
    }
}

} // namespace

App* TheApp() { return qobject_cast<App*>(QCoreApplication::instance()); }

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_shippedDatabase(QStringLiteral(":/db/Quillnest.db"))
    , m_shippedSql(QStringLiteral(":/db"))
    , m_stagingMode(Settings::staging())
{
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Event_Closing);
}

App::~App() = default;

QString App::Version() const { return Settings::version(); }
qint64 App::NonReleaseVersion() const { return Settings::nonReleaseVersion(); }

void App::resetStartup()
{
    m_repairs.clear();
    m_quitRequested = false;
    m_exitCode = 0;
    CurrentUserVersion = 0;
}

int App::run()
{
    Event_Opening();
    if (m_quitRequested)
        return m_exitCode;
    return exec();
}

void App::finishQuit(int exitCode)
{
    m_quitRequested = true;
    m_exitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

void App::quitProgram() { throw QuitRequest(1); }

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const QuitRequest& quit) {
        finishQuit(quit.exitCode());
    } catch (const ProgramError& e) {
        Event_UnhandledException(e.message(), e.stack());
    } catch (const std::exception& e) {
        Event_UnhandledException(QString::fromLocal8Bit(e.what()), CurrentStack());
    } catch (...) {
        Event_UnhandledException(QStringLiteral("unknown failure"), CurrentStack());
    }
    return true;
}

void App::Event_Opening()
{
    try {
        // 1. The utility object; the database key is deciphered through it.
        if (!m_hooks.createUtilities)
            throw MissingObject(QStringLiteral("Funcs"));
        m_hooks.createUtilities();
        // 2. The build mode.
        gStaging = m_stagingMode;
        // 3 to 5. The project database first, then the two dictionaries.
        // The system dictionary's key derivation runs beside the project
        // database's; what the writer sees of it still comes after.
        beginSystemDictionary();
        const FontWarmUp fonts;
        dbConnect();
        dbsConnect();
        dbuConnect();
        // 6. The state object is stored only once it is complete.
        auto state = std::make_shared<Quillnest>();
        AppState = std::move(state);
        // 7. The start window, the program's main window.
        if (!m_hooks.showStartWindow)
            throw MissingObject(QStringLiteral("wStart"));
        m_hooks.showStartWindow();
    } catch (const QuitRequest& quit) {
        finishQuit(quit.exitCode());
    } catch (const ProgramError& e) {
        Event_UnhandledException(e.message(), e.stack());
    } catch (const std::exception& e) {
        Event_UnhandledException(QString::fromLocal8Bit(e.what()), CurrentStack());
    }
    // Unused when start-up ended before the dictionary: the worker is waited
    // for, and nothing was opened for writing or made.
    m_earlyDbs.reset();
}

void App::beginSystemDictionary()
{
    m_earlyDbs.reset();
    // No key, nothing slow to begin; without the utility object dbConnect
    // reports the failure itself, in its place.
    if (gStaging != QLatin1String("DEPLOYMENT") || !m_hooks.decipher)
        return;
    QString file;
    try {
        file = DataFolderPath() + QLatin1Char('/') + kDbsFile;
    } catch (const MissingObject&) {
        return; // dbsConnect meets the missing folder itself
    }
    m_earlyDbs = std::make_unique<EarlyDictionary>(file, databaseKey());
}

bool App::Event_UnhandledException(const QString& error, const QStringList& stack)
{
    SystemLog(QStringLiteral("Unhandled failure: ") + error);
    MsgBox(QStringLiteral("An error occurred. Stack: ") + stack.join(PlatformLineEnd()));
    finishQuit(1);
    return true;
}

void App::Event_Closing() { db.Close(); }

QByteArray App::databaseKey() const
{
    if (!m_hooks.decipher)
        throw MissingObject(QStringLiteral("Funcs"));
    return m_hooks.decipher(Settings::encipheredDatabaseKey()).toUtf8();
}

bool App::allowRepair(Repair kind)
{
    if (m_repairs.contains(kind))
        return false;
    m_repairs.insert(kind);
    return true;
}

// --- the project database ------------------------------------------------------

void App::dbConnect()
{
    db = Database();
    SystemLog(QStringLiteral("Staging-Mode: ") + gStaging);
    if (gStaging == QLatin1String("DEPLOYMENT"))
        db.setEncryptionKey(databaseKey());

    SystemLog(QStringLiteral("Try to open db-file"));
    try {
        const QString file = DataFolderPath() + QLatin1Char('/') + kDbFile;
        if (QFileInfo::exists(file)) {
            SystemLog(QStringLiteral("db-file exists"));
            db.setDatabaseFile(file);
        } else {
            SystemLog(QStringLiteral("db-file doesn't exist, so fresh copy"));
            if (allowRepair(Repair::FreshCopy) && dbCopy()) {
                SystemLog(QStringLiteral("Fresh install of db successful, trying to reconnect"));
                dbConnect();
                return;
            }
            quitWhenDiskFull(file);
            SystemLog(QStringLiteral("Fresh install: db couldn't be copied: QUIT"));
            ShowCautionMessage(QStringLiteral("Fresh install: Couldn't copy db-file!"),
                               QStringLiteral("Please contact ") + Settings::supportContact());
            quitProgram();
        }
    } catch (const MissingObject&) {
        SystemLog(QStringLiteral("db-file is NIL, so try to copy db as failsave"));
        // A second missing object in this copy is not caught here: it ends
        // start-up through the unhandled-failure report.
        if (allowRepair(Repair::MissingObjectCopy) && dbCopy()) {
            SystemLog(QStringLiteral("db was copied, trying to reconnect"));
            dbConnect();
            return;
        }
        SystemLog(QStringLiteral("db couldn't be copied: QUIT"));
        ShowCautionMessage(QStringLiteral("Couldn't find and copy db-file!"),
                           QStringLiteral("Please contact ") + Settings::supportContact());
        quitProgram();
    }

    SystemLog(QStringLiteral("Try to connect to db-file"));
    // A file that cannot be written opens read-only, and every answer typed
    // would be lost; nor is it a file that does not open, to be replaced.
    // The writer is told where it is, and nothing touches it or its
    // journal until it can be written again.
    if (!canBeWritten(db.databaseFile())) {
        SystemLog(QStringLiteral("db-file can't be written: QUIT"));
        ShowCautionMessage(QStringLiteral("The project database cannot be written."),
                           QStringLiteral("The project database at ")
                               + QDir::toNativeSeparators(db.databaseFile())
                               + QStringLiteral(" cannot be written. Nothing has been changed. Please make the file "
                                                "and its folder writable, then start the program again."));
        quitProgram();
    }
    // A journal or write-ahead log left by a crash would be played into the
    // file by the first connection; a file that may not open is tried on a
    // copy first, so that it is kept aside exactly as it was.
    bool hasCompanions = false;
    for (const char* suffix : {"-journal", "-wal"})
        hasCompanions = hasCompanions || QFileInfo::exists(db.databaseFile() + QLatin1String(suffix));
    bool connected = (!hasCompanions || db.OpensAsCopy()) && db.Connect();
    if (connected) {
        SystemLog(QStringLiteral("db is connected"));
        bool outOfDate = false;
        try {
            outOfDate = dbUpdate();
        } catch (const NotADatabase&) {
            connected = false;
        }
        if (connected && outOfDate) {
            SystemLog(QStringLiteral("db must be updated"));
            if (allowRepair(Repair::Update) && upgradeDatabase()) {
                SystemLog(QStringLiteral("db was updated"));
                dbConnect();
                return;
            }
            quitWhenDiskFull(db.databaseFile());
            SystemLog(QStringLiteral("db couldn't be updated: QUIT"));
            ShowCautionMessage(QStringLiteral("db-update: Couldn't copy db-file!"),
                               QStringLiteral("Please contact ") + Settings::supportUpdate());
            quitProgram();
        }
    }
    if (!connected) {
        // On a full disk the file may be sound: it is neither put aside nor
        // replaced.
        quitWhenDiskFull(db.databaseFile());
        SystemLog(QStringLiteral("Can't open db: Try to remove decrypted db"));
        if (allowRepair(Repair::ForcedCopy) && dbCopyForce()) {
            dbConnect();
            return;
        }
        MsgBox(QStringLiteral("Kann Datenbank nicht öffnen!"));
        quitProgram();
    }

    addMissingIndexes();
    foreignKeysOff(db);
}

void App::addMissingIndexes()
{
    // A writer's file is already at the current version, so no upgrade
    // makes the indexes the schema gained since it was made: each opening
    // makes those it lacks, all or none. Without them the program works as
    // before, only slower, so a failure is logged and the start goes on;
    // but on a full disk every later write of the writer's would fail as
    // well, and the start ends as it does for any failure there.
    try {
        AddMissingIndexes(db, ProjectSql::loadSchema(m_shippedSql));
    } catch (const DbError& e) {
        quitWhenDiskFull(db.databaseFile());
        SystemLog(QStringLiteral("db indexes couldn't be made: ") + e.message());
    } catch (const MissingObject& e) {
        SystemLog(QStringLiteral("db indexes couldn't be made: ") + e.message());
    }
}

bool App::dbCopy()
{
    if (!QFileInfo::exists(m_shippedDatabase))
        throw MissingObject(QStringLiteral("shipped project database"));
    const QString folder = DataFolderPath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists() || !folderInfo.isDir()) {
        SystemLog(QStringLiteral("Create folder in ApplicationData"));
        if (!QDir().mkpath(folder)) {
            SystemLog(QStringLiteral("Couldn't copy db-file"));
            return false;
        }
    }

    SystemLog(QStringLiteral("Try to remove db-file so that copy doesn't run into an error"));
    db.Close();
    const QString file = folder + QLatin1Char('/') + kDbFile;
    if (QFileInfo::exists(file)) {
        // The writer's file is never removed to make room for the shipped
        // one: the next pass opens it.
        SystemLog(QStringLiteral("db-file exists, so it is kept"));
        return true;
    }
    SystemLog(QStringLiteral("While copying db-file, couldn't remove the db-file. Perhaps fresh install?"));
    // A journal or write-ahead log left behind without its file would be
    // replayed into the new copy; it is kept aside instead.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFileInfo::exists(file + QLatin1String(suffix))) {
            moveAside(file, QStringLiteral("orphan"));
            break;
        }
    }

    SystemLog(QStringLiteral("Finally trying to copy the db-file"));
    if (!QFile::copy(m_shippedDatabase, file)) {
        SystemLog(QStringLiteral("Couldn't copy db-file"));
        return false;
    }
    // A copy out of the program's resources is read-only.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool App::dbUpdate()
{
    try {
        CurrentUserVersion = db.userVersion();
        return CurrentUserVersion < ProjectSchemaVersion;
    } catch (const DbError& e) {
        if (e.isNotADatabase())
            throw NotADatabase{};
        // A busy or locked file, say: the file stays as it is. On a full
        // disk the first read fails, as the log's shared index cannot be
        // made.
        quitWhenDiskFull(db.databaseFile());
        MsgBox(QStringLiteral("Error: ") + e.message());
        quitProgram();
    }
}

void App::quitWhenDiskFull(const QString& file)
{
    if (!FreeSpace::isFull(QFileInfo(file).absolutePath()))
        return;
    SystemLog(QStringLiteral("db-file's disk is full: QUIT"));
    ShowCautionMessage(QStringLiteral("The disk of the project database is full."),
                       QStringLiteral("The project database at ") + QDir::toNativeSeparators(file)
                           + QStringLiteral(" cannot be opened because its disk has no free space. Nothing has been "
                                            "changed. Please free some space, then start the program again."));
    quitProgram();
}

bool App::upgradeDatabase()
{
    try {
        UpgradeProjectDatabase(db, ProjectSql::load(m_shippedSql), ProjectSchemaVersion);
        return true;
    } catch (const DbError& e) {
        SystemLog(QStringLiteral("db-update failed: ") + e.message());
        return false;
    } catch (const MissingObject& e) {
        SystemLog(QStringLiteral("db-update failed: ") + e.message());
        return false;
    }
}

QString App::moveAside(const QString& file, const QString& reason)
{
    const QFileInfo info(file);
    const QString stamp = Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString base = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + reason + QLatin1Char('-') + stamp);
    for (int n = 2; QFileInfo::exists(base + QStringLiteral(".db")); ++n)
        base = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + reason + QLatin1Char('-') + stamp
                                   + QLatin1Char('-') + QString::number(n));
    const QString target = base + QStringLiteral(".db");
    bool movedFile = false;
    if (QFileInfo::exists(file)) {
        if (!QFile::rename(file, target))
            return QString();
        movedFile = true;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = file + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, target + QLatin1String(suffix));
    }
    return movedFile ? target : QString();
}

bool App::dbCopyForce()
{
    if (!QFileInfo::exists(m_shippedDatabase))
        throw MissingObject(QStringLiteral("shipped project database"));
    const QString file = DataFolderPath() + QLatin1Char('/') + kDbFile;

    SystemLog(QStringLiteral("Try to remove earlier perhaps decrypted db-file so that copy doesn't run into an error"));
    // The file that does not open is kept beside the new one, never removed.
    db.Close();
    if (QFileInfo::exists(file)) {
        const QString kept = moveAside(file, QStringLiteral("unreadable"));
        if (kept.isEmpty()) {
            SystemLog(QStringLiteral("While copying db-file, couldn't remove the db-file."));
        } else {
            ShowCautionMessage(QStringLiteral("The project database could not be opened."),
                               QStringLiteral("It has been kept unchanged as ") + QDir::toNativeSeparators(kept)
                                   + QStringLiteral(" and a fresh project database is put in its place."));
        }
    }

    SystemLog(QStringLiteral("Finally trying to copy the db-file"));
    if (!QFile::copy(m_shippedDatabase, file)) {
        SystemLog(QStringLiteral("Couldn't copy db-file"));
        return false;
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// --- the dictionaries ------------------------------------------------------------

namespace {

const QString kDictionaryTable = QStringLiteral("Dictionary");

// A new dictionary is made whole, table included, under a name of its own
// beside its file, and only then renamed to the dictionary's name in one
// step: a start cut short at any moment leaves either no dictionary, which
// the next start makes, or one that has its table. False when the table
// could not be made, which is told; a file that cannot be made at all ends
// start-up as a failure.
bool makeDictionaryFile(const QString& file, const QByteArray& key, bool withDefaults, const QString& tag)
{
    QTemporaryFile name(file + QStringLiteral(".making-XXXXXX"));
    name.setAutoRemove(false);
    if (!name.open())
        throw ProgramError(QStringLiteral("Couldn't create %1: %2").arg(file, name.errorString()));
    const QString making = name.fileName();
    name.close();
    const auto removeMaking = [&making] {
        QFile::remove(making);
        QFile::remove(making + QStringLiteral("-journal"));
    };
    {
        Database maker;
        maker.setDatabaseFile(making);
        maker.setEncryptionKey(key);
        if (!maker.Connect()) {
            const QString error = maker.errorMessage();
            removeMaking();
            throw ProgramError(QStringLiteral("Couldn't create %1: %2").arg(file, error));
        }
        try {
            maker.ExecuteSQL(DictionaryTableSql(withDefaults));
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("DB Error while creating table Dictionary in %1: ").arg(tag) + e.message());
            maker.Close();
            removeMaking();
            return false;
        }
    }
    // The rename never replaces a file: where another start of the program
    // made the dictionary meanwhile, that one is kept and used.
    QFile made(making);
    if (!made.rename(file)) {
        const QString error = made.errorString();
        removeMaking();
        if (!QFileInfo::exists(file))
            throw ProgramError(QStringLiteral("Couldn't create %1: %2").arg(file, error));
    }
    // What starts cut short while making it left under such names is never
    // used, now that the dictionary is there.
    const QFileInfo info(file);
    for (const QString& left : info.dir().entryList({info.fileName() + QStringLiteral(".making-*")}, QDir::Files))
        QFile::remove(info.dir().filePath(left));
    return true;
}

// A dictionary file without its table was left by a start cut short while
// it made the file and the table in two steps. It holds no entry, so it is
// given the table as a new file gets it, under the key it is open with; a
// file that has its table is not changed. False when the table could not be
// made, which is told.
bool giveTableWhenMissing(Database& target, const QString& tag, bool withDefaults)
{
    try {
        if (target.hasTable(kDictionaryTable))
            return true;
    } catch (const DbError& e) {
        // A busy or locked file, say: it is left as it is, and its readers
        // meet the failure as they would.
        SystemLog(QStringLiteral("%1-file's tables couldn't be read: ").arg(tag) + e.message());
        return true;
    }
    SystemLog(QStringLiteral("%1-file has no table Dictionary, so it is given one").arg(tag));
    try {
        target.ExecuteSQL(DictionaryTableSql(withDefaults));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error while creating table Dictionary in %1: ").arg(tag) + e.message());
        return false;
    }
    return true;
}

// The shared steps of the two dictionaries; they differ in name, file, key
// and table.
void connectDictionary(Database& target, const QString& tag, const QString& fileName, const QByteArray& key,
                       bool withDefaults, std::unique_ptr<EarlyDictionary> early = nullptr)
{
    target = Database();
    SystemLog(QStringLiteral("Staging-Mode: ") + gStaging);
    if (!key.isEmpty())
        target.setEncryptionKey(key);
    SystemLog(QStringLiteral("Try to open %1-file on disk").arg(tag));
    try {
        const QString file = DataFolderPath() + QLatin1Char('/') + fileName;
        if (early && early->file() != file)
            early.reset();
        bool connected = false;
        if (QFileInfo::exists(file)) {
            SystemLog(QStringLiteral("%1-file exists").arg(tag));
            target.setDatabaseFile(file);
            // The key derived beside the project database, for the file's
            // own salt, opens it as the passphrase does without deriving it
            // again; the passphrase stays the key it reopens with, and is
            // tried in its place where that key does not open the file.
            const QByteArray fileKey = early ? early->takeFileKey() : QByteArray();
            SystemLog(QStringLiteral("Try to connect to existing %1-file").arg(tag));
            if (!fileKey.isEmpty()) {
                target.setEncryptionKey(fileKey);
                connected = target.Connect();
                target.setEncryptionKey(key);
            }
            if (!connected)
                connected = target.Connect();
            if (!connected) {
                MsgBox(QStringLiteral("Can't connect to existing %1").arg(tag));
                return;
            }
        } else {
            SystemLog(QStringLiteral("%1-file doesn't exist, so fresh copy").arg(tag));
            // The key derived beforehand makes the same file as the
            // passphrase would; the passphrase opens it from then on.
            const QByteArray newFileKey = early ? early->takeNewFileKey() : QByteArray();
            const QByteArray makingKey = newFileKey.isEmpty() ? key : newFileKey;
            if (!makeDictionaryFile(file, makingKey, withDefaults, tag))
                return;
            target.setDatabaseFile(file);
            target.setEncryptionKey(makingKey);
            SystemLog(QStringLiteral("Try to connect to %1-file after creating fresh install").arg(tag));
            connected = target.Connect();
            // Where another start made the file meanwhile, its own salt
            // needs the passphrase.
            target.setEncryptionKey(key);
            if (!connected && makingKey != key)
                connected = target.Connect();
            if (!connected) {
                SystemLog(QStringLiteral("Can't connect to %1-file after creating fresh install").arg(tag));
                return;
            }
        }
        if (!giveTableWhenMissing(target, tag, withDefaults))
            return;
    } catch (const MissingObject&) {
        SystemLog(QStringLiteral("%1-file is NIL!").arg(tag));
    }
    foreignKeysOff(target);
}

} // namespace

void App::dbsConnect()
{
    const QByteArray key = gStaging == QLatin1String("DEPLOYMENT") ? databaseKey() : QByteArray();
    connectDictionary(dbs, QStringLiteral("dbs"), kDbsFile, key, false, std::move(m_earlyDbs));
}

void App::dbuConnect() { connectDictionary(dbu, QStringLiteral("dbu"), kDbuFile, QByteArray(), true); }
