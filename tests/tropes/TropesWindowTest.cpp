// The tropes window: its settings and two panels, the help keys that travel
// from the panel to the explanation and back, the explanations that come
// with the program, and the start window's tile that opens it.

#include "HtmlViewer.h"
#include "ImageViewer.h"
#include "TropesFixture.h"
#include "WidgetDriver.h"
#include "ctHTML.h"
#include "qlnMouseLabel.h"
#include "wStart.h"
#include "wTropes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Opens real tropes windows on test databases and follows a help key from the panel to the
// explanation beside it. Entering a field or changing the tab sets the key, the explanation shows
// the Dictionary text stored under it, and the close mark clears the key on both sides. Windows
// are registered in a shared list, from which the destructor deletes them after each test.
class TropesWindow : public ::testing::Test, public TropeRows {
protected:
    TestDatabases databases{false, true};
    ScopedMessageRecorder messages;

    TropesWindow()
    {
        // Funcs is shared by the whole program and is not reset here, so one made by an earlier
        // test is used again.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        // A fixed text keeps the explanations independent of the machine. The source is static and
        // outlives the fixture, so the destructor has to reset it.
        ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
    }
    ~TropesWindow() override
    {
        // Runs in the destructor's body, before the members are destroyed, so the databases still
        // exist while the windows go. The QPointer is null for a window that is already gone, and
        // deleting null does nothing.
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        ctHTML::setVersionTextSource(nullptr);
    }
    wTropes* make()
    {
        auto* w = new wTropes();
        // The window is returned hidden; tests that depend on its opening call show() themselves.
        windows << w;
        return w;
    }
    static QString Shown(const wTropes* w) { return w->ctHTML1()->html()->toPlainText(); }
    static QString Caption(const char* key)
    {
        // Reads the caption from the table, so the tests do not repeat its wording. The key must
        // have a row, because first() is called unchecked.
        return db
            .SelectSQL(QStringLiteral("SELECT caption FROM Dictionary WHERE fldName=?"), {QString::fromLatin1(key)})
            .first()
            .text(0);
    }

    QList<QPointer<QWidget>> windows;
};

TEST_F(TropesWindow, HasItsSettingsAndItsTwoPanelsSideBySide)
{
    // Stored before the window exists, because the panel fills its list as the window opens.
    AddScene(QStringLiteral("Listed"));
    wTropes* w = make();
    w->show();
    // Lets the pending show and layout events run, so that the sizes below are the final ones.
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Tropes"));
    EXPECT_EQ(w->size(), QSize(1280, 720));
    EXPECT_EQ(w->minimumSize(), QSize(1280, 720));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->ctTropes1()->geometry(), QRect(20, 20, 764, 680));
    // The panel ends at 20 + 764 = 784, which leaves a gap of 12 before the explanation at 796.
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 465, 680));
    EXPECT_TRUE(w->ctHTML1()->bShowCloseButton());
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(),
              QStringLiteral("For explanations move your mouse over the areas."));
    // The panel filled its list as the window opened; no key was relayed.
    EXPECT_EQ(w->ctTropes1()->lbScenes()->topLevelItemCount(), 1);
    EXPECT_EQ(w->ctHTML1()->fld(), QString());

    // Wider: only the explanation grows; taller: both.
    w->resize(1380, 820);
    QApplication::processEvents();
    EXPECT_EQ(w->ctTropes1()->size(), QSize(764, 780));
    // The window grew by 100 both ways: the width goes from 465 to 565 and the height from 680 to
    // 780.
    EXPECT_EQ(w->ctHTML1()->size(), QSize(565, 780));
}

TEST_F(TropesWindow, KeysReachTheExplanationAndItsCloseMarkClearsBothPanels)
{
    wTropes* w = make();
    w->show();
    MouseEnters(w->ctTropes1()->scene());
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("TropesSceneData"));
    EXPECT_TRUE(Shown(w).contains(Caption("TropesSceneData")));
    EXPECT_FALSE(w->ctHTML1()->lblClose()->isHidden());

    w->ctTropes1()->tpSceneTropes()->setCurrentIndex(1);
    // No scene is chosen, so changing the tab brings this message, yet the key still moves on to
    // "TropesData".
    EXPECT_EQ(messages->texts(), QStringList{"Please add or select a scene first."});
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("TropesData"));
    EXPECT_TRUE(Shown(w).contains(Caption("TropesData")));

    MouseDownOn(w->ctHTML1()->lblClose());
    EXPECT_EQ(w->ctTropes1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_TRUE(w->ctHTML1()->lblClose()->isHidden());
    EXPECT_TRUE(w->ctHTML1()->btnDictEdit()->isHidden());

    // The editor emptied explains the collection.
    w->ctTropes1()->setId(0);
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("TropesDef"));
    EXPECT_TRUE(Shown(w).contains(Caption("TropesDef")));
}

TEST_F(TropesWindow, TwoWindowsKeepTheirOwnKeys)
{
    wTropes* a = make();
    wTropes* b = make();
    a->show();
    b->show();
    MouseEnters(a->ctTropes1()->scene());
    EXPECT_EQ(a->ctHTML1()->fld(), QStringLiteral("TropesSceneData"));
    // The second window must stay without a key, which would fail if the relay were shared between
    // windows.
    EXPECT_EQ(b->ctHTML1()->fld(), QString());
}

TEST_F(TropesWindow, TheShippedExplanationsAreOurOwnHtmlWithTheirDefaultContent)
{
    for (const char* key : {"TropesDef", "TropesSceneData", "TropesData"}) {
        SCOPED_TRACE(key);
        const DbRowSet rs = db.SelectSQL(
            QStringLiteral("SELECT caption, content, defContent FROM Dictionary WHERE fldName=?"),
            {QString::fromLatin1(key)});
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_FALSE(rs.first().text("caption").isEmpty());
        EXPECT_TRUE(rs.first().text("content").startsWith(QStringLiteral("<p>")));
        EXPECT_EQ(rs.first().text("defContent"), rs.first().text("content"));
    }
}

TEST_F(TropesWindow, EachPressOnTheTropesTileOpensANewTropesWindow)
{
    wStart* start = wStart::ImplicitInstance();
    windows << start;
    start->show();
    auto* tile = Control<ImageViewer>(start->centralWidget(), QStringLiteral("ImageViewer11"));
    MouseDownOn(tile);
    MouseDownOn(tile);
    QList<wTropes*> opened;
    // A press returns no window, so the new ones are found among the application's top-level
    // widgets; the cast leaves out the start window.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<wTropes*>(t); w && w->isVisible())
            opened << w;
    ASSERT_EQ(opened.size(), 2);
    for (wTropes* w : opened) {
        // Registered by hand because the tile created them, not make().
        windows << w;
        EXPECT_EQ(w->parentWidget(), nullptr);
    }
    EXPECT_NE(opened.at(0), opened.at(1));
}

} // namespace
