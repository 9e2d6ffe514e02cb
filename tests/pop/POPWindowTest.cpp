// The POP window: its settings and its two panels, the explanation it
// opens with and the help keys that travel between form and panel, its
// anchors, and two windows open at once on two ideas.

#include "HtmlViewer.h"
#include "POPFixture.h"
#include "qlnMouseLabel.h"
#include "qlnRadioGroup.h"

#include <QRadioButton>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

class POPWindow : public POPWindowsTest {
protected:
    // Edit, Print and the close mark as shown or hidden.
    static QList<bool> Buttons(const wPOP* w)
    {
        const ctHTML* p = w->ctHTML1();
        return {!p->btnDictEdit()->isHidden(), !p->btnPrint()->isHidden(), !p->lblClose()->isHidden()};
    }
    static QString Shown(const wPOP* w) { return w->ctHTML1()->html()->toPlainText(); }
};

TEST_F(POPWindow, HasItsSettingsAndItsTwoPanelsTheExplanationFirst)
{
    wPOP* w = make();
    EXPECT_EQ(w->objectName(), QStringLiteral("wPOP"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Proposition Of Possibilty POP"));
    EXPECT_EQ(w->size(), QSize(1280, 720));
    EXPECT_EQ(w->minimumSize(), QSize(1280, 720));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                  Qt::WindowFullscreenButtonHint})
        EXPECT_FALSE(w->windowFlags() & button) << button;
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 465, 676));
    EXPECT_EQ(w->ctPOP1()->geometry(), QRect(13, 20, 764, 676));
    EXPECT_TRUE(w->ctHTML1()->bShowCloseButton());
    // Made first, the explanation panel comes first in the tab order.
    const QObjectList children = w->children();
    EXPECT_LT(children.indexOf(w->ctHTML1()), children.indexOf(w->ctPOP1()));
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), QStringLiteral("For explanations move your mouse over the fields."));
}

TEST_F(POPWindow, OpensOnTheCurrentIdeaBesideTheDefinition)
{
    Set(idea, QStringLiteral("popAntagonism"), QStringLiteral("The sea itself."));
    wPOP* w = make();
    EXPECT_EQ(w->ctPOP1()->recordContext().CurrentProjectID, idea);
    EXPECT_EQ(w->ctPOP1()->ctChooseIdea1()->popIdea()->currentText(), QStringLiteral("The Lighthouse"));
    EXPECT_EQ(w->ctPOP1()->popAntagonism()->toPlainText(), QStringLiteral("The sea itself."));
    EXPECT_EQ(w->ctPOP1()->fld(), QStringLiteral("POPDefinition"));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POPDefinition"));
    EXPECT_TRUE(Shown(w).contains(QStringLiteral("The Proposition of Possibility"))) << Shown(w).toStdString();
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(POPWindow, TheWantQuestionShowsTheGoalPlanesAndClosingTheExplanationClearsFormAndPanel)
{
    wPOP* w = make();
    w->show();
    MouseEnters(w->ctPOP1()->Label12());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POPTrinityPlanes"));
    EXPECT_TRUE(Shown(w).contains(QStringLiteral("three planes"))) << Shown(w).toStdString();

    MouseDownOn(w->ctHTML1()->lblClose());
    EXPECT_EQ(w->ctPOP1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));

    MouseEnters(w->ctPOP1()->tpPOP());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POPDefinition"));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
}

TEST_F(POPWindow, EnlargingLengthensTheFormOnlyAndWidensAndLengthensThePanel)
{
    wPOP* w = make();
    w->show();
    w->resize(1480, 920);
    QApplication::processEvents();
    EXPECT_EQ(w->ctPOP1()->geometry(), QRect(13, 20, 764, 876));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 665, 876));
    w->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(1280, 720));
}

TEST_F(POPWindow, TwoWindowsOnTwoIdeasEachStoreIntoTheirOwnIdea)
{
    const qint64 second = InsertIdea(QStringLiteral("The Vault"));
    const qint64 third = InsertIdea(QStringLiteral("The Orchard"));
    wPOP* first = make();
    wPOP* other = make();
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
        w->ctPOP1()->popProtagonistOrigin()->button(1)->click();
    };
    TableWriteLog log;
    typeInto(first, QStringLiteral("1"));
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popReality")), QList<qint64>{idea});
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popProtagonistOrigin")), QList<qint64>{idea});
    log.clear();
    typeInto(other, QStringLiteral("2"));
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popReality")), QList<qint64>{second});
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("popProtagonistOrigin")), QList<qint64>{second});

    EXPECT_TRUE(Column(idea, QStringLiteral("popReality")).toString().endsWith(QLatin1Char('1')));
    EXPECT_TRUE(Column(second, QStringLiteral("popReality")).toString().endsWith(QLatin1Char('2')));
    EXPECT_TRUE(Column(third, QStringLiteral("popReality")).isNull());
    EXPECT_EQ(Column(third, QStringLiteral("popProtagonistOrigin")).toLongLong(), -1);
}

TEST_F(POPWindow, ClosingItWritesNothingAndDeletesIt)
{
    wPOP* w = make();
    w->show();
    TableWriteLog log;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows.last().isNull());
    EXPECT_TRUE(log.writes().isEmpty());
}

} // namespace
