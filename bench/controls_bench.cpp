// The bound controls on an encrypted project database built from the real
// schema and kept as the program ships it (write-ahead log, synchronous
// FULL: a committed keystroke survives a crash):
//
//   Keystroke  one key press in a bound text area, through its change event
//              to the committed UPDATE of its column;
//   Fill30     DisplayQLNData of a form of 30 bound controls, alternating
//              between two ideas so that every control changes; visible:1
//              counts the painting that the walk's yields run, visible:0 is
//              the same form hidden.
//
// Each reports the median and the 99th percentile of its samples. The file
// is made in $QN_BENCH_DIR, or else in the current folder, so that it lies
// on a real disk as the writer's data folder does.

#include "FormBuilder.h"
#include "Globals.h"
#include "MyFunctions.h"
#include "ProjectSchema.h"
#include "Quillnest.h"
#include "Settings.h"
#include "qlnContainer.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<QTemporaryDir> gFolder;

void openDatabase()
{
    const QString base = qEnvironmentVariableIsSet("QN_BENCH_DIR") ? qEnvironmentVariable("QN_BENCH_DIR")
                                                                    : QDir::currentPath();
    gFolder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/quillnest-bench-XXXXXX"));
    db = Database();
    db.setDatabaseFile(gFolder->filePath(QStringLiteral("Quillnest.db")));
    db.setEncryptionKey(
        MyFunctions::DecryptWithKey(Settings::encipheredDatabaseKey(), Settings::cipherKey()).toUtf8());
    if (!db.CreateDatabase())
        qFatal("cannot create the benchmark database");
    BuildProjectDatabase(db, ProjectSql::load(QStringLiteral(":/db")), ProjectSchemaVersion, true);
    db.SelectSQL(QStringLiteral("PRAGMA journal_mode=WAL"));
    db.ExecuteSQL(QStringLiteral("PRAGMA FOREIGN_KEYS = OFF;"));
    AppState = std::make_shared<Quillnest>();
    std::printf("database: %s\njournal_mode=%s synchronous=%s (2 = FULL) encrypted=%s\n",
                qPrintable(db.databaseFile()),
                qPrintable(db.SelectSQL(QStringLiteral("PRAGMA journal_mode")).first().text(0)),
                qPrintable(db.SelectSQL(QStringLiteral("PRAGMA synchronous")).first().text(0)),
                db.hasEncryptionKey() ? "yes" : "no");
}

void reportPercentiles(benchmark::State& state, std::vector<double>& ms)
{
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
    state.counters["max_ms"] = ms.back();
}

class Form : public qlnContainer {
public:
    Form(std::span<const ControlSpec> controls, QSize size, bool visible = true)
    {
        FormBuilder::Build(this, size, controls);
        FormBuilder::RunOpening(this);
        setCurrentProjectID(AppState->CurrentProjectID);
        if (visible)
            show();
        QApplication::processEvents();
    }
};

void Keystroke(benchmark::State& state)
{
    static constexpr ControlSpec kControls[] = {
        {.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 10, 500, 200}, .hint = "Your premise"}};
    Form form(kControls, {520, 220});
    auto* area = Control<qlnTextArea>(&form, QStringLiteral("premise"));
    area->dbDisplayData();
    area->setFocus();
    area->moveCursor(QTextCursor::End);

    std::vector<double> ms;
    ms.reserve(size_t(state.max_iterations));
    bool add = true;
    for (auto _ : state) {
        // Typing and deleting in turn keeps the text at its length.
        QKeyEvent press = add ? QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"))
                              : QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        const auto t0 = std::chrono::steady_clock::now();
        QApplication::sendEvent(area, &press);
        const auto t1 = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000.0);
        add = !add;
    }
    const DbRowSet stored = db.SelectSQL(QStringLiteral("SELECT premise FROM Idea WHERE id=?"),
                                         {AppState->CurrentProjectID});
    if (stored.first().text(0) != area->toPlainText())
        state.SkipWithError("the text area and its column differ");
    reportPercentiles(state, ms);
}

// 20 text areas, 6 text fields, 2 popups and 2 radio groups on the Idea row.
std::vector<ControlSpec> thirtyControls()
{
    static const char* const areas[] = {"whatif", "incitingincident", "protagonist", "GenreTimeAvatar",
                                        "GenreRealityComment", "GenreTheme", "oodWant", "oodNeed", "storyPassion",
                                        "storyTheme", "storyFlaw", "premise", "popReality", "popAntagonism",
                                        "fcOrphanIncitingIncident", "popIncitingIncidentExpl",
                                        "popCoreNeedsDetermined", "popProtagonistDescription",
                                        "popDoubleFactorProblem", "popDFPQuestion"};
    static const char* const fields[] = {"popOTSWant", "popATSNeed", "popBTSDesire", "ndAuthorAsIf", "ndAuthorAvatar",
                                         "ndSAMSpecific"};
    std::vector<ControlSpec> specs;
    int y = 0;
    for (const char* name : areas) {
        specs.push_back({.name = name, .make = Make<qlnTextArea>, .rect = {0, y, 400, 40}, .hint = "A hint"});
        y += 44;
    }
    for (const char* name : fields) {
        specs.push_back({.name = name, .make = Make<qlnTextfield>, .rect = {410, y - 880, 300, 22}});
        y += 26;
    }
    specs.push_back({.name = "povIDPerson", .make = Make<qlnPopup>, .rect = {410, 200, 200, 22},
                     .text = "-- Please select --\nFirst\nSecond\nThird", .table = "Idea"});
    specs.push_back({.name = "povIDTense", .make = Make<qlnPopup>, .rect = {410, 230, 200, 22},
                     .text = "-- Please select --\nPast\nPresent", .table = "Idea"});
    specs.push_back({.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {410, 260, 200, 100},
                     .text = "First\nSecond\nThird\nFourth\nFifth"});
    specs.push_back({.name = "povTense", .make = Make<qlnRadioGroup>, .rect = {410, 370, 200, 60},
                     .text = "Past\nPresent\nFuture"});
    return specs;
}

void Fill30(benchmark::State& state)
{
    // Two ideas with other answers in every column, filled in turn, so that
    // every fill changes every control.
    const std::vector<ControlSpec> specs = thirtyControls();
    qint64 ideas[2];
    for (int i = 0; i < 2; ++i) {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title) VALUES (?)"), {QStringLiteral("Idea %1").arg(i)});
        ideas[i] = db.LastRowID();
        for (const ControlSpec& s : specs) {
            const QString column = QString::fromUtf8(s.name);
            const QVariant value = s.text ? QVariant(i + 1)
                                          : QVariant(QStringLiteral("Answer %1 of the writer, of some length: ").arg(i)
                                                     + column);
            db.ExecuteSQL(QStringLiteral("UPDATE Idea SET %1=? WHERE id=?").arg(column), {value, ideas[i]});
        }
    }
    Form form(specs, {720, 900}, state.range(0) != 0);

    std::vector<double> ms;
    ms.reserve(size_t(state.max_iterations));
    int turn = 0;
    for (auto _ : state) {
        form.recordContext().CurrentProjectID = ideas[turn ^= 1];
        const auto t0 = std::chrono::steady_clock::now();
        form.DisplayQLNData();
        const auto t1 = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000.0);
    }
    reportPercentiles(state, ms);
}

BENCHMARK(Keystroke)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fill30)->ArgName("visible")->Arg(1)->Arg(0)->Iterations(500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    openDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppState.reset();
    db.Close();
    return 0;
}
