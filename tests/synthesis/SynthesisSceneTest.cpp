// The synthesis form on its scenes: loading and switching them, another
// idea, nothing stored without a scene, each form on its own scene, the
// tab warning, the help keys and the Five Commandments button.

#include "SceneListOpening.h"
#include "SynthesisFixture.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QPushButton>

namespace {

using SynthesisScenes = SynthesisTest;

// The same words are expected from three places: typing into a field, turning to a synthesis tab
// and pressing the Five Commandments button. They are compared in full, so the spelling has to
// match the program's.
const QString kNoScene = QStringLiteral("Please add or select a scene before entering informations");
// This question is for a writer who unticks the box. The tests count it to show that the form,
// unticking the box while it changes scenes or ideas, does not ask.
const QString kRemoveQuestion = QStringLiteral("Do you really want to remove this scene from your foolscap?");

// What the editor shows: "caption|quadrant row|commandment row|ticked|button".
QString shown(const ctSceneData* e)
{
    // The popups are given by row, so 0 is the placeholder and -1 means that the stored value has
    // no row. A scene with quadrant 9 thus reads "Odd|-1|3|0|Update!".
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(e->caption()->text())
        .arg(e->popQuadrant()->currentIndex())
        .arg(e->popCommandment()->currentIndex())
        .arg(e->cbFoolscapScene()->isChecked() ? 1 : 0)
        .arg(e->btnAction()->text());
}

// Shows the tab page that holds the control.
void ShowTabOf(ctSceneEventSynthesis* f, QWidget* control)
{
    // indexOf gives -1 for a widget that is not itself a page, so the climb goes on through group
    // boxes and other parents until it meets the page. A control outside the tabs reaches the top
    // and changes nothing.
    for (QWidget* w = control; w; w = w->parentWidget())
        if (const int tab = f->tpSES()->indexOf(w); tab >= 0) {
            f->tpSES()->setCurrentIndex(tab);
            return;
        }
}

// The first scene fills more columns than the second, so each value left standing after the switch
// would show as one that belongs to the wrong scene.
TEST_F(SynthesisScenes, ChoosingScenesLoadsEachIntoTheEditorTheFieldsAndThePopups)
{
    const qint64 foolscap = AddScene(idea, QStringLiteral("Storm"), 2, 4,
                                     {{"otsaction", "She burns\nthe letter"},
                                      {"atstacticglobaprot", "deceives"},
                                      {"btsvalueto", "freedom"},
                                      {"tooptions", 2},
                                      {"toybna", 1},
                                      {"sesformulaid", 2}},
                                     true);
    const qint64 plain = AddScene(idea, QStringLiteral("Calm"), 1, 1, {{"tooptions", 1}, {"sesformulaid", 1}});
    open();
    EXPECT_EQ(form->ctScenes1()->lbScenes()->topLevelItemCount(), 2);

    chooseScene(foolscap);
    EXPECT_EQ(shown(editor()), QStringLiteral("Storm|2|4|1|Update!"));
    EXPECT_TRUE(editor()->isFoolscapScene());
    EXPECT_EQ(form->id(), foolscap);
    // The choice must reach both the form's own record context and the shared AppState. The form
    // works from its own, which matters once two forms are open.
    EXPECT_EQ(form->recordContext().CurrentSceneID, foolscap);
    EXPECT_EQ(AppState->CurrentSceneID, foolscap);
    EXPECT_TRUE(editor()->btnDelete()->isEnabled());
    EXPECT_TRUE(form->bntPrintSES()->isEnabled());
    EXPECT_EQ(form->otsaction()->toPlainText(), QStringLiteral("She burns\nthe letter"));
    EXPECT_EQ(form->atstacticglobaprot()->toPlainText(), QStringLiteral("deceives"));
    EXPECT_EQ(form->btsvalueto()->text(), QStringLiteral("freedom"));
    EXPECT_EQ(form->tooptions()->currentIndex(), 2);
    EXPECT_EQ(form->toybna()->currentIndex(), 1);
    EXPECT_EQ(form->sesformulaid()->currentIndex(), 2);
    EXPECT_TRUE(form->atstacticsceneant()->showsHint());

    // From a Foolscap scene to another: the box is unticked without the
    // removal question, and the other scene's values replace these.
    TableWriteLog log;
    chooseScene(plain);
    EXPECT_EQ(shown(editor()), QStringLiteral("Calm|1|1|0|Update!"));
    EXPECT_FALSE(editor()->isFoolscapScene());
    // After the load of a scene with an empty column the area's plain text is the hint itself.
    // This differs from a form returned to no scene, where the same area reads as an empty string.
    EXPECT_EQ(form->otsaction()->toPlainText(), form->otsaction()->Hint());
    EXPECT_EQ(form->btsvalueto()->text(), QString());
    EXPECT_EQ(form->tooptions()->currentIndex(), 1);
    EXPECT_EQ(form->toybna()->currentIndex(), 0);
    EXPECT_EQ(form->sesformulaid()->currentIndex(), 1);
    EXPECT_EQ(messages->texts().count(kRemoveQuestion), 0);
    // The popups put back what they read; both scenes keep every value.
    for (const LoggedWrite& w : log.writes()) {
        // The log began after the first scene was loaded, so a write with that scene's id would be
        // a value of the second scene stored in the first, or a field cleared in it.
        EXPECT_EQ(w.id, plain) << w.column.toStdString();
        EXPECT_EQ(w.value, SceneColumn(w.column, plain)) << w.column.toStdString();
    }
    EXPECT_EQ(SceneColumn(QStringLiteral("toybna"), foolscap), 1);
    EXPECT_EQ(SceneColumn(QStringLiteral("sesformulaid"), foolscap), 2);
    // Unticking the box for the plain scene must not be stored as a removal in the Foolscap scene
    // just left.
    EXPECT_EQ(SceneColumn(QStringLiteral("isFoolscap"), foolscap), 1);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SynthesisScenes, AStoredChoiceWithoutAPopupRowShowsNone)
{
    // Quadrant 9, option 5 and formula 7 have no row in their popups, while commandment 3 has one
    // and shows as usual.
    const qint64 odd = AddScene(idea, QStringLiteral("Odd"), 9, 3, {{"tooptions", 5}, {"sesformulaid", 7}});
    open();
    TableWriteLog log;
    chooseScene(odd);
    EXPECT_EQ(shown(editor()), QStringLiteral("Odd|-1|3|0|Update!"));
    EXPECT_EQ(form->tooptions()->currentIndex(), -1);
    // The scene's own unknown formula gives -1 and stays stored. That is different from an unknown
    // program-wide value, for which the popup falls to row 0.
    EXPECT_EQ(form->sesformulaid()->currentIndex(), -1);
    EXPECT_EQ(SceneColumn(QStringLiteral("tooptions"), odd), 5);
    EXPECT_EQ(SceneColumn(QStringLiteral("sesformulaid"), odd), 7);
    // No write at all may reach the column. Storing the missing selection would lose the 5 as soon
    // as the writer looked at the scene.
    EXPECT_TRUE(log.rowsUpdated(QStringLiteral("Scenes"), QStringLiteral("tooptions")).isEmpty());
}

// The list is filled once as the form opens, and the form ends where it
// always did: the idea's scenes in their order with none selected, no
// scene, the opening explanation, and the state's ids.
TEST_F(SynthesisScenes, OpeningListsTheScenesOnceAndEndsOnNoScene)
{
    // The state names a scene, a TPPC and an avatar before the form opens. The scene must be
    // dropped on opening and the other two kept.
    AppState->CurrentSceneID = AddScenesAgainstTheListOrder(idea, AddIdea(QStringLiteral("Other")));
    AppState->CurrentTPPCId = 5;
    AppState->CurrentAvatarID = 7;
    TableWriteLog log;
    std::unique_ptr<RowsAdded> added;
    // The counter has to watch the list before the opening fills it, and the list exists only once
    // the form does. It is therefore made in the callback given to open().
    open([&] { added = std::make_unique<RowsAdded>(form->ctScenes1()->lbScenes()->model()); });

    ExpectTheScenesListedOnce(form->ctScenes1()->lbScenes(), *added);
    // The synthesis form raises no key of its own as it opens.
    EXPECT_TRUE(keys.isEmpty());
    EXPECT_EQ(form->fld(), QString());
    EXPECT_EQ(form->id(), 0);
    // The context's scene is not named here and so has its default, which shows that the scene set
    // above did not come in with the other ids.
    EXPECT_EQ(form->recordContext(),
              (RecordContext{.CurrentProjectID = idea, .CurrentTPPCId = 5, .CurrentAvatarID = 7}));
    EXPECT_EQ(AppState->CurrentProjectID, idea);
    EXPECT_EQ(AppState->CurrentSceneID, 0);
    EXPECT_EQ(AppState->CurrentTPPCId, 5);
    EXPECT_EQ(AppState->CurrentAvatarID, 7);
    EXPECT_EQ(shown(editor()), QStringLiteral("|0|0|0|Add!"));
    EXPECT_FALSE(editor()->btnDelete()->isEnabled());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SynthesisScenes, AnotherIdeaReturnsToNoSceneAndKeepsWhatWasStored)
{
    const qint64 scene = AddScene(idea, QStringLiteral("Storm"), 2, 4, {{"tooptions", 2}, {"otsaction", "acts"}}, true);
    const qint64 other = AddIdea(QStringLiteral("Other"));
    AddScene(other, QStringLiteral("Theirs"), 3, 3);
    open();
    chooseScene(scene);
    // The log covers the change of idea alone, not the loading of the scene before it.
    TableWriteLog log;

    choose(QStringLiteral("Other"));

    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->recordContext().CurrentProjectID, other);
    EXPECT_EQ(shown(editor()), QStringLiteral("|0|0|0|Add!"));
    EXPECT_FALSE(editor()->isFoolscapScene());
    EXPECT_FALSE(form->bntPrintSES()->isEnabled());
    // With no scene the area reads as empty, without the hint as its text.
    EXPECT_EQ(form->otsaction()->toPlainText(), QString());
    // The choice popups keep the last scene's rows, as the form leaves them.
    EXPECT_EQ(form->tooptions()->currentIndex(), 2);
    EXPECT_EQ(form->ctScenes1()->lbScenes()->topLevelItemCount(), 1);
    EXPECT_TRUE(form->ctScenes1()->lbScenes()->selectedItems().isEmpty());
    // Emptying the editor and the fields must not count as the writer's input. A write to Scenes
    // here would blank columns of the scene just left, or touch one of the new idea's.
    for (const LoggedWrite& w : log.writes())
        EXPECT_NE(w.table, QStringLiteral("Scenes")) << w.column.toStdString();
    EXPECT_EQ(SceneColumn(QStringLiteral("otsaction"), scene), QStringLiteral("acts"));
    // The scene left was in the Foolscap, so its box is unticked by the change of idea, and that
    // must happen without the question.
    EXPECT_EQ(messages->texts().count(kRemoveQuestion), 0);
}

TEST_F(SynthesisScenes, WithNoSceneNothingTheWriterDoesReachesAnyScene)
{
    // A scene another window left current is not this form's.
    const qint64 scene = AddScene(idea, QStringLiteral("Storm"), 2, 4, {{"otsaction", "kept"}});
    AppState->CurrentSceneID = scene;
    open();
    form->show();
    // The log starts once the form is open, so what it holds can come only from the typing and the
    // choices below.
    TableWriteLog log;

    for (QWidget* field : std::initializer_list<QWidget*>{
             form->otsaction(), form->atstacticglobaprot(), form->atstacticsceneprot(), form->atstacticsceneant(),
             form->atstacticglobalant(), form->btsvaluechange(), form->btsvaluefrom(), form->btsvalueto(),
             form->tooptionstxt(), form->toybnatxt(), form->seformula()}) {
        // The field's page is brought to the front first, since a control on a hidden page cannot
        // take the focus or the keys.
        ShowTabOf(form.get(), field);
        GiveFocus(field);
        TypeText(field, QStringLiteral("typed"));
        EXPECT_TRUE(messages->texts().contains(kNoScene));
    }
    // The choices are made without a scene as well. Each popup changes its row on the form, but no
    // row of Scenes may follow.
    form->tooptions()->setCurrentIndex(1);
    form->toybna()->setCurrentIndex(2);
    form->sesformulaid()->setCurrentIndex(2);

    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(SceneColumn(QStringLiteral("otsaction"), scene), QStringLiteral("kept"));
    EXPECT_TRUE(SceneColumn(QStringLiteral("tooptions"), scene).isNull());
    // The formula still counts program-wide.
    EXPECT_EQ(FormulaSetting(), 2);
}

TEST_F(SynthesisScenes, TwoFormsOnTwoScenesEachWriteOnlyTheirOwn)
{
    const qint64 a = AddScene(idea, QStringLiteral("A"), 1, 1);
    const qint64 b = AddScene(idea, QStringLiteral("B"), 1, 2);
    open();
    // The fixture holds one form, so the second is made here and put through its opening by
    // FormBuilder. It has its own record context but shares AppState and the database with the
    // first.
    auto second = std::make_unique<ctSceneEventSynthesis>();
    FormBuilder::RunOpening(second.get());
    chooseScene(a);
    ChooseScene(second.get(), b);
    // The scene AppState names now is the second form's.
    ASSERT_EQ(AppState->CurrentSceneID, b);

    // From here the first form is edited while AppState names the second form's scene. A control
    // that took its scene from AppState would write these values into B.
    form->otsaction()->setPlainText(QStringLiteral("only A"));
    form->tooptions()->setCurrentIndex(1);
    form->sesformulaid()->setCurrentIndex(1);
    editor()->caption()->setText(QStringLiteral("A renamed"));
    // The update also ends the first form's scene, so its fields have to be changed before this
    // click.
    editor()->btnAction()->click();
    // The second form writes after the first has finished its update, which shows that its scene
    // outlived the end of the other one.
    second->toybna()->setCurrentIndex(2);

    EXPECT_EQ(SceneColumn(QStringLiteral("otsaction"), a), QStringLiteral("only A"));
    EXPECT_TRUE(SceneColumn(QStringLiteral("otsaction"), b).isNull());
    EXPECT_EQ(SceneColumn(QStringLiteral("tooptions"), a), 1);
    EXPECT_TRUE(SceneColumn(QStringLiteral("tooptions"), b).isNull());
    EXPECT_EQ(SceneColumn(QStringLiteral("sesformulaid"), a), 1);
    EXPECT_EQ(SceneColumn(QStringLiteral("caption"), a), QStringLiteral("A renamed"));
    EXPECT_EQ(SceneColumn(QStringLiteral("caption"), b), QStringLiteral("B"));
    EXPECT_EQ(SceneColumn(QStringLiteral("toybna"), b), 2);
    EXPECT_TRUE(SceneColumn(QStringLiteral("toybna"), a).isNull());
    // The update ends the first form's scene, not the second's.
    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(second->id(), b);
}

// The warning depends on whether this form has a scene, not on whether it was given before, so it
// must come with each turn to a synthesis tab.
TEST_F(SynthesisScenes, TheSynthesisTabsWarnWhileNoSceneIsLoadedEveryTime)
{
    const qint64 scene = AddScene(idea, QStringLiteral("S"), 1, 1);
    open();
    QTabWidget* tabs = form->tpSES();
    for (int round = 0; round < 2; ++round)
        for (int tab : {1, 2, 3, 4, 5, 0}) {
            messages->clear();
            tabs->setCurrentIndex(tab);
            // Tab 0 holds the scene data, where a scene is added, so it gives no warning.
            EXPECT_EQ(messages->texts(), tab == 0 ? QStringList() : QStringList{kNoScene}) << tab;
        }
    tabs->setCurrentIndex(3);
    // The loop ended on tab 0 with the messages emptied, so the one message here belongs to the
    // turn to tab 3.
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("If you enter data now, it will not be saved."));

    chooseScene(scene);
    messages->clear();
    // The form stands on tab 3, so each of these steps changes the page. Once a scene is loaded
    // none of them may warn.
    for (int tab : {1, 4, 5, 0, 2})
        tabs->setCurrentIndex(tab);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SynthesisScenes, TheFiveCommandmentsButtonWarnsWithoutASceneAndIsComingSoonWithOne)
{
    const qint64 scene = AddScene(idea, QStringLiteral("S"), 1, 1);
    open();
    messages->clear();
    // Without a scene the button gives the same warning as the tabs and does nothing else that
    // shows. With one it gives the notice below, and exactly one message is expected each time.
    form->btnCommandments()->click();
    EXPECT_EQ(messages->texts(), QStringList{kNoScene});
    chooseScene(scene);
    messages->clear();
    form->btnCommandments()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Coming soon!"});
}

TEST_F(SynthesisScenes, EachTabAsksForItsExplanationWhenShownAndWhenTheMouseEntersThePanel)
{
    // Formula 2 is stored so that the last tab has a definite key, SES_FormulaVZ. The other five
    // tabs have fixed ones.
    const qint64 scene = AddScene(idea, QStringLiteral("S"), 1, 1, {{"sesformulaid", 2}});
    open();
    chooseScene(scene);
    const QStringList tabKeys = {"SES_SceneData", "SES_OTS", "SES_ATS", "SES_BTS", "SES_Tradeoff", "SES_FormulaVZ"};
    // The walk starts at 1 because the form already stands on tab 0 and turning to it would signal
    // nothing.
    for (int tab : {1, 2, 3, 4, 5, 0}) {
        keys.clear();
        form->tpSES()->setCurrentIndex(tab);
        MouseEnters(form->tpSES());
        // The first key comes from the change of tab, the second from the mouse entering the
        // panel. Both must be that tab's, and fld keeps it afterwards.
        EXPECT_EQ(keys, (QStringList{tabKeys.at(tab), tabKeys.at(tab)})) << tab;
        EXPECT_EQ(form->fld(), tabKeys.at(tab));
    }
    // The formula tab asks for the formula chosen, none giving the empty key.
    form->tpSES()->setCurrentIndex(5);
    // Row 0 replaces the formula's key by the empty one.
    form->sesformulaid()->setCurrentIndex(0);
    keys.clear();
    MouseEnters(form->tpSES());
    MouseEnters(form->sesformulaid());
    // One empty key comes from the panel and one from the popup, so both follow the row now chosen
    // and not the tab's earlier key.
    EXPECT_EQ(keys, (QStringList{"", ""}));
    // The scene list asks for its own, leaving the form's key as it is.
    keys.clear();
    MouseEnters(form->ctScenes1());
    EXPECT_EQ(keys, QStringList{"SES_Scenes"});
    // The key is still the empty one set by row 0, so the list raised SES_Scenes without storing
    // it in the form.
    EXPECT_EQ(form->fld(), QString());
}

} // namespace
