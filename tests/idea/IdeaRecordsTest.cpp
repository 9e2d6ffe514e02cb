// The idea form's records: adding, saving and deleting an idea, the
// current-project mark, and what a failed write leaves in the form.

#include "IdeaFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The single-digit month, day, hour, minute and second make zero padding visible: stored, this
// time must read 2024-02-03 09:05:03.
const QDateTime kAdded(QDate(2024, 2, 3), QTime(9, 5, 3));
// An hour past noon shows the 24-hour clock in the stored text, 21:30:00.
const QDateTime kSaved(QDate(2024, 4, 5), QTime(21, 30, 0));

// Drives the form through its widgets and then reads the tables with direct SQL, so that what the
// form shows and what the database holds are checked apart from each other.
class IdeaRecords : public IdeaTest {
protected:
    // Sets all four text fields. Leaving out incident and hero empties whatever a chosen idea had
    // loaded there, so an update after a two-argument call would store empty texts for them. The
    // current-project box is left as it is.
    void type(const QString& title, const QString& whatif, const QString& incident = {}, const QString& hero = {})
    {
        form->IdeaWorkingTitle()->setText(title);
        form->IdeaWhatIf()->setPlainText(whatif);
        form->IdeaIncitingIncident()->setPlainText(incident);
        form->IdeaProtagonist()->setPlainText(hero);
    }
    void press() { form->btnAction()->click(); }
    static qint64 ForeignKeysState() { return db.SelectSQL(QStringLiteral("PRAGMA foreign_keys")).first().int64(0); }
    // A trigger that refuses every write of the kind to Idea.
    static void Refuse(const char* kind)
    {
        // Both %1 take the kind, so "INSERT" gives refuse_INSERT, BEFORE INSERT. As a TEMP trigger
        // it goes away with the connection, and it needs main. to name a table outside the temp
        // schema. A second call with the same kind would fail on the existing name. ABORT undoes
        // the refused statement and returns the given text as the error, which the form shows
        // after "DB Error: ".
        db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse_%1 BEFORE %1 ON main.Idea BEGIN SELECT "
                                     "RAISE(ABORT, 'refused by the test'); END")
                          .arg(QString::fromLatin1(kind)));
    }
};

// An empty text stops the press before anything is written, while the other fields keep what was
// typed. The check does not trim, so a blank or a line break is enough to pass.
TEST_F(IdeaRecords, TheTitleAndTheWhatIfAreRequiredBlanksCountAsContent)
{
    open();
    const QStringList before = Snapshot();
    for (const auto& [title, whatif] : QList<QPair<QString, QString>>{{"", "w"}, {"t", ""}, {"", ""}}) {
        // Without this the second round would find two messages where one is expected.
        messages->clear();
        type(title, whatif, QStringLiteral("kept"));
        press();
        EXPECT_EQ(messages->texts(), QStringList{"Please complete data before saving!"});
        EXPECT_EQ(messages->messages().at(0).explanation,
                  QStringLiteral("At least the title and the what-if scenario are required."));
        EXPECT_EQ(form->IdeaIncitingIncident()->toPlainText(), QStringLiteral("kept"));
        EXPECT_EQ(Snapshot(), before);
    }
    // Here the check is called directly, without a press, so nothing is added.
    type(QStringLiteral(" "), QStringLiteral("\n"));
    EXPECT_TRUE(form->CheckMandantory());
}

TEST_F(IdeaRecords, AddStoresTheTextsAndBothTimesAndReturnsToTheNewIdeaModeWithTheWholeList)
{
    AddIdea(QStringLiteral("Zebra"));
    AddIdea(QStringLiteral("Yak"));
    open();
    form->sfSuche()->setText(QStringLiteral("Zebra"));
    // Narrows the list to one row first, so that three titles after the add prove a refill without
    // the filter.
    form->ctLBIdeas1()->SearchIdeas(QStringLiteral("Zebra"));
    ASSERT_EQ(titles(), QStringList{"Zebra"});
    SetTime(kAdded);

    // Quotes of both kinds and a line break must arrive unchanged; they would upset a statement
    // put together from the bare text.
    type(QStringLiteral("Apple"), QStringLiteral("What if 'apples' fell \"up\"\nfor ever"));
    press();

    const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE title='Apple'"));
    ASSERT_EQ(rs.rowCount(), 1);
    const DbRow& row = rs.first();
    EXPECT_EQ(row.text("whatif"), QStringLiteral("What if 'apples' fell \"up\"\nfor ever"));
    // Fields left empty are stored as empty text and not as NULL. That matters for the list's
    // search, which joins the four texts and does not find an idea with a NULL among them.
    EXPECT_FALSE(row.isNull("incitingincident"));
    EXPECT_FALSE(row.isNull("protagonist"));
    EXPECT_EQ(row.text("incitingincident"), QString());
    EXPECT_EQ(row.text("created"), QStringLiteral("2024-02-03 09:05:03"));
    EXPECT_EQ(row.text("modified"), QStringLiteral("2024-02-03 09:05:03"));
    EXPECT_EQ(row.int64("currentproject"), 0);
    // Id 0 together with the caption "Add!" means that no stored idea is being edited, so the next
    // press makes a new one.
    EXPECT_EQ(form->idIdea(), 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_EQ(form->IdeaWorkingTitle()->text(), QString());
    EXPECT_EQ(titles(), (QStringList{"Apple", "Yak", "Zebra"}));
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    // The search field keeps its text although the list below shows every idea again.
    EXPECT_EQ(form->sfSuche()->text(), QStringLiteral("Zebra"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The add takes the mark from Old and gives it to New in the table. The shared AppState is not
// refreshed by it and goes on naming Old.
TEST_F(IdeaRecords, AddingWithTheBoxTickedMarksOnlyTheNewIdeaAndLeavesTheStateAlone)
{
    const qint64 old = AddIdea(QStringLiteral("Old"), QStringLiteral("w"), QStringLiteral("2023-01-01"), true);
    // Loads the state from the marked row, so CurrentProjectID starts as the id of Old.
    databases.refreshAppState();
    open();
    type(QStringLiteral("New"), QStringLiteral("w"));
    form->IdeaCurrentProject()->setChecked(true);
    press();
    // Found by title, because after an add the form is back at id 0 and does not hold the new id.
    const qint64 added = db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE title='New'")).first().int64(0);
    EXPECT_EQ(Marked(), QList<qint64>{added});
    EXPECT_EQ(AppState->CurrentProjectID, old);
}

TEST_F(IdeaRecords, UpdateSavesTheTextsAndTheTimeKeepsCreatedAndLeavesCancelShown)
{
    SetTime(kAdded);
    open();
    type(QStringLiteral("Draft"), QStringLiteral("w"));
    press();
    const qint64 id = db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE title='Draft'")).first().int64(0);
    // Choosing a row switches the button to "Update!", so the next press saves this idea instead
    // of adding one.
    choose(id);
    SetTime(kSaved);
    press(); // nothing changed: still a save
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("modified"), id), QVariant(QStringLiteral("2024-04-05 21:30:00")));
    // A save sends the form back to id 0, so the idea has to be chosen again; otherwise the next
    // press would add a second row.
    choose(id);
    type(QStringLiteral("Final"), QStringLiteral("w2"), QStringLiteral("i2"), QStringLiteral("p2"));
    press();
    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=?"), {id}).first();
    EXPECT_EQ(row.text("title"), QStringLiteral("Final"));
    EXPECT_EQ(row.text("whatif"), QStringLiteral("w2"));
    EXPECT_EQ(row.text("incitingincident"), QStringLiteral("i2"));
    EXPECT_EQ(row.text("protagonist"), QStringLiteral("p2"));
    EXPECT_EQ(row.text("created"), QStringLiteral("2024-02-03 09:05:03"));
    EXPECT_EQ(form->idIdea(), 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_FALSE(form->btnCancel()->isHidden());
    EXPECT_TRUE(messages->texts().isEmpty());
}

// An unticked box does not just leave the mark where it is. B holds the mark, A is saved unticked,
// and afterwards no idea has it.
TEST_F(IdeaRecords, SavingMovesTheMarkByTheBoxAndAnUntickedBoxLeavesNoIdeaMarked)
{
    const qint64 a = AddIdea(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("2023-01-01"), true);
    const qint64 b = AddIdea(QStringLiteral("B"));
    databases.refreshAppState();
    open();

    choose(b);
    form->IdeaCurrentProject()->setChecked(true);
    press();
    EXPECT_EQ(Marked(), QList<qint64>{b});

    choose(a);
    // A lost its mark when B was saved. If the box were still ticked here, the press would move
    // the mark to A and the case of the unticked box would not be tested.
    ASSERT_FALSE(form->IdeaCurrentProject()->isChecked());
    press();
    EXPECT_TRUE(Marked().isEmpty());
    // The state was loaded while A was marked and neither save touches it, so it differs from the
    // table here.
    EXPECT_EQ(AppState->CurrentProjectID, a);
}

// Saving a row that another window deleted must not look like a save.
TEST_F(IdeaRecords, SavingAnIdeaThatNoLongerExistsSaysSoAndKeepsTheTextsForAnAdd)
{
    // A holds the mark throughout: a save that finds no row must not take it away, even with the
    // box ticked.
    const qint64 a = AddIdea(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("2023-01-01"), true);
    const qint64 gone = AddIdea(QStringLiteral("Gone"));
    open();
    choose(gone);
    // The form still holds the id of the deleted row. An UPDATE by that id matches nothing and
    // raises no SQL error, so the lack of an error does not prove a save.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {gone});
    type(QStringLiteral("Mine"), QStringLiteral("my what-if"));
    form->IdeaCurrentProject()->setChecked(true);
    // Taken after the delete, so that equal snapshots mean the press itself wrote nothing.
    const QStringList before = Snapshot();

    press();

    EXPECT_EQ(messages->texts(), QStringList{"Ooops - this idea no longer exists!"});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Marked(), QList<qint64>{a});
    // With the id at 0 and the texts kept, a second press stores them as a new idea.
    EXPECT_EQ(form->idIdea(), 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_EQ(form->IdeaWorkingTitle()->text(), QStringLiteral("Mine"));
    EXPECT_EQ(form->IdeaWhatIf()->toPlainText(), QStringLiteral("my what-if"));
    EXPECT_EQ(titles(), QStringList{"A"});

    messages->clear();
    press();
    EXPECT_EQ(Count(QStringLiteral("Idea"), QStringLiteral("title='Mine' AND whatif='my what-if'")), 1);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(IdeaRecords, AFailedAddOrUpdateKeepsTheWritersTextsInTheForm)
{
    const qint64 a = AddIdea(QStringLiteral("A"));
    open();
    // Set after AddIdea, whose own insert the trigger would refuse as well.
    Refuse("INSERT");
    type(QStringLiteral("New"), QStringLiteral("precious"));
    form->IdeaCurrentProject()->setChecked(true);
    press();
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
    EXPECT_EQ(form->IdeaWhatIf()->toPlainText(), QStringLiteral("precious"));
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_TRUE(form->IdeaCurrentProject()->isChecked());
    EXPECT_EQ(Count(QStringLiteral("Idea")), 1);

    messages->clear();
    Refuse("UPDATE");
    // The choice itself must not update Idea: with the trigger in place that would put a second
    // error into the messages.
    choose(a);
    type(QStringLiteral("A2"), QStringLiteral("changed"));
    press();
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
    // After a failed update the id and the caption stay, unlike after a successful one, so the
    // writer can simply press again.
    EXPECT_EQ(form->idIdea(), a);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update!"));
    EXPECT_EQ(form->IdeaWhatIf()->toPlainText(), QStringLiteral("changed"));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("title"), a), QVariant(QStringLiteral("A")));
}

// The caption decides what a press does. One that fits neither action writes nothing, and the
// typed texts are dropped, whereas a failed write keeps them.
TEST_F(IdeaRecords, AnUnknownActionCaptionIsReportedAndTheFormCleared)
{
    AddIdea(QStringLiteral("A"));
    open();
    // Both required texts are given, so that the press gets past the check for missing data and
    // reaches the caption.
    type(QStringLiteral("T"), QStringLiteral("w"));
    form->btnAction()->setText(QStringLiteral("Frob!"));
    const QStringList before = Snapshot();
    press();
    EXPECT_EQ(messages->texts(), QStringList{"Oops - I don't know this: btnAction"});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(form->IdeaWorkingTitle()->text(), QString());
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
}

TEST_F(IdeaRecords, TheCaptionsAreComparedWithoutLetterCase)
{
    open();
    type(QStringLiteral("T"), QStringLiteral("w"));
    form->btnAction()->setText(QStringLiteral("ADD!"));
    press();
    EXPECT_EQ(Count(QStringLiteral("Idea"), QStringLiteral("title='T'")), 1);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(IdeaRecords, DeleteTakesTheIdeasRowsAlongAndNoOtherAndSwitchesForeignKeysOff)
{
    // Keep gets the same chain of dependent rows as Doomed, one in each table, so a count of 1
    // afterwards means that one of the two went and the other stayed.
    const qint64 keep = AddIdea(QStringLiteral("Keep"));
    const qint64 keepScene = AddEditorScene(keep, QStringLiteral("kept"));
    AddTPPC(keepScene, QStringLiteral("kept turn"));
    AddArchetype(AddAvatar(keep, QStringLiteral("kept hero")), QStringLiteral("kept"));
    const qint64 doomed = AddIdea(QStringLiteral("Doomed"));
    const qint64 scene = AddEditorScene(doomed, QStringLiteral("s"));
    AddTPPC(scene, QStringLiteral("t"));
    AddArchetype(AddAvatar(doomed, QStringLiteral("a")), QStringLiteral("c"));
    open();
    choose(doomed);
    const QStringList before = Snapshot();

    // With no answer set beforehand the recorder confirms the question, so the delete goes ahead.
    form->btnDelete()->click();

    ASSERT_EQ(messages->texts(), QStringList{"Do you really want to delete this idea?"});
    EXPECT_EQ(messages->messages().at(0).explanation, QStringLiteral("Deletion cannot be undone"));
    EXPECT_EQ(messages->messages().at(0).dialog.actionCaption, QStringLiteral("Delete"));
    EXPECT_EQ(Count(QStringLiteral("Idea")), 1);
    EXPECT_EQ(Count(QStringLiteral("Scenes")), 1);
    EXPECT_EQ(Count(QStringLiteral("TPPC")), 1);
    EXPECT_EQ(Count(QStringLiteral("Avatar")), 1);
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype")), 1);
    // Snapshot lines start with the table's name and a colon. The idea rows of the earlier
    // snapshot, less the one with Doomed, must match the later ones in content and order.
    QStringList kept;
    for (const QString& r : before)
        if (!r.contains(QStringLiteral("Doomed")) && r.startsWith(QStringLiteral("Idea:")))
            kept << r;
    EXPECT_EQ(Snapshot().filter(QStringLiteral("Idea:")), kept);
    EXPECT_EQ(ForeignKeysState(), 0);
    EXPECT_EQ(form->idIdea(), 0);
    EXPECT_EQ(titles(), QStringList{"Keep"});
}

TEST_F(IdeaRecords, DeletingTheCurrentIdeaSetsTheStateToNoneAndKeepsItsCache)
{
    const qint64 current = AddIdea(QStringLiteral("Current"), QStringLiteral("the cached what-if"),
                                   QStringLiteral("2023-01-01"), true);
    databases.refreshAppState();
    // Kept for comparison: the same address afterwards means that the state was changed in place
    // and not replaced by a new object.
    const Quillnest* state = AppState.get();
    open();
    choose(current);
    form->btnDelete()->click();
    EXPECT_EQ(AppState.get(), state);
    EXPECT_EQ(AppState->CurrentProjectID, 0);
    // The cached text of the deleted idea is still there, so a filled whatif does not mean that a
    // current idea exists; CurrentProjectID tells that.
    EXPECT_EQ(AppState->whatif, QStringLiteral("the cached what-if"));
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_EQ(form->recordContext().CurrentProjectID, 0);
}

TEST_F(IdeaRecords, DeletingAnotherIdeaLeavesTheMarkAndTheState)
{
    const qint64 current = AddIdea(QStringLiteral("Current"), QStringLiteral("w"), QStringLiteral("2023-01-01"), true);
    const qint64 other = AddIdea(QStringLiteral("Other"));
    databases.refreshAppState();
    open();
    choose(other);
    form->btnDelete()->click();
    EXPECT_EQ(AppState->CurrentProjectID, current);
    EXPECT_EQ(Marked(), QList<qint64>{current});
}

TEST_F(IdeaRecords, DecliningTheDeleteChangesNothing)
{
    const qint64 id = AddIdea(QStringLiteral("A"));
    AddEditorScene(id, QStringLiteral("s"));
    open();
    choose(id);
    const QStringList before = Snapshot();
    // Must be set before the click, because the question is asked and answered within it.
    messages->answerNext(DialogButton::Cancel);
    form->btnDelete()->click();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(form->idIdea(), id);
}

TEST_F(IdeaRecords, ARefusedDeleteIsReportedKeepsTheIdeaAndSwitchesForeignKeysOffAgain)
{
    const qint64 id = AddIdea(QStringLiteral("A"));
    // A dependent row, so that the snapshot also shows whether a refused delete leaves the idea's
    // scene in place.
    AddEditorScene(id, QStringLiteral("s"));
    open();
    choose(id);
    Refuse("DELETE");
    const QStringList before = Snapshot();
    form->btnDelete()->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Do you really want to delete this idea?", "DB Error: refused by the test"}));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ForeignKeysState(), 0);
    EXPECT_EQ(form->idIdea(), id);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update!"));
    EXPECT_EQ(titles(), QStringList{"A"});
}

} // namespace
