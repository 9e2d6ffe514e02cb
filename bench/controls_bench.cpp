// The bound controls on an encrypted project database built from the real
// schema and kept as the program ships it (write-ahead log, synchronous
// FULL: a committed keystroke survives a crash):
//
//   Keystroke  one key press in a bound text area, through its change event
//              to the committed UPDATE of its column, against the floor of
//              bare_keystroke (one prepared UPDATE per key from C on the
//              same file) run in the same run, half before and half after;
//   BoundWrite the write alone: the control's prepared UPDATE, no widget;
//   KeystrokeUnbound  the framework's own editing of a key in a plain
//              QPlainTextEdit: alone, after a committed write, and with the
//              same write inside its change event;
//   KeystrokeSpelling  the keystroke with the area's spell checking off
//              (spell:0, today's) and on (spell:1), in the benchmark's short
//              text (text:0), inside a paragraph of 1,500 characters
//              (text:1) and at the end of a text of 200,000 characters in
//              paragraphs (text:2), each against its own bare floor on the
//              same text;
//   LongTextFill  a stored text of 200,000 characters shown in a text area,
//              spell checking off and on: from the fill's start until the
//              area is painted and a key the writer typed meanwhile has
//              been handled and stored;
//   Fill30     DisplayQLNData of a form of 30 bound controls, alternating
//              between two ideas so that every control changes; visible:1
//              counts the painting that the walk's yields run, visible:0 is
//              the same form hidden.
//
// Each reports the median and the 99th percentile of its samples. The file
// is made in $QN_BENCH_DIR, or else in the current folder, so that it lies
// on a real disk as the writer's data folder does.

#include "BenchDatabase.h"
#include "FormBuilder.h"
#include "Globals.h"
#include "MyFunctions.h"
#include "ProjectSchema.h"
#include "Quillnest.h"
#include "Settings.h"
#include "SpellChecker.h"
#include "SpellHighlighter.h"
#include "qlnContainer.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

double percentile(std::vector<double> ms, double p)
{
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, size_t(double(ms.size()) * p))];
}

void reportPercentiles(benchmark::State& state, std::vector<double>& ms)
{
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
}

// The milliseconds of each key of bare_keystroke on the idea's column.
std::vector<double> bareKeystrokes(const QString& column, qint64 id, int keys)
{
    return BareKeystrokes(QStringLiteral("Idea"), column, id, keys);
}

// Times step(add) once per iteration, add true and false in turn (typing
// and deleting keep a text at its length), after the untimed before(add);
// the samples in milliseconds.
template <class Step, class Before = void (*)(bool)>
std::vector<double> timeEach(benchmark::State& state, Step step, Before before = [](bool) {})
{
    std::vector<double> ms;
    ms.reserve(size_t(state.max_iterations));
    bool add = true;
    for (auto _ : state) {
        before(add);
        const auto t0 = std::chrono::steady_clock::now();
        step(add);
        const auto t1 = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000.0);
        add = !add;
    }
    return ms;
}

QKeyEvent keyPress(bool add)
{
    return add ? QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"))
               : QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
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

    const qint64 id = AppState->CurrentProjectID;
    std::vector<double> bare = bareKeystrokes(QStringLiteral("premise"), id, 1500);

    std::vector<double> ms = timeEach(state, [&](bool add) {
        QKeyEvent press = keyPress(add);
        QApplication::sendEvent(area, &press);
    });
    const DbRowSet stored = db.SelectSQL(QStringLiteral("SELECT premise FROM Idea WHERE id=?"),
                                         {AppState->CurrentProjectID});
    if (stored.first().text(0) != area->toPlainText())
        state.SkipWithError("the text area and its column differ");
    // Hidden while whole, so that its focus leaves before it goes.
    form.hide();
    const std::vector<double> after = bareKeystrokes(QStringLiteral("premise"), id, 1500);
    bare.insert(bare.end(), after.begin(), after.end());
    if (bare.size() < 3000)
        state.SkipWithError("bare_keystroke did not run");
    reportPercentiles(state, ms);
    state.counters["bare_median_ms"] = percentile(bare, 0.5);
    state.counters["bare_p99_ms"] = percentile(bare, 0.99);
    state.counters["median_ratio"] = percentile(ms, 0.5) / percentile(bare, 0.5);
}

// A writer's prose of the length: sentences with a word misspelled now and
// then, in paragraphs of about 1,500 characters when asked for.
QString prose(int length, bool paragraphs)
{
    static const char* const sentences[] = {
        "The captain sailed the night sea towards the harbor of the old town. ",
        "Nobody on the quay had seen the ship since the storm of the last wniter. ",
        "Mara counted the lanterns, then the men, and found one of each missing. ",
        "Her brother's letter lay unopened in the pocket of her coat. ",
        "What if the keeper of the light had lied about the wreck all along? ",
        "The wind turned, and with it the mood of the whole crowd. ",
    };
    QString text;
    int inParagraph = 0;
    for (int i = 0; text.size() < length; ++i) {
        const QString sentence = QString::fromLatin1(sentences[i % 6]);
        if (paragraphs && inParagraph + sentence.size() > 1500) {
            text.chop(1);
            text += QLatin1Char('\n');
            inParagraph = 0;
        }
        text += sentence;
        inParagraph += int(sentence.size());
    }
    text.truncate(length);
    return text;
}

// Until the area's spell checking has nothing left for idle time.
void settleSpelling(qlnTextArea* area)
{
    SpellChecker::Program().waitLoaded();
    QApplication::processEvents();
    while (SpellHighlighter* h = SpellHighlighter::Of(area)) {
        if (!h->isPending())
            break;
        QApplication::processEvents();
    }
}

void KeystrokeSpelling(benchmark::State& state)
{
    const bool spell = state.range(0) != 0;
    const int kind = int(state.range(1));
    const qint64 id = AppState->CurrentProjectID;
    const QString text = kind == 0   ? QStringLiteral("A writer's premise")
                         : kind == 1 ? prose(1500, false)
                                     : prose(200000, true);
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET premise=? WHERE id=?"), {text, id});
    const ControlSpec controls[] = {{.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 10, 500, 200},
                                     .hint = "Your premise", .spellCheck = spell}};
    Form form(controls, {520, 220});
    auto* area = Control<qlnTextArea>(&form, QStringLiteral("premise"));
    area->dbDisplayData();
    area->setFocus();
    settleSpelling(area);
    if (kind == 1) {
        // Inside a word in the middle of the paragraph: the key makes it
        // misspelled and the next one makes it right again.
        QTextCursor c = area->textCursor();
        c.setPosition(int(text.indexOf(QStringLiteral("lanterns"), 700)) + 3);
        area->setTextCursor(c);
    } else {
        area->moveCursor(QTextCursor::End);
    }

    const int keys = kind == 2 ? 500 : 1500;
    std::vector<double> bare = bareKeystrokes(QStringLiteral("premise"), id, keys);
    std::vector<double> ms = timeEach(state, [&](bool add) {
        QKeyEvent press = keyPress(add);
        QApplication::sendEvent(area, &press);
    });
    const DbRowSet stored = db.SelectSQL(QStringLiteral("SELECT premise FROM Idea WHERE id=?"), {id});
    if (stored.first().text(0) != area->toPlainText())
        state.SkipWithError("the text area and its column differ");
    if (spell && !SpellChecker::Program().isReady())
        state.SkipWithError("no dictionary");
    form.hide();
    const std::vector<double> after = bareKeystrokes(QStringLiteral("premise"), id, keys);
    bare.insert(bare.end(), after.begin(), after.end());
    if (bare.size() < size_t(2 * keys))
        state.SkipWithError("bare_keystroke did not run");
    reportPercentiles(state, ms);
    state.counters["bare_median_ms"] = percentile(bare, 0.5);
    state.counters["median_ratio"] = percentile(ms, 0.5) / percentile(bare, 0.5);
}

void LongTextFill(benchmark::State& state)
{
    const bool spell = state.range(0) != 0;
    // Two ideas of other long texts, shown in turn.
    qint64 ideas[2];
    for (int i = 0; i < 2; ++i) {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, premise) VALUES (?, ?)"),
                      {QStringLiteral("Long %1").arg(i), prose(200000 - i, true)});
        ideas[i] = db.LastRowID();
    }
    const ControlSpec controls[] = {{.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 10, 500, 200},
                                     .hint = "Your premise", .spellCheck = spell}};
    Form form(controls, {520, 220});
    auto* area = Control<qlnTextArea>(&form, QStringLiteral("premise"));
    area->setFocus();
    SpellChecker::Program().waitLoaded();

    std::vector<double> ms;
    int turn = 0;
    for (auto _ : state) {
        form.recordContext().CurrentProjectID = ideas[turn ^= 1];
        const auto t0 = std::chrono::steady_clock::now();
        area->dbDisplayData();
        area->repaint();
        // A key the writer typed as the text came, handled when the loop
        // next runs.
        const int length = int(area->document()->characterCount());
        QCoreApplication::postEvent(area, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                                        QStringLiteral("a")));
        while (int(area->document()->characterCount()) == length)
            QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000.0);
        settleSpelling(area);
    }
    if (spell && !SpellChecker::Program().isReady())
        state.SkipWithError("no dictionary");
    reportPercentiles(state, ms);
}

// The write alone, as a bound control makes it: its prepared UPDATE run
// with the text and the key, no widget.
void BoundWrite(benchmark::State& state)
{
    const qint64 id = AppState->CurrentProjectID;
    DbStatement update = db.Prepare(QStringLiteral("UPDATE Idea SET premise=? WHERE id=?"));
    std::vector<double> ms
        = timeEach(state, [&](bool add) { update.execute({add ? QStringLiteral("a") : QString(), id}); });
    reportPercentiles(state, ms);
}

// The same key presses in a plain QPlainTextEdit: what the framework's own
// editing costs. mode:0 stores nothing; mode:1 each key comes after a
// committed write, as a bound control's keys do; mode:2 the control's text
// and the same write inside its own change event, the bound control's work
// without the binding.
void KeystrokeUnbound(benchmark::State& state)
{
    QPlainTextEdit area;
    area.resize(500, 200);
    area.show();
    QApplication::processEvents();
    area.setFocus();
    DbStatement update = db.Prepare(QStringLiteral("UPDATE Idea SET premise=? WHERE id=?"));
    const bool afterWrite = state.range(0) == 1;
    if (state.range(0) == 2) {
        area.setPlainText(db.SelectSQL(QStringLiteral("SELECT premise FROM Idea WHERE id=?"),
                                       {AppState->CurrentProjectID})
                              .first()
                              .text(0));
        area.moveCursor(QTextCursor::End);
        QObject::connect(&area, &QPlainTextEdit::textChanged,
                         [&] { update.execute({area.toPlainText(), AppState->CurrentProjectID}); });
    }
    std::vector<double> ms = timeEach(
        state,
        [&](bool add) {
            QKeyEvent press = keyPress(add);
            QApplication::sendEvent(&area, &press);
        },
        // Each key after a committed write, as a bound control's keys come:
        // the wait for the disk leaves the processor's caches cold.
        [&](bool) {
            if (afterWrite)
                update.execute({QStringLiteral("x"), AppState->CurrentProjectID});
        });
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
BENCHMARK(BoundWrite)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeUnbound)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeSpelling)
    ->ArgNames({"spell", "text"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LongTextFill)->ArgName("spell")->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fill30)->ArgName("visible")->Arg(1)->Arg(0)->Iterations(500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunOnProjectDatabase<QApplication>(argc, argv, QStringLiteral("quillnest-bench")); }
