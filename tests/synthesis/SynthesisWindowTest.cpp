// The synthesis window: its settings, its two containers, the relay of
// help keys, the explanations of the tool that come with the program, and
// its windows working side by side.

#include "SynthesisFixture.h"
#include "WidgetDriver.h"
#include "wSceneEventSynthesis.h"

#include <QApplication>

namespace {

// Opens the synthesis window on a test database and drives it as a writer would, with the mouse
// entering parts of the form. The form picks a help key, the window relays it to the panel
// ctHTML1, and the tests read the key there with fld() and the explanation with Shown(). A stored
// setting that should act on opening has to be written before make().
class SynthesisWindow : public ToolWindowTest<wSceneEventSynthesis> {
protected:
    // Static, so that the enlarging test can pass it by name as an ordinary function.
    static QWidget* Form(const wSceneEventSynthesis* w) { return w->ctSceneEventSynthesis1(); }
};

TEST_F(SynthesisWindow, HasItsSettingsAndItsTwoContainers)
{
    // The form ends at 20 + 764 = 784 and the panel begins at 796, which leaves a gap of 12 pixels
    // at this size.
    expectSettings(QStringLiteral("wSceneEventSynthesis"), QStringLiteral("Quillnest: Scene Event Synthesis"),
                   QStringLiteral("ctSceneEventSynthesis1"), QRect(20, 20, 764, 680), QRect(796, 20, 465, 680));
}

TEST_F(SynthesisWindow, EnlargedBothContainersGrowAndThePanelLiesInFront)
{
    // Both containers gain 320 in width and 180 in height, but their left edges stay. The form
    // then ends at 20 + 1084 = 1104, past the panel's left edge at 796, so the two overlap.
    expectEnlarging(Form, QRect(20, 20, 1084, 860), QRect(796, 20, 785, 860));
    wSceneEventSynthesis* w = windows.last();
    w->resize(1600, 900);
    QApplication::processEvents();
    // Where the form reaches into the panel's area, the panel is seen.
    QWidget* at = w->childAt(900, 300);
    ASSERT_NE(at, nullptr);
    // childAt gives the innermost widget at the point, so a child of the panel is as good an
    // answer as the panel itself.
    EXPECT_TRUE(at == w->ctHTML1() || w->ctHTML1()->isAncestorOf(at));
}

TEST_F(SynthesisWindow, OpensWithTheFormulaKeptAndShowsEveryKeyOfTheForm)
{
    db.ExecuteSQL(QStringLiteral("UPDATE SysSettings SET value='1' WHERE caption='SES_Formula'"));
    InsertIdea(QStringLiteral("Story"), true);
    databases.refreshAppState();
    wSceneEventSynthesis* w = make();
    // The formula's key is the form's; the window sends none of its own.
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("SES_FormulaMQ"));
    ctSceneEventSynthesis* form = w->ctSceneEventSynthesis1();
    const QStringList tabKeys = {"SES_SceneData", "SES_OTS", "SES_ATS", "SES_BTS", "SES_Tradeoff", "SES_FormulaMQ"};
    for (int tab = 0; tab < tabKeys.size(); ++tab) {
        // The tab is changed before the mouse enters, so the key belongs to the tab now in front:
        // index 2 has to give SES_ATS.
        form->tpSES()->setCurrentIndex(tab);
        MouseEnters(form->tpSES());
        const QString& key = tabKeys.at(tab);
        EXPECT_EQ(w->ctHTML1()->fld(), key);
        EXPECT_TRUE(Shown(w).contains(DictionaryCaption(key))) << key.toStdString();
        EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
    }
    // Choosing the other formula has to change the explanation at once, as no mouse movement comes
    // between.
    form->sesformulaid()->setCurrentIndex(2);
    EXPECT_TRUE(Shown(w).contains(DictionaryCaption(QStringLiteral("SES_FormulaVZ"))));
    MouseEnters(form->ctScenes1());
    EXPECT_TRUE(Shown(w).contains(DictionaryCaption(QStringLiteral("SES_Scenes"))));
    // Our own explanations, which the writer can put back to what was shipped.
    const DbRowSet entries = db.SelectSQL(QStringLiteral("SELECT * FROM Dictionary WHERE fldName LIKE 'SES_%'"));
    // Six tab keys, the second formula and the scene list make eight.
    EXPECT_EQ(entries.rowCount(), 8);
    for (const DbRow& r : entries) {
        EXPECT_TRUE(r.text("content").startsWith(QStringLiteral("<p>"))) << r.text("fldName").toStdString();
        EXPECT_EQ(r.text("defContent"), r.text("content"));
    }
}

TEST_F(SynthesisWindow, ClosingTheExplanationClearsBothKeysUntilTheListIsEnteredAgain)
{
    wSceneEventSynthesis* w = make();
    ctSceneEventSynthesis* form = w->ctSceneEventSynthesis1();
    MouseEnters(form->ctScenes1());
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
    MouseDownOn(w->ctHTML1()->lblClose());
    // Form and panel hold a key of their own, so both have to be cleared.
    EXPECT_EQ(form->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));
    EXPECT_TRUE(Shown(w).trimmed().isEmpty());

    MouseLeaves(form->ctScenes1());
    MouseEnters(form->ctScenes1());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("SES_Scenes"));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
}

TEST_F(SynthesisWindow, TwoWindowsKeepTheirOwnExplanationsAndScenes)
{
    const qint64 idea = InsertIdea(QStringLiteral("Story"), true);
    databases.refreshAppState();
    db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id) "
                                 "VALUES (?, 'A', 1, 1), (?, 'B', 1, 2)"),
                  {idea, idea});
    // The last id belongs to 'B', the second row of the insert, so 'A' has the id just below it.
    const qint64 b = db.LastRowID();
    const qint64 a = b - 1;
    wSceneEventSynthesis* first = make();
    wSceneEventSynthesis* second = make();
    ChooseScene(first->ctSceneEventSynthesis1(), a);
    ChooseScene(second->ctSceneEventSynthesis1(), b);
    MouseEnters(first->ctSceneEventSynthesis1()->tpSES());
    EXPECT_EQ(first->ctHTML1()->fld(), QStringLiteral("SES_SceneData"));
    EXPECT_NE(second->ctHTML1()->fld(), QStringLiteral("SES_SceneData"));

    // Both scenes are chosen before either text is typed. If the windows shared a current scene,
    // both texts would go to one row and "fear" would replace "hope".
    first->ctSceneEventSynthesis1()->btsvaluefrom()->setText(QStringLiteral("hope"));
    second->ctSceneEventSynthesis1()->btsvaluefrom()->setText(QStringLiteral("fear"));
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("btsvaluefrom"), a), QStringLiteral("hope"));
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("btsvaluefrom"), b), QStringLiteral("fear"));
}

TEST_F(SynthesisWindow, ClosingItWritesNothingAndDeletesIt) { expectClosingWritesNothing(); }

} // namespace
