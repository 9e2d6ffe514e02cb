// The scene editor on its host: adding, changing and deleting scenes, the
// Foolscap mark kept unique per cell, all or nothing on failure, and two
// windows on two scenes.

#include "SceneFixture.h"
#include "TableWriteLog.h"

namespace {

// Drives the scene editor as a writer would and checks what reaches the database. A test puts rows
// in directly, opens a panel on the current idea, fills in the editor, clicks a button, and then
// compares three things: the tables, the recorded message boxes and what the editor shows. The
// panel, the global db and AppState carry state between these steps, so order matters: a refusing
// trigger goes in after the test's own rows, and expected values are captured before the click.
// Parameterized suites run one body over missing entries, Foolscap marks and refused statements.
const QString kReplaced = QStringLiteral("Foolscap scene was replaced.");
const QString kRemoveQuestion = QStringLiteral("Do you really want to remove this scene from your foolscap?");

class SceneEditor : public PanelTest {
protected:
    // Scenes of the fixture's idea read as "mine" and those of another idea as "other", so a
    // comparison also catches a write into the wrong idea.
    QStringList table() const { return ScenesTable(idea); }
    // Counts boxes whose whole text equals the argument; a box that merely contains it does not
    // count.
    int count(const QString& text) { return int(messages->texts().count(text)); }
    // A statement of the scenes table fails with "refused".
    static void Refuse(const QString& event, const QString& condition = QStringLiteral("1"))
    {
        // The event is pasted into the SQL, so it may name a column, as in "BEFORE UPDATE OF
        // caption". The default condition 1 refuses any row the event touches. ABORT undoes just
        // the failing statement and leaves an open transaction open, so undoing earlier statements
        // is left to the editor, which is what the failure tests examine.
        db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse %1 ON Scenes WHEN %2 BEGIN SELECT RAISE(ABORT, "
                                     "'refused'); END")
                          .arg(event, condition));
    }
    // Runs even when a test stops at a failed ASSERT, so the trigger cannot refuse statements of a
    // later test on the same connection. IF EXISTS covers the tests that never call Refuse.
    void TearDown() override { db.ExecuteSQL(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse")); }
};

TEST_F(SceneEditor, AddStoresTheSceneInTheFormsIdeaAndLoadsIt)
{
    open();
    enter(QStringLiteral("  The storm  "), 2, 3, false);
    press();

    // An ASSERT, because the next line takes the first row and needs one to exist.
    ASSERT_EQ(CountRows(QStringLiteral("Scenes")), 1);
    const qint64 added = db.SelectSQL(QStringLiteral("SELECT id FROM Scenes")).first().int64(0);
    // Blanks around the caption are stored untrimmed. "own" means idOrigin equals the row's id, a
    // value known only once the row has been inserted.
    EXPECT_EQ(table(), QStringList{"  The storm  :2-3:0:own:mine"});
    // The new scene is selected in the list and loaded as after a click.
    EXPECT_EQ(panel->id(), added);
    EXPECT_EQ(panel->recordContext().CurrentSceneID, added);
    EXPECT_EQ(AppState->CurrentSceneID, added);
    // One entry means the new scene was loaded exactly once, not a second time through its
    // selection in the list.
    EXPECT_EQ(panel->scenesLoaded, QList<qint64>{added});
    // The three blanks are the separator after "2-3" plus the caption's two leading ones; the
    // trailing blanks do not appear in the row.
    EXPECT_EQ(Rows(list()), QStringList{"2-3   The storm"});
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(shown(), QStringLiteral("  The storm  |2|3|0|Update!"));
    EXPECT_TRUE(editor()->btnDelete()->isEnabled());
    EXPECT_TRUE(panel->bntPrintSES()->isEnabled());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SceneEditor, UpdateRewritesTheSceneAndReturnsToNoScene)
{
    const qint64 s = AddScene(idea, QStringLiteral("old"), 1, 1);
    // Values an add would not produce: an update that rewrote the whole row or reset the origin to
    // the row's own id would lose 77 or 'kept'.
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcresolution='kept', idOrigin=77 WHERE id=?"), {s});
    open();
    choose(s);
    enter(QStringLiteral("new"), 4, 5, false);
    press();

    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("caption"), s), QStringLiteral("new"));
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("Quadrants_id"), s).toLongLong(), 4);
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("FiveCommandments_id"), s).toLongLong(), 5);
    // Neither the idea nor the origin is the editor's to change.
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("idOrigin"), s).toLongLong(), 77);
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("Idea_id"), s).toLongLong(), idea);
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcresolution"), s), QStringLiteral("kept"));
    // Unlike an add, which keeps the new scene loaded, a successful update leaves the panel with
    // no scene and the empty form in add mode.
    EXPECT_EQ(panel->id(), 0);
    EXPECT_EQ(AppState->CurrentSceneID, 0);
    EXPECT_EQ(shown(), QStringLiteral("|0|0|0|Add!"));
    EXPECT_FALSE(editor()->btnDelete()->isEnabled());
    EXPECT_EQ(Rows(list()), QStringList{"4-5 new"});
    EXPECT_TRUE(list()->selectedItems().isEmpty());
}

struct MissingCase {
    const char* name;
    const char* caption;
    // A popup row, not a database id: 0 is the placeholder and -1 means no row is selected.
    int quadrant;
    int commandment;
    // True for entries that count as complete, which are then stored without a complaint.
    bool stored;
};
// GoogleTest finds this by argument type and prints the case's name in failure output instead of
// the struct's bytes.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingEntries : public SceneEditor, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingEntries, AreRefusedBeforeAnythingIsWritten)
{
    open();
    // Created after open(), so that writes made while the panel opens are not held against the
    // refusal.
    TableWriteLog log;
    enter(QString::fromUtf8(GetParam().caption), GetParam().quadrant, GetParam().commandment);
    press();
    EXPECT_EQ(CountRows(QStringLiteral("Scenes")), GetParam().stored ? 1 : 0);
    EXPECT_EQ(count(QStringLiteral("Something is missing!")), GetParam().stored ? 0 : 1);
    if (!GetParam().stored) {
        // An unchanged row count would also result from an insert that was rolled back; an empty
        // log shows that no write was tried.
        EXPECT_TRUE(log.writes().isEmpty());
    }
}

// Each refused case spoils one entry and keeps the others valid, so the complaint can be traced to
// that entry. Three blanks pass because the caption is not trimmed before the check. The names
// become part of the test names, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, MissingEntries,
    ::testing::Values(MissingCase{"NoCaption", "", 1, 1, false}, MissingCase{"PlaceholderQuadrant", "x", 0, 1, false},
                      MissingCase{"PlaceholderCommandment", "x", 1, 0, false},
                      MissingCase{"NoQuadrantRow", "x", -1, 1, false},
                      MissingCase{"BlanksAreACaption", "   ", 1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneEditor, WithoutAnIdeaAddStoresNothing)
{
    // SetUp made the idea current, so the flag is cleared and AppState refreshed before the panel
    // opens.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
    databases.refreshAppState();
    open();
    // Drops boxes shown during opening, because the check below compares the complete list of
    // texts.
    messages->clear();
    enter(QStringLiteral("lost?"), 1, 1);
    press();
    EXPECT_EQ(CountRows(QStringLiteral("Scenes")), 0);
    EXPECT_EQ(messages->texts(), QStringList{"Ooops - no current project id!"});
    EXPECT_EQ(shown(), QStringLiteral("lost?|1|1|0|Add!"));
}

TEST_F(SceneEditor, AddIntoAnIdeaDeletedElsewhereStoresNothingAndKeepsTheEntries)
{
    open();
    {
        // The idea window deletes the idea this panel works on.
        ForeignKeysOn cascade(db);
        // The idea disappears after the panel has taken it as its own, so the panel still holds
        // the old id when the add is pressed. SQLite accepts a scene with a missing Idea_id while
        // foreign keys are not enforced, so the add has to find out for itself.
        db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
    }
    messages->clear();
    enter(QStringLiteral("lost?"), 2, 4, true);
    press();

    EXPECT_EQ(CountRows(QStringLiteral("Scenes")), 0);
    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this idea no longer exists!",
                             "It may have been deleted in another window. Your scene was not stored."}}));
    EXPECT_EQ(shown(), QStringLiteral("lost?|2|4|1|Add!"));
    EXPECT_EQ(panel->id(), 0);
    EXPECT_TRUE(Rows(list()).isEmpty());
}

// --- The Foolscap mark ---------------------------------------------------------

struct SceneSpec {
    const char* caption;
    // True puts the scene in the panel's idea, false in a second idea whose marks must not be
    // touched.
    bool mine;
    int quadrant;
    int commandment;
    bool foolscap;
};

struct FoolscapCase {
    const char* name;
    std::vector<SceneSpec> before;
    int edited; // index into before; -1: a new scene
    // What is typed into the editor. Its "mine" value is not read, since a new scene goes into the
    // panel's idea.
    SceneSpec entries;
    // Expected rows in id order, so a newly added scene comes last.
    QStringList after;
    // Whether the box about a replaced scene appears; it is expected once even when two scenes
    // lose their mark.
    bool replaced;
};
void PrintTo(const FoolscapCase& c, std::ostream* os) { *os << c.name; }

class FoolscapRule : public SceneEditor, public ::testing::WithParamInterface<FoolscapCase> {};

TEST_P(FoolscapRule, LeavesOneMarkedScenePerCell)
{
    const FoolscapCase& c = GetParam();
    // Added without being made current, so the panel still opens on the fixture's idea.
    const qint64 other = AddIdea(QStringLiteral("other"));
    QList<qint64> ids;
    for (const SceneSpec& s : c.before)
        ids << AddScene(s.mine ? idea : other, QString::fromUtf8(s.caption), s.quadrant, s.commandment, s.foolscap);
    // One plot turn per scene shows that a replaced scene loses its mark but is not deleted or
    // stored anew.
    for (qint64 id : ids)
        AddTPPC(id, 1, QStringLiteral("turn"));
    open();
    // With -1 nothing is chosen and the editor stays in add mode.
    if (c.edited >= 0)
        choose(ids.at(c.edited));
    enter(QString::fromUtf8(c.entries.caption), c.entries.quadrant, c.entries.commandment, c.entries.foolscap);
    press();

    EXPECT_EQ(table(), c.after);
    EXPECT_EQ(count(kReplaced), c.replaced ? 1 : 0);
    // The plot turns stay with their scenes.
    for (qint64 id : ids)
        EXPECT_EQ(CountRows(QStringLiteral("TPPC"), QStringLiteral("Scenes_id=?"), {id}), 1);
}

// A cell is an idea, a quadrant and a commandment together. In the first case N is added ticked at
// 1-3: S in that cell goes from 1 to 0, while X at 1-3 of the other idea and T at 2-1 keep their
// marks. A scene's own mark does not count as replaced, so saving S again as S2 shows no box. An
// unticked save clears no marks, even where a cell already has two.
INSTANTIATE_TEST_SUITE_P(
    Saves, FoolscapRule,
    ::testing::Values(
        FoolscapCase{"AddTickedReplacesTheCellsFoolscapScene",
                     {{"S", true, 1, 3, true}, {"X", false, 1, 3, true}, {"T", true, 2, 1, true}},
                     -1,
                     {"N", true, 1, 3, true},
                     {"S:1-3:0:own:mine", "X:1-3:1:own:other", "T:2-1:1:own:mine", "N:1-3:1:own:mine"},
                     true},
        FoolscapCase{"AddTickedToACellWithoutAMark", {{"S", true, 1, 3, false}}, -1, {"N", true, 1, 3, true},
                     {"S:1-3:0:own:mine", "N:1-3:1:own:mine"}, false},
        FoolscapCase{"AddUntickedLeavesTheMark", {{"S", true, 1, 3, true}}, -1, {"N", true, 1, 3, false},
                     {"S:1-3:1:own:mine", "N:1-3:0:own:mine"}, false},
        FoolscapCase{"SavingTheFoolscapSceneAgainReplacesNothing", {{"S", true, 1, 3, true}}, 0,
                     {"S2", true, 1, 3, true}, {"S2:1-3:1:own:mine"}, false},
        FoolscapCase{"AMovedFoolscapSceneTakesTheMarkOfItsNewCell",
                     {{"A", true, 1, 1, true}, {"T", true, 2, 2, true}}, 0, {"A", true, 2, 2, true},
                     {"A:2-2:1:own:mine", "T:2-2:0:own:mine"}, true},
        FoolscapCase{"TwoMarkedScenesOfACellBothLoseTheMark",
                     {{"S1", true, 1, 3, true}, {"S2", true, 1, 3, true}}, -1, {"N", true, 1, 3, true},
                     {"S1:1-3:0:own:mine", "S2:1-3:0:own:mine", "N:1-3:1:own:mine"}, true},
        FoolscapCase{"AnUntickedUpdateLeavesTheCellAlone",
                     {{"S1", true, 1, 3, true}, {"S2", true, 1, 3, true}, {"U", true, 1, 3, false}}, 2,
                     {"U2", true, 1, 3, false}, {"S1:1-3:1:own:mine", "S2:1-3:1:own:mine", "U2:1-3:0:own:mine"},
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- All or nothing ----------------------------------------------------------------

// Records whether a transaction was open when each plain box was shown.
struct TransactionProbe : RecordingMessageService {
    QList<bool> openAtMessage;
    void showPlainMessage(const QString& text) override
    {
        // Noted before the base class records the text, so entry n here belongs to the nth plain
        // box.
        openAtMessage << db.inTransaction();
        RecordingMessageService::showPlainMessage(text);
    }
};

struct FailingAddCase {
    const char* name;
    const char* event; // the refused statement
    // The trigger's WHEN expression, which can look at the new row's values.
    const char* condition;
};
void PrintTo(const FailingAddCase& c, std::ostream* os) { *os << c.name; }

class FailingAdd : public SceneEditor, public ::testing::WithParamInterface<FailingAddCase> {};

TEST_P(FailingAdd, StoresAndUnmarksNothing)
{
    // Marked and in the same cell as the scene to be added, so the add also has to clear this
    // mark.
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 3, true);
    open();
    const QStringList before = table();
    auto probe = std::make_unique<TransactionProbe>();
    // Ownership moves to the message service on the next line; this pointer is valid until the
    // previous service is put back, so the recorder must be read before that.
    TransactionProbe* recorder = probe.get();
    auto previous = setMessageService(std::move(probe));
    // Must follow AddScene, which itself inserts into Scenes and updates idOrigin and would be
    // refused.
    Refuse(QString::fromUtf8(GetParam().event), QString::fromUtf8(GetParam().condition));

    enter(QStringLiteral("N"), 1, 3, true);
    press();

    EXPECT_EQ(table(), before);
    EXPECT_EQ(recorder->texts(), QStringList{"DB Error: refused"});
    // A single false: one box was shown, and the transaction had already ended by then.
    EXPECT_EQ(recorder->openAtMessage, QList<bool>{false});
    // The writer's entries wait in the add mode for another try.
    EXPECT_EQ(shown(), QStringLiteral("N|1|3|1|Add!"));
    EXPECT_EQ(panel->recordContext().CurrentSceneID, 0);
    EXPECT_EQ(AppState->CurrentSceneID, 0);
    EXPECT_TRUE(panel->scenesLoaded.isEmpty());
    EXPECT_EQ(Rows(list()), QStringList{"1-3 S ✓"});
    // Ends the recorder's life and returns the fixture's service. The checks above are EXPECTs, so
    // a failing one does not skip this line.
    setMessageService(std::move(previous));
    (void)s;
}

// Storing a ticked scene takes an insert, an update of its origin and the clearing of the old
// mark. Refusing any one of them must undo the others; with the origin refused, for example, the
// row already inserted has to go. The last condition refuses just a write that sets isFoolscap to
// 0, so setting a mark still passes.
INSTANTIATE_TEST_SUITE_P(Statements, FailingAdd,
                         ::testing::Values(FailingAddCase{"TheInsert", "BEFORE INSERT", "1"},
                                           FailingAddCase{"TheOrigin", "BEFORE UPDATE OF idOrigin", "1"},
                                           FailingAddCase{"TheUnmarking", "BEFORE UPDATE OF isFoolscap",
                                                          "NEW.isFoolscap = 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneEditor, AFailedUpdateKeepsTheEntriesAndTheScene)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 3);
    // Holds the mark of cell 2-2, where the failing update wants to move S; T must still be marked
    // afterwards.
    AddScene(idea, QStringLiteral("T"), 2, 2, true);
    open();
    choose(s);
    const QStringList before = table();
    Refuse(QStringLiteral("BEFORE UPDATE OF caption"));
    enter(QStringLiteral("S changed"), 2, 2, true);
    press();

    EXPECT_EQ(table(), before);
    EXPECT_EQ(messages->texts().last(), QStringLiteral("DB Error: refused"));
    EXPECT_EQ(shown(), QStringLiteral("S changed|2|2|1|Update!"));
    EXPECT_EQ(panel->id(), s);
    EXPECT_EQ(count(kReplaced), 0);
}

TEST_F(SceneEditor, UpdatingASceneDeletedElsewhereKeepsTheEntriesForAnAdd)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 3);
    AddScene(idea, QStringLiteral("T"), 1, 3, true);
    open();
    choose(s);
    // Deleted behind the panel's back: the editor still shows "Update!" with an id that no longer
    // has a row.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Scenes WHERE id=?"), {s});
    enter(QStringLiteral("mine now"), 1, 3, true);
    press();

    // The update finds no row, so T's mark, which the ticked save would have taken, must remain as
    // well.
    EXPECT_EQ(table(), QStringList{"T:1-3:1:own:mine"});
    EXPECT_EQ(count(QStringLiteral("Ooops - this scene no longer exists!")), 1);
    EXPECT_EQ(count(kReplaced), 0);
    EXPECT_EQ(shown(), QStringLiteral("mine now|1|3|1|Add!"));
    EXPECT_EQ(panel->id(), 0);

    // The same entries are now saved as a new scene, and this time T goes from 1 to 0.
    press();
    EXPECT_EQ(table(), (QStringList{"T:1-3:0:own:mine", "mine now:1-3:1:own:mine"}));
}

// --- Delete ------------------------------------------------------------------------

TEST_F(SceneEditor, DeleteRemovesTheSceneWithItsPlotTurnsOnly)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 1);
    const qint64 o = AddScene(idea, QStringLiteral("O"), 1, 2);
    AddTPPC(s, 1);
    AddTPPC(s, 2);
    // A plot turn of the other scene, which a delete that reaches too far would remove.
    const qint64 kept = AddTPPC(o, 1);
    open();
    choose(s);
    // Applies to the next question only; the second click gets the recorder's usual answer, which
    // lets the delete go ahead.
    messages->answerNext(DialogButton::Cancel);
    editor()->btnDelete()->click();
    EXPECT_EQ(CountRows(QStringLiteral("Scenes")), 2);
    EXPECT_EQ(panel->id(), s);

    editor()->btnDelete()->click();

    EXPECT_EQ(CountRows(QStringLiteral("Scenes"), QStringLiteral("id=?"), {s}), 0);
    EXPECT_EQ(CountRows(QStringLiteral("TPPC"), QStringLiteral("Scenes_id=?"), {s}), 0);
    EXPECT_EQ(CountRows(QStringLiteral("TPPC"), QStringLiteral("id=?"), {kept}), 1);
    EXPECT_FALSE(ForeignKeysEnforced());
    EXPECT_EQ(count(QStringLiteral("Do you really want to delete the scene?")), 2);
    EXPECT_EQ(panel->id(), 0);
    EXPECT_EQ(shown(), QStringLiteral("|0|0|0|Add!"));
    EXPECT_EQ(Rows(list()), QStringList{"1-2 O"});
}

TEST_F(SceneEditor, AFailedDeleteKeepsEverythingAndSwitchesForeignKeysOff)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 1);
    AddTPPC(s, 1);
    open();
    choose(s);
    // The trigger watches Scenes alone, so the plot turn survives only if nothing of the delete is
    // kept.
    Refuse(QStringLiteral("BEFORE DELETE"));
    editor()->btnDelete()->click();

    EXPECT_EQ(messages->texts().last(), QStringLiteral("DB Error: refused"));
    EXPECT_EQ(CountRows(QStringLiteral("Scenes")), 1);
    EXPECT_EQ(CountRows(QStringLiteral("TPPC")), 1);
    EXPECT_FALSE(ForeignKeysEnforced());
    EXPECT_EQ(panel->id(), s);
    EXPECT_EQ(shown(), QStringLiteral("S|1|1|0|Update!"));
}

// --- The Foolscap box --------------------------------------------------------------

TEST_F(SceneEditor, OnlyTheWritersUntickingOfALoadedFoolscapSceneAsks)
{
    const qint64 f = AddScene(idea, QStringLiteral("F"), 1, 1, true);
    const qint64 p = AddScene(idea, QStringLiteral("P"), 1, 2);
    open();
    choose(f);
    EXPECT_TRUE(editor()->isFoolscapScene());
    // Loading another scene unticks the box without a question.
    choose(p);
    EXPECT_FALSE(editor()->cbFoolscapScene()->isChecked());
    choose(f);
    EXPECT_EQ(count(kRemoveQuestion), 0);

    // The question is answered with Cancel, so the box must tick itself again and the scene still
    // counts as Foolscap.
    messages->answerNext(DialogButton::Cancel);
    editor()->cbFoolscapScene()->setChecked(false);
    EXPECT_TRUE(editor()->cbFoolscapScene()->isChecked());
    EXPECT_TRUE(editor()->isFoolscapScene());

    editor()->cbFoolscapScene()->setChecked(false);
    EXPECT_FALSE(editor()->cbFoolscapScene()->isChecked());
    EXPECT_FALSE(editor()->isFoolscapScene());
    // Once the removal has been agreed to, ticking and unticking again asks nothing: the count
    // stays at 2, one cancelled question and one accepted.
    editor()->cbFoolscapScene()->setChecked(true);
    editor()->cbFoolscapScene()->setChecked(false);
    EXPECT_EQ(count(kRemoveQuestion), 2);
    // Nothing reaches the database before "Update!".
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("isFoolscap"), f).toLongLong(), 1);
}

// --- Two windows -------------------------------------------------------------------

TEST_F(SceneEditor, TwoHostsWorkOnTheirOwnScenes)
{
    const qint64 a = AddScene(idea, QStringLiteral("A"), 1, 1);
    const qint64 b = AddScene(idea, QStringLiteral("B"), 2, 2);
    open();
    // Declared before the second panel so that it outlives it; the panel's GetHelp handler holds a
    // reference to this list.
    QStringList otherKeys;
    std::unique_ptr<TestScenePanel> second = open(otherKeys);
    choose(a);
    Choose(second.get(), b);
    // The checks below need AppState to name the other window's scene; otherwise a write that
    // wrongly followed AppState would go unnoticed.
    ASSERT_EQ(AppState->CurrentSceneID, b);

    // A field of the first window writes its scene, whatever AppState names.
    panel->incident()->setText(QStringLiteral("A's incident"));
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcincitingincident"), a),
              QStringLiteral("A's incident"));
    EXPECT_TRUE(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcincitingincident"), b).isNull());

    enter(QStringLiteral("A2"), 1, 1);
    press();
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("caption"), a), QStringLiteral("A2"));
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("caption"), b), QStringLiteral("B"));

    // The update left the first panel without a scene, so it is chosen again. B is chosen last, so
    // that the delete in the first window runs while the second window was the latest to choose.
    choose(a);
    Choose(second.get(), b);
    editor()->btnDelete()->click();
    EXPECT_EQ(CountRows(QStringLiteral("Scenes"), QStringLiteral("id=?"), {a}), 0);
    EXPECT_EQ(CountRows(QStringLiteral("Scenes"), QStringLiteral("id=?"), {b}), 1);
    // The second window keeps its scene and its own record context when the first one deletes.
    EXPECT_EQ(second->id(), b);
    EXPECT_EQ(second->recordContext().CurrentSceneID, b);
}

} // namespace
