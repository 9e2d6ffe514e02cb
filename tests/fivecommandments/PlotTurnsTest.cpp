// The plot turns of a scene: the list, "Add", "Update" and "Delete" with
// the group's mode after each, the stores of the group's two fields, and
// the plot turns that are gone or belong to no scene shown.

#include "FiveCommandmentsFixture.h"

#include <QPushButton>

namespace {

// The tests compare three views of the same plot turns: the rows in the table, the list on the
// form, and the group of fields and buttons below one string. A test that changes the table behind
// the form's back calls ShowTPPC() when the list has to follow.
class PlotTurns : public PlotTurnTabTest {
protected:
    // The scene's plot turns as stored: "event:category" by id.
    QStringList stored() const
    {
        // Ordered by id, so the result shows the order of entry, whereas the list on the form goes
        // by category first.
        QStringList out;
        for (const DbRow& r : db.SelectSQL(
                 QStringLiteral("SELECT tppcevent, tppccategory FROM TPPC WHERE Scenes_id=? ORDER BY id"), {scene}))
            out << r.text(0) + QLatin1Char(':') + r.text(1);
        return out;
    }
};

TEST_F(PlotTurns, AddedPlotTurnsAreListedByCategoryThenInTheirOrderAndTheNewOneIsEdited)
{
    // The string from group() reads: event, category index, text of the action button, two flags
    // that are 1 in "Update" and 0 in "Add", and the selected row of the list. "|0|Add|0|0|-1" is
    // thus the empty group with no row selected.
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
    enterPlotTurn(QStringLiteral("the door locks"), 2);
    EXPECT_EQ(group(), QStringLiteral("the door locks|2|Update|1|1|0"));
    // Without this press the next entry would go to the plot turn still being edited instead of
    // becoming a new one.
    form->btnTPPCAction()->click(); // "Update": back to "Add"
    enterPlotTurn(QStringLiteral("rain"), 1);
    form->btnTPPCAction()->click(); // "Update": back to "Add"
    enterPlotTurn(QStringLiteral("the dog barks"), 1);

    // Entered as 2, 1, 1, the plot turns are listed as 1, 1, 2. The newest one is therefore at row
    // 1, not at the end, and the selection has to find it there.
    EXPECT_EQ(listed(), (QStringList{"rain|PC", "the dog barks|PC", "the door locks|TP"}));
    EXPECT_EQ(group(), QStringLiteral("the dog barks|1|Update|1|1|1"));
    EXPECT_EQ(stored(), (QStringList{"the door locks:2", "rain:1", "the dog barks:1"}));
    // A list item carries the id of its table row under RowTagRole, so the current plot turn can
    // be checked against the selected item.
    EXPECT_EQ(form->recordContext().CurrentTPPCId,
              form->lbTPPC()->topLevelItem(1)->data(0, RowTagRole).toLongLong());
    EXPECT_EQ(AppState->CurrentTPPCId, form->recordContext().CurrentTPPCId);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PlotTurns, UpdateStoresTheGroupRefreshesTheListAndGoesBackToAdd)
{
    const qint64 a = AddTPPC(scene, 1, QStringLiteral("a"));
    AddTPPC(scene, 2, QStringLiteral("b"));
    // The rows were put in by SQL, so the list has to be read again before one of them can be
    // chosen.
    form->ShowTPPC();
    choosePlotTurn(a);
    EXPECT_EQ(group(), QStringLiteral("a|1|Update|1|1|0"));

    // Each change is stored at once, the emptied event too.
    form->tppcevent()->setText(QString());
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), a), QString());
    TypeText(form->tppcevent(), QStringLiteral("a2"));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), a), QStringLiteral("a2"));
    form->tppccategory()->setCurrentIndex(2);
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppccategory"), a).toLongLong(), 2);
    // The event and the category are already stored, but the list still shows the old values; it
    // is read again only at the press of "Update" below.
    EXPECT_EQ(listed(), (QStringList{"a|PC", "b|TP"}));

    form->btnTPPCAction()->click();
    EXPECT_EQ(listed(), (QStringList{"a2|TP", "b|TP"}));
    // After the press nothing is current any more, so further typing belongs to a new plot turn.
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
    EXPECT_EQ(form->recordContext().CurrentTPPCId, 0);
    EXPECT_EQ(stored(), (QStringList{"a2:2", "b:2"}));
}

TEST_F(PlotTurns, DeleteAsksFirstAndARefusalKeepsEverything)
{
    const qint64 a = AddTPPC(scene, 1, QStringLiteral("a"));
    form->ShowTPPC();
    choosePlotTurn(a);
    // The refusal is queued for one question only. The second press further down has no such
    // answer waiting, and its deletion goes through.
    messages->answerNext(DialogButton::Cancel);
    form->btnTPPCDelete()->click();
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().text, QStringLiteral("Do you really want to delete the TPPC?"));
    EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("This can't be made undone."));
    EXPECT_EQ(group(), QStringLiteral("a|1|Update|1|1|0"));
    EXPECT_EQ(stored(), QStringList{"a:1"});

    // The selection cleared by hand leaves the plot turn current.
    form->lbTPPC()->clearSelection();
    EXPECT_EQ(group(), QStringLiteral("a|1|Update|1|1|-1"));
    // "Delete" works on the current plot turn, not on the selected row, so it succeeds with
    // nothing selected.
    form->btnTPPCDelete()->click();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
}

// One input to "Add" and whether it should become a row. The name also becomes part of the test's
// name.
struct MissingCase {
    const char* name;
    const char* event;
    // An index of the category popup, where 0 is the placeholder.
    int category;
    bool stored;
};
// GoogleTest finds this function by its name and the argument's namespace, and prints the case's
// name instead of the bytes of the struct.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class AddInput : public PlotTurns, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AddInput, NeedsAnEventAndACategory)
{
    const MissingCase& c = GetParam();
    enterPlotTurn(QString::fromUtf8(c.event), c.category);
    // A refused entry leaves no row and gives one message; an accepted one gives one row and no
    // such message.
    EXPECT_EQ(stored().size(), c.stored ? 1 : 0);
    EXPECT_EQ(messages->texts().count(QStringLiteral("Something is missing!")), c.stored ? 0 : 1);
    if (!c.stored) {
        EXPECT_EQ(messages->messages().first().explanation,
                  QStringLiteral("Please enter the event and select the category."));
        // The button must still read "Add", or the next press would try to update a plot turn that
        // was never stored.
        EXPECT_EQ(form->btnTPPCAction()->text(), QStringLiteral("Add"));
    }
}

// The last case sets the limit of the check: an event of two blanks is stored, as the text is not
// trimmed before it is tested for being empty.
INSTANTIATE_TEST_SUITE_P(Cases, AddInput,
                         ::testing::Values(MissingCase{"NoCategory", "event", 0, false},
                                           MissingCase{"NoEvent", "", 1, false},
                                           MissingCase{"BlanksAreAnEvent", "  ", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotTurns, WithoutASceneAddStoresNothing)
{
    QComboBox* chooser = form->ctChooseIdea1()->popIdea();
    // Setting the same index again would not make a QComboBox signal anything, so the row is
    // chosen through the popup, as a writer picking the idea once more.
    ChoosePopupRow(chooser, chooser->currentIndex()); // the idea again: no scene
    // The rest makes sense only without a scene; with one, the entry below would simply be stored.
    ASSERT_EQ(form->id(), 0);
    messages->clear();
    enterPlotTurn(QStringLiteral("lost"), 1);
    EXPECT_EQ(CountRows(QStringLiteral("TPPC")), 0);
    EXPECT_EQ(messages->texts(), QStringList{"Please add or select a scene before entering informations"});
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(PlotTurns, AddToASceneDeletedElsewhereStoresNothingAndKeepsTheEntries)
{
    // The form does not learn of this and still holds the scene's id, so the loss shows only when
    // "Add" is pressed.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Scenes WHERE id=?"), {scene});
    messages->clear();
    enterPlotTurn(QStringLiteral("lost"), 2);

    EXPECT_EQ(CountRows(QStringLiteral("TPPC")), 0);
    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this scene no longer exists!",
                             "It may have been deleted in another window. Your plot turn was not stored."}}));
    // The typed event and category stay in the group, still in "Add" mode, so the writer loses
    // nothing by the refusal.
    EXPECT_EQ(group(), QStringLiteral("lost|2|Add|0|0|-1"));
}

TEST_F(PlotTurns, InUpdateThePlaceholderStoresNothingAndTheCategoryComesBack)
{
    const qint64 a = AddTPPC(scene, 2, QStringLiteral("a"));
    form->ShowTPPC();
    choosePlotTurn(a);
    // Both records start after the plot turn was chosen, so they hold only what the move to the
    // placeholder causes.
    TableWriteLog log;
    keys.clear();
    form->tppccategory()->setCurrentIndex(0);
    EXPECT_EQ(form->tppccategory()->currentIndex(), 2);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppccategory"), a).toLongLong(), 2);
    // The last help key must be that of the restored category, so that the explanation agrees with
    // the popup again.
    EXPECT_EQ(keys.value(keys.size() - 1), QStringLiteral("FiveC_TurningPoint"));
}

TEST_F(PlotTurns, SelectingARowShowsItStoringNothingAndTheNextKeyIsStored)
{
    const qint64 none = AddTPPC(scene, QVariant(), QStringLiteral("same"));
    const qint64 odd = AddTPPC(scene, 7, QStringLiteral("odd"));
    const qint64 pc = AddTPPC(scene, 1, QStringLiteral("pc"));
    form->ShowTPPC();
    // NULL sorts first in SQLite, then 1, then 7. The list marks only category 1 as PC and
    // everything else as TP, but the popup tells the others apart: NULL shows the placeholder at
    // index 0, and the unknown 7 shows no entry at all, index -1.
    EXPECT_EQ(listed(), (QStringList{"same|TP", "pc|PC", "odd|TP"}));
    // Typed in "Add" mode, then replaced by the row.
    form->tppcevent()->setText(QStringLiteral("same"));
    // The text typed before equals the event of the first row chosen, so the field's content does
    // not change with that choice. The log starts here to show that filling the fields from a row
    // is not taken for the writer's input.
    TableWriteLog log;
    choosePlotTurn(none);
    EXPECT_EQ(form->tppccategory()->currentIndex(), 0);
    choosePlotTurn(odd);
    EXPECT_EQ(form->tppccategory()->currentIndex(), -1);
    choosePlotTurn(pc);
    EXPECT_EQ(group(), QStringLiteral("pc|1|Update|1|1|1"));
    EXPECT_TRUE(log.writes().isEmpty());

    // Back on the row without a category, one key is enough to store the whole text of the field:
    // "same" becomes "same!".
    choosePlotTurn(none);
    TypeText(form->tppcevent(), QStringLiteral("!"));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), none), QStringLiteral("same!"));
}

TEST_F(PlotTurns, AnotherSceneEmptiesTheGroupAndThePlotTurnShownBeforeTakesNoKeys)
{
    const qint64 a = AddTPPC(scene, 1, QStringLiteral("a"));
    const qint64 other = AddScene(QStringLiteral("other"));
    const qint64 b = AddTPPC(other, 2, QStringLiteral("b"));
    // The second scene was put in by SQL, so the scene list has to be read again before it can be
    // chosen.
    form->ctScenes1()->ShowScenes();
    form->ShowTPPC();
    choosePlotTurn(a);

    chooseScene(other);
    EXPECT_EQ(listed(), QStringList{"b|TP"});
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
    EXPECT_EQ(form->recordContext().CurrentTPPCId, 0);
    // No plot turn is current now, so the text stays in the field and reaches neither the old
    // scene's row nor the new one's.
    TypeText(form->tppcevent(), QStringLiteral("typed"));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), a), QStringLiteral("a"));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), b), QStringLiteral("b"));

    // After the scene's update in the editor the form has no scene: no
    // plot turns either.
    choosePlotTurn(b);
    showTab(ctFiveCommandments::SceneDataPage);
    form->ctSceneData1()->btnAction()->click();
    ASSERT_EQ(form->id(), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
}

TEST_F(PlotTurns, AnUpdateOfAPlotTurnGoneMeanwhileIsToldAndKeepsTheEntries)
{
    const qint64 a = AddTPPC(scene, 1, QStringLiteral("a"));
    AddTPPC(scene, 2, QStringLiteral("b"));
    form->ShowTPPC();
    choosePlotTurn(a);
    // The form still takes the plot turn for current, so each of the three actions that follow has
    // to notice for itself that the row is gone.
    db.ExecuteSQL(QStringLiteral("DELETE FROM TPPC WHERE id=?"), {a});
    // The bound field's write finds no row: told at its key.
    TypeText(form->tppcevent(), QStringLiteral("2"));
    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this plot turn no longer exists!",
                             "It may have been deleted in another window. What you typed was not stored."}}));
    messages->clear();

    form->btnTPPCAction()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Ooops - this plot turn no longer exists!"});
    // The list was read again and no longer has the row, hence -1, but the group keeps "a2" and
    // its mode so that the text is not lost.
    EXPECT_EQ(group(), QStringLiteral("a2|1|Update|1|1|-1"));
    EXPECT_EQ(listed(), QStringList{"b|TP"});
    EXPECT_EQ(stored(), QStringList{"b:2"});

    // Deleting it then clears the group, as after a delete.
    messages->clear();
    form->btnTPPCDelete()->click();
    // The question comes before the row is found missing, so both messages appear, in this order.
    EXPECT_EQ(messages->texts(),
              (QStringList{"Do you really want to delete the TPPC?", "Ooops - this plot turn no longer exists!"}));
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
    EXPECT_EQ(listed(), QStringList{"b|TP"});
}

TEST_F(PlotTurns, AFailedWriteIsToldAndKeepsTheGroupAndTheList)
{
    const qint64 a = AddTPPC(scene, 1, QStringLiteral("a"));
    form->ShowTPPC();
    choosePlotTurn(a);
    // The triggers make SQLite refuse each update and delete with the text "no", which has to come
    // back in the message. They are made after the plot turn was chosen, so only the two presses
    // meet them.
    db.ExecuteSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON TPPC BEGIN SELECT RAISE(ABORT, 'no'); END"));
    db.ExecuteSQL(QStringLiteral("CREATE TRIGGER refuseDelete BEFORE DELETE ON TPPC BEGIN SELECT RAISE(ABORT, 'no'); "
                                 "END"));
    messages->clear();

    form->btnTPPCAction()->click();
    form->btnTPPCDelete()->click();
    const QStringList texts = messages->texts();
    // Three messages are due: the failed update, the question before deleting, and the failed
    // delete. The count is asserted because the texts are then taken by position.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0), QStringLiteral("DB Error: no"));
    EXPECT_EQ(texts.at(2), QStringLiteral("DB Error: no"));
    EXPECT_EQ(group(), QStringLiteral("a|1|Update|1|1|0"));
    EXPECT_EQ(stored(), QStringList{"a:1"});
}

} // namespace
