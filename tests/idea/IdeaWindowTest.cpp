// The idea window: its settings, the two containers, the help keys that
// travel from the form to the panel and back, and the explanations of the
// idea tool that come with the program.

#include "HtmlViewer.h"
#include "IdeaFixture.h"
#include "WidgetDriver.h"
#include "ctHTML.h"
#include "qlnTextArea.h"
#include "qlnMouseLabel.h"
#include "wIdea.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Tests the form and the help panel joined in a real window. The windows have no parent, so the
// list kept here owns them until the destructor runs, unless a test takes them off it.
class IdeaWindow : public ::testing::Test, public IdeaRows {
protected:
    TestDatabases databases{false, true};
    ScopedMessageRecorder messages;

    IdeaWindow()
    {
        // Funcs is shared beyond this fixture, so one that already exists is kept, and the
        // destructor leaves it in place.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        // A fixed text stands in for the version of the system, so it does not depend on the
        // machine running the test.
        ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
    }
    ~IdeaWindow() override
    {
        // The windows go while the databases still exist, since members are destroyed after this
        // body. A window that has deleted itself must be off the list by now, or it would be
        // deleted twice.
        for (wIdea* w : windows)
            delete w;
        ctHTML::setVersionTextSource(nullptr);
    }
    wIdea* make()
    {
        windows << new wIdea();
        return windows.last();
    }
    static QString Shown(const wIdea* w) { return w->ctHTML1()->html()->toPlainText(); }
    // Edit, Print and the close mark as shown or hidden.
    static QList<bool> Buttons(const wIdea* w)
    {
        const ctHTML* p = w->ctHTML1();
        // Asks isHidden and not isVisible: the children of a window that was not yet shown are not
        // visible, but they count as hidden only if someone hid them.
        return {!p->btnDictEdit()->isHidden(), !p->btnPrint()->isHidden(), !p->lblClose()->isHidden()};
    }
    static QString Caption(const char* key)
    {
        return db.SelectSQL(QStringLiteral("SELECT caption FROM Dictionary WHERE fldName=?"), {QString::fromLatin1(key)})
            .first()
            .text(0);
    }

    QList<wIdea*> windows;
};

TEST_F(IdeaWindow, HasItsSettingsAndItsTwoContainers)
{
    wIdea* w = make();
    EXPECT_EQ(w->objectName(), QStringLiteral("wIdea"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Idea"));
    EXPECT_EQ(w->size(), QSize(1280, 720));
    EXPECT_EQ(w->minimumSize(), QSize(1280, 720));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Without a parent to own it, the window relies on this attribute to be freed when it is
    // closed.
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->ctIdea1()->objectName(), QStringLiteral("ctIdea1"));
    EXPECT_EQ(w->ctHTML1()->objectName(), QStringLiteral("ctHTML1"));
    EXPECT_EQ(w->ctIdea1()->geometry(), QRect(20, 20, 764, 680));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 465, 676));
    EXPECT_TRUE(w->ctHTML1()->bShowCloseButton());
}

// The list, the key and the explanation are in place once the window is constructed; showing it
// must not change the hint.
TEST_F(IdeaWindow, OpensWithTheListFilledThePlotExplanationAndItsOwnCaption)
{
    // The row has to exist before make(), because the list is filled during construction.
    AddIdea(QStringLiteral("Listed"));
    wIdea* w = make();
    EXPECT_EQ(w->ctIdea1()->ctLBIdeas1()->lbIdea()->topLevelItemCount(), 1);
    EXPECT_EQ(w->ctIdea1()->fld(), QStringLiteral("IdeaPlot"));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("IdeaPlot"));
    EXPECT_TRUE(Shown(w).contains(Caption("IdeaPlot")));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), QStringLiteral("For explanations move your mouse over the fields."));
    w->show();
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), QStringLiteral("For explanations move your mouse over the fields."));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(IdeaWindow, EveryTabOfTheFormHasItsShippedExplanation)
{
    wIdea* w = make();
    QTabWidget* tabs = w->ctIdea1()->tpIdea();
    const char* keys[] = {"IdeaPlot", "IdeaStory", "IdeaPremise"};
    // The window opens on tab 0, and setting an index that is already current raises no change. So
    // the round starts at 1 and comes back to 0 last, when that is a real change again.
    for (int i : {1, 2, 0}) {
        tabs->setCurrentIndex(i);
        EXPECT_EQ(w->ctHTML1()->fld(), QString::fromLatin1(keys[i]));
        EXPECT_TRUE(Shown(w).contains(Caption(keys[i]))) << keys[i];
    }
    // Their explanations are pages of the writer's method, and the entries
    // can be put back to what was shipped.
    for (const DbRow& r : db.SelectSQL(QStringLiteral(
             "SELECT * FROM Dictionary WHERE fldName IN ('IdeaPlot', 'IdeaStory', 'IdeaPremise')"))) {
        EXPECT_TRUE(r.text("content").startsWith(QStringLiteral("<p>"))) << r.text("fldName").toStdString();
        EXPECT_EQ(r.text("defContent"), r.text("content"));
        EXPECT_FALSE(r.text("caption").isEmpty());
    }
}

TEST_F(IdeaWindow, TheSameKeyTwiceIsShownAnewBothTimes)
{
    wIdea* w = make();
    // The panel already shows IdeaPlot, so the new text can appear only if the same key is read
    // from the table again. Skipping an equal key would fail here.
    db.ExecuteSQL(QStringLiteral("UPDATE Dictionary SET content='<p>changed meanwhile</p>' WHERE fldName='IdeaPlot'"));
    MouseEnters(w->ctIdea1()->tpIdea());
    EXPECT_TRUE(Shown(w).contains(QStringLiteral("changed meanwhile")));
}

// The close mark sits in the panel, but the form must lose its key too, so the clearing travels
// back from the panel to the form.
TEST_F(IdeaWindow, ClosingTheExplanationClearsTheFormsKeyAndThePanelAndTheTabBringsItBack)
{
    wIdea* w = make();
    MouseDownOn(w->ctHTML1()->lblClose());
    EXPECT_EQ(w->ctIdea1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));
    EXPECT_TRUE(Shown(w).trimmed().isEmpty());

    MouseEnters(w->ctIdea1()->tpIdea());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("IdeaPlot"));
    MouseDownOn(w->ctHTML1()->lblClose());
    // Going from tab 0 to tab 2 is enough to bring an explanation back, without the mouse
    // entering.
    w->ctIdea1()->tpIdea()->setCurrentIndex(2);
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("IdeaPremise"));
    EXPECT_TRUE(Shown(w).contains(Caption("IdeaPremise")));
}

// The opposite direction to the close mark: the form drops its key and the panel follows, buttons
// included.
TEST_F(IdeaWindow, AnEmptyKeyFromTheFormEmptiesThePanel)
{
    wIdea* w = make();
    w->ctIdea1()->setFld(QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));
    EXPECT_TRUE(Shown(w).trimmed().isEmpty());
}

TEST_F(IdeaWindow, TwoWindowsKeepTheirOwnExplanationsAndRecords)
{
    const qint64 a = AddIdea(QStringLiteral("A"));
    const qint64 b = AddIdea(QStringLiteral("B"));
    wIdea* first = make();
    wIdea* second = make();
    MouseDownOn(first->ctHTML1()->lblClose());
    EXPECT_EQ(first->ctHTML1()->fld(), QString());
    EXPECT_EQ(second->ctHTML1()->fld(), QStringLiteral("IdeaPlot"));
    EXPECT_TRUE(Shown(second).contains(Caption("IdeaPlot")));

    auto choose = [](wIdea* w, qint64 id) {
        QTreeWidget* lb = w->ctIdea1()->ctLBIdeas1()->lbIdea();
        // The row is found by the id in its tag, so its position in the list does not matter.
        lb->setCurrentItem(lb->topLevelItem(int(ListBoxIndexOfRowTag(lb, id))));
    };
    choose(first, a);
    choose(second, b);
    // No button is pressed: the premise is stored when its text changes, under the idea chosen in
    // that window.
    first->ctIdea1()->premise()->setPlainText(QStringLiteral("premise of A"));
    second->ctIdea1()->premise()->setPlainText(QStringLiteral("premise of B"));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("premise"), a), QVariant(QStringLiteral("premise of A")));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("premise"), b), QVariant(QStringLiteral("premise of B")));
}

// The window grows by 200 in width and 100 in height. The form stays 764 wide and goes from 680 to
// 780 in height, while the panel goes from 465 by 676 to 665 by 776.
TEST_F(IdeaWindow, EnlargingWidensAndHeightensThePanelAndOnlyHeightensTheForm)
{
    wIdea* w = make();
    w->show();
    w->resize(1480, 820);
    // Lets pending resize events arrive before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ctIdea1()->geometry(), QRect(20, 20, 764, 780));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 665, 776));
}

TEST_F(IdeaWindow, ClosingItAsksNothingWritesNothingAndDeletesIt)
{
    wIdea* w = make();
    // The window will delete itself, so the fixture must no longer own it.
    windows.clear();
    QPointer<wIdea> alive(w);
    // Starts after construction, so it watches showing and closing alone.
    TableWriteLog log;
    w->show();
    w->close();
    // Closing merely schedules the deletion, and no event loop runs here, so the deferred delete
    // is delivered by hand. The QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace
