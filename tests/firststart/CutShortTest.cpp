// A first start cut short, as a crash, a power cut or a forced quit ends
// it: the program itself is started on an empty data folder and killed
// (SIGKILL) at moments spread over its first start, densest over the
// making of its two dictionaries; then the program starts again on what
// the cut left. Each time both dictionaries hold their table, nothing is
// told at the start, nor when the idea window reads its explanation, and
// the start window's dictionary search finds a shipped entry.

#include "App.h"
#include "Database.h"
#include "FormBuilder.h"
#include "Globals.h"
#include "ImageViewer.h"
#include "MyFunctions.h"
#include "OpenWindows.h"
#include "QtPrinters.h"
#include "ProcessUntil.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "Settings.h"
#include "TestEnvironment.h"
#include "WidgetDriver.h"
#include "ctSearch.h"
#include "wIdea.h"
#include "wStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

namespace {

const QString kLastDictionaryLine = QStringLiteral("Try to connect to dbu-file after creating fresh install");
// A caption of the shipped dictionary, and a word of it to search for.
const QString kShippedCaption = QStringLiteral("Plot: your idea in four steps");
const QString kSearchTerm = QStringLiteral("plot");

// When a cut comes: that many microseconds after the program wrote the
// line of its start (by number, from 1, or by text), or, with neither, after
// the process began.
struct Cut {
    int afterLine = 0;
    QString afterText;
    qint64 delayUs = 0;

    QString describe() const
    {
        const QString when = QStringLiteral("%1 us after ").arg(delayUs);
        if (afterLine > 0)
            return when + QStringLiteral("line %1").arg(afterLine);
        if (!afterText.isEmpty())
            return when + QLatin1Char('"') + afterText + QLatin1Char('"');
        return when + QStringLiteral("the process began");
    }
};

void waitUs(const QElapsedTimer& clock, qint64 untilUs)
{
    while (clock.nsecsElapsed() / 1000 < untilUs) {
    }
}

// Starts the program on the data folder and kills it at the cut; a cut
// whose line never comes kills it after ten seconds. Returns the lines it
// wrote until then.
QStringList startAndKill(const QString& dataHome, const Cut& cut, bool* killed)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(QN_PROGRAM_FILE), {});
    if (!program.waitForStarted()) {
        ADD_FAILURE() << "the program does not start: " << program.errorString().toStdString();
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    if (cut.afterLine > 0 || !cut.afterText.isEmpty()) {
        bool reached = false;
        while (!reached && clock.elapsed() < 10000 && program.state() == QProcess::Running) {
            program.waitForReadyRead(5);
            while (!reached && program.canReadLine()) {
                lines << QString::fromLocal8Bit(program.readLine()).trimmed();
                reached = cut.afterLine > 0 ? lines.size() == cut.afterLine : lines.last() == cut.afterText;
            }
        }
        if (!reached)
            ADD_FAILURE() << "the program's start did not reach the cut " << cut.describe().toStdString()
                          << "; it wrote: " << lines.join(QStringLiteral(" / ")).toStdString();
        waitUs(clock, clock.nsecsElapsed() / 1000 + cut.delayUs);
    } else {
        waitUs(clock, cut.delayUs);
    }
    *killed = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    return lines;
}

// What the cut left of a dictionary, as a word for the summary; read-only,
// so that a journal is left as the cut left it.
QString leftState(const QString& file, const QByteArray& key)
{
    if (!QFileInfo::exists(file))
        return QStringLiteral("missing");
    if (QFileInfo(file).size() == 0)
        return QStringLiteral("empty");
    if (QFileInfo::exists(file + QStringLiteral("-journal")))
        return QStringLiteral("with a journal");
    Database d;
    d.setDatabaseFile(file);
    d.setEncryptionKey(key);
    if (!d.ConnectReadOnly())
        return QStringLiteral("unreadable");
    try {
        return d.hasTable(QStringLiteral("Dictionary")) ? QStringLiteral("whole") : QStringLiteral("no table");
    } catch (const DbError&) {
        return QStringLiteral("unreadable");
    }
}

class FirstStartCutShort : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = TheApp();
        ASSERT_NE(app, nullptr);
        app->setShippedDatabase(QStringLiteral(":/db/Quillnest.db"));
        app->setShippedSql(ShippedSqlFolder());
        app->setStagingMode(Settings::staging());
    }

    void TearDown() override { closeEverything(); }

    void closeEverything()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        AppState.reset();
        db.Close();
        dbs.Close();
        dbu.Close();
        Funcs.reset();
        app->resetStartup();
    }

    // The program's start, in this process, on the data folder the cut
    // left; then the idea window and the start window's search.
    void startAgainAndUse(const QString& what)
    {
        SCOPED_TRACE(what.toStdString());
        ScopedMessageRecorder messages;
        const LogCapture quiet;
        app->resetStartup();
        app->setHooks({
            [] { Funcs = std::make_unique<MyFunctions>(); },
            [](const QString& e) { return Funcs->DecryptF(e); },
            [] { wStart::ImplicitInstance()->show(); },
        });
        app->Event_Opening();
        ASSERT_FALSE(app->quitRequested());
        ASSERT_EQ(OpenWindows<wStart>().size(), 1);
        EXPECT_TRUE(messages->texts().isEmpty()) << "at the start: " << messages->texts().join(" | ").toStdString();
        EXPECT_TRUE(dbs.hasTable(QStringLiteral("Dictionary")));
        EXPECT_TRUE(dbu.hasTable(QStringLiteral("Dictionary")));
        // What a cut left in the making is gone once the dictionary is made.
        EXPECT_EQ(QDir(DataFolderPath()).entryList({QStringLiteral("*.making-*")}, QDir::Files), QStringList());

        wStart* start = OpenWindows<wStart>().first();
        MouseDownOn(Control<ImageViewer>(start->centralWidget(), QStringLiteral("ImageViewer1")));
        EXPECT_EQ(OpenWindows<wIdea>().size(), 1);
        QApplication::processEvents();
        EXPECT_TRUE(messages->texts().isEmpty())
            << "with the idea window: " << messages->texts().join(" | ").toStdString();

        auto* search = Control<ctSearch>(start->centralWidget(), QStringLiteral("ctSearch1"));
        search->sfDictionary()->setText(kSearchTerm);
        EXPECT_TRUE(ListRows(search->lbSearchResult()).contains(kShippedCaption));
        EXPECT_TRUE(messages->texts().isEmpty()) << "at the search: " << messages->texts().join(" | ").toStdString();
        closeEverything();
    }

    App* app = nullptr;
};

TEST_F(FirstStartCutShort, LeavesDictionariesThatTheNextStartUses)
{
    // The lines of a first start up to its last dictionary, to cut after
    // each of them; the cuts timed from the process's beginning reach past
    // them, to the start window.
    QStringList startLines;
    {
        TempDataFolder data;
        bool killed = false;
        startLines = startAndKill(data.path(), Cut{0, kLastDictionaryLine, 0}, &killed);
        ASSERT_TRUE(startLines.contains(kLastDictionaryLine)) << startLines.join(QStringLiteral(" / ")).toStdString();
    }
    QList<Cut> cuts;
    for (int line = 1; line <= startLines.size(); ++line)
        cuts << Cut{line, {}, 0};
    // The dictionaries are made within a few milliseconds of these lines.
    for (const QString& making : {QStringLiteral("dbs-file doesn't exist, so fresh copy"),
                                  QStringLiteral("dbu-file doesn't exist, so fresh copy")})
        for (qint64 us = 100; us <= 8000; us += 400)
            cuts << Cut{0, making, us};
    for (qint64 ms = 0; ms <= 150; ms += 15)
        cuts << Cut{0, {}, ms * 1000};

    const QByteArray key = MyFunctions::DecryptWithKey(Settings::encipheredDatabaseKey(), Settings::cipherKey()).toUtf8();
    QMap<QString, int> left;
    int cutWhileRunning = 0;
    for (const Cut& cut : cuts) {
        TempDataFolder data;
        bool killed = false;
        startAndKill(data.path(), cut, &killed);
        cutWhileRunning += killed ? 1 : 0;
        const QString folder = data.programFolder();
        const QString states = QStringLiteral("dbs %1, dbu %2")
                                   .arg(leftState(folder + QStringLiteral("/SystemDictionaryQLN.db"), key),
                                        leftState(folder + QStringLiteral("/UserDictionaryQLN.db"), {}))
            + (QDir(folder).entryList({QStringLiteral("*.making-*")}, QDir::Files).isEmpty()
                   ? QString()
                   : QStringLiteral(", a file in the making"));
        ++left[states];
        startAgainAndUse(cut.describe() + QStringLiteral(", which left ") + states);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(cutWhileRunning, cuts.size()) << "every cut ends a running program";

    std::cout << cuts.size() << " cuts; what they left:\n";
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        std::cout << "  " << it.value() << " x " << it.key().toStdString() << '\n';
}

} // namespace
