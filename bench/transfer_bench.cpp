// The idea export and import on an encrypted project database built from
// the real schema (write-ahead log, synchronous FULL, as shipped): an idea
// of N scenes, N plot turns (one per scene) and N/5 avatars with one
// archetype each, every text column filled, exported to the file's bytes
// and imported back as a new idea, with 100, 1,000 and 10,000 scenes so
// that the growth of the cost shows (per_scene_us stays flat when it is
// linear). The file is made in $QN_BENCH_DIR, or else the current folder.

#include "BenchDatabase.h"
#include "ExportFile.h"
#include "Globals.h"
#include "IdeaExport.h"
#include "IdeaImport.h"
#include "MessageService.h"
#include "MyFunctions.h"
#include "ProjectSchema.h"
#include "Quillnest.h"
#include "Settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

// The import's closing box and any failure, answered at once; a failure is
// what the benchmark reports.
class QuietMessages : public MessageService {
public:
    void showPlainMessage(const QString& text) override { last = text; }
    DialogButton showMessageDialog(const MessageDialogRequest& request) override
    {
        last = request.message;
        return DialogButton::Action;
    }
    QString showOpenFile(const FileDialogRequest&) override { return {}; }
    QString showSaveFile(const FileDialogRequest&) override { return {}; }
    QString last;
};

// Every text column of the table gets a sentence of the writer's length.
void fillTexts(const QString& table, qint64 id)
{
    for (const DbColumnInfo& c : db.TableColumns(table))
        if (c.type.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0)
            db.ExecuteSQL(QStringLiteral("UPDATE \"%1\" SET \"%2\"=? WHERE id=?").arg(table, c.name),
                          {QStringLiteral("The writer's answer in %1, it's a line of some length.").arg(c.name), id});
}

qint64 makeIdea(int scenes)
{
    Transaction tx(db);
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title) VALUES (?)"), {QStringLiteral("Idea of %1").arg(scenes)});
    const qint64 idea = db.LastRowID();
    fillTexts(QStringLiteral("Idea"), idea);
    for (int i = 0; i < scenes; ++i) {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id) "
                                     "VALUES (?, ?, ?, ?)"),
                      {idea, QStringLiteral("Scene %1").arg(i), 1 + i % 4, 1 + i % 5});
        const qint64 scene = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET idOrigin=id, fcresolution=?, otsaction=? WHERE id=?"),
                      {QStringLiteral("How it resolves, with 'quotes'."), QStringLiteral("What happens."), scene});
        db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent, tppccontent) "
                                     "VALUES (?, 1, ?, ?)"),
                      {scene, QStringLiteral("A turn"), QStringLiteral("What turns, and how.\nA second line.")});
    }
    for (int i = 0; i < scenes / 5; ++i) {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (Idea_id, AvatarName) VALUES (?, ?)"),
                      {idea, QStringLiteral("Avatar %1").arg(i)});
        const qint64 avatar = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET idOrigin=id WHERE id=?"), {avatar});
        fillTexts(QStringLiteral("Avatar"), avatar);
        db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) "
                                     "VALUES (?, 1, 'a')"),
                      {avatar});
    }
    tx.commit();
    return idea;
}

void ExportImport(benchmark::State& state)
{
    const int scenes = int(state.range(0));
    const qint64 idea = makeIdea(scenes);
    auto quiet = std::make_unique<QuietMessages>();
    QuietMessages* messages = quiet.get();
    std::unique_ptr<MessageService> previous = setMessageService(std::move(quiet));
    double exportMs = 0, importMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::optional<JsonStringMembers> members = IdeaExport::Create(idea);
        if (!members) {
            state.SkipWithError("the export failed");
            break;
        }
        const QByteArray file = ExportFileBytes(*members);
        const auto t1 = std::chrono::steady_clock::now();
        const bool imported = IdeaImport::Run(file);
        const auto t2 = std::chrono::steady_clock::now();
        if (!imported) {
            state.SkipWithError(("the import failed: " + messages->last).toStdString().c_str());
            break;
        }
        exportMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        importMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        bytes = file.size();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    setMessageService(std::move(previous));
    const double n = double(state.iterations());
    state.counters["export_ms"] = exportMs / n;
    state.counters["import_ms"] = importMs / n;
    state.counters["total_ms"] = (exportMs + importMs) / n;
    state.counters["per_scene_us"] = (exportMs + importMs) / n / scenes * 1000.0;
    state.counters["file_KiB"] = double(bytes) / 1024.0;
}

BENCHMARK(ExportImport)->ArgName("scenes")->Arg(100)->Arg(1000)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunOnProjectDatabase<QApplication>(argc, argv, QStringLiteral("quillnest-transfer")); }
