// A large story, at n = 10, 100, 1,000 and 10,000: one idea of n scenes
// (one plot turn each, the first scene holding n more), n avatars, and a
// trope scene of n tropes, on an encrypted project database built from the
// real schema and kept as the program ships it (write-ahead log,
// synchronous FULL), with the two dictionaries beside it. Each story has a
// file of its own, so that nothing else lies in its tables.
//
// Each action is timed from the writer's input until the event loop has
// nothing left to do (a key: until its write is committed, as the
// keystroke of bench_controls; until idle beside it), beside a floor
// measured in the same run:
//
//   Open/tool        the five-commandments, synthesis and avatar windows
//                    made and shown, as a tile opens them;
//   BareWindow       floor of the openings: a bare window of a tool
//                    window's size with a text browser;
//   ShowScene        a click on a scene of one plot turn in the open
//                    five-commandments window (two such scenes in turn);
//   FoolscapKey      a key in the Foolscap line of the first cell, against
//                    bare_keystroke on the same file (one prepared UPDATE
//                    of the scene's caption per key from C), run in blocks
//                    taken in turn with the line's;
//   BareFoolscapKey  floor of the framework for it: a plain line field of
//                    the same size in the Foolscap's two group boxes
//                    around it, in a bare window, whose change runs the
//                    statements of a Foolscap line's store (the idea looked
//                    for, the cell's scene looked up, its caption updated)
//                    in one transaction;
//   BoundFieldKey    a key in a bound field of the five-commandments
//                    window on the first scene: the text area of the
//                    crisis's first take (area), the one-line field of the
//                    inciting incident (line); against bare_keystroke on
//                    that column of that row, in the same way;
//   BareFieldKey     floor of the framework for the same keys: a plain
//                    text area (area) or line field (line) of the same
//                    size in the form's group box and tab page around it,
//                    in a bare window, whose change runs the same
//                    prepared UPDATE of the column with the whole text;
//   TropesDrag       the last of the n tropes moved to the top through
//                    the list's move, its renumber and the list's reload;
//   BareRenumber     floor of the drag: the n UPDATEs of the renumber as
//                    prepared statements in one transaction, no widget.
//
// The keys are typed back to back (pace 0) and, at 10,000, at a writer's
// pace (keys 100 ms apart, the event loop idle between them; the bare keys
// as far apart). At 10,000 the keys run in five rounds, each of every key
// and floor in turn, so that each key meets the disk and the machine as its
// floors do; their figures are the medians over the rounds.
//
// Each reports its median and 99th percentile (median_ms, p99_ms), the
// keys also their floor's median, the ratio and the median until idle
// (bare_median_ms, median_ratio, idle_median_ms). At the end a table gives
// every figure at the four sizes, its floor and its growth from 1,000 to
// 10,000 (10 is linear), and one the keys at 10,000: each key's ratio to
// the bare UPDATE and to the framework's floor, to its write and until
// idle. Files are made in $QN_BENCH_DIR, or else in the
// current folder, on a real disk.

#include "BenchDatabase.h"
#include "BenchInput.h"
#include "ControlStyle.h"
#include "DragReorderList.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MessageService.h"
#include "MyFunctions.h"
#include "ProjectSchema.h"
#include "Quillnest.h"
#include "ctAvatar.h"
#include "ctFiveCommandments.h"
#include "ctFoolscap.h"
#include "ctScenes.h"
#include "ctTropes.h"
#include "fcSceneField.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"
#include "wAvatarDevelopment.h"
#include "wFiveCommandments.h"
#include "wFoolscap.h"
#include "wSceneEventSynthesis.h"
#include "wTropes.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kSizes[] = {10, 100, 1000, 10000};

// --- Timing -------------------------------------------------------------------------

double percentile(std::vector<double> ms, double p)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, size_t(double(ms.size()) * p))];
}

// Every figure's median by name and size, for the table at the end.
std::map<std::string, std::map<int, double>> gMedians;

void report(benchmark::State& state, const std::string& figure, int n, std::vector<double>& ms)
{
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    gMedians[figure][n] = percentile(ms, 0.5);
}

// The keys' medians by figure, size and round, folded into gMedians (the
// median over the rounds) before the tables.
std::map<std::string, std::map<int, std::map<int, double>>> gKeyRounds;

void foldKeyRounds()
{
    for (const auto& [figure, byN] : gKeyRounds)
        for (const auto& [n, byRound] : byN) {
            std::vector<double> medians;
            for (const auto& [round, ms] : byRound)
                medians.push_back(ms);
            gMedians[figure][n] = percentile(medians, 0.5);
        }
}

// Runs what the event loop has to do now (posted events, paints, timers
// due) until nothing is left.
void untilIdle()
{
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    for (int rounds = 0; rounds < 100000 && loop->processEvents(QEventLoop::AllEvents); ++rounds) {
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Times input() and what follows it until the loop is idle, once per
// iteration, after the untimed before(); the samples in milliseconds.
template <class Input, class Before = void (*)()>
std::vector<double> timeEach(benchmark::State& state, Input input, Before before = [] {})
{
    std::vector<double> ms;
    for (auto _ : state) {
        before();
        const auto t0 = std::chrono::steady_clock::now();
        input();
        untilIdle();
        const auto t1 = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000.0);
    }
    return ms;
}

// A box would wait for an answer no one gives: each one is kept, answered
// with Cancel, and fails the benchmark that raised it.
class NoBoxes : public MessageService {
public:
    void showPlainMessage(const QString& text) override { texts << text; }
    DialogButton showMessageDialog(const MessageDialogRequest& request) override
    {
        texts << request.message;
        return DialogButton::Cancel;
    }
    QString showOpenFile(const FileDialogRequest&) override { return {}; }
    QString showSaveFile(const FileDialogRequest&) override { return {}; }
    QStringList texts;
};
NoBoxes* gBoxes = nullptr;

bool failOnBoxes(benchmark::State& state)
{
    if (gBoxes->texts.isEmpty())
        return false;
    const std::string what = ("a box was shown: " + gBoxes->texts.join(QStringLiteral(" | "))).toStdString();
    state.SkipWithError(what.c_str());
    gBoxes->texts.clear();
    return true;
}

// --- The story ------------------------------------------------------------------------

struct Story {
    int n = 0;
    std::unique_ptr<QTemporaryDir> folder;
    qint64 idea = 0;
    qint64 firstScene = 0;
    qint64 tropeScene = 0;
};
Story gStory;

void openDictionaries(const QString& folder)
{
    dbs = Database();
    dbs.setDatabaseFile(folder + QStringLiteral("/SystemDictionaryQLN.db"));
    dbs.setEncryptionKey(BenchDatabaseKey());
    dbu = Database();
    dbu.setDatabaseFile(folder + QStringLiteral("/UserDictionaryQLN.db"));
    for (Database* d : {&dbs, &dbu}) {
        if (!d->CreateDatabase())
            qFatal("cannot create a dictionary of the benchmark");
        d->ExecuteSQL(DictionaryTableSql(d == &dbu));
    }
}

// One idea of n scenes in the four quadrants and five commandments (the
// first twenty the Foolscap scenes of their cells, the first of all in the
// first cell), each with one plot turn and the first with n more; n
// avatars of the idea; one trope scene of n tropes.
void fillStory(int n)
{
    Transaction tx(db);
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, whatif, currentproject) VALUES (?, ?, 1)"),
                  {QStringLiteral("A large story"), QStringLiteral("What if it never ends?")});
    gStory.idea = db.LastRowID();
    DbStatement scene = db.Prepare(QStringLiteral(
        "INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, isFoolscap, fcincitingincident, "
        "fccrisisoption1, fccrisisoption2, otsaction) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    DbStatement plotTurn = db.Prepare(
        QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent, tppccontent) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < n; ++i) {
        scene.execute({gStory.idea, QStringLiteral("Scene %1 of the story").arg(i), 1 + i % 4, 1 + (i / 4) % 5,
                       i < 20 ? 1 : 0, QStringLiteral("What sets scene %1 going").arg(i),
                       QStringLiteral("Best bad choice"), QStringLiteral("Irreconcilable goods"),
                       QStringLiteral("What happens on the surface")});
        const qint64 id = db.LastRowID();
        if (i == 0)
            gStory.firstScene = id;
        for (int t = 0; t < (i == 0 ? n + 1 : 1); ++t)
            plotTurn.execute({id, 1 + t % 2, QStringLiteral("Plot turn %1").arg(t),
                              QStringLiteral("What the plot turn changes")});
    }
    DbStatement avatar = db.Prepare(QStringLiteral(
        "INSERT INTO Avatar (Idea_id, AvatarName, AvatarRole_id, AvatarSex_id, AvatarAge, AvatarWant, AvatarNeed, "
        "AvatarNotes) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < n; ++i)
        avatar.execute({gStory.idea, QStringLiteral("Avatar %1").arg(i), 1 + i % 4, 1 + i % 2, QStringLiteral("40"),
                        QStringLiteral("What avatar %1 wants").arg(i), QStringLiteral("What it needs"),
                        QStringLiteral("Notes on the avatar, of some length, as a writer keeps them.")});
    db.ExecuteSQL(QStringLiteral("INSERT INTO TropeScenes (scene, source, goal, tactic) VALUES (?, ?, ?, ?)"),
                  {QStringLiteral("A scene of many tropes"), QStringLiteral("A film"), QStringLiteral("To win"),
                   QStringLiteral("To wait")});
    gStory.tropeScene = db.LastRowID();
    DbStatement trope = db.Prepare(QStringLiteral(
        "INSERT INTO TropeTropes (TropeScenes_id, nr, trope, outcome, outcomeybna) VALUES (?, ?, ?, ?, 0)"));
    for (int i = 0; i < n; ++i)
        trope.execute({gStory.tropeScene, i + 1, QStringLiteral("Trope %1").arg(i + 1),
                       QStringLiteral("How it turns out")});
    tx.commit();
}

// The story of n, on a file of its own.
void useStory(int n)
{
    if (gStory.n == n)
        return;
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
    gStory = Story();
    gStory.folder = OpenBenchDatabase(QStringLiteral("quillnest-story-%1").arg(n));
    openDictionaries(gStory.folder->path());
    fillStory(n);
    gStory.n = n;
    AppState = std::make_shared<Quillnest>();
    std::printf("story of %d: %lld scenes, %lld plot turns, %lld avatars, %lld tropes\n", n,
                db.SelectSQL(QStringLiteral("SELECT count(*) FROM Scenes")).first().int64(0),
                db.SelectSQL(QStringLiteral("SELECT count(*) FROM TPPC")).first().int64(0),
                db.SelectSQL(QStringLiteral("SELECT count(*) FROM Avatar")).first().int64(0),
                db.SelectSQL(QStringLiteral("SELECT count(*) FROM TropeTropes")).first().int64(0));
    std::fflush(stdout);
}

// --- Floors ---------------------------------------------------------------------------

void BareWindow(benchmark::State& state)
{
    const int n = int(state.range(0));
    useStory(n);
    std::unique_ptr<QWidget> window;
    std::vector<double> ms = timeEach(
        state,
        [&] {
            window = std::make_unique<QWidget>();
            auto* browser = new QTextBrowser(window.get());
            browser->setHtml(QStringLiteral("<p>Bare</p>"));
            browser->setGeometry(796, 20, 465, 680);
            window->resize(1280, 720);
            window->show();
        },
        [&] {
            window.reset();
            untilIdle();
        });
    window.reset();
    report(state, "BareWindow", n, ms);
}

void BareRenumber(benchmark::State& state)
{
    const int n = int(state.range(0));
    useStory(n);
    std::vector<qint64> ids;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr"),
                                       {gStory.tropeScene}))
        ids.push_back(r.int64(0));
    DbStatement update = db.Prepare(QStringLiteral("UPDATE TropeTropes SET nr=? WHERE id=?"));
    bool turn = false;
    std::vector<double> ms = timeEach(state, [&] {
        // The order of the list turned, so that every number changes.
        Transaction tx(db);
        for (size_t i = 0; i < ids.size(); ++i)
            update.execute({qint64(turn ? ids.size() - i : i + 1), ids[i]});
        tx.commit();
        turn = !turn;
    });
    report(state, "BareRenumber", n, ms);
}

// --- The writer's actions ------------------------------------------------------------

template <class W>
void Open(benchmark::State& state, const char* figure)
{
    const int n = int(state.range(0));
    useStory(n);
    W* window = nullptr;
    std::vector<double> ms = timeEach(
        state,
        [&] {
            window = new W();
            window->show();
        },
        [&] {
            delete window;
            window = nullptr;
            untilIdle();
        });
    delete window;
    untilIdle();
    if (!failOnBoxes(state))
        report(state, figure, n, ms);
}

void OpenFiveCommandments(benchmark::State& state) { Open<wFiveCommandments>(state, "Open/fivecommandments"); }
void OpenSynthesis(benchmark::State& state) { Open<wSceneEventSynthesis>(state, "Open/synthesis"); }
void OpenAvatar(benchmark::State& state) { Open<wAvatarDevelopment>(state, "Open/avatar"); }

void ShowScene(benchmark::State& state)
{
    const int n = int(state.range(0));
    useStory(n);
    auto window = std::make_unique<wFiveCommandments>();
    window->show();
    untilIdle();
    QTreeWidget* list = window->ctFiveCommandments1()->ctScenes1()->lbScenes();
    // Rows 1 and 2 in turn: scenes of one plot turn each (row 0 is the
    // first scene, of n + 1).
    int row = 1;
    std::vector<double> ms = timeEach(state, [&] {
        QTreeWidgetItem* item = list->topLevelItem(row);
        SendClick(list->viewport(), list->visualItemRect(item).center());
        row = 3 - row;
    });
    if (window->ctFiveCommandments1()->id() == 0 || window->ctFiveCommandments1()->id() == gStory.firstScene)
        state.SkipWithError("no scene of one plot turn was shown");
    window.reset();
    untilIdle();
    if (!failOnBoxes(state))
        report(state, "ShowScene", n, ms);
}

QKeyEvent keyPress(bool add)
{
    return add ? QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"))
               : QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
}

// The event loop left idle for the milliseconds, as between a writer's keys.
void pause(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The name of a key's figure at the pace: "FoolscapKey", "FoolscapKey@100ms".
std::string paced(const std::string& figure, int paceMs)
{
    return paceMs > 0 ? figure + "@" + std::to_string(paceMs) + "ms" : figure;
}

// Keys typed and deleted in turn into the field, against bare_keystroke
// on the column of the scene, in blocks taken in turn with the field's, so
// that both meet the disk as it is at the time. The program sleeps while
// bare_keystroke runs, and its first keys after that find the machine
// slower than the keys that follow each other, as bare_keystroke's do: a
// few untimed keys come first. Each block is of an even number of keys:
// the text is the same at every block's end.
//
// The figure is a key's handling up to its committed write, as the
// keystroke of bench_controls takes it, against the bare UPDATE; beside it
// the key until the loop is idle, its paint included (idle_median_ms). At
// a pace every key, the bare ones too, comes that long after the last.
void typeAgainstFloor(benchmark::State& state, const std::string& name, QWidget* field, const QString& column,
                      qint64 scene)
{
    const int n = int(state.range(0));
    const int paceMs = int(state.range(1));
    const int round = int(state.range(2));
    const std::string figure = paced(name, paceMs);
    const int block = paceMs > 0 ? 25 : 50;
    const int warmUp = paceMs > 0 ? 2 : 10;
    field->setFocus();
    untilIdle();
    std::vector<double> bare;
    bool add = true;
    int typed = 0;
    auto type = [&] {
        QKeyEvent press = keyPress(add);
        QApplication::sendEvent(field, &press);
        add = !add;
    };
    std::vector<double> inputMs;
    std::vector<double> idleMs = timeEach(
        state,
        [&] {
            const auto t0 = std::chrono::steady_clock::now();
            type();
            inputMs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1000.0);
        },
        [&] {
            if (typed++ % block == 0) {
                const std::vector<double> keys = BareKeystrokes(QStringLiteral("Scenes"), column, scene, block, paceMs);
                bare.insert(bare.end(), keys.begin(), keys.end());
                for (int i = 0; i < warmUp; ++i) {
                    pause(paceMs);
                    type();
                    untilIdle();
                }
            }
            pause(paceMs);
        });
    if (bare.size() < size_t(state.max_iterations)) {
        state.SkipWithError("bare_keystroke did not run");
        return;
    }
    if (failOnBoxes(state))
        return;
    state.counters["median_ms"] = percentile(inputMs, 0.5);
    state.counters["p99_ms"] = percentile(inputMs, 0.99);
    state.counters["bare_median_ms"] = percentile(bare, 0.5);
    state.counters["median_ratio"] = percentile(inputMs, 0.5) / percentile(bare, 0.5);
    state.counters["idle_median_ms"] = percentile(idleMs, 0.5);
    gKeyRounds[figure][n][round] = percentile(inputMs, 0.5);
    gKeyRounds[figure + " floor"][n][round] = percentile(bare, 0.5);
    gKeyRounds[figure + " until idle"][n][round] = percentile(idleMs, 0.5);
}

void FoolscapKey(benchmark::State& state)
{
    useStory(int(state.range(0)));
    auto window = std::make_unique<wFoolscap>();
    window->show();
    untilIdle();
    fcSceneField* line = window->fc()->FCFC(0);
    typeAgainstFloor(state, "FoolscapKey", line, QStringLiteral("caption"), gStory.firstScene);
    if (db.SelectSQL(QStringLiteral("SELECT caption FROM Scenes WHERE id=?"), {gStory.firstScene}).first().text(0)
        != line->text())
        state.SkipWithError("the Foolscap line and its scene differ");
    window.reset();
    untilIdle();
}

// A key in a bound field of the five-commandments window on the first
// scene: the text area of the crisis's first take, or the one-line field of
// the inciting incident.
void BoundFieldKey(benchmark::State& state, bool area)
{
    useStory(int(state.range(0)));
    auto window = std::make_unique<wFiveCommandments>();
    window->show();
    untilIdle();
    ctFiveCommandments* form = window->ctFiveCommandments1();
    QTreeWidget* list = form->ctScenes1()->lbScenes();
    SendClick(list->viewport(), list->visualItemRect(list->topLevelItem(0)).center());
    form->tpFiveC()->setCurrentIndex(area ? ctFiveCommandments::CrisisPage : ctFiveCommandments::IncitingIncidentPage);
    untilIdle();
    const QString column = area ? QStringLiteral("fccrisistake1") : QStringLiteral("fcincitingincident");
    QWidget* field = area ? static_cast<QWidget*>(form->fccrisistake1()) : form->fcincitingincident();
    if (area)
        form->fccrisistake1()->moveCursor(QTextCursor::End);
    else
        form->fcincitingincident()->end(false);
    typeAgainstFloor(state, area ? "BoundFieldKey/area" : "BoundFieldKey/line", field, column, gStory.firstScene);
    const QString shown = area ? form->fccrisistake1()->toPlainText() : form->fcincitingincident()->text();
    if (db.SelectSQL(QStringLiteral("SELECT %1 FROM Scenes WHERE id=?").arg(column), {gStory.firstScene})
            .first()
            .text(0)
        != shown)
        state.SkipWithError("the field and its column differ");
    window.reset();
    untilIdle();
}

void BoundAreaKey(benchmark::State& state) { BoundFieldKey(state, true); }
void BoundLineKey(benchmark::State& state) { BoundFieldKey(state, false); }

// A frame of the form's kind around a floor's field: a group box with a
// bold caption at the rectangle. A line edit does not paint its rounded
// corners, so every key repaints the boxes beneath it as well: in the
// form's frame the floor pays that as the form's field does.
QGroupBox* captionedBox(QWidget* parent, const char* caption, const QRect& rect)
{
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    SetFontBold(box, true);
    box->setGeometry(rect);
    return box;
}

// The five-commandments form's frame of its answers: "Five Commandments"
// and its tab panel, the fields on its page at their form coordinates.
QWidget* fiveCommandmentsPage(QWidget* window)
{
    QGroupBox* box = captionedBox(window, "Five Commandments", QRect(0, 404, 764, 296));
    auto* tabs = new QTabWidget(box);
    tabs->setGeometry(20, 31, 724, 224);
    auto* page = new QWidget();
    tabs->addTab(page, QStringLiteral("Inciting Incident"));
    return page;
}

// Places a field of the page at the window's coordinates, once the page
// has its place.
void placeAt(QWidget* field, QWidget* window, const QRect& rect)
{
    field->setGeometry(QRect(field->parentWidget()->mapFrom(window, rect.topLeft()), rect.size()));
}

// The same keys in a plain field of the framework, in the form's frame in a
// bare window, each change running the same prepared UPDATE with the whole
// text, against the same bare_keystroke.
void BareFieldKey(benchmark::State& state, bool area)
{
    useStory(int(state.range(0)));
    const QString column = area ? QStringLiteral("fccrisistake1") : QStringLiteral("fcincitingincident");
    const QString text = QStringLiteral("What the writer has typed so far");
    DbStatement update = db.Prepare(QStringLiteral("UPDATE Scenes SET %1=? WHERE id=?").arg(column));
    update.execute({text, gStory.firstScene});
    QWidget window;
    window.resize(1280, 720);
    QWidget* page = fiveCommandmentsPage(&window);
    QWidget* field = nullptr;
    if (area) {
        auto* edit = new QPlainTextEdit(text, page);
        edit->moveCursor(QTextCursor::End);
        QObject::connect(edit, &QPlainTextEdit::textChanged,
                         [&update, edit] { update.execute({edit->toPlainText(), gStory.firstScene}); });
        field = edit;
    } else {
        auto* edit = new QLineEdit(text, page);
        QObject::connect(edit, &QLineEdit::textChanged,
                         [&update](const QString& t) { update.execute({t, gStory.firstScene}); });
        field = edit;
    }
    window.show();
    untilIdle();
    placeAt(field, &window, area ? QRect(80, 615, 316, 40) : QRect(60, 525, 684, 22));
    untilIdle();
    typeAgainstFloor(state, area ? "BareFieldKey/area" : "BareFieldKey/line", field, column, gStory.firstScene);
}

void BareAreaKey(benchmark::State& state) { BareFieldKey(state, true); }
void BareLineKey(benchmark::State& state) { BareFieldKey(state, false); }

// The keys of FoolscapKey in a plain line field of the same size in the
// Foolscap's frame of its lines (raised to the screen), in a bare window,
// each change storing the whole line as a Foolscap line's store does, with
// the same statements in one transaction.
void BareFoolscapKey(benchmark::State& state)
{
    useStory(int(state.range(0)));
    const QString text = db.SelectSQL(QStringLiteral("SELECT caption FROM Scenes WHERE id=?"), {gStory.firstScene})
                             .first()
                             .text(0);
    QWidget window;
    window.resize(1280, 720);
    QGroupBox* quadrants =
        captionedBox(&window, "Five Commandments in the four quadrants", QRect(20, 931 - 600, 724, 929));
    QGroupBox* hook = captionedBox(quadrants, "Beginning Hook (Orphan)", QRect(20, 36, 684, 204));
    auto* edit = new QLineEdit(text, hook);
    edit->setGeometry(140, 36, 524, 22);
    QObject::connect(edit, &QLineEdit::textChanged, [](const QString& t) {
        Transaction tx(db);
        db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE id=?"), {gStory.idea});
        qint64 scene = 0;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id FROM Scenes WHERE Idea_id=? AND Quadrants_id=? "
                                                          "AND FiveCommandments_id=? AND isFoolscap=1 ORDER BY id"),
                                           {gStory.idea, 1, 1}))
            scene = r.int64("id");
        db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET caption=? WHERE id=?"), {t, scene});
        tx.commit();
    });
    window.show();
    untilIdle();
    typeAgainstFloor(state, "BareFoolscapKey", edit, QStringLiteral("caption"), gStory.firstScene);
    if (db.SelectSQL(QStringLiteral("SELECT caption FROM Scenes WHERE id=?"), {gStory.firstScene}).first().text(0)
        != edit->text())
        state.SkipWithError("the line and its scene differ");
}

// The tropes window opened on the trope scene, its list filled.
std::unique_ptr<wTropes> openTropeScene()
{
    auto window = std::make_unique<wTropes>();
    window->show();
    untilIdle();
    QTreeWidget* scenes = window->ctTropes1()->lbScenes();
    for (int i = 0; i < scenes->topLevelItemCount(); ++i)
        if (scenes->topLevelItem(i)->data(0, RowTagRole).toLongLong() == gStory.tropeScene)
            scenes->setCurrentItem(scenes->topLevelItem(i));
    untilIdle();
    return window;
}

void TropesDrag(benchmark::State& state)
{
    const int n = int(state.range(0));
    useStory(n);
    // Each drag in a window of its own, on the list as the file holds it.
    // The renumber and the reload are queued after the list's move
    // returns: the loop runs them before the drag is counted done.
    std::unique_ptr<wTropes> window;
    std::vector<double> ms = timeEach(
        state, [&] { window->ctTropes1()->lbTropes()->moveRow(n - 1, 0); },
        [&] {
            window.reset();
            untilIdle();
            window = openTropeScene();
        });
    DragReorderList* tropes = window->ctTropes1()->lbTropes();
    const DbRowSet first = db.SelectSQL(
        QStringLiteral("SELECT trope FROM TropeTropes WHERE TropeScenes_id=? AND nr=1"), {gStory.tropeScene});
    if (tropes->topLevelItemCount() != n || first.rowCount() != 1 || tropes->topLevelItem(0)->text(1) != first.first().text(0))
        state.SkipWithError("the list and the numbers differ");
    window.reset();
    untilIdle();
    if (!failOnBoxes(state))
        report(state, "TropesDrag", n, ms);
}

void registerAll()
{
    struct Action {
        const char* name;
        void (*run)(benchmark::State&);
        int iterations; // at 10,000; more where a run is shorter
    };
    const Action actions[] = {
        {"BareWindow", BareWindow, 20},
        {"Open/fivecommandments", OpenFiveCommandments, 20},
        {"Open/synthesis", OpenSynthesis, 20},
        {"Open/avatar", OpenAvatar, 20},
        {"ShowScene", ShowScene, 60},
        {"FoolscapKey", FoolscapKey, 400},
        {"BareFoolscapKey", BareFoolscapKey, 400},
        {"BoundFieldKey/area", BoundAreaKey, 400},
        {"BareFieldKey/area", BareAreaKey, 400},
        {"BoundFieldKey/line", BoundLineKey, 400},
        {"BareFieldKey/line", BareLineKey, 400},
        {"BareRenumber", BareRenumber, 20},
        {"TropesDrag", TropesDrag, 20},
    };
    // Size by size, so that each story's file is made once. At 10,000 the
    // keys come last, in rounds, back to back and at a writer's pace.
    constexpr int kRounds = 5;
    constexpr int kWritersPaceMs = 100;
    constexpr int kKeysAtPace = 50;
    const auto perKey = [](const Action& a) { return a.iterations >= 400; };
    for (int n : kSizes) {
        for (const Action& a : actions) {
            if (perKey(a) && n >= 10000)
                continue;
            auto* b = benchmark::RegisterBenchmark(a.name, a.run);
            if (perKey(a))
                b->ArgNames({"n", "pace", "round"})->Args({n, 0, 1});
            else
                b->ArgName("n")->Arg(n);
            b->Iterations(perKey(a) || n >= 10000 ? a.iterations : a.iterations * 2)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
        if (n < 10000)
            continue;
        for (int round = 1; round <= kRounds; ++round)
            for (int paceMs : {0, kWritersPaceMs})
                for (const Action& a : actions)
                    if (perKey(a))
                        benchmark::RegisterBenchmark(a.name, a.run)
                            ->ArgNames({"n", "pace", "round"})
                            ->Args({n, paceMs, round})
                            ->Iterations(paceMs > 0 ? kKeysAtPace : a.iterations)
                            ->UseManualTime()
                            ->Unit(benchmark::kMillisecond);
    }
}

// Every figure at the four sizes, beside its floor, and its growth from
// 1,000 to 10,000.
void printTable()
{
    const std::map<std::string, std::string> floors = {
        {"Open/fivecommandments", "BareWindow"}, {"Open/synthesis", "BareWindow"}, {"Open/avatar", "BareWindow"},
        {"ShowScene", "BareWindow"},             {"FoolscapKey", "FoolscapKey floor"},
        {"BoundFieldKey/area", "BoundFieldKey/area floor"}, {"BoundFieldKey/line", "BoundFieldKey/line floor"},
        {"BareFieldKey/area", "BareFieldKey/area floor"}, {"BareFieldKey/line", "BareFieldKey/line floor"},
        {"BareFoolscapKey", "BareFoolscapKey floor"},
        {"FoolscapKey until idle", "BareFoolscapKey until idle"},
        {"BoundFieldKey/area until idle", "BareFieldKey/area until idle"},
        {"BoundFieldKey/line until idle", "BareFieldKey/line until idle"},
        {"TropesDrag", "BareRenumber"},
    };
    std::printf("\n%-24s %10s %10s %10s %10s %10s %14s %12s\n", "median ms at n", "10", "100", "1000", "10000",
                "floor@10k", "ratio@10k", "growth 1k-10k");
    for (const auto& [figure, byN] : gMedians) {
        std::printf("%-24s", figure.c_str());
        for (int n : kSizes)
            std::printf(" %10.3f", byN.count(n) ? byN.at(n) : 0.0);
        const auto floor = floors.find(figure);
        if (floor != floors.end() && gMedians.count(floor->second) && gMedians[floor->second].count(10000)
            && byN.count(10000)) {
            const double f = gMedians[floor->second][10000];
            std::printf(" %10.3f %14.2f", f, byN.at(10000) / f);
        } else {
            std::printf(" %10s %14s", "", "");
        }
        if (byN.count(1000) && byN.count(10000) && byN.at(1000) > 0)
            std::printf(" %12.2f", byN.at(10000) / byN.at(1000));
        std::printf("\n");
    }
}

// Each key at 10,000 beside its two floors, the bare UPDATE (to the write)
// and the framework's own field doing the same statements (to the write and
// until idle): the medians over the rounds of each round's ratios.
void printKeyTable()
{
    const std::pair<const char*, const char*> keys[] = {
        {"FoolscapKey", "BareFoolscapKey"},
        {"BoundFieldKey/area", "BareFieldKey/area"},
        {"BoundFieldKey/line", "BareFieldKey/line"},
    };
    std::printf("\n%-26s %7s %10s %12s %12s %12s %14s\n", "key at n = 10000", "rounds", "median ms",
                "to bare UPD", "floor ms", "to floor", "idle to floor");
    for (int paceMs : {0, 100})
        for (const auto& [key, floor] : keys) {
            const std::string figure = paced(key, paceMs);
            const std::string floorFigure = paced(floor, paceMs);
            const auto& rounds = gKeyRounds[figure][10000];
            std::vector<double> toBare, toFloor, idleToFloor;
            for (const auto& [round, ms] : rounds) {
                const double bare = gKeyRounds[figure + " floor"][10000][round];
                const double framework = gKeyRounds[floorFigure][10000][round];
                const double idle = gKeyRounds[figure + " until idle"][10000][round];
                const double frameworkIdle = gKeyRounds[floorFigure + " until idle"][10000][round];
                if (bare > 0)
                    toBare.push_back(ms / bare);
                if (framework > 0)
                    toFloor.push_back(ms / framework);
                if (frameworkIdle > 0)
                    idleToFloor.push_back(idle / frameworkIdle);
            }
            if (rounds.empty())
                continue;
            std::printf("%-26s %7zu %10.3f %12.2f %12.3f %12.2f %14.2f\n", figure.c_str(), rounds.size(),
                        gMedians[figure][10000], percentile(toBare, 0.5), gMedians[floorFigure][10000],
                        percentile(toFloor, 0.5), percentile(idleToFloor, 0.5));
        }
}

} // namespace

int main(int argc, char** argv)
{
    InitBenchmarkPlatform();
    QApplication app(argc, argv);
    Funcs = std::make_unique<MyFunctions>();
    auto boxes = std::make_unique<NoBoxes>();
    gBoxes = boxes.get();
    std::unique_ptr<MessageService> previous = setMessageService(std::move(boxes));
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    foldKeyRounds();
    printTable();
    printKeyTable();
    AppState.reset();
    db.Close();
    dbs.Close();
    dbu.Close();
    gStory = Story();
    setMessageService(std::move(previous));
    Funcs.reset();
    return 0;
}
