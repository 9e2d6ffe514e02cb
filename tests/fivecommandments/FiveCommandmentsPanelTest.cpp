// The five-commandments form: its opening, its bound fields and what they
// store, the scene load, the tabs' explanations and cautions, the idea
// chosen again, and how it grows.

#include "FiveCommandmentsFixture.h"
#include "SceneListOpening.h"

#include <QGroupBox>
#include <QPushButton>

#include <functional>

namespace {

class FiveCommandmentsPanel : public FiveCommandmentsTest {};

TEST_F(FiveCommandmentsPanel, OpensOnNoSceneAndNoPlotTurnWhateverWasCurrentBefore)
{
    const qint64 s = AddScene(QStringLiteral("S"), {{"fcincitingincident", "told"}});
    const qint64 t = AddTPPC(s, 1, QStringLiteral("left over"));
    // Current from another window's work.
    AppState->CurrentSceneID = s;
    AppState->CurrentTPPCId = t;
    TableWriteLog log;
    open();

    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->recordContext().CurrentTPPCId, 0);
    EXPECT_EQ(keys.value(0), QStringLiteral("FiveCommandments"));
    EXPECT_EQ(form->fld(), QStringLiteral("FiveCommandments"));
    EXPECT_EQ(form->tpFiveC()->currentIndex(), 0);
    EXPECT_EQ(form->tpFiveC()->count(), 6);
    EXPECT_FALSE(form->bntPrintSES()->isEnabled());
    EXPECT_EQ(form->ctSceneData1()->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_EQ(form->ctScenes1()->lbScenes()->topLevelItemCount(), 1);
    EXPECT_EQ(form->lbTPPC()->topLevelItemCount(), 0);
    // Read with group(): no event text, the placeholder row 0, the action "Add", delete disabled,
    // details hidden and no row selected. This is the state of a plot-turn group with nothing
    // chosen.
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
    EXPECT_EQ(form->fcincitingincident()->text(), QString());
    EXPECT_EQ(form->fccrisisbbcig()->SelectedIndex(), -1);
    EXPECT_EQ(form->fcincitingincidentcategory()->currentText(), QStringLiteral("-- Please select --"));
    EXPECT_FALSE(form->TPPCTimer()->isActive());
    EXPECT_EQ(form->TPPCCategoryID(), 0);

    // The plot turn left current takes none of the writer's keys.
    TypeText(form->tppcevent(), QStringLiteral("x"));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), t), QStringLiteral("left over"));
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The list is filled once as the form opens, and the form ends where it
// always did: the idea's scenes in their order with none selected, no
// scene, the opening explanation, and the state's ids.
TEST_F(FiveCommandmentsPanel, OpeningListsTheScenesOnceAndEndsOnNoScene)
{
    const qint64 a = AddScenesAgainstTheListOrder(idea, AddIdea(QStringLiteral("Other")));
    AppState->CurrentSceneID = a;
    AppState->CurrentTPPCId = AddTPPC(a, 2, QStringLiteral("left over"));
    // An id the form has no use for. It must come through the opening unchanged, while the scene
    // and the plot turn are reset.
    AppState->CurrentAvatarID = 7;
    TableWriteLog log;
    // The counter needs the list's model, which exists only once the form does. It is therefore
    // made in the callback passed to open() and held by a pointer until then; made after open() it
    // would miss the rows added during the opening.
    std::unique_ptr<RowsAdded> added;
    open([&] { added = std::make_unique<RowsAdded>(form->ctScenes1()->lbScenes()->model()); });

    ExpectTheScenesListedOnce(form->ctScenes1()->lbScenes(), *added);
    // The number of requests is checked too: the opening asks for the same explanation three
    // times, and a change in its order of steps can show up here first.
    EXPECT_EQ(keys, (QStringList{"FiveCommandments", "FiveCommandments", "FiveCommandments"}));
    EXPECT_EQ(form->fld(), QStringLiteral("FiveCommandments"));
    EXPECT_EQ(form->id(), 0);
    // Members not named here keep their defaults, so comparing the whole context also proves that
    // the scene and plot turn ids are gone and that no other id was set.
    EXPECT_EQ(form->recordContext(), (RecordContext{.CurrentProjectID = idea, .CurrentAvatarID = 7}));
    EXPECT_EQ(AppState->CurrentProjectID, idea);
    EXPECT_EQ(AppState->CurrentSceneID, 0);
    EXPECT_EQ(AppState->CurrentTPPCId, 0);
    EXPECT_EQ(AppState->CurrentAvatarID, 7);
    EXPECT_EQ(form->ctSceneData1()->caption()->text(), QString());
    EXPECT_EQ(form->ctSceneData1()->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_FALSE(form->ctSceneData1()->btnDelete()->isEnabled());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(FiveCommandmentsPanel, WithoutACurrentIdeaAPlotTurnLeftCurrentTakesNoKeysEither)
{
    const qint64 s = AddScene(QStringLiteral("S"));
    const qint64 t = AddTPPC(s, 1, QStringLiteral("left over"));
    // Without a WHERE this clears the mark on every idea, so none is current when the state is
    // read again.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
    databases.refreshAppState();
    // Set after the refresh, so that whatever the refresh does to the state, the plot turn is
    // current when the form opens.
    AppState->CurrentTPPCId = t;
    open();
    EXPECT_EQ(form->recordContext().CurrentTPPCId, 0);
    TypeText(form->tppcevent(), QStringLiteral("x"));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), t), QStringLiteral("left over"));
}

TEST_F(FiveCommandmentsPanel, ItsBoundControlsAreTheColumnsOfTheScenesAndThePlotTurnsTable)
{
    open();
    QStringList scenes;
    QStringList plotTurns;
    // The names are read from the database itself, so a control bound to a misspelt or renamed
    // column fails here and not first when the writer types.
    const auto columns = [](const QString& table) {
        QStringList names;
        for (const DbColumnInfo& c : db.TableColumns(table))
            names << c.name;
        return names;
    };
    const QStringList sceneColumns = columns(QStringLiteral("Scenes"));
    const QStringList tppcColumns = columns(QStringLiteral("TPPC"));
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // The binding is a separate base class of the bound controls, hence the cross-cast from
        // QWidget. Labels, frames and other unbound children give null and are skipped.
        const auto* bound = dynamic_cast<const qlnBinding*>(w);
        // Controls of a table other than TPPC count as scene controls, so one bound to a third
        // table would raise the count of 16 or fail the column check.
        if (!bound)
            continue;
        (bound->qlnTable() == QLatin1String("TPPC") ? plotTurns : scenes) << bound->boundColumn();
        const QStringList& known = bound->qlnTable() == QLatin1String("TPPC") ? tppcColumns : sceneColumns;
        EXPECT_TRUE(known.contains(bound->boundColumn())) << bound->boundColumn().toStdString();
        EXPECT_EQ(bound->qlnIDFldName(), QStringLiteral("id"));
    }
    // The same number as the rows of kStoreCases. A new bound scene control changes this count and
    // needs a row there to have its storing tested.
    EXPECT_EQ(scenes.size(), 16);
    // Compared as an ordered list, so it also depends on the order in which findChildren() meets
    // the two controls.
    EXPECT_EQ(plotTurns, (QStringList{"tppcevent", "tppccategory"}));
}

// One commandment control: what the writer does with it, the value stored,
// and what it shows when the scene is chosen again.
struct StoreCase {
    // Also used as the test's name suffix, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* column;
    std::function<void(ctFiveCommandments*)> change;
    // Compared as text with the column's value, so the integer 2 matches a column that reads back
    // as "2".
    QVariant stored;
    std::function<QString(const ctFiveCommandments*)> shown;
    // Must differ from what a scene without this answer shows, because the test expects another
    // scene to show something else. For a radio group "0" will do, since no choice reads "-1".
    QString shownAgain;
};
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.column; }

// These four bring the different controls to one string, so that one test body can compare them
// all. Choice() gives the place of the pressed button, or "-1" when none is pressed.
QString Text(const QLineEdit* f) { return f->text(); }
QString Area(const qlnTextArea* a) { return a->toPlainText(); }
QString Row(const QComboBox* p) { return p->currentText(); }
QString Choice(const RadioGroup* g) { return QString::number(g->SelectedIndex()); }

// The lambdas take auto* because change receives the form as non-const and shown as const; the
// std::function types above fix which. In the radio group rows the stored number is the index of
// the clicked button, counted from 0.
const StoreCase kStoreCases[] = {
    {"fcincitingincident", [](auto* f) { TypeText(f->fcincitingincident(), QStringLiteral("a storm")); }, "a storm",
     [](auto* f) { return Text(f->fcincitingincident()); }, "a storm"},
    {"fcincitingincidentcategory", [](auto* f) { f->fcincitingincidentcategory()->setCurrentIndex(2); }, 2,
     [](auto* f) { return Row(f->fcincitingincidentcategory()); }, "Coincidental"},
    {"fcincitingincidentappearance", [](auto* f) { f->fcincitingincidentappearance()->setCurrentIndex(3); }, 3,
     [](auto* f) { return Row(f->fcincitingincidentappearance()); }, "Off-page"},
    {"fcincitingincidentgoal", [](auto* f) { TypeText(f->fcincitingincidentgoal(), QStringLiteral("home")); },
     "home", [](auto* f) { return Text(f->fcincitingincidentgoal()); }, "home"},
    {"fccrisisbbcig", [](auto* f) { f->fccrisisbbcig()->button(1)->click(); }, 1,
     [](auto* f) { return Choice(f->fccrisisbbcig()); }, "1"},
    {"fccrisisoption1", [](auto* f) { f->fccrisisoption1()->setText(QStringLiteral("stay")); }, "stay",
     [](auto* f) { return Text(f->fccrisisoption1()); }, "stay"},
    {"fccrisisoption2", [](auto* f) { f->fccrisisoption2()->setText(QStringLiteral("go")); }, "go",
     [](auto* f) { return Text(f->fccrisisoption2()); }, "go"},
    {"fccrisistake1", [](auto* f) { f->fccrisistake1()->setPlainText(QStringLiteral("lose\nall")); }, "lose\nall",
     [](auto* f) { return Area(f->fccrisistake1()); }, "lose\nall"},
    {"fccrisistake2", [](auto* f) { f->fccrisistake2()->setPlainText(QStringLiteral("win")); }, "win",
     [](auto* f) { return Area(f->fccrisistake2()); }, "win"},
    // Option 2 has the tag 2 also where it stands first (option 1 is empty).
    {"fcclimax", [](auto* f) { f->fcclimax()->setCurrentIndex(1); }, 2,
     [](auto* f) { return Row(f->fcclimax()); }, "flee"},
    {"fcclimaxtype", [](auto* f) { f->fcclimaxtype()->button(1)->click(); }, 1,
     [](auto* f) { return Choice(f->fcclimaxtype()); }, "1"},
    {"fcclimaxtypehow", [](auto* f) { f->fcclimaxtypehow()->setText(QStringLiteral("alone")); }, "alone",
     [](auto* f) { return Text(f->fcclimaxtypehow()); }, "alone"},
    {"fcclimaxcharacter", [](auto* f) { f->fcclimaxcharacter()->setPlainText(QStringLiteral("cold")); }, "cold",
     [](auto* f) { return Area(f->fcclimaxcharacter()); }, "cold"},
    {"fcresolution", [](auto* f) { f->fcresolution()->setPlainText(QStringLiteral("paid")); }, "paid",
     [](auto* f) { return Area(f->fcresolution()); }, "paid"},
    {"fcresolutionvalence", [](auto* f) { f->fcresolutionvalence()->button(0)->click(); }, 0,
     [](auto* f) { return Choice(f->fcresolutionvalence()); }, "0"},
    {"fcresolutionvalencehow", [](auto* f) { f->fcresolutionvalencehow()->setText(QStringLiteral("sadly")); },
     "sadly", [](auto* f) { return Text(f->fcresolutionvalencehow()); }, "sadly"},
};

class CommandmentStore : public FiveCommandmentsPanel, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(CommandmentStore, EachChangeIsStoredInTheChosenSceneAndShownWhenItIsChosenAgain)
{
    const StoreCase& c = GetParam();
    // Both scenes get a second option and no first one, so the climax popup has "flee=2" at place
    // 1 for the fcclimax row to choose. Without an option the popup would hold the header alone.
    const qint64 mine = AddScene(QStringLiteral("mine"), {{"fccrisisoption2", "flee"}});
    const qint64 other = AddScene(QStringLiteral("other"), {{"fccrisisoption2", "flee"}});
    open();
    chooseScene(mine);
    const QString column = QString::fromUtf8(c.column);
    // Read before the change, so the later comparison shows a write that went to the wrong scene
    // or to every scene.
    const QVariant otherBefore = SceneColumn(column, other);

    c.change(form.get());
    EXPECT_EQ(SceneColumn(column, mine).toString(), c.stored.toString());
    EXPECT_EQ(SceneColumn(column, other), otherBefore);

    // Going through the other scene makes the form replace its contents. Without this step the
    // last check could pass on text that had simply stayed in the control.
    chooseScene(other);
    EXPECT_NE(c.shown(form.get()), c.shownAgain);
    chooseScene(mine);
    EXPECT_EQ(c.shown(form.get()), c.shownAgain);
    EXPECT_TRUE(messages->texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Controls, CommandmentStore, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.column); });

TEST_F(FiveCommandmentsPanel, AChosenSceneFillsTheEditorAndEveryTabWithoutWriting)
{
    const qint64 s = AddScene(QStringLiteral("At the gate"),
                              {{"isFoolscap", 1}, {"Quadrants_id", 2}, {"FiveCommandments_id", 4},
                               {"fcincitingincident", "the letter"}, {"fcincitingincidentcategory", 1},
                               {"fcincitingincidentappearance", 2}, {"fccrisisoption1", "open"},
                               {"fccrisisoption2", "burn"}, {"fcclimax", 1}, {"fcclimaxtype", 0},
                               {"fcresolution", "gone"}, {"fcresolutionvalence", 1}});
    open();
    // Started after the opening and before the choice, so it records just what loading a scene
    // writes.
    TableWriteLog log;
    chooseScene(s);

    EXPECT_EQ(form->id(), s);
    EXPECT_EQ(form->ctSceneData1()->caption()->text(), QStringLiteral("At the gate"));
    // The places match the stored ids here: Quadrants_id 2 selects row 2, as
    // fcincitingincidentcategory 1 selects "Causal" in row 1.
    EXPECT_EQ(form->ctSceneData1()->popQuadrant()->currentIndex(), 2);
    EXPECT_TRUE(form->ctSceneData1()->cbFoolscapScene()->isChecked());
    EXPECT_TRUE(form->bntPrintSES()->isEnabled());
    EXPECT_EQ(form->fcincitingincident()->text(), QStringLiteral("the letter"));
    EXPECT_EQ(form->fcincitingincidentcategory()->currentText(), QStringLiteral("Causal"));
    EXPECT_EQ(form->fcincitingincidentappearance()->currentText(), QStringLiteral("Delayed"));
    EXPECT_EQ(form->fcclimax()->currentText(), QStringLiteral("open"));
    EXPECT_EQ(form->fcclimaxtype()->SelectedIndex(), 0);
    EXPECT_EQ(form->fcresolution()->toPlainText(), QStringLiteral("gone"));
    EXPECT_EQ(form->fcresolutionvalence()->SelectedIndex(), 1);
    // This column was left out of the scene above. An unanswered radio group must show no button,
    // and not the first one, which would stand for the answer 0.
    EXPECT_EQ(form->fccrisisbbcig()->SelectedIndex(), -1);
    // Only the climax choice goes back as it was.
    for (const LoggedWrite& w : log.writes()) {
        EXPECT_EQ(w.column, QStringLiteral("fcclimax"));
        EXPECT_EQ(w.value.toLongLong(), 1);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The idea window deletes the idea, and its scenes with it.
void DeleteIdeaElsewhere(qint64 idea)
{
    // Needed before the DELETE: the scenes go through the cascade of the foreign key, not through
    // a statement of their own.
    ForeignKeysOn cascade(db);
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
}

TEST_F(FiveCommandmentsPanel, TheAnswersOfASceneWhoseIdeaWasDeletedAreToldOnceAndKeepTheirText)
{
    const qint64 scene = AddScene(QStringLiteral("At the gate"));
    open();
    chooseScene(scene);
    // The scene is chosen first, so the form still holds the id of a scene that is now gone and
    // its next writes find no row.
    DeleteIdeaElsewhere(idea);
    // Cleared here so that the list checked below holds just what the tabs and the typing caused.
    messages->clear();

    showTab(ctFiveCommandments::IncitingIncidentPage);
    TypeText(form->fcincitingincident(), QStringLiteral("a storm"));
    showTab(ctFiveCommandments::ResolutionPage);
    TypeText(form->fcresolution(), QStringLiteral("calm"));
    // Two fields on two tabs are typed into, yet one box is expected. Comparing the whole list
    // also rules out the caution to select a scene, as the form still has one chosen.
    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this scene no longer exists!",
                             "It may have been deleted in another window. What you typed was not stored."}}));
    // The typed text stays on the screen although it was not stored, so the writer can still copy
    // it.
    EXPECT_EQ(form->fcincitingincident()->text(), QStringLiteral("a storm"));
    EXPECT_EQ(CountRows(QStringLiteral("Scenes")), 0);
}

TEST_F(FiveCommandmentsPanel, AddOfTheSceneEditorStoresNoSceneOfADeletedIdea)
{
    open();
    // Deleted after the opening, so the form goes on working with the id of an idea that no longer
    // exists.
    DeleteIdeaElsewhere(idea);
    messages->clear();
    ctSceneData* editor = form->ctSceneData1();
    // The same button serves other actions once a scene is chosen. If it did not stand on "Add!",
    // the click below would test something else.
    ASSERT_EQ(editor->btnAction()->text(), QStringLiteral("Add!"));
    // Caption, quadrant and commandment are all filled in, so an empty entry cannot be the cause
    // of the refusal.
    editor->caption()->setText(QStringLiteral("A new one"));
    editor->popQuadrant()->setCurrentIndex(1);
    editor->popCommandment()->setCurrentIndex(1);
    editor->btnAction()->click();

    EXPECT_EQ(messages->texts(), QStringList{"Ooops - this idea no longer exists!"});
    EXPECT_EQ(CountRows(QStringLiteral("Scenes")), 0);
    // A refused Add must not empty the editor, or the writer would lose the entry along with the
    // idea.
    EXPECT_EQ(editor->caption()->text(), QStringLiteral("A new one"));
    EXPECT_EQ(form->ctScenes1()->lbScenes()->topLevelItemCount(), 0);
}

TEST_F(FiveCommandmentsPanel, EachTabAsksForItsExplanationAndWithoutASceneCautionsEveryTime)
{
    open();
    keys.clear();
    // Page 0 comes last because it is already shown after the opening, and setting it first would
    // signal no change. The loop thus makes six real switches.
    for (int page : {1, 2, 3, 4, 5, 0})
        showTab(page);
    EXPECT_EQ(keys, (QStringList{"FiveC_IncitingIncident", "FiveC_TPPC", "FiveC_Crisis", "FiveC_Climax",
                                 "FiveC_Resolution", "FiveCommandments"}));
    // Six switches give five cautions. Counting the repeats matters: a caution given just the
    // first time would leave 1 here.
    EXPECT_EQ(messages->texts().count(QStringLiteral("Please add or select a scene before entering informations")), 5);
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("If you enter data now, it will not be saved."));

    // With a scene: no caution; the plot-turn tab follows the category.
    const qint64 s = AddScene(QStringLiteral("S"));
    const qint64 t = AddTPPC(s, 2, QStringLiteral("turn"));
    // The scene was put into the database behind the form's back. The list must be filled again,
    // or chooseScene() finds no row for it.
    form->ctScenes1()->ShowScenes();
    chooseScene(s);
    messages->clear();
    showTab(ctFiveCommandments::TPPCPage);
    choosePlotTurn(t);
    // Choosing the plot turn may ask for an explanation itself; cleared here, the keys hold just
    // the two requests below.
    keys.clear();
    // The plot turn has category 2, so entering the tabs asks for the turning point. Changing the
    // category to 1 then asks for progressive complications without another tab switch.
    MouseEnters(form->tpFiveC());
    form->tppccategory()->setCurrentIndex(1);
    EXPECT_EQ(keys, (QStringList{"FiveC_TurningPoint", "FiveC_ProgressiveComplications"}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(FiveCommandmentsPanel, ChoosingTheIdeaShownAgainEmptiesTheFormWithoutWriting)
{
    const qint64 s = AddScene(QStringLiteral("S"), {{"fcresolution", "kept"}});
    const qint64 t = AddTPPC(s, 1, QStringLiteral("event"));
    open();
    chooseScene(s);
    choosePlotTurn(t);
    // Started after the scene was chosen, since loading a scene may write its climax choice back.
    TableWriteLog log;

    QComboBox* chooser = form->ctChooseIdea1()->popIdea();
    // The row is the one already shown, for which a plain setCurrentIndex() would signal nothing.
    // The helper stands for the writer picking it from the popup.
    ChoosePopupRow(chooser, chooser->currentIndex());

    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->ctSceneData1()->caption()->text(), QString());
    EXPECT_EQ(form->fcresolution()->toPlainText(), QString());
    EXPECT_EQ(form->lbTPPC()->topLevelItemCount(), 0);
    EXPECT_EQ(group(), QStringLiteral("|0|Add|0|0|-1"));
    EXPECT_EQ(form->recordContext().CurrentTPPCId, 0);
    EXPECT_EQ(form->ctScenes1()->lbScenes()->topLevelItemCount(), 1);
    EXPECT_TRUE(form->ctScenes1()->lbScenes()->selectedItems().isEmpty());
    // Emptying bound fields is the risk here: if the form still held the scene while clearing
    // them, the empty texts would overwrite its answers. The kept "fcresolution" below confirms it
    // from the table.
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(SceneColumn(QStringLiteral("fcresolution"), s), QStringLiteral("kept"));
}

TEST_F(FiveCommandmentsPanel, GrownTallerTheSceneListTakesTheRoomAndTheTabsMoveDownWithTheirFrame)
{
    open();
    form->show();
    // Taken before the resize and mapped to the form, because the position of the tabs inside
    // their own frame would not show that the frame moved.
    const QPoint tabsBefore = form->tpFiveC()->mapTo(form.get(), QPoint(0, 0));
    form->resize(764, 800);
    // Lets pending layout and resize events run, so the geometries below are the final ones.
    QApplication::processEvents();
    // The heights add up to the new 800: the list ends at 241 + 251 = 492, the frame follows 12
    // lower at 504 and ends at 504 + 296 = 800.
    EXPECT_EQ(form->ctScenes1()->geometry(), QRect(0, 241, 764, 251));
    EXPECT_EQ(form->GroupBox1()->geometry(), QRect(0, 504, 764, 296));
    EXPECT_EQ(form->bntPrintSES()->mapTo(form.get(), QPoint(0, 0)), QPoint(537, 771));
    EXPECT_EQ(form->tpFiveC()->mapTo(form.get(), QPoint(0, 0)), tabsBefore + QPoint(0, 100));
    // The parts above the list stay where they are: the icon ends at 100, the chooser runs from
    // 112 to 112 + 117 = 229, and the list begins 12 below it at 241.
    EXPECT_EQ(form->ctChooseIdea1()->geometry(), QRect(0, 112, 764, 117));
    EXPECT_EQ(form->cnvIcon()->geometry(), QRect(0, 0, 100, 100));
}

} // namespace
