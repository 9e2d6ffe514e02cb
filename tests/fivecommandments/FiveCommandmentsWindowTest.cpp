// The five-commandments window: its settings and containers, the
// explanations it shows, and two windows at work on two scenes at once.

#include "FiveCommandmentsFixture.h"
#include "ctHTML.h"
#include "qlnMouseLabel.h"
#include "wFiveCommandments.h"

namespace {

// The window tests run on ToolWindowTest's shared checks for settings, enlarging and closing. The
// helpers here add scenes directly to the table and reach the form inside a window.
class FiveCommandmentsWindow : public ToolWindowTest<wFiveCommandments> {
protected:
    // Scenes go into quadrant 1 and commandment 1, as no test here depends on either. The id is
    // read straight after the insert, before another one can replace it.
    static qint64 AddScene(qint64 ideaId, const QString& caption)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id) "
                                     "VALUES (?, ?, 1, 1)"),
                      {ideaId, caption});
        return db.LastRowID();
    }
    static ctFiveCommandments* Form(const wFiveCommandments* w) { return w->ctFiveCommandments1(); }
};

TEST_F(FiveCommandmentsWindow, HasItsSettingsAndItsTwoContainers)
{
    // The first rectangle is the form's and the second the explanation panel's. The form ends at
    // 20 + 764 = 784, which leaves a gap of 12 before the panel at 796.
    expectSettings(QStringLiteral("wFiveCommandments"), QStringLiteral("Quillnest: Five Commandments"),
                   QStringLiteral("ctFiveCommandments1"), QRect(20, 20, 764, 700), QRect(796, 20, 465, 680));
}

TEST_F(FiveCommandmentsWindow, EnlargingWidensThePanelAndOnlyHeightensTheForm)
{
    // Against the opening sizes both containers gain 180 in height (700 to 880, 680 to 860). Only
    // the panel gains width, 320 of it (465 to 785), and neither moves.
    expectEnlarging([](const wFiveCommandments* w) -> QWidget* { return w->ctFiveCommandments1(); },
                    QRect(20, 20, 764, 880), QRect(796, 20, 785, 860));
}

TEST_F(FiveCommandmentsWindow, EveryTabShowsItsShippedExplanationFromTheOpeningOn)
{
    InsertIdea(QStringLiteral("Story"), true);
    databases.refreshAppState();
    wFiveCommandments* w = make();
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("FiveCommandments"));
    EXPECT_TRUE(Shown(w).contains(DictionaryCaption(QStringLiteral("FiveCommandments"))));
    // The panel's three buttons are on while an explanation is shown; the test of closing it
    // expects all three off.
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));

    const QList<QPair<int, QString>> tabs = {{1, "FiveC_IncitingIncident"}, {2, "FiveC_TPPC"}, {3, "FiveC_Crisis"},
                                             {4, "FiveC_Climax"}, {5, "FiveC_Resolution"}};
    // Changing the tab on the form must reach the panel: its key is compared first, then the
    // caption the dictionary holds for that key.
    for (const auto& [page, key] : tabs) {
        Form(w)->tpFiveC()->setCurrentIndex(page);
        EXPECT_EQ(w->ctHTML1()->fld(), key);
        EXPECT_TRUE(Shown(w).contains(DictionaryCaption(key))) << key.toStdString();
    }
    // The two categories of the plot-turn tab and the scene list.
    Form(w)->tpFiveC()->setCurrentIndex(2);
    // Index 1 is the progressive complication and 2 the turning point. Each round sets another
    // index than the one before, since a QComboBox signals only a change.
    for (const QString key : {"FiveC_ProgressiveComplications", "FiveC_TurningPoint"}) {
        Form(w)->tppccategory()->setCurrentIndex(key == QLatin1String("FiveC_TurningPoint") ? 2 : 1);
        EXPECT_TRUE(Shown(w).contains(DictionaryCaption(key))) << key.toStdString();
    }
    MouseEnters(Form(w)->ctScenes1());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("SES_Scenes"));
    // Our own explanations, which the writer can put back to what was shipped.
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM Dictionary WHERE fldName LIKE 'FiveC\\_%' "
                                                      "ESCAPE '\\'"))) {
        // The query escapes the underscore because LIKE takes a bare one for any single character:
        // 'FiveC_%' would then match "FiveCommandments" too, its "o" standing for the underscore.
        // Equal content and defContent mean that the text to go back to is the one now shown.
        EXPECT_TRUE(r.text("content").startsWith(QStringLiteral("<p>")));
        EXPECT_EQ(r.text("defContent"), r.text("content"));
    }
}

TEST_F(FiveCommandmentsWindow, ClosingTheExplanationClearsBothKeysUntilTheTabsAreEnteredAgain)
{
    wFiveCommandments* w = make();
    // The close label sits in the panel, yet the form's key has to be emptied with it, so that the
    // two do not disagree about what is shown.
    MouseDownOn(w->ctHTML1()->lblClose());
    EXPECT_EQ(Form(w)->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));

    MouseEnters(Form(w)->tpFiveC());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("FiveCommandments"));
}

TEST_F(FiveCommandmentsWindow, TwoWindowsWorkOnTheirOwnScenesAndPlotTurns)
{
    // Both scenes belong to the current idea, so that either window can offer both; the other idea
    // is there only to be switched to later.
    const qint64 idea = InsertIdea(QStringLiteral("Story"), true);
    const qint64 other = InsertIdea(QStringLiteral("Other"));
    databases.refreshAppState();
    const qint64 a = AddScene(idea, QStringLiteral("A"));
    const qint64 b = AddScene(idea, QStringLiteral("B"));
    db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent) VALUES (?, 1, 'ta'), (?, 2, "
                                 "'tb')"),
                  {a, b});
    wFiveCommandments* first = make();
    wFiveCommandments* second = make();
    // Each window takes its own scene and selects the one plot turn in its list, which makes that
    // row current in the window's own record context.
    for (const auto& [w, scene] : {std::pair{first, a}, std::pair{second, b}}) {
        ChooseScene(Form(w), scene);
        QTreeWidget* list = Form(w)->lbTPPC();
        list->setCurrentItem(list->topLevelItem(0));
    }
    // The ids are noted before the second window changes the idea, as they are needed afterwards
    // to look up the rows.
    const qint64 ta = Form(first)->recordContext().CurrentTPPCId;
    const qint64 tb = Form(second)->recordContext().CurrentTPPCId;
    // Were the record context shared by the windows, both ids would be the same and the checks
    // below would prove nothing.
    ASSERT_NE(ta, tb);

    // The second window chooses another idea: a new application state.
    QComboBox* chooser = Form(second)->ctChooseIdea1()->popIdea();
    chooser->setCurrentIndex(chooser->findText(QStringLiteral("Other")));
    // This confirms that the global state has really moved away from the first window's idea
    // before that window is typed into.
    ASSERT_EQ(AppState->CurrentProjectID, other);

    // The first window has to write by its own context, not by the global state. The typed "1" is
    // added to the event it shows, so "ta" becomes "ta1", while scene b and its plot turn stay as
    // they were.
    TypeText(Form(first)->fcincitingincident(), QStringLiteral("first"));
    TypeText(Form(first)->tppcevent(), QStringLiteral("1"));
    Form(first)->fccrisisbbcig()->button(1)->click();
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcincitingincident"), a), QStringLiteral("first"));
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fccrisisbbcig"), a).toLongLong(), 1);
    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tppcevent"), ta), QStringLiteral("ta1"));
    EXPECT_EQ(ColumnValue(QStringLiteral("Scenes"), QStringLiteral("fcincitingincident"), b), QVariant());
    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tppcevent"), tb), QStringLiteral("tb"));
    EXPECT_EQ(Form(first)->id(), a);
    // Choosing an idea leaves the second window without a scene, which the form reports as id 0.
    EXPECT_EQ(Form(second)->id(), 0);
}

TEST_F(FiveCommandmentsWindow, ClosingItWritesNothingAndDeletesIt) { expectClosingWritesNothing(); }

} // namespace
