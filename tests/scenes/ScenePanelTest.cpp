// The base of the scene tools' forms: its opening, the scene load, the
// idea change, the scene mode and the list's help key.

#include "SceneFixture.h"
#include "TableWriteLog.h"
#include "WidgetDriver.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Exercises the form that the scene tools build on, from its opening through loading a scene to a
// change of idea. open() brings up the form and choose() picks a scene in its list, which makes
// that scene current and fills the editor and the form's own fields. shown() puts the editor into
// one string: caption, the two popup rows, the Foolscap mark and the button's text, so
// "F|2|4|1|Update!" is the marked scene F in cell 2-4. A write log started after the preparation
// tells loading apart from storing.
class ScenePanel : public PanelTest {};

TEST_F(ScenePanel, OpensOnNoSceneWithTheIdeasScenesListed)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 1);
    // The stored text would appear in the incident field if the scene were loaded, so the empty
    // field checked below means something.
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcincitingincident='told' WHERE id=?"), {s});
    // A scene left current by another window is not this form's.
    AppState->CurrentSceneID = s;
    // The log starts after the preparation and so holds what the opening itself writes, which must
    // be nothing.
    TableWriteLog log;
    open();

    EXPECT_EQ(panel->id(), 0);
    EXPECT_EQ(panel->recordContext().CurrentSceneID, 0);
    EXPECT_EQ(panel->recordContext().CurrentProjectID, idea);
    EXPECT_EQ(Rows(list()), QStringList{"1-1 S"});
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(shown(), QStringLiteral("|0|0|0|Add!"));
    // Row 0 is the prompt, so a popup standing on 0 has no cell chosen.
    EXPECT_EQ(editor()->popQuadrant()->itemText(0), QStringLiteral("-- Please select --"));
    EXPECT_EQ(editor()->popQuadrant()->itemText(4), QStringLiteral("Ending Pay Off"));
    EXPECT_EQ(editor()->popCommandment()->itemData(5, RowTagRole).toLongLong(), 5);
    EXPECT_FALSE(editor()->btnDelete()->isEnabled());
    EXPECT_FALSE(panel->bntPrintSES()->isEnabled());
    EXPECT_EQ(panel->incident()->text(), QString());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(ScenePanel, WithoutACurrentIdeaItOpensOnNoSceneEither)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 1);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcincitingincident='told' WHERE id=?"), {s});
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
    // The state is read anew after the idea is cleared in the table. The leftover scene is set
    // after that, so the refresh cannot be what removes it.
    databases.refreshAppState();
    AppState->CurrentSceneID = s;
    open();

    EXPECT_EQ(panel->recordContext().CurrentSceneID, 0);
    EXPECT_EQ(panel->incident()->text(), QString());
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    // The caution comes exactly once, though the form both opens and fills its list.
    EXPECT_EQ(messages->texts().count(QStringLiteral("Ooops - no current project id!")), 1);
}

TEST_F(ScenePanel, ChoosingASceneLoadsItIntoTheEditorAndTheFields)
{
    const qint64 plain = AddScene(idea, QStringLiteral("plain"), 1, 1);
    const qint64 f = AddScene(idea, QStringLiteral("F"), 2, 4, true);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcincitingincident='went', fcresolution='ended' WHERE id=?"), {f});
    open();
    // Another scene is loaded first, so the checks cover the change from one scene to the next and
    // not just the filling of an empty form.
    choose(plain);
    TableWriteLog log;
    // The first choice has left its own entries here; without clearing them, the lists below could
    // not show that F is loaded exactly once.
    panel->rowsLoaded.clear();
    panel->scenesLoaded.clear();

    choose(f);

    EXPECT_EQ(shown(), QStringLiteral("F|2|4|1|Update!"));
    EXPECT_TRUE(editor()->isFoolscapScene());
    EXPECT_EQ(panel->id(), f);
    EXPECT_EQ(AppState->CurrentSceneID, f);
    EXPECT_TRUE(editor()->btnDelete()->isEnabled());
    EXPECT_TRUE(panel->bntPrintSES()->isEnabled());
    EXPECT_EQ(panel->rowsLoaded, QList<qint64>{f});
    EXPECT_EQ(panel->scenesLoaded, QList<qint64>{f});
    EXPECT_EQ(panel->incident()->text(), QStringLiteral("went"));
    EXPECT_EQ(panel->resolution()->toPlainText(), QStringLiteral("ended"));
    // Setting the fields by code must not be taken for the writer's input, or each load would
    // store the scene again.
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(ScenePanel, TheWritersInputWaitsUntilTheWholeSceneIsShown)
{
    const qint64 p = AddScene(idea, QStringLiteral("P"), 1, 1);
    const qint64 f = AddScene(idea, QStringLiteral("F"), 1, 2);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcresolution='old' WHERE id=?"), {p});
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcresolution='ended' WHERE id=?"), {f});
    open();
    choose(p);
    // A key typed into the resolution while the scene is loading, before
    // the field shows the new scene.
    panel->yieldBeforeFill = true;
    // The key is posted, not sent, so it waits in the queue until events are processed. If the
    // load let it through before the fill, the x would join the old text of P and be stored under
    // F.
    panel->duringLoad = [this] {
        QCoreApplication::postEvent(panel->resolution(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
    };
    choose(f);
    // The key has not been delivered yet, so F still has its own text.
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcresolution"), f), QStringLiteral("ended"));

    QCoreApplication::processEvents();
    // It reached the field after the fill: typed into this scene's text,
    // never the old scene's text stored into this one.
    const QString stored = ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcresolution"), f).toString();
    // Where the x lands depends on the text cursor, so the test asks just for both parts: "endedx"
    // and "xended" pass, "oldx" does not.
    EXPECT_TRUE(stored.contains(QStringLiteral("ended")) && stored.contains(QLatin1Char('x'))) << stored.toStdString();
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcresolution"), p), QStringLiteral("old"));
}

TEST_F(ScenePanel, AStoredCellWithoutAPopupRowSelectsNone)
{
    // The popup has no row for a 9, which gives index -1, while the 3 of the other popup is still
    // shown.
    const qint64 s = AddScene(idea, QStringLiteral("odd"), 9, 3);
    open();
    choose(s);
    EXPECT_EQ(shown(), QStringLiteral("odd|-1|3|0|Update!"));
}

TEST_F(ScenePanel, AFailedSceneQueryIsShownAndTheLoadGoesOn)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 1);
    open();
    // The rename comes after the opening, so the list is already filled and the scene can be
    // chosen; what fails is the query for the scene.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Scenes RENAME TO ScenesGone"));
    choose(s);
    // The name is put back before the checks, because a failed ASSERT leaves the test at once.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE ScenesGone RENAME TO Scenes"));

    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    // The scene becomes current and the load step still runs in spite of the error.
    EXPECT_EQ(panel->id(), s);
    EXPECT_EQ(panel->scenesLoaded, QList<qint64>{s});
}

TEST_F(ScenePanel, AnotherIdeaEmptiesTheFormWithoutWritingAndListsItsScenes)
{
    // The scene is marked, so emptying the form has to clear the mark, and must do so without
    // asking whether to remove the scene from the foolscap.
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 1, true);
    const qint64 other = AddIdea(QStringLiteral("Other"));
    AddScene(other, QStringLiteral("theirs"), 3, 3);
    open();
    choose(s);
    panel->incident()->setText(QStringLiteral("typed"));
    // The typed text is stored before the log starts, so any write to Scenes found later comes
    // from the change of idea.
    TableWriteLog log;

    QComboBox* chooser = panel->ctChooseIdea1()->popIdea();
    // The row is looked up by the idea's id, and setting it acts as the writer's choice.
    chooser->setCurrentIndex(int(PopupIndexOfRowTag(chooser, other)));

    EXPECT_EQ(panel->id(), 0);
    EXPECT_EQ(panel->recordContext().CurrentProjectID, other);
    EXPECT_EQ(shown(), QStringLiteral("|0|0|0|Add!"));
    EXPECT_FALSE(editor()->isFoolscapScene());
    EXPECT_EQ(panel->incident()->text(), QString());
    EXPECT_EQ(Rows(list()), QStringList{"3-3 theirs"});
    // The scene keeps what was typed; emptying the form wrote nothing.
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcincitingincident"), s), QStringLiteral("typed"));
    // Writes to other tables are allowed here; what must not happen is a write to Scenes.
    for (const LoggedWrite& w : log.writes())
        EXPECT_NE(w.table, QStringLiteral("Scenes")) << w.column.toStdString();
    EXPECT_EQ(messages->texts().count(QStringLiteral("Do you really want to remove this scene from your foolscap?")),
              0);
}

TEST_F(ScenePanel, SettingTheSceneModeByCode)
{
    const qint64 s = AddScene(idea, QStringLiteral("S"), 1, 1);
    open();
    choose(s);
    // Setting the id moves the current scene and switches the buttons but loads nothing: caption
    // and cell of S stay as they are.
    panel->setId(7);
    EXPECT_EQ(shown(), QStringLiteral("S|1|1|0|Update!"));
    EXPECT_EQ(AppState->CurrentSceneID, 7);
    EXPECT_TRUE(panel->bntPrintSES()->isEnabled());
    // A negative id turns Delete and Print off, yet the other button keeps its "Update!".
    panel->setId(-1);
    EXPECT_EQ(shown(), QStringLiteral("S|1|1|0|Update!"));
    EXPECT_FALSE(editor()->btnDelete()->isEnabled());
    EXPECT_FALSE(panel->bntPrintSES()->isEnabled());
}

TEST_F(ScenePanel, TheMouseOnTheListAsksForTheScenesExplanation)
{
    open();
    panel->setFld(QStringLiteral("SomeTab"));
    // Opening the form may already have asked for explanations; they are dropped so that one
    // request remains.
    keys.clear();
    MouseEnters(panel->ctScenes1());
    EXPECT_EQ(keys, QStringList{"SES_Scenes"});
    // Asking for the list's explanation leaves the form's own key as it was.
    EXPECT_EQ(panel->fld(), QStringLiteral("SomeTab"));
}

} // namespace
