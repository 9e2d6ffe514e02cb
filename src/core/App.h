#pragma once

// The application object: start-up, shut-down and the last-resort report
// of a failure that no handler caught.

#include <QApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class EarlyDictionary;

// What start-up needs of the layers below the core: the core does not know
// the utility class or the start window, the program hands them in.
struct AppHooks {
    // Step 1: sets the global utility object Funcs.
    std::function<void()> createUtilities;
    // Deciphers the stored database key (DecryptF of Funcs).
    std::function<QString(const QString&)> decipher;
    // Step 7: shows the start window, the program's main window.
    std::function<void()> showStartWindow;
};

class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);
    ~App() override;

    void setHooks(AppHooks hooks) { m_hooks = std::move(hooks); }

    // Start-up, then the event loop; returns the program's exit code.
    int run();

    // Start-up, steps 1 to 7. A fatal failure shows its message and leaves
    // quitRequested() set; nothing after it runs.
    void Event_Opening();
    // Shows "An error occurred. Stack: " with the stack, one frame a line,
    // and quits with a non-zero exit code. Returns true.
    bool Event_UnhandledException(const QString& error, const QStringList& stack);
    // Shut-down: closes the project database.
    void Event_Closing();

    void dbConnect();
    void dbsConnect();
    void dbuConnect();

    // The project database's user_version as last read.
    qint64 CurrentUserVersion = 0;
    // The build's short version text ("02.03.2023") and non-release number.
    QString Version() const;
    qint64 NonReleaseVersion() const;

    bool quitRequested() const { return m_quitRequested; }
    int exitCode() const { return m_exitCode; }

    // Where the shipped project database and its SQL are read from (the
    // program's resources unless a test points elsewhere).
    void setShippedDatabase(const QString& path) { m_shippedDatabase = path; }
    QString shippedDatabase() const { return m_shippedDatabase; }
    void setShippedSql(const QString& folder) { m_shippedSql = folder; }
    // The build mode that step 2 sets (the build setting unless a test
    // sets another).
    void setStagingMode(const QString& mode) { m_stagingMode = mode; }
    // Forgets what an earlier start-up in this process did (tests start the
    // program several times in one process).
    void resetStartup();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    enum class Repair { FreshCopy, MissingObjectCopy, Update, ForcedCopy };

    bool dbCopy();
    bool dbUpdate();
    bool dbCopyForce();
    bool upgradeDatabase();
    // Makes the indexes of the writer's tables that the open project
    // database lacks; a failure leaves the file as it was.
    void addMissingIndexes();
    QByteArray databaseKey() const;
    // Shows nothing itself: raises QuitRequest so that no later step runs.
    [[noreturn]] void quitProgram();
    void finishQuit(int exitCode);
    // After a failure of the project database at the file: when its disk
    // has no free space, tells so and quits, with nothing changed; else
    // returns, for the failure to be told as what it is.
    void quitWhenDiskFull(const QString& file);
    // False when this kind of repair already ran in this start.
    bool allowRepair(Repair kind);
    // Begins the slow part of opening the system dictionary beside the
    // project database (EarlyDictionary); dbsConnect takes it.
    void beginSystemDictionary();
    // Renames the file and its -journal, -wal and -shm companions aside
    // with a time stamp; returns the new path of the file, or empty.
    QString moveAside(const QString& file, const QString& reason);

    AppHooks m_hooks;
    QString m_shippedDatabase;
    QString m_shippedSql;
    QString m_stagingMode;
    QSet<Repair> m_repairs;
    std::unique_ptr<EarlyDictionary> m_earlyDbs;
    bool m_quitRequested = false;
    int m_exitCode = 0;
};

// The application object, or nullptr before it exists.
App* TheApp();
