// The POP window: its settings and its two panels, the explanation it
// opens with and the help keys that travel between form and panel, its
// anchors, and two windows open at once on two ideas.

#include "POPFixture.h"
#include "qlnMouseLabel.h"
#include "qlnRadioGroup.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class POPWindow : public POPWindowsTest {
protected:
    // Stays 0 unless a test calls addCurrentIdea, so the tests that skip the call open their
    // windows without an idea.
    qint64 idea = 0;
    void addCurrentIdea()
    {
        // The idea is inserted as the current one, and the refresh after it lets the next window
        // find it in the state.
        idea = InsertIdea(QStringLiteral("The Lighthouse"), true);
        databases.refreshAppState();
    }
};

TEST_F(POPWindow, HasItsSettingsAndItsTwoPanelsTheExplanationFirst)
{
    wPOP* w = make();
    EXPECT_EQ(w->objectName(), QStringLiteral("wPOP"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Proposition Of Possibility POP"));
    // The opening size equals the minimum size, so the window can grow but not shrink.
    EXPECT_EQ(w->size(), QSize(1280, 720));
    EXPECT_EQ(w->minimumSize(), QSize(1280, 720));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    // Only the close button.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                  Qt::WindowFullscreenButtonHint})
        EXPECT_FALSE(w->windowFlags() & button) << button;
    // With no parent and this attribute the window is deleted by its own closing, so a pointer to
    // it must not be used afterwards.
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->parentWidget(), nullptr);
    // The form ends at 13 + 764 = 777 and the panel starts at 796, a gap of 19. Both have the same
    // top and height.
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 465, 676));
    EXPECT_EQ(w->ctPOP1()->geometry(), QRect(13, 20, 764, 676));
    EXPECT_TRUE(w->ctHTML1()->bShowCloseButton());
    // Made first, the explanation panel comes first in the tab order.
    const QObjectList children = w->children();
    EXPECT_LT(children.indexOf(w->ctHTML1()), children.indexOf(w->ctPOP1()));
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), QStringLiteral("For explanations move your mouse over the fields."));
}

// The help key has to match in form and panel: the form holds the key and the panel shows the
// entry for it.
TEST_F(POPWindow, OpensOnTheCurrentIdeaBesideTheDefinition)
{
    addCurrentIdea();
    SetIdeaColumns(idea, {{QStringLiteral("popAntagonism"), QStringLiteral("The sea itself.")}});
    wPOP* w = make();
    EXPECT_EQ(w->ctPOP1()->recordContext().CurrentProjectID, idea);
    EXPECT_EQ(w->ctPOP1()->ctChooseIdea1()->popIdea()->currentText(), QStringLiteral("The Lighthouse"));
    EXPECT_EQ(w->ctPOP1()->popAntagonism()->toPlainText(), QStringLiteral("The sea itself."));
    EXPECT_EQ(w->ctPOP1()->fld(), QStringLiteral("POPDefinition"));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POPDefinition"));
    EXPECT_TRUE(Shown(w).contains(DictionaryCaption(QStringLiteral("POPDefinition")))) << Shown(w).toStdString();
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Follows the key both ways. Entering a label in the form changes the panel, and closing the panel
// must empty the form's key as well. Entering the tab area afterwards brings the definition and
// its buttons back.
TEST_F(POPWindow, TheWantQuestionShowsTheGoalPlanesAndClosingTheExplanationClearsFormAndPanel)
{
    wPOP* w = make();
    w->show();
    MouseEnters(w->ctPOP1()->Label12());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POPTrinityPlanes"));
    EXPECT_TRUE(Shown(w).contains(DictionaryCaption(QStringLiteral("POPTrinityPlanes")))) << Shown(w).toStdString();

    MouseDownOn(w->ctHTML1()->lblClose());
    EXPECT_EQ(w->ctPOP1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));

    MouseEnters(w->ctPOP1()->tpPOP());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POPDefinition"));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
}

// Against the opening geometry both gain 856 - 676 = 180 in height, while only the panel gains
// width, 785 - 465 = 320. The form keeps its 764.
TEST_F(POPWindow, EnlargingLengthensTheFormOnlyAndWidensAndLengthensThePanel)
{
    expectEnlarging([](const wPOP* w) -> QWidget* { return w->ctPOP1(); }, QRect(13, 20, 764, 856),
                    QRect(796, 20, 785, 856));
}

// Each window must store into the idea it was opened on or switched to, whatever the shared state
// names as current. Here the state has moved to a third idea before either window is typed into.
TEST_F(POPWindow, TwoWindowsOnTwoIdeasEachStoreIntoTheirOwnIdea)
{
    addCurrentIdea();
    const qint64 second = InsertIdea(QStringLiteral("The Vault"));
    const qint64 third = InsertIdea(QStringLiteral("The Orchard"));
    wPOP* first = make();
    wPOP* other = make();
    // Moves the shared state to the second idea, while the first window keeps its own record
    // context.
    Choose(other->ctPOP1(), second);
    ASSERT_EQ(AppState->CurrentProjectID, second);
    ASSERT_EQ(first->ctPOP1()->recordContext().CurrentProjectID, idea);

    // Meanwhile another window makes a third idea current.
    ASSERT_TRUE(AppState->dbUdateCurrentProject(third));
    databases.refreshAppState();

    const auto typeInto = [](wPOP* w, const QString& text) {
        w->show();
        GiveFocus(w->ctPOP1()->popReality());
        TypeAtEnd(w->ctPOP1()->popReality(), text);
        // Clicked in addition to typing because a radio choice is stored in another column than
        // the text, and both must reach the window's own idea.
        w->ctPOP1()->popProtagonistOrigin()->button(1)->click();
    };
    // Started after the ideas have been switched, so the changes of the current mark are not in
    // it.
    TableWriteLog log;
    typeInto(first, QStringLiteral("1"));
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popReality")), QList<qint64>{idea});
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popProtagonistOrigin")), QList<qint64>{idea});
    log.clear();
    typeInto(other, QStringLiteral("2"));
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popReality")), QList<qint64>{second});
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popProtagonistOrigin")), QList<qint64>{second});

    // Only the end is compared, because the first keystroke stores the whole template in front of
    // the typed digit.
    EXPECT_TRUE(IdeaColumn(QStringLiteral("popReality"), idea).toString().endsWith(QLatin1Char('1')));
    EXPECT_TRUE(IdeaColumn(QStringLiteral("popReality"), second).toString().endsWith(QLatin1Char('2')));
    EXPECT_TRUE(IdeaColumn(QStringLiteral("popReality"), third).isNull());
    // An unanswered origin is -1 and not null; 0 would already be the first choice.
    EXPECT_EQ(IdeaColumn(QStringLiteral("popProtagonistOrigin"), third).toLongLong(), -1);
}

TEST_F(POPWindow, ClosingItWritesNothingAndDeletesIt) { expectClosingWritesNothing(); }

} // namespace
