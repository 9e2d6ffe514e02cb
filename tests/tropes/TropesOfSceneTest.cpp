// The tropes of a scene: adding, changing and deleting them with their
// numbers, the essential features stored while a trope is shown, and the
// renumbering after a row is dragged.

#include "RadioGroup.h"
#include "TableWriteLog.h"
#include "TropesFixture.h"
#include "WidgetDriver.h"
#include "ctTextareaEnlarge.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QHash>
#include <QTabWidget>

#include <utility>
#include <vector>

namespace {

// Drives the trope half of the form through its widgets and compares the stored rows, the listed
// rows and the editor's fields after a step. A form test inserts its scenes and tropes straight
// into the database, then calls open() and choose(), and from there acts through pickTrope,
// typeTrope and pressTrope. What the editor does depends on whether a trope is shown: with
// idTrope() at 0 the button adds, otherwise it updates. A move needs settle() as well, because the
// renumbering waits until moveRow has returned. The drop arithmetic at the end needs neither form
// nor database.
class TropesOfScene : public TropesTest {
protected:
    QTreeWidget* tropes() const { return form->lbTropes(); }
    // Finds the row by the trope's key, so a test need not work out where the row stands after a
    // move. Making it the current item is what loads the trope into the editor. A failed ASSERT
    // leaves this helper, not the calling test, which runs on with the failure recorded.
    void pickTrope(qint64 id)
    {
        const qint64 row = ListBoxIndexOfRowTag(tropes(), id);
        ASSERT_GE(row, 0) << "trope " << id << " is not listed";
        tropes()->setCurrentItem(tropes()->topLevelItem(int(row)));
    }
    // Fills the three obligatory entries and leaves devfrom, devto and the features as they are.
    // The choice is an index of the radio group, with -1 for none chosen.
    void typeTrope(const QString& trope, const QString& outcome, int choice)
    {
        form->trope()->setText(trope);
        form->ctOutcome()->ta()->setPlainText(outcome);
        form->outcomeybna()->setSelectedIndex(choice);
    }
    void pressTrope() { form->btnActionTrope()->click(); }
    // What the event loop does once a call has returned.
    static void settle() { QCoreApplication::sendPostedEvents(); }
    QTreeWidgetItem* current() const { return tropes()->currentItem(); }
    // Reads the current row, where the arrow keys start from. SelectedTag reads the highlighted
    // one. The two can differ in a tree widget, so the tests of moves check both.
    qint64 currentTag() const { return current() ? current()->data(0, RowTagRole).toLongLong() : -1; }
    // nr|trope of the scene's rows, by number and key.
    static QStringList Stored(qint64 scene)
    {
        QStringList out;
        // The key breaks ties between equal numbers, which keeps the result the same from run to
        // run. The format matches listed(), so one expected list serves for database and display.
        for (const DbRow& r : db.SelectSQL(
                 QStringLiteral("SELECT nr, trope FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr, id"), {scene}))
            out << r.text(0) + QLatin1Char('|') + r.text(1);
        return out;
    }
    // The first two cells of the trope list's rows.
    QStringList listed() const
    {
        // Takes the rows from top to bottom without sorting, so a comparison checks the order
        // shown as well as the texts.
        QStringList out;
        for (int i = 0; i < tropes()->topLevelItemCount(); ++i)
            out << tropes()->topLevelItem(i)->text(0) + QLatin1Char('|') + tropes()->topLevelItem(i)->text(1);
        return out;
    }
    // The state of an editor that shows no trope, expected after a successful add, update, delete
    // or move. It uses EXPECT throughout, so one run reports every field that was left behind.
    void expectEmptyTropeEditor()
    {
        EXPECT_EQ(form->idTrope(), 0);
        // QString() is null, but Qt compares a null and an empty string as equal, so this accepts
        // either.
        EXPECT_EQ(form->trope()->text(), QString());
        EXPECT_EQ(form->ctOutcome()->ta()->toPlainText(), QString());
        EXPECT_EQ(form->ctFeatures()->ta()->toPlainText(), QString());
        EXPECT_EQ(form->devfrom()->text(), QString());
        EXPECT_EQ(form->devto()->text(), QString());
        EXPECT_EQ(form->outcomeybna()->SelectedIndex(), -1);
        EXPECT_EQ(form->gbTrope()->title(), QStringLiteral("New trope"));
        EXPECT_EQ(form->btnActionTrope()->text(), QStringLiteral("Add!"));
        EXPECT_FALSE(form->btnDeleteTrope()->isEnabled());
        EXPECT_EQ(form->tpTrope()->currentIndex(), 0);
    }
};

TEST_F(TropesOfScene, AddedTropesAreNumberedInTurnAndTheSceneCountFollows)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    open();
    choose(scene);
    form->tpSceneTropes()->setCurrentIndex(1);
    for (const char* t : {"first", "second", "third"}) {
        // The line break has to survive the way into the database, which the check of "outcome"
        // below relies on.
        typeTrope(QString::fromLatin1(t), QStringLiteral("out\ncome"), 1);
        form->devfrom()->setText(QStringLiteral("hope"));
        form->ctFeatures()->ta()->setPlainText(QStringLiteral("waits for Add!"));
        // Leaves the editor on its second page, so that the check for page 0 in
        // expectEmptyTropeEditor() proves that adding turns back to the first.
        form->tpTrope()->setCurrentIndex(1);
        pressTrope();
        expectEmptyTropeEditor();
        // The added row must not be highlighted: a selected row would be loaded, and the next
        // press would update it instead of adding another.
        EXPECT_EQ(SelectedTag(tropes()), -1);
    }
    EXPECT_EQ(Stored(scene), (QStringList{"1|first", "2|second", "3|third"}));
    EXPECT_EQ(listed(), (QStringList{"1|first", "2|second", "3|third"}));
    // No scene is named in the query, which works because this test has one scene and therefore
    // one row numbered 1.
    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM TropeTropes WHERE nr=1")).first();
    EXPECT_EQ(row.text("outcome"), QStringLiteral("out\ncome"));
    EXPECT_EQ(row.int64("outcomeybna"), 1);
    EXPECT_EQ(row.text("devfrom"), QStringLiteral("hope"));
    EXPECT_EQ(row.text("devto"), QString());
    EXPECT_EQ(row.text("features"), QStringLiteral("waits for Add!"));
    // The scene stays current and its row shows the new count.
    EXPECT_EQ(form->id(), scene);
    // The last cell is the scene's trope count. It has to follow the three adds without the scene
    // being chosen again.
    EXPECT_EQ(Rows(scenes()), QStringList{"S|A work|3"});
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(TropesOfScene, ANewTropeGetsOnePastTheHighestNumberAlsoAfterADelete)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    AddTrope(scene, 1, QStringLiteral("a"));
    const qint64 b = AddTrope(scene, 2, QStringLiteral("b"));
    AddTrope(scene, 3, QStringLiteral("c"));
    // The 9 belongs to another scene. Were the highest number taken over the whole table, the
    // trope added below would get 10.
    AddTrope(AddScene(QStringLiteral("Other")), 9, QStringLiteral("elsewhere"));
    open();
    choose(scene);

    pickTrope(b);
    // The prepared answer covers one question. The second click below gets the default answer,
    // which confirms.
    messages->answerNext(DialogButton::Cancel);
    form->btnDeleteTrope()->click();
    // Cancelling keeps all three rows and leaves the trope loaded, so the next click can delete it
    // without another pick.
    EXPECT_EQ(Stored(scene).size(), 3);
    EXPECT_EQ(form->idTrope(), b);

    form->btnDeleteTrope()->click(); // confirmed
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("Do you really want to delete this trope with its essential features?"));
    EXPECT_EQ(messages->messages().last().explanation, QStringLiteral("Deletion cannot be undone"));
    // Deleting leaves a gap: "c" keeps its 3. Only the count of the scene goes down, from 3 to 2.
    EXPECT_EQ(listed(), (QStringList{"1|a", "3|c"}));
    EXPECT_EQ(Rows(scenes()), (QStringList{"Other|A work|1", "S|A work|2"}));
    expectEmptyTropeEditor();

    typeTrope(QStringLiteral("d"), QStringLiteral("o"), 2);
    pressTrope();
    // The highest number left is 3, so "d" gets 4. Counting the two remaining rows and adding one
    // would give a second 3.
    EXPECT_EQ(Stored(scene), (QStringList{"1|a", "3|c", "4|d"}));
}

TEST_F(TropesOfScene, MicroStrategyOutcomeAndAChoiceAreObligatoryBlanksCount)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    open();
    choose(scene);
    struct Case {
        const char* trope;
        const char* outcome;
        int choice;
        bool stored;
    };
    // Each of the first three cases lacks one entry: the choice, the micro strategy, the outcome.
    // The last has a single blank in both texts, which counts as filled in. It must stay last,
    // since the cases share one scene and the refused ones expect it to hold no trope.
    const Case cases[] = {
        {"t", "o", -1, false},
        {"", "o", 0, false},
        {"t", "", 0, false},
        {" ", " ", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trope) + "/" + c.outcome + "/" + std::to_string(c.choice));
        messages->clear();
        typeTrope(QString::fromLatin1(c.trope), QString::fromLatin1(c.outcome), c.choice);
        pressTrope();
        if (c.stored) {
            EXPECT_TRUE(messages->texts().isEmpty());
            // The number 1 shows that the refused attempts used up none, and the blank after the
            // bar that the text is stored untrimmed.
            EXPECT_EQ(Stored(scene), QStringList{"1| "});
        } else {
            EXPECT_EQ(messages->texts(), QStringList{"Please enter necessary fields!"});
            EXPECT_EQ(messages->messages().at(0).explanation,
                      QStringLiteral("Micro strategy, Outcome and Yes-No-N/A is obligatory."));
            EXPECT_TRUE(Stored(scene).isEmpty());
            EXPECT_EQ(form->trope()->text(), QString::fromLatin1(c.trope)); // kept
        }
    }
}

// Changes a trope that is neither the first nor the only one, so that a wrong number or a wrong
// row would show in the stored data and in the list.
TEST_F(TropesOfScene, UpdateStoresTheEditorWithTheShownNumberAndTheScene)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    AddTrope(scene, 1, QStringLiteral("a"));
    const qint64 b = AddTrope(scene, 2, QStringLiteral("b"), QStringLiteral("old"), qint64(0));
    open();
    choose(scene);
    pickTrope(b);
    EXPECT_EQ(form->trope()->text(), QStringLiteral("b"));
    EXPECT_EQ(form->gbTrope()->title(), QStringLiteral("b"));
    EXPECT_EQ(form->btnActionTrope()->text(), QStringLiteral("Update!"));
    EXPECT_TRUE(form->btnDeleteTrope()->isEnabled());

    typeTrope(QStringLiteral("b2"), QStringLiteral("new"), 2);
    form->devto()->setText(QStringLiteral("despair"));
    pressTrope();

    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM TropeTropes WHERE id=?"), {b}).first();
    EXPECT_EQ(row.text("trope"), QStringLiteral("b2"));
    EXPECT_EQ(row.text("outcome"), QStringLiteral("new"));
    EXPECT_EQ(row.int64("outcomeybna"), 2);
    EXPECT_EQ(row.text("devto"), QStringLiteral("despair"));
    // Number and scene have no field that the test types into, yet they must come through the
    // update unchanged. A changed number would move the row in the list, a changed scene would
    // take it out.
    EXPECT_EQ(row.int64("nr"), 2);
    EXPECT_EQ(row.int64("TropeScenes_id"), scene);
    EXPECT_EQ(listed(), (QStringList{"1|a", "2|b2"}));
    expectEmptyTropeEditor();
    EXPECT_EQ(SelectedTag(tropes()), -1);
}

TEST_F(TropesOfScene, UpdateOfATropeDeletedElsewhereIsToldAndKeepsTheEntriesForAdd)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    AddTrope(scene, 1, QStringLiteral("a"));
    const qint64 b = AddTrope(scene, 2, QStringLiteral("b"));
    open();
    choose(scene);
    pickTrope(b);
    db.ExecuteSQL(QStringLiteral("DELETE FROM TropeTropes WHERE id=?"), {b});
    // Taken after the row is gone, so the comparison below proves that the failed update neither
    // changed another row nor inserted the trope again.
    const QStringList before = Snapshot();
    typeTrope(QStringLiteral("b2"), QStringLiteral("new"), 1);
    form->devfrom()->setText(QStringLiteral("hope"));
    form->devto()->setText(QStringLiteral("despair"));

    pressTrope();

    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this trope no longer exists!", "It may have been deleted in another window."}}));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(listed(), QStringList{"1|a"});
    // The key is dropped while the entries stay. That turns the same button into an add, and the
    // user can store the text as a new trope without typing it again.
    EXPECT_EQ(form->idTrope(), 0);
    EXPECT_EQ(form->btnActionTrope()->text(), QStringLiteral("Add!"));
    EXPECT_FALSE(form->btnDeleteTrope()->isEnabled());
    EXPECT_EQ(form->trope()->text(), QStringLiteral("b2"));
    EXPECT_EQ(form->ctOutcome()->ta()->toPlainText(), QStringLiteral("new"));
    EXPECT_EQ(form->outcomeybna()->SelectedIndex(), 1);
    EXPECT_EQ(form->devto()->text(), QStringLiteral("despair"));

    messages->clear();
    pressTrope();
    // With "b" gone the highest number is 1, so the trope added again gets 2 under a new key.
    EXPECT_EQ(Stored(scene), (QStringList{"1|a", "2|b2"}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(TropesOfScene, FeaturesTypedIntoATropeDeletedElsewhereAreToldOnceAndStay)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    const qint64 t = AddTrope(scene, 1, QStringLiteral("t"));
    open();
    choose(scene);
    pickTrope(t);
    // The form still holds the key of the deleted row, so its next store finds nothing to update.
    db.ExecuteSQL(QStringLiteral("DELETE FROM TropeTropes WHERE id=?"), {t});
    const QStringList before = Snapshot();
    form->tpTrope()->setCurrentIndex(1);
    TypeText(form->ctFeatures()->ta(), QStringLiteral("bold"));

    // The comparison takes in the whole list of boxes, so typing "bold" may give one box and no
    // more, however many changes it makes.
    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this trope no longer exists!",
                             "It may have been deleted in another window. What you typed was not stored."}}));
    EXPECT_EQ(form->ctFeatures()->ta()->toPlainText(), QStringLiteral("bold"));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TropesOfScene, TheFeaturesAreStoredAtEveryChangeOnlyWhileATropeIsShown)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    const qint64 t = AddTrope(scene, 1, QStringLiteral("stored"));
    db.ExecuteSQL(QStringLiteral("UPDATE TropeTropes SET features='old' WHERE id=?"), {t});
    open();
    choose(scene);
    // Starts after the set-up, so that the log holds writes of the form and not the inserts and
    // the UPDATE above.
    TableWriteLog log({QStringLiteral("TropeTropes")});

    // No trope shown: the text waits for "Add!".
    form->ctFeatures()->ta()->setPlainText(QStringLiteral("not yet"));
    EXPECT_TRUE(log.writes().isEmpty());

    // Loading a trope stores nothing.
    pickTrope(t);
    // An ASSERT, because the writes checked from here on mean nothing if the trope was not loaded.
    ASSERT_EQ(form->ctFeatures()->ta()->toPlainText(), QStringLiteral("old"));
    EXPECT_TRUE(log.writes().isEmpty());

    // Each change stores the whole trope, unsaved fields and all, without
    // the obligatory test and without touching the list.
    form->trope()->setText(QString());
    form->ctFeatures()->ta()->setPlainText(QStringLiteral("n"));
    form->ctFeatures()->ta()->setPlainText(QStringLiteral("ne"));
    // Two changes give two writes, in order: "n", then "ne". A store delayed until typing stops
    // would log "ne" alone.
    EXPECT_EQ(log.valuesSet(QStringLiteral("TropeTropes"), QStringLiteral("features")),
              (QList<QVariant>{QStringLiteral("n"), QStringLiteral("ne")}));
    // The emptied trope goes along with both writes, although the button would refuse it as a
    // missing obligatory entry.
    EXPECT_EQ(log.valuesSet(QStringLiteral("TropeTropes"), QStringLiteral("trope")),
              (QList<QVariant>{QString(), QString()}));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT nr FROM TropeTropes WHERE id=?"), {t}).first().int64(0), 1);
    // The database now holds an empty trope, but the row still shows "stored": these writes do not
    // reload the list.
    EXPECT_EQ(listed(), QStringList{"1|stored"});
    EXPECT_TRUE(messages->texts().isEmpty());

    // A failing store is told once for the run of keystrokes.
    Refuse("UPDATE", "TropeTropes");
    form->ctFeatures()->ta()->setPlainText(QStringLiteral("x"));
    form->ctFeatures()->ta()->setPlainText(QStringLiteral("xy"));
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
    Allow("UPDATE", "TropeTropes");
    // The two refused texts are not lost for good. Each store carries the complete text, so the
    // first one that succeeds brings the row up to date with "xyz".
    form->ctFeatures()->ta()->setPlainText(QStringLiteral("xyz"));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT features FROM TropeTropes WHERE id=?"), {t}).first().text(0),
              QStringLiteral("xyz"));
}

TEST_F(TropesOfScene, AMoveStoresOneToNInTheNewOrderAndLeavesTheMovedRowHighlighted)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    // The numbers 1, 3 and 7 leave gaps on purpose: a renumbering that merely swapped or shifted
    // them would not end at 1 to 3.
    const qint64 a = AddTrope(scene, 1, QStringLiteral("a"));
    AddTrope(scene, 3, QStringLiteral("b"));
    const qint64 c = AddTrope(scene, 7, QStringLiteral("c"));
    const qint64 other = AddTrope(AddScene(QStringLiteral("Other")), 1, QStringLiteral("other"));
    open();
    choose(scene);
    // A value of -1 means that no move waits for its renumbering.
    EXPECT_EQ(form->DragPosition(), -1);

    pickTrope(c); // the press that starts the drag
    ASSERT_TRUE(form->lbTropes()->moveRow(2, 0));
    // The renumbering runs from the event loop and not inside moveRow, so the stored numbers may
    // be read only after this.
    settle();

    EXPECT_EQ(Stored(scene), (QStringList{"1|c", "2|a", "3|b"}));
    EXPECT_EQ(listed(), (QStringList{"1|c", "2|a", "3|b"}));
    // The moved row is highlighted while the editor stays empty: this highlighting, unlike a
    // click, must not load the trope.
    EXPECT_EQ(SelectedTag(tropes()), c);
    EXPECT_EQ(form->DragPosition(), -1);
    expectEmptyTropeEditor();
    // Renumbering is confined to the scene shown, so the trope of the other scene keeps its 1.
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT nr FROM TropeTropes WHERE id=?"), {other}).first().int64(0), 1);

    // The next click on another row loads it.
    pickTrope(a);
    EXPECT_EQ(form->idTrope(), a);
    EXPECT_EQ(form->trope()->text(), QStringLiteral("a"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(TropesOfScene, AFailedRenumberingRollsBackAndLeavesNoMovePending)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    const qint64 a = AddTrope(scene, 1, QStringLiteral("a"));
    const qint64 b = AddTrope(scene, 2, QStringLiteral("b"));
    AddTrope(scene, 3, QStringLiteral("c"));
    open();
    choose(scene);
    // Only the moved row's update, the last, is refused: the ones before it
    // must not stay.
    db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse_a BEFORE UPDATE OF nr ON main.TropeTropes WHEN "
                                 "NEW.id=%1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                      .arg(a));
    // Moving "a" to the end should give "b" 1 and "c" 2 before "a" gets 3 and is refused. The
    // snapshot shows whether those first two updates were taken back.
    const QStringList before = Snapshot();

    pickTrope(a);
    form->lbTropes()->moveRow(0, 2);
    settle();

    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
    EXPECT_EQ(Snapshot(), before);
    // The drag had already put "a" last on the screen, so the list must return to the stored order
    // as well.
    EXPECT_EQ(listed(), (QStringList{"1|a", "2|b", "3|c"}));
    EXPECT_EQ(form->DragPosition(), -1);
    // No pending move takes over the next click.
    pickTrope(b);
    EXPECT_EQ(form->idTrope(), b);
    EXPECT_EQ(Snapshot(), before);
}

// Moves of six tropes, each (from, to); "settled" when the event loop runs
// after each move, else the moves follow one another at once, as a drop
// handler's would.
struct MovesCase {
    const char* name;
    // Positions count from 0 and refer to the list as the moves before have left it. In {5, 0},
    // {5, 1} the first takes "f" to the top and the second takes "e", by then the last, to the
    // place below it.
    std::vector<std::pair<int, int>> moves;
    bool settled;
};
// Lets GoogleTest print the case by its name in messages instead of dumping the bytes of the
// struct.
void PrintTo(const MovesCase& c, std::ostream* os) { *os << c.name; }

class TropeMoves : public TropesOfScene, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(TropeMoves, EndNumberedOneToNInTheListOrderWithTheLastMovedRowCurrent)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    QStringList order;
    QHash<QString, qint64> ids;
    for (const char* t : {"a", "b", "c", "d", "e", "f"}) {
        const QString name = QString::fromLatin1(t);
        // Gives the odd numbers 1, 3, 5 up to 11, so a row that the renumbering left out would,
        // apart from "a", stand out by its number.
        ids.insert(name, AddTrope(scene, order.size() * 2 + 1, name));
        order << name;
    }
    open();
    choose(scene);
    // Builds the expected rows from the order at the time of the call. It captures by reference,
    // so it follows the moves made later.
    const auto numbered = [&order] {
        QStringList out;
        for (int i = 0; i < order.size(); ++i)
            out << QString::number(i + 1) + QLatin1Char('|') + order.at(i);
        return out;
    };

    QString lastMoved;
    const auto expectSettled = [&] {
        settle();
        EXPECT_EQ(Stored(scene), numbered());
        EXPECT_EQ(listed(), numbered());
        EXPECT_EQ(SelectedTag(tropes()), ids.value(lastMoved));
        EXPECT_EQ(currentTag(), ids.value(lastMoved));
        EXPECT_EQ(form->DragPosition(), -1);
        expectEmptyTropeEditor();
    };
    for (const auto& [from, to] : GetParam().moves) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        // Repeats the move on the plain list. After takeAt the target counts in the list without
        // the moved row, and moveRow has to read its second argument the same way.
        lastMoved = order.takeAt(from);
        order.insert(to, lastMoved);
        ASSERT_TRUE(form->lbTropes()->moveRow(from, to));
        if (GetParam().settled)
            expectSettled();
    }
    // Settles the cases that pile up their moves. For the others nothing is pending any more, and
    // a second pass must change nothing.
    expectSettled();
    EXPECT_TRUE(messages->texts().isEmpty());
}

// FourAtOnce, traced from abcdef: {0, 5} gives bcdefa, {1, 4} gives bdefca, {5, 0} gives abdefc
// and {2, 3} gives abedfc, with "d" as the last moved row. The case names become part of the test
// names, so they must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(Cases, TropeMoves,
                         ::testing::Values(MovesCase{"TwoAtOnce", {{5, 0}, {5, 1}}, false},
                                           MovesCase{"FourAtOnce", {{0, 5}, {1, 4}, {5, 0}, {2, 3}}, false},
                                           MovesCase{"ThreeOneAfterTheOther", {{5, 0}, {5, 1}, {0, 5}}, true},
                                           MovesCase{"TheSameRowTwice", {{2, 4}, {4, 0}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TropesOfScene, AfterAMoveTheArrowKeysGoOnFromTheMovedRow)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    QList<qint64> ids;
    for (const char* t : {"a", "b", "c", "d", "e", "f"})
        ids << AddTrope(scene, ids.size() + 1, QString::fromLatin1(t));
    open();
    choose(scene);
    form->tpSceneTropes()->setCurrentIndex(1);
    // The keys pressed below go to the list, which has to be on the visible page and hold the
    // focus.
    GiveFocus(tropes());

    pickTrope(ids.at(4)); // "e"
    ASSERT_TRUE(form->lbTropes()->moveRow(4, 1));
    settle();
    EXPECT_EQ(listed(), (QStringList{"1|a", "2|e", "3|b", "4|c", "5|d", "6|f"}));
    EXPECT_EQ(currentTag(), ids.at(4));

    // The list now reads a, e, b, c, d, f. From "e" the first press reaches "b" and the second
    // "c". Had the current row stayed at the old position 4, the presses would end elsewhere.
    PressKey(tropes(), Qt::Key_Down);
    PressKey(tropes(), Qt::Key_Down);
    EXPECT_EQ(currentTag(), ids.at(2)); // "c", two below the moved row
    EXPECT_EQ(SelectedTag(tropes()), ids.at(2));
    EXPECT_EQ(form->idTrope(), ids.at(2));
    EXPECT_EQ(form->trope()->text(), QStringLiteral("c"));
    PressKey(tropes(), Qt::Key_Up);
    EXPECT_EQ(form->idTrope(), ids.at(1));
    EXPECT_EQ(form->trope()->text(), QStringLiteral("b"));
}

TEST_F(TropesOfScene, ASelectionChangeBeforeTheRenumberingRenumbersInsteadOfLoading)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    const qint64 a = AddTrope(scene, 1, QStringLiteral("a"));
    const qint64 b = AddTrope(scene, 2, QStringLiteral("b"));
    const qint64 c = AddTrope(scene, 3, QStringLiteral("c"));
    open();
    choose(scene);

    ASSERT_TRUE(form->lbTropes()->moveRow(2, 0)); // "c" first
    // The move is still pending here, because settle() has not run yet.
    EXPECT_GE(form->DragPosition(), 0);
    pickTrope(b); // before the renumbering has run
    // The change of selection is taken as part of the move, so "b" is not loaded.
    EXPECT_EQ(form->idTrope(), 0);
    settle();

    EXPECT_EQ(Stored(scene), (QStringList{"1|c", "2|a", "3|b"}));
    // "c", the moved row, ends highlighted and not "b", which was picked in between.
    EXPECT_EQ(SelectedTag(tropes()), c);
    EXPECT_EQ(currentTag(), c);
    EXPECT_EQ(form->DragPosition(), -1);
    expectEmptyTropeEditor();
    pickTrope(a);
    EXPECT_EQ(form->trope()->text(), QStringLiteral("a"));
}

TEST_F(TropesOfScene, WithoutASceneTheTropeEditorIsDisabledAndOlderTropesWithoutOneStay)
{
    const qint64 orphan = AddTrope(0, 1, QStringLiteral("from an older database"));
    const qint64 scene = AddScene(QStringLiteral("S"));
    open();
    EXPECT_FALSE(form->gbTrope()->isEnabled());
    // The orphan carries scene 0, and 0 is also the form's key while no scene is chosen. Listing
    // by that key would show it here.
    EXPECT_EQ(form->lbTropes()->topLevelItemCount(), 0);

    choose(scene);
    EXPECT_TRUE(form->gbTrope()->isEnabled());
    EXPECT_EQ(form->lbTropes()->topLevelItemCount(), 0);

    scenes()->clearSelection();
    EXPECT_FALSE(form->gbTrope()->isEnabled());
    // Deleting a scene never touches them.
    choose(scene);
    form->btnDelete()->click();
    EXPECT_EQ(Count(QStringLiteral("TropeTropes"), QStringLiteral("id=? AND TropeScenes_id=0"), {orphan}), 1);
}

TEST_F(TropesOfScene, TropesOfEqualNumberStandInTheOrderTheyWereAdded)
{
    const qint64 scene = AddScene(QStringLiteral("S"));
    // The names tell the expected place, not the order of adding: the two rows numbered 2 were
    // added before "one", and between them the lower key comes first.
    AddTrope(scene, 2, QStringLiteral("second added"));
    AddTrope(scene, 2, QStringLiteral("third added"));
    AddTrope(scene, 1, QStringLiteral("one"));
    open();
    choose(scene);
    EXPECT_EQ(listed(), (QStringList{"1|one", "2|second added", "2|third added"}));
}

// Checks the target position by itself, as a plain TEST without a fixture, since DropPosition is
// called on the class and needs no list.
TEST(DragReorderListDrop, TheDroppedRowTakesThePlaceOfTheGapItLandsIn)
{
    using I = DragReorderList::DropSide;
    struct Case {
        int from;
        int over;
        I side;
        int expected;
    };
    // The expected positions count after the row has left its place. Row 0 dropped below row 2
    // lands in the gap after all three, and its own removal makes that 2 instead of 3. Row 2
    // dropped below row 0 keeps gap 1, because nothing above it is removed.
    const Case cases[] = {
        {0, 2, I::Below, 2},   // first below the last
        {0, 2, I::Above, 1},   // first above the last
        {2, 0, I::Above, 0},   // last above the first
        {2, 0, I::Below, 1},   // last below the first
        {1, 1, I::Onto, 1},      // onto itself: no move
        {0, -1, I::End, 2}, // below every row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.over);
        EXPECT_EQ(DragReorderList::DropPosition(c.from, c.over, c.side, 3), c.expected);
    }
}

} // namespace
