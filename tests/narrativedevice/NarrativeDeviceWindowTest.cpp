// The narrative-device window: its settings, its two containers, the
// explanation it opens with, the relay of help keys, and the explanations
// and lookup rows of the tool that come with the program.

#include "NarrativeDeviceFixture.h"
#include "WidgetDriver.h"
#include "ctHTML.h"
#include "qlnMouseLabel.h"
#include "wNarrativeDevice.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Tests the window that puts the narrative-device form beside an explanation panel, and above all
// the path of a help key between them. A mouse entry on the form sets its key, the window hands it
// to the panel, and the panel shows the Dictionary text for it; closing the panel empties the key
// on both sides. Ideas are inserted and the application state refreshed before make(), so that a
// new window opens on the current idea. The last test reads the lookup tables and Dictionary rows
// directly.
class NarrativeDeviceWindow : public ToolWindowTest<wNarrativeDevice> {
protected:
    static QString Caption(const QString& key) { return DictionaryCaption(key); }
};

TEST_F(NarrativeDeviceWindow, HasItsSettingsAndItsTwoContainers)
{
    expectSettings(QStringLiteral("wNarrativeDevice"), QStringLiteral("Quillnest: Narrative Device"),
                   QStringLiteral("ctNarrativeDevice1"), QRect(20, 20, 764, 680), QRect(795, 20, 465, 680));
}

TEST_F(NarrativeDeviceWindow, OpensOnTheToolsExplanationAndTheCurrentIdeasAnswers)
{
    const qint64 id = InsertIdea(QStringLiteral("Story"), true);
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET ndSAMHow='disgraced', ndAuthorRole=2 WHERE id=?"), {id});
    // Must come after the inserts and before make(), so that the window finds the new current
    // idea.
    databases.refreshAppState();
    wNarrativeDevice* w = make();
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("NarrativeDevice"));
    EXPECT_TRUE(Shown(w).contains(Caption(QStringLiteral("NarrativeDevice"))));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
    EXPECT_EQ(w->ctNarrativeDevice1()->ndSAMHow()->text(), QStringLiteral("disgraced"));
    EXPECT_EQ(w->ctNarrativeDevice1()->ndAuthorRole()->SelectedIndex(), 2);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(NarrativeDeviceWindow, ClosingTheExplanationClearsItUntilTheTabPanelIsEnteredAgain)
{
    wNarrativeDevice* w = make();
    MouseEnters(w->ctNarrativeDevice1()->GroupBox1());
    EXPECT_TRUE(Shown(w).contains(Caption(QStringLiteral("AuthorArchetypes"))));
    MouseDownOn(w->ctHTML1()->lblClose());
    // Both keys must be empty; a key left in the form would no longer match the cleared panel.
    EXPECT_EQ(w->ctNarrativeDevice1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));
    // Trimmed, because a cleared panel may still hold white space.
    EXPECT_TRUE(Shown(w).trimmed().isEmpty());

    MouseEnters(w->ctNarrativeDevice1()->tpNarrativeDevice());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("NarrativeDevice"));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
}

TEST_F(NarrativeDeviceWindow, TwoWindowsKeepTheirOwnExplanationsAndIdeas)
{
    const qint64 a = InsertIdea(QStringLiteral("Alpha"), true);
    const qint64 b = InsertIdea(QStringLiteral("Beta"));
    databases.refreshAppState();
    wNarrativeDevice* first = make();
    wNarrativeDevice* second = make();
    MouseEnters(first->ctNarrativeDevice1()->GroupBox1());
    EXPECT_EQ(first->ctHTML1()->fld(), QStringLiteral("AuthorArchetypes"));
    EXPECT_EQ(second->ctHTML1()->fld(), QStringLiteral("NarrativeDevice"));

    QComboBox* popup = second->ctNarrativeDevice1()->ctChooseIdea1()->popIdea();
    popup->setCurrentIndex(popup->findText(QStringLiteral("Beta")));
    // The windows store different values, 1 for Alpha and 0 for Beta, so a click that reached the
    // other window's idea would show in the rows read below.
    first->ctNarrativeDevice1()->ndSAMOrigin()->button(1)->click();
    second->ctNarrativeDevice1()->ndSAMOrigin()->button(0)->click();
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT ndSAMOrigin FROM Idea WHERE id=?"), {a}).first().int64(0), 1);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT ndSAMOrigin FROM Idea WHERE id=?"), {b}).first().int64(0), 0);
}

TEST_F(NarrativeDeviceWindow, EnlargingWidensThePanelAndOnlyHeightensTheForm)
{
    // Both containers grow in height by 180, from 680 to 860. The panel also widens by 320, from
    // 465 to 785, and keeps its left edge at 795, while the form stays 764 wide.
    expectEnlarging([](const wNarrativeDevice* w) -> QWidget* { return w->ctNarrativeDevice1(); },
                    QRect(20, 20, 764, 860), QRect(795, 20, 785, 860));
}

TEST_F(NarrativeDeviceWindow, ClosingItWritesNothingAndDeletesIt) { expectClosingWritesNothing(); }

TEST_F(NarrativeDeviceWindow, ShipsOneLookupRowPerChoiceAndItsOwnExplanations)
{
    // Lookup ids start at 1 but the form stores button indexes from 0: a stored ndAuthorRole of 2
    // belongs to row 3, Threshold Guardian. The rows must keep the order of the buttons.
    QStringList archetypes;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM NDAuthorArchetype ORDER BY id")))
        archetypes << QString::number(r.int64("id")) + QLatin1Char(' ') + r.text("Archetype");
    EXPECT_EQ(archetypes, (QStringList{"1 Herald", "2 Mentor", "3 Threshold Guardian"}));
    QStringList origins;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM NDSAMOrigin ORDER BY id")))
        origins << QString::number(r.int64("id")) + QLatin1Char(' ') + r.text("Origin");
    EXPECT_EQ(origins, (QStringList{"1 Member of the pond", "2 Fish out of water"}));
    for (const DbRow& r : db.SelectSQL(QStringLiteral(
             "SELECT * FROM Dictionary WHERE fldName IN ('NarrativeDevice', 'AuthorArchetypes')"))) {
        EXPECT_TRUE(r.text("content").startsWith(QStringLiteral("<p>")));
        // The shipped text and its default copy must start out equal, so a new wording has to go
        // into both columns.
        EXPECT_EQ(r.text("defContent"), r.text("content"));
    }
}

} // namespace
