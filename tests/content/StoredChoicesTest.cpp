// Every reader of a stored choice shows the choice the stored number names,
// and no choice for a number that names none: the ends of the 64-bit range
// (where an import holds a number beyond it), the numbers that a cut to 32
// bits would make the first or the second choice, and the one past the
// last. No reader writes or tells anything for them.

#include "DragReorderList.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MyFunctions.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RadioGroup.h"
#include "RecordingMessageService.h"
#include "TableWriteLog.h"
#include "TestEnvironment.h"
#include "ctGenre.h"
#include "ctNarrativeDevice.h"
#include "ctPointOfView.h"
#include "ctTropes.h"
#include "qlnRadioGroup.h"
#include "wGenre.h"
#include "wNarrativeDevice.h"
#include "wPointOfView.h"
#include "wTropes.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>
#include <limits>

namespace {

// The two ends catch readers that do arithmetic on the stored number: the smallest minus one or
// the largest plus one wraps to the other end.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// The choices a reader offers and the one it shows ("" for none).
struct Shown {
    // Texts in the order offered, so index i stands for the stored number first + i of the reader.
    QStringList choices;
    QString shown;
};

// A selected index below zero leaves the shown text null, which compares equal to the empty
// QString that the test expects for no choice.
Shown OfGroup(const RadioGroup* group)
{
    Shown s;
    for (int i = 0; i < group->count(); ++i)
        s.choices << group->button(i)->text();
    if (group->SelectedIndex() >= 0)
        s.shown = group->button(group->SelectedIndex())->text();
    return s;
}

// The summary's lookup: the rows of the choices, and the value its line
// names.
Shown OfSummary(const ctPointOfView* form, const QString& table, const QString& column, const QString& label)
{
    // The condition id > 0 keeps the row that the fixture adds at the smallest id out of the
    // choices, so the count still matches the reader's.
    Shown s;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT %1 FROM %2 WHERE id > 0 ORDER BY id").arg(column, table)))
        s.choices << r.text(0);
    // A missing line must not pass for a line with an empty value, so it gets a text that equals
    // neither a choice nor the empty string.
    s.shown = QStringLiteral("(no line)");
    for (const QString& line : form->taAuthorSam()->toPlainText().split(QLatin1Char('\n')))
        if (line.startsWith(label))
            s.shown = line.mid(label.size());
    return s;
}

// The rows the readers read: the current idea, and a trope of a scene.
struct Rows {
    qint64 idea;
    qint64 scene;
    qint64 trope;
};

// The window lives only for this call, so it is built after the number has been stored, and what
// the reader returns has to be copied texts, not pointers into the window.
template <class W>
Shown InWindow(const std::function<Shown(W&)>& read)
{
    W window;
    window.show();
    return read(window);
}

struct Reader {
    const char* name;
    const char* table; // Idea or TropeTropes
    const char* column;
    // The numbering starts at 0 or at 1 depending on the column. The time genre starts at 1 with
    // six choices, so 1 to 6 name a choice while 0 and 7 name none.
    qint64 first; // the stored number of the first choice
    int count;
    std::function<Shown(const Rows&)> open;
};

// ndAuthorRole and ndSAMOrigin appear twice, because the summary looks its text up in a table
// while the narrative device shows a radio group; both have to agree on the same stored number.
const Reader kReaders[] = {
    {"the bound person of the point of view", "Idea", "povPerson", 0, 5,
     [](const Rows&) {
         return InWindow<wPointOfView>([](wPointOfView& w) { return OfGroup(w.ctPointOfView1()->povPerson()); });
     }},
    {"the archetype of the point of view's summary", "Idea", "ndAuthorRole", 0, 3,
     [](const Rows&) {
         return InWindow<wPointOfView>([](wPointOfView& w) {
             return OfSummary(w.ctPointOfView1(), QStringLiteral("NDAuthorArchetype"), QStringLiteral("Archetype"),
                              QStringLiteral("Archetype: "));
         });
     }},
    {"the origin of the point of view's summary", "Idea", "ndSAMOrigin", 0, 2,
     [](const Rows&) {
         return InWindow<wPointOfView>([](wPointOfView& w) {
             return OfSummary(w.ctPointOfView1(), QStringLiteral("NDSAMOrigin"), QStringLiteral("Origin"),
                              QStringLiteral("Origin: "));
         });
     }},
    {"the bound author role of the narrative device", "Idea", "ndAuthorRole", 0, 3,
     [](const Rows&) {
         return InWindow<wNarrativeDevice>(
             [](wNarrativeDevice& w) { return OfGroup(w.ctNarrativeDevice1()->ndAuthorRole()); });
     }},
    {"the bound SAM origin of the narrative device", "Idea", "ndSAMOrigin", 0, 2,
     [](const Rows&) {
         return InWindow<wNarrativeDevice>(
             [](wNarrativeDevice& w) { return OfGroup(w.ctNarrativeDevice1()->ndSAMOrigin()); });
     }},
    {"the time genre", "Idea", "GenreTimeID", 1, 6,
     [](const Rows&) { return InWindow<wGenre>([](wGenre& w) { return OfGroup(w.ctGenre1()->rgTime()); }); }},
    {"the structure genre", "Idea", "GenreStructureID", 1, 3,
     [](const Rows&) { return InWindow<wGenre>([](wGenre& w) { return OfGroup(w.ctGenre1()->rgStructure()); }); }},
    {"the style genre's category", "Idea", "GenreStyleCategoryID", 1, 2,
     [](const Rows&) {
         return InWindow<wGenre>([](wGenre& w) { return OfGroup(w.ctGenre1()->rgStyleCategory()); });
     }},
    {"the reality genre", "Idea", "GenreRealityID", 1, 4,
     [](const Rows&) { return InWindow<wGenre>([](wGenre& w) { return OfGroup(w.ctGenre1()->rgReality()); }); }},
    {"the outcome of a trope", "TropeTropes", "outcomeybna", 0, 3,
     [](const Rows& rows) {
         return InWindow<wTropes>([&rows](wTropes& w) {
             ctTropes* panel = w.ctTropes1();
             const std::pair<QTreeWidget*, qint64> picks[] = {{panel->lbScenes(), rows.scene},
                                                              {panel->lbTropes(), rows.trope}};
             // The scene comes first, and the trope's row is looked up only after the scene is
             // current, so a trope list that follows the chosen scene is already filled by then.
             for (const auto& [list, id] : picks) {
                 const qint64 row = ListBoxIndexOfRowTag(list, id);
                 EXPECT_GE(row, 0) << id << " is not listed";
                 list->setCurrentItem(list->topLevelItem(int(row)));
             }
             return OfGroup(panel->outcomeybna());
         });
     }},
};

struct StoredCase {
    const char* name;
    // A plain function pointer, so the cases can only be lambdas without captures. The reader is
    // passed in because the cases at the last choice depend on its first number and count.
    qint64 (*of)(const Reader&);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredChoices : public ::testing::TestWithParam<StoredCase> {
protected:
    StoredChoices()
    {
        // Funcs is a global that outlives the fixture, so it is made only if no earlier test has
        // done so.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        // Lookup rows that only a sum wrapped round the 64-bit range finds.
        db.ExecuteSQL(QStringLiteral("INSERT INTO NDAuthorArchetype (id, Archetype) VALUES (?, 'wrapped round')"),
                      {kMin});
        db.ExecuteSQL(QStringLiteral("INSERT INTO NDSAMOrigin (id, Origin) VALUES (?, 'wrapped round')"), {kMin});
        databases.refreshAppState();
        db.ExecuteSQL(QStringLiteral("INSERT INTO TropeScenes (scene, source, place) VALUES ('s', 'w', 'p')"));
        // Read straight after the insert, since the next insert replaces the last row id.
        rows.scene = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("INSERT INTO TropeTropes (TropeScenes_id, nr, trope) VALUES (?, 1, 't')"),
                      {rows.scene});
        rows.trope = db.LastRowID();
    }

    TestDatabases databases;
    ScopedMessageRecorder messages;
    // Declared after the databases on purpose: members are initialised in order, and InsertIdea
    // needs the database open. The scene and trope ids stay 0 until the constructor body fills
    // them.
    Rows rows{InsertIdea(QStringLiteral("Forged"), true), 0, 0};
};

TEST_P(StoredChoices, ShowTheChoiceTheNumberNamesOrNone)
{
    // The readers share one database within a case, so columns set for earlier readers keep the
    // number while later ones are read.
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        const qint64 stored = GetParam().of(reader);
        const qint64 row = QLatin1String(reader.table) == QLatin1String("Idea") ? rows.idea : rows.trope;
        // Table and column names cannot be bound as SQL parameters, so they are put into the text;
        // the number and the row id are bound.
        db.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2=? WHERE id=?").arg(QLatin1String(reader.table),
                                                                          QLatin1String(reader.column)),
                      {stored, row});
        databases.refreshAppState();
        // Created after the update above, so that it holds only what opening and reading the
        // window writes.
        TableWriteLog log;

        const Shown s = reader.open(rows);

        // An ASSERT, because the index into the choices below relies on this count. A mismatch
        // ends the whole case, including the readers still to come.
        ASSERT_EQ(s.choices.size(), reader.count) << s.choices.join(QStringLiteral(" | ")).toStdString();
        // With first 1 and count 6, a stored 6 gives index 5, the last choice, while 7 fails the
        // upper bound and expects an empty text.
        const bool named = stored >= reader.first && stored < reader.first + reader.count;
        // The subtraction runs only for a named number, so it cannot overflow at the smallest
        // value and its result fits an int.
        EXPECT_EQ(s.shown, named ? s.choices.at(int(stored - reader.first)) : QString());
        EXPECT_TRUE(log.writes().isEmpty());
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QStringLiteral(" | ")).toStdString();
    }
}

// Cut to 32 bits, 2^32 becomes 0 and 2^32 + 1 becomes 1: the first and second choice where
// numbering starts at 0, and for the latter the first choice where it starts at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredChoices,
    ::testing::Values(StoredCase{"TheLargest", [](const Reader&) { return kMax; }},
                      StoredCase{"TheSmallest", [](const Reader&) { return kMin; }},
                      StoredCase{"MinusOne", [](const Reader&) { return qint64(-1); }},
                      StoredCase{"TwoToThe32", [](const Reader&) { return qint64(1) << 32; }},
                      StoredCase{"TwoToThe32PlusOne", [](const Reader&) { return (qint64(1) << 32) + 1; }},
                      StoredCase{"OnePastTheLast", [](const Reader& r) { return r.first + r.count; }},
                      StoredCase{"TheFirst", [](const Reader& r) { return r.first; }},
                      StoredCase{"TheLast", [](const Reader& r) { return r.first + r.count - 1; }}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

} // namespace
