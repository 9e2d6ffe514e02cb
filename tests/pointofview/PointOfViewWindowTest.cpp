// The point-of-view window: its settings, its two containers, the "POV"
// explanation it opens with, the relay of help keys, and the explanations
// of the tool that come with the program.

#include "PointOfViewFixture.h"
#include "WidgetDriver.h"
#include "ctHTML.h"
#include "qlnMouseLabel.h"
#include "wPointOfView.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

namespace {

class PointOfViewWindow : public ToolWindowTest<wPointOfView> {
protected:
    static QString Caption(const QString& key) { return DictionaryCaption(key); }
};

TEST_F(PointOfViewWindow, HasItsSettingsAndItsTwoContainers)
{
    // The first rectangle is the form's, the second the explanation panel's. The form ends at 20 +
    // 764 = 784, which leaves a gap of 12 before the panel at 796.
    expectSettings(QStringLiteral("wPointOfView"), QStringLiteral("Quillnest: Point of View"),
                   QStringLiteral("ctPointOfView1"), QRect(20, 20, 764, 680), QRect(796, 20, 464, 680));
}

TEST_F(PointOfViewWindow, OpensOnTheToolsExplanationWithTheCurrentIdeasChoices)
{
    const qint64 id = InsertIdea(QStringLiteral("Story"), true);
    // The choice is in the row, and the application state is refreshed, before the window is made.
    // The window has to show it from its opening, without a choice in the chooser.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povTense=1 WHERE id=?"), {id});
    databases.refreshAppState();
    wPointOfView* w = make();
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POV"));
    EXPECT_TRUE(Shown(w).contains(Caption(QStringLiteral("POV"))));
    // The panel's three buttons are usable as long as an explanation is shown; the test on closing
    // expects all three to be off once there is none.
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
    EXPECT_EQ(w->ctPointOfView1()->povTense()->SelectedIndex(), 1);
    EXPECT_TRUE(w->ctPointOfView1()->taAuthorSam()->toPlainText().startsWith(QStringLiteral("Your Author is: ")));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PointOfViewWindow, TheGroupsShowTheirShippedExplanationsEveryTimeTheyAreEntered)
{
    wPointOfView* w = make();
    ctPointOfView* form = w->ctPointOfView1();
    const QList<QPair<QWidget*, QString>> groups = {
        {form->gbPerson(), "POVPerson"}, {form->gbTime(), "POVTense"}, {form->GroupBox2(), "POVMode"}};
    for (const auto& [group, key] : groups) {
        MouseEnters(group);
        EXPECT_EQ(w->ctHTML1()->fld(), key);
        EXPECT_TRUE(Shown(w).contains(Caption(key))) << key.toStdString();
    }
    // The mode group was the last one entered above, so its key is already the panel's key.
    // Entering it again must still read the row again, or the old text would stay on show.
    db.ExecuteSQL(QStringLiteral("UPDATE Dictionary SET content='<p>changed meanwhile</p>' WHERE fldName='POVMode'"));
    MouseEnters(form->GroupBox2());
    EXPECT_TRUE(Shown(w).contains(QStringLiteral("changed meanwhile")));
    // Our own explanations, which the writer can put back to what was shipped.
    for (const DbRow& r : db.SelectSQL(QStringLiteral(
             "SELECT * FROM Dictionary WHERE fldName IN ('POVPerson', 'POVTense')"))) {
        EXPECT_TRUE(r.text("content").startsWith(QStringLiteral("<p>")));
        EXPECT_EQ(r.text("defContent"), r.text("content"));
    }
}

TEST_F(PointOfViewWindow, ClosingTheExplanationClearsBothKeysUntilAGroupIsEnteredAgain)
{
    wPointOfView* w = make();
    MouseDownOn(w->ctHTML1()->lblClose());
    // The form's key is cleared together with the panel's. The two have to agree, or the form
    // would still name an explanation that is no longer shown.
    EXPECT_EQ(w->ctPointOfView1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));
    EXPECT_TRUE(Shown(w).trimmed().isEmpty());

    // Closing is not final: the next entry into a group brings back its key, its explanation and
    // the three buttons.
    MouseEnters(w->ctPointOfView1()->gbTime());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POVTense"));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
}

TEST_F(PointOfViewWindow, TwoWindowsKeepTheirOwnExplanationsAndIdeas)
{
    const qint64 a = InsertIdea(QStringLiteral("Alpha"), true);
    const qint64 b = InsertIdea(QStringLiteral("Beta"));
    databases.refreshAppState();
    wPointOfView* first = make();
    wPointOfView* second = make();
    MouseEnters(first->ctPointOfView1()->gbPerson());
    EXPECT_EQ(first->ctHTML1()->fld(), QStringLiteral("POVPerson"));
    // The second window still has the key it opened with, so a help key reaches the panel of its
    // own window and no other.
    EXPECT_EQ(second->ctHTML1()->fld(), QStringLiteral("POV"));

    // Both windows open on the current idea, Alpha. Just the second is moved to Beta, which leaves
    // the two forms on different rows.
    QComboBox* popup = second->ctPointOfView1()->ctChooseIdea1()->popIdea();
    popup->setCurrentIndex(popup->findText(QStringLiteral("Beta")));
    // The two windows click different buttons, 2 and 4, so that a choice stored into the other
    // window's idea would show up as a wrong number.
    first->ctPointOfView1()->povPerson()->button(2)->click();
    second->ctPointOfView1()->povPerson()->button(4)->click();
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT povPerson FROM Idea WHERE id=?"), {a}).first().int64(0), 2);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT povPerson FROM Idea WHERE id=?"), {b}).first().int64(0), 4);
}

TEST_F(PointOfViewWindow, EnlargingWidensThePanelAndOnlyHeightensTheForm)
{
    // Both parts grow by 180 in height, from 680 to 860. In width the form stays at 764, while the
    // panel takes all of the gain and goes from 464 to 784.
    expectEnlarging([](const wPointOfView* w) -> QWidget* { return w->ctPointOfView1(); }, QRect(20, 20, 764, 860),
                    QRect(796, 20, 784, 860));
}

TEST_F(PointOfViewWindow, ClosingItWritesNothingAndDeletesIt) { expectClosingWritesNothing(); }

} // namespace
