// The menu bar: its menus and items, the one shared instance, the edit items
// acting on the focused control, and Exit.

#include "MainMenuBar.h"
#include "QtPrinters.h"
#include "StartFixture.h"
#include "WidgetDriver.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Compares the menu bar with tables of expected entries and then uses its items on real controls.
// An Item holds the name, text and shortcut of one entry, and an empty text stands for a
// separator. The tests of structure, editing and Exit each build a bar of their own, while the
// start window's tests look at the one shared instance. The edit items follow the keyboard focus
// and the application's clipboard, so each editing test gives focus first and starts with the
// clipboard cleared. Exit is tested last, inside a running event loop.
struct Item {
    const char* name;
    const char* text;
    const char* shortcut;
};

TEST(MainMenuBar, HoldsFileEditAndAnEmptyHelpMenu)
{
    MainMenuBar bar;
    const QList<QAction*> top = bar.actions();
    // The entries are read by index from here on, so a wrong count has to end the test.
    ASSERT_EQ(top.size(), 3);
    const Item menus[] = {{"FileMenu", "&File", ""}, {"EditMenu", "&Edit", ""}, {"HelpMenu", "&Help", ""}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(top.at(i)->objectName(), QString::fromLatin1(menus[i].name));
        EXPECT_EQ(top.at(i)->text(), QString::fromLatin1(menus[i].text));
        EXPECT_TRUE(top.at(i)->shortcut().isEmpty());
        EXPECT_TRUE(top.at(i)->isVisible());
    }

    const QList<QAction*> file = top.at(0)->menu()->actions();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(file.at(0)->objectName(), QStringLiteral("FileQuit"));
    EXPECT_EQ(file.at(0)->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(file.at(0)->shortcut().isEmpty());
    // The quit role lets Qt move the item into the application menu on macOS.
    EXPECT_EQ(file.at(0)->menuRole(), QAction::QuitRole);

    const Item edit[] = {{"EditUndo", "&Undo", "Ctrl+Z"},          {"EditSeparator1", "", ""},
                         {"EditCut", "Cu&t", "Ctrl+X"},            {"EditCopy", "&Copy", "Ctrl+C"},
                         {"EditPaste", "&Paste", "Ctrl+V"},        {"EditClear", "&Delete", ""},
                         {"EditSeparator2", "", ""},               {"EditSelectAll", "Select &All", "Ctrl+A"}};
    const QList<QAction*> items = top.at(1)->menu()->actions();
    ASSERT_EQ(items.size(), 8);
    for (int i = 0; i < 8; ++i) {
        // The name is added to any failure message, which would otherwise not tell which of the
        // eight entries is wrong.
        SCOPED_TRACE(edit[i].name);
        EXPECT_EQ(items.at(i)->objectName(), QString::fromLatin1(edit[i].name));
        EXPECT_EQ(items.at(i)->isSeparator(), QByteArray(edit[i].text).isEmpty());
        if (!items.at(i)->isSeparator()) {
            EXPECT_EQ(items.at(i)->text(), QString::fromLatin1(edit[i].text));
        }
        // An empty string makes an empty key sequence, so an entry without a shortcut is checked
        // by the same line.
        EXPECT_EQ(items.at(i)->shortcut(), QKeySequence(QString::fromLatin1(edit[i].shortcut)));
        EXPECT_TRUE(items.at(i)->isVisible());
        EXPECT_TRUE(items.at(i)->isEnabled());
    }

    EXPECT_TRUE(top.at(2)->menu()->actions().isEmpty());
}

TEST(MainMenuBar, TheAccessKeysAreTheMarkedLetters)
{
    MainMenuBar bar;
    QStringList keys;
    // The search goes down into the menus, so titles and items come in one list. Separators and
    // unnamed actions are left out. "Cu&t" gives Alt+T and "E&xit" gives Alt+X.
    for (QAction* a : bar.findChildren<QAction*>())
        if (!a->isSeparator() && !a->objectName().isEmpty())
            keys << a->objectName() + QLatin1Char('=') + QKeySequence::mnemonic(a->text()).toString();
    // The order in which the actions are found does not matter here.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"EditClear=Alt+D", "EditCopy=Alt+C", "EditCut=Alt+T", "EditMenu=Alt+E",
                                 "EditPaste=Alt+P", "EditSelectAll=Alt+A", "EditUndo=Alt+U", "FileMenu=Alt+F",
                                 "FileQuit=Alt+X", "HelpMenu=Alt+H"}));
}

class MenuBarOnStart : public StartWindowFixture {};

TEST_F(MenuBarOnStart, TheStartWindowShowsTheOneMenuBarAndHandsItOnToTheNext)
{
    wStart* w = openStartWindow();
    // This pointer turns null when the bar is deleted, which is how its end would be noticed
    // below.
    QPointer<MainMenuBar> bar = MainMenuBar::Shared();
    EXPECT_EQ(w->menuBar(), bar.data());
    // A main window owns its menu bar and deletes it with its other children, so the shared bar
    // has to leave the window before that. The fixture also holds the window through a guarded
    // pointer, so deleting it here is no second delete later.
    delete w;
    ASSERT_FALSE(bar.isNull()) << "the menu bar went with the window";
    wStart* next = openStartWindow();
    EXPECT_EQ(next->menuBar(), bar.data());
    EXPECT_EQ(MainMenuBar::Shared(), bar.data());
}

// A window with a field, a text area and an HTML view, to edit in.
class EditItems : public ::testing::Test {
protected:
    // The window is shown because controls need a visible window to take the focus. With the
    // clipboard empty, Paste is not offered until a test has put some text there.
    EditItems()
    {
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        area = new QPlainTextEdit(&window);
        browser = new QTextBrowser(&window);
        layout->addWidget(field);
        layout->addWidget(area);
        layout->addWidget(browser);
        window.show();
        QApplication::clipboard()->clear();
    }

    // An unknown name gives null, and the callers use the result without a check, so the names
    // must match the menu's.
    QAction* item(const char* name) { return bar.findChild<QAction*>(QString::fromLatin1(name)); }
    // The Edit menu opens and closes again (its items are enabled for the
    // focused control while it is open).
    QStringList enabledWhenOpened()
    {
        auto* menu = bar.findChild<QMenu*>(QStringLiteral("EditMenu"));
        QStringList enabled;
        // The two signals are raised by name and the menu never appears on screen. The enabled
        // items are read between them, because closing the menu enables them all again.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isEnabled())
                enabled << a->objectName();
        QMetaObject::invokeMethod(menu, "aboutToHide");
        return enabled;
    }

    MainMenuBar bar;
    QWidget window;
    // The three controls are children of the window and go with it.
    QLineEdit* field = nullptr;
    QPlainTextEdit* area = nullptr;
    QTextBrowser* browser = nullptr;
};

TEST_F(EditItems, ActOnTheFocusedField)
{
    field->setText(QStringLiteral("a first draft"));
    GiveFocus(field);
    field->deselect();
    // With nothing selected, nothing to undo and an empty clipboard, Select All is the one item
    // left.
    EXPECT_EQ(enabledWhenOpened(), QStringList{QStringLiteral("EditSelectAll")});

    item("EditSelectAll")->trigger();
    EXPECT_EQ(field->selectedText(), QStringLiteral("a first draft"));
    item("EditCut")->trigger();
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a first draft"));
    item("EditPaste")->trigger();
    item("EditPaste")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("a first drafta first draft"));
    // Each paste is an undo step of its own, so one of the two copies remains.
    item("EditUndo")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("a first draft"));

    // Six characters from position 2 are "first " with its blank, which leaves "a draft".
    field->setSelection(2, 6);
    item("EditClear")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("a draft"));
    // Five characters from position 2 are "draft"; copying leaves the field as it is.
    field->setSelection(2, 5);
    item("EditCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("draft"));
    EXPECT_EQ(field->text(), QStringLiteral("a draft"));
}

TEST_F(EditItems, ActOnTheFocusedTextAreaAndNotOnAnotherControl)
{
    field->setText(QStringLiteral("untouched"));
    area->setPlainText(QStringLiteral("line one\nline two"));
    GiveFocus(area);
    item("EditSelectAll")->trigger();
    item("EditClear")->trigger();
    EXPECT_EQ(area->toPlainText(), QString());
    // Clearing the selection is a single step, so one Undo brings both lines back.
    item("EditUndo")->trigger();
    EXPECT_EQ(area->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_EQ(field->text(), QStringLiteral("untouched"));
}

TEST_F(EditItems, OnAReadOnlyPageOnlyCopyAndSelectAllAreOffered)
{
    browser->setHtml(QStringLiteral("<p>An explanation</p>"));
    GiveFocus(browser);
    // Without a selection Copy would have nothing to take and would not be offered.
    item("EditSelectAll")->trigger();
    EXPECT_EQ(enabledWhenOpened(), (QStringList{QStringLiteral("EditCopy"), QStringLiteral("EditSelectAll")}));
    item("EditCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("An explanation"));
    // The clipboard gets a different text, so a Paste that did reach the page would be seen in it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // The menu has closed again, so these items are enabled and really run; on a read-only page
    // they must still change nothing.
    item("EditPaste")->trigger();
    item("EditClear")->trigger();
    item("EditCut")->trigger();
    EXPECT_EQ(browser->toPlainText(), QStringLiteral("An explanation"));
}

TEST_F(EditItems, AfterTheMenuClosedTheItemsAreLiveForTheShortcuts)
{
    GiveFocus(field);
    // Only the opening and closing count here, the result is not used. On an empty field several
    // items are disabled while the menu is open, and a disabled action does not answer its
    // shortcut.
    enabledWhenOpened();
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    field->setText(QStringLiteral("typed"));
    item("EditSelectAll")->trigger();
    EXPECT_EQ(field->selectedText(), QStringLiteral("typed"));
}

TEST(MainMenuBarExit, AsksTheApplicationToQuit)
{
    MainMenuBar bar;
    QAction* quit = bar.findChild<QAction*>(QStringLiteral("FileQuit"));
    ASSERT_NE(quit, nullptr);
    // A time limit that ends the loop when Exit does not.
    QTimer limit;
    limit.setSingleShot(true);
    bool limitReached = false;
    QObject::connect(&limit, &QTimer::timeout, [&] {
        limitReached = true;
        // Code 7 differs from the 0 of a normal quit, so the result of exec tells the two endings
        // apart.
        QCoreApplication::exit(7);
    });
    limit.start(3000);
    // The trigger waits until the loop is running, since a quit asked for before exec would be
    // lost.
    QTimer::singleShot(0, quit, &QAction::trigger);
    EXPECT_EQ(qApp->exec(), 0);
    EXPECT_FALSE(limitReached);
}

} // namespace
