// The dictionary window and the search results window.

#include "DictionaryFixture.h"
#include "EntryTag.h"
#include "GlobalRoutines.h"
#include "HtmlViewer.h"
#include "HeaderPicture.h"
#include "MyFunctions.h"
#include "OpenWindows.h"
#include "WidgetDriver.h"
#include "ctSearch.h"
#include "dlgDictEdit.h"
#include "qlnMouseLabel.h"
#include "wSearch.h"
#include "wSearchResults.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Drives the dictionary window and the search results window through their real widgets, on
// entries that each test inserts first. A test opens a window with wSearch::OpenEntry or
// wSearchResults::HandOver, or builds one directly, then types, picks rows or presses keys, and
// reads back captions, list rows and the set of open windows. Because open windows are found by
// searching the whole application, one left over from an earlier test would spoil the counts. The
// destructor therefore closes both kinds and runs their pending deletions before the base fixture
// is torn down.
class SearchWindows : public DictionaryTest {
protected:
    ~SearchWindows() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<wSearch*>(w) || qobject_cast<wSearchResults*>(w))
                w->close();
        // Deletion requested with deleteLater waits for an event loop that does not run here, so
        // the deferred-delete events are delivered by hand. A null receiver means the events of
        // all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Asks isHidden rather than isVisible: the answer is then the label's own state, and a parent
    // that is not on screen cannot make the mark look absent.
    static bool CloseMarkShown(wSearch* w) { return !w->ctHTML1()->lblClose()->isHidden(); }
    using DictionaryTest::Rows;
    // Declaring this overload would hide the inherited Rows, which the last test calls with a
    // database; the using declaration keeps both callable.
    static QStringList Rows(QListWidget* list) { return ListRows(list); }
    // The text must be set first, since typing is what fills the box's list. Making a row current
    // then acts as the user's choice. The list signals only a change, so choosing the row that is
    // already current does nothing.
    static void Choose(ctSearch* box, const QString& term, int row)
    {
        box->sfDictionary()->setText(term);
        box->lbSearchResult()->setCurrentRow(row);
    }
};

// Shown once an entry is loaded, even one without content. A window that has loaded nothing shows
// the "move your mouse" text instead.
const QString kEditCaption = QStringLiteral("You can edit the content - please use HTML-Format.");

TEST_F(SearchWindows, ADictionaryWindowShowsTheEntryOfItsTag)
{
    const qint64 id = Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>shipped</p>"));
    // Same entry name as the shipped row but different content, so the page text tells which of
    // the two was displayed although the tag names the shipped one.
    System(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>my version</p>"));
    wSearch* w = wSearch::OpenEntry(EntryTag(QStringLiteral("db"), id));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Dictionary"));
    EXPECT_EQ(w->id(), EntryTag(QStringLiteral("db"), id));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("Theme"));
    EXPECT_FALSE(w->ctHTML1()->bShowCloseButton());
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), kEditCaption);
    // The page is the panel's own: the writer's version wins.
    EXPECT_TRUE(w->ctHTML1()->html()->toPlainText().contains(QStringLiteral("my version")));
    EXPECT_FALSE(w->ctHTML1()->btnDictEdit()->isHidden());
    EXPECT_FALSE(CloseMarkShown(w));
    EXPECT_EQ(w->lblCaption()->text(), QStringLiteral("Dictionary"));
    EXPECT_EQ(w->Label1()->text(), QStringLiteral("Your vocabulary for developing stories"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SearchWindows, EveryDictionaryCanBeNamed)
{
    const qint64 system = System(QStringLiteral("Sys"), QStringLiteral("Sys"), QStringLiteral("<p>system</p>"));
    const qint64 user = User(QStringLiteral("Own"), QStringLiteral("Own"), QStringLiteral("<p>own</p>"));
    EXPECT_EQ(wSearch::OpenEntry(EntryTag(QStringLiteral("dbs"), system))->ctHTML1()->fld(), QStringLiteral("Sys"));
    EXPECT_EQ(wSearch::OpenEntry(EntryTag(QStringLiteral("dbu"), user))->ctHTML1()->fld(), QStringLiteral("Own"));
}

TEST_F(SearchWindows, AnUnknownDatabaseOrRowChangesNothing)
{
    const qint64 id = Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>shipped</p>"));
    // A tag is a database name, "@" and a row number. Here the name is unknown: the window still
    // opens and keeps the tag as its id, but reports the name in a message.
    wSearch* w = wSearch::OpenEntry(QStringLiteral("xyz@1"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Ooops - I don't know this database: xyz")});
    EXPECT_EQ(w->id(), QStringLiteral("xyz@1"));

    // Emptied so that the next check sees only what the missing row causes: an unknown row in a
    // known database is silent, unlike an unknown database.
    messages->clear();
    w->setId(QStringLiteral("db@999"));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), QStringLiteral("For explanations move your mouse over the areas."));

    // With an entry loaded first, the two bad tags that follow must leave it in place. Before, the
    // name was empty only because nothing had been loaded yet.
    w->setId(EntryTag(QStringLiteral("db"), id));
    w->setId(QStringLiteral("dbu@999"));
    w->setId(QStringLiteral("abc@1"));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("Theme"));
}

TEST_F(SearchWindows, AnEntryWithoutContentShowsTheEmptyPage)
{
    // The row exists but its content is null. It counts as loaded, hence the edit caption, while
    // the page is empty and both the edit and print buttons are hidden.
    const qint64 id = User(QStringLiteral("Empty"), QStringLiteral("Empty"), QString());
    wSearch* w = wSearch::OpenEntry(EntryTag(QStringLiteral("dbu"), id));
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), kEditCaption);
    EXPECT_TRUE(w->ctHTML1()->html()->toPlainText().isEmpty());
    EXPECT_TRUE(w->ctHTML1()->btnDictEdit()->isHidden());
    EXPECT_TRUE(w->ctHTML1()->btnPrint()->isHidden());
}

TEST_F(SearchWindows, AHitChosenInItsOwnBoxReplacesTheEntry)
{
    const qint64 theme = Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>theme</p>"));
    Shipped(QStringLiteral("Premise"), QStringLiteral("Premise"), QStringLiteral("<p>premise</p>"));
    wSearch* w = wSearch::OpenEntry(EntryTag(QStringLiteral("db"), theme));
    Choose(w->ctSearch1(), QStringLiteral("premise"), 0);
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("Premise"));
    // The hit is loaded into the window that owns the box, so the count stays at one. In the
    // results window the same choice opens a separate window.
    EXPECT_EQ(OpenWindows<wSearch>().size(), 1);
    EXPECT_EQ(w->ctSearch1()->sfDictionary()->text(), QStringLiteral("premise"));
    EXPECT_FALSE(w->ctSearch1()->lbSearchResult()->isHidden());
}

TEST_F(SearchWindows, CreateNewOpensTheEditorAndKeepsTheEntry)
{
    const qint64 theme = Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>theme</p>"));
    wSearch* w = wSearch::OpenEntry(EntryTag(QStringLiteral("db"), theme));
    bool asked = false;
    // Registered before the choice that opens the editor, because a modal dialog holds up its
    // caller until it is closed. The callback has to dismiss it, here through Button2, or the test
    // would not get past Choose.
    WhenModalOpens([&](QWidget* d) {
        auto* editor = qobject_cast<dlgDictEdit*>(d);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->fld(), QStringLiteral("CreateNewEntry"));
        EXPECT_EQ(editor->btnDBAction()->text(), QStringLiteral("Insert!"));
        asked = true;
        editor->Button2()->click();
    });
    // No entry matches "zzz", so the row for creating a new entry is the only one and sits at 0.
    // With hits it comes after them.
    Choose(w->ctSearch1(), QStringLiteral("zzz"), 0);
    EXPECT_TRUE(asked);
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("Theme"));
    EXPECT_EQ(OpenWindows<wSearch>().size(), 1);
}

TEST_F(SearchWindows, TheCloseMarkNeverShowsInADictionaryWindow)
{
    const qint64 theme = Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>theme</p>"));
    // Built without a tag, so the mark is checked before any entry is loaded, then after loading
    // one, and again after the editor has been opened and dismissed.
    auto* w = new wSearch();
    w->show();
    EXPECT_FALSE(CloseMarkShown(w));
    w->setId(EntryTag(QStringLiteral("db"), theme));
    EXPECT_FALSE(CloseMarkShown(w));
    WhenModalOpens([](QWidget* d) { qobject_cast<dlgDictEdit*>(d)->Button2()->click(); });
    w->ctHTML1()->btnDictEdit()->click();
    EXPECT_FALSE(CloseMarkShown(w));
}

TEST_F(SearchWindows, EnterHandsTheTermToTheResultsWindowAndCloses)
{
    const qint64 theme = Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>theme</p>"));
    User(QStringLiteral("Themes"), QStringLiteral("Themes"), QStringLiteral("theme theme"));
    // A QPointer, since Enter closes this window and it is then deleted; the pointer turns null
    // instead of dangling.
    QPointer<wSearch> w = wSearch::OpenEntry(EntryTag(QStringLiteral("db"), theme));
    w->ctSearch1()->sfDictionary()->setText(QStringLiteral("theme"));
    PressKey(w->ctSearch1()->sfDictionary(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());

    const QList<wSearchResults*> results = OpenWindows<wSearchResults>();
    ASSERT_EQ(results.size(), 1);
    wSearchResults* r = results.first();
    EXPECT_EQ(r->ctSearch1()->sfDictionary()->text(), QStringLiteral("theme"));
    // The handed-over term is put into the box without opening the box's own hit list; the hits go
    // to the window's large list only.
    EXPECT_FALSE(r->ctSearch1()->displayData());
    EXPECT_TRUE(r->ctSearch1()->lbSearchResult()->isHidden());
    // "Themes", whose content holds the term twice, is expected ahead of "Theme", whose content
    // holds it once.
    EXPECT_EQ(Rows(r->lbSearch()), (QStringList{QStringLiteral("Themes"), QStringLiteral("Theme")}));
}

TEST_F(SearchWindows, ThePanelAndTheBoxFollowTheWindowsSize)
{
    // Row 999 does not exist, so the window opens without an entry; the layout does not depend on
    // one.
    wSearch* w = wSearch::OpenEntry(QStringLiteral("db@999"));
    w->resize(1000, 700);
    QApplication::processEvents();
    // For a width of 1000 the panel keeps 20 on either side: 1000 - 20 - 20 = 960. The box ends at
    // the same right edge, 458 + 522 = 980.
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(20, 92, 960, 591));
    EXPECT_EQ(w->ctSearch1()->geometry(), QRect(458, 20, 522, 22));
    EXPECT_EQ(w->cnvIcon()->geometry(), QRect(20, 20, 60, 60));
    EXPECT_EQ(w->lblCaption()->geometry(), QRect(92, 22, 698, 24));
}

TEST_F(SearchWindows, AnOpenListKeepsItsHeightWhenTheWindowIsResized)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>theme</p>"));
    wSearch* w = wSearch::OpenEntry(QStringLiteral("db@999"));
    w->ctSearch1()->sfDictionary()->setText(QStringLiteral("theme"));
    // The closed box is 22 high, so the open list adds 44. Resizing the window must not fold it
    // back to 22.
    EXPECT_EQ(w->ctSearch1()->height(), 66);
    w->resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(w->ctSearch1()->height(), 66);
    // The left edge stays at 458 and the right margin at 20: 900 - 20 - 458 = 422.
    EXPECT_EQ(w->ctSearch1()->width(), 422);
    w->ctSearch1()->sfDictionary()->clear();
    EXPECT_EQ(w->ctSearch1()->height(), 22);
}

TEST_F(SearchWindows, BothWindowsOpenCentredOnTheMainScreenWhereTheyFit)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QWidget* windows[] = {wSearch::OpenEntry(QStringLiteral("db@999")),
                                wSearchResults::HandOver(QStringLiteral("theme"))};
    for (const QWidget* w : windows) {
        SCOPED_TRACE(w->objectName().toStdString());
        // The frame includes the title bar and borders, so it is the frame, not the client area,
        // that must be centred. Integer centres can differ by a pixel when the sizes differ by an
        // odd number, hence the tolerance of 1.
        const QRect frame = w->frameGeometry();
        // Too large a frame opens at the area's top-left, its title bar
        // inside.
        if (frame.width() <= area.width() && frame.height() <= area.height())
            EXPECT_LE((frame.center() - area.center()).manhattanLength(), 1);
        else
            EXPECT_EQ(frame.topLeft(), area.topLeft());
        EXPECT_EQ(w->size(), QSize(800, 600));
    }
}

TEST_F(SearchWindows, TheLogoIsPainted)
{
    // Creates the global helper only if there is none, leaving an existing instance untouched.
    if (!Funcs)
        Funcs = std::make_unique<MyFunctions>();
    auto* w = new wSearch();
    w->show();
    const QImage picture = w->cnvIcon()->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // Set by the first pixel that is neither white nor fully transparent, which also ends both
    // loops; a blank canvas leaves it false.
    bool painted = false;
    for (int y = 0; y < picture.height() && !painted; ++y)
        for (int x = 0; x < picture.width() && !painted; ++x)
            painted = picture.pixelColor(x, y) != QColor(Qt::white) && picture.pixelColor(x, y).alpha() > 0;
    EXPECT_TRUE(painted);
}

// The search results window ---------------------------------------------

TEST_F(SearchWindows, TheResultsWindowListsTheHitsBestFirst)
{
    // Both entries have the same content, and only this one has the term in its caption, which
    // puts it first. The names "a" and "b" differ from the captions to show that the list displays
    // captions.
    const qint64 best = Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("theme"));
    const qint64 next = User(QStringLiteral("b"), QStringLiteral("About"), QStringLiteral("theme"));
    wSearchResults* r = wSearchResults::HandOver(QStringLiteral("theme"));
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Quillnest: Search dictionary"));
    EXPECT_EQ(r->minimumSize(), QSize(800, 600));
    EXPECT_TRUE(r->isVisible());
    // An ASSERT, because the lines below dereference items 0 and 1, which would be null in a
    // shorter list.
    ASSERT_EQ(Rows(r->lbSearch()), (QStringList{QStringLiteral("Theme"), QStringLiteral("About")}));
    // The tag stored with the row names both database and row id, so hits from different
    // dictionaries stay distinguishable even if their ids coincide.
    EXPECT_EQ(r->lbSearch()->item(0)->data(RowTagRole).toString(), EntryTag(QStringLiteral("db"), best));
    EXPECT_EQ(r->lbSearch()->item(1)->data(RowTagRole).toString(), EntryTag(QStringLiteral("dbu"), next));
    EXPECT_EQ(r->lbSearch()->item(0)->sizeHint().height(), 20);
    EXPECT_TRUE(r->lbSearch()->selectedItems().isEmpty());

    // A term without hits empties the list, silently.
    r->SearchItem(QStringLiteral("zzz"));
    EXPECT_EQ(r->lbSearch()->count(), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(r->lblHeadline()->text(), QStringLiteral("Quillnest"));
    EXPECT_EQ(r->Label1()->text(), QStringLiteral("Search dictionary"));
}

TEST_F(SearchWindows, OneResultsWindowServesEveryHandOver)
{
    Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("theme"));
    Shipped(QStringLiteral("b"), QStringLiteral("Premise"), QStringLiteral("premise"));
    QPointer<wSearchResults> first = wSearchResults::HandOver(QStringLiteral("theme"));
    EXPECT_EQ(wSearchResults::HandOver(QStringLiteral("premise")), first.data());
    EXPECT_EQ(Rows(first->lbSearch()), QStringList{QStringLiteral("Premise")});
    EXPECT_EQ(first->ctSearch1()->sfDictionary()->text(), QStringLiteral("premise"));

    // Closing only schedules the deletion, so the old window still exists during the next
    // hand-over and must not be reused. Flushing the deletions earlier would make the comparison
    // below pass against a null pointer.
    first->close();
    wSearchResults* second = wSearchResults::HandOver(QStringLiteral("theme"));
    EXPECT_NE(second, first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(OpenWindows<wSearchResults>().size(), 1);
}

TEST_F(SearchWindows, EveryRowChosenOpensADictionaryWindow)
{
    for (const char* caption : {"Theme one", "Theme two", "Theme three"})
        Shipped(QString::fromUtf8(caption), QString::fromUtf8(caption), QStringLiteral("theme"));
    wSearchResults* r = wSearchResults::HandOver(QStringLiteral("theme"));
    // Rows 0 and 2 each open a window, the repeated 2 changes nothing, and Up moves to row 1 and
    // opens the third.
    r->lbSearch()->setCurrentRow(0);
    r->lbSearch()->setCurrentRow(2);
    r->lbSearch()->setCurrentRow(2);
    PressKey(r->lbSearch(), Qt::Key_Up);
    QList<wSearch*> windows = OpenWindows<wSearch>();
    ASSERT_EQ(windows.size(), 3);
    QStringList shown;
    for (wSearch* w : windows)
        shown << w->ctHTML1()->fld();
    // Both lists are sorted because neither the order of the open windows nor that of the hits
    // matters here. Names and row texts can be compared since each entry uses one string for both.
    shown.sort();
    const QString row0 = r->lbSearch()->item(0)->text();
    const QString row1 = r->lbSearch()->item(1)->text();
    const QString row2 = r->lbSearch()->item(2)->text();
    QStringList expected{row0, row1, row2};
    expected.sort();
    EXPECT_EQ(shown, expected);

    // A new search clears the selection and opens nothing.
    r->SearchItem(QStringLiteral("theme"));
    EXPECT_TRUE(r->lbSearch()->selectedItems().isEmpty());
    EXPECT_EQ(OpenWindows<wSearch>().size(), 3);
}

TEST_F(SearchWindows, EnterInItsOwnBoxSearchesIntoTheList)
{
    Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("theme"));
    Shipped(QStringLiteral("b"), QStringLiteral("Premise"), QStringLiteral("premise"));
    wSearchResults* r = wSearchResults::HandOver(QStringLiteral("theme"));
    r->ctSearch1()->sfDictionary()->setText(QStringLiteral("premise"));
    // Typing lists hits in the box and leaves the results list alone.
    EXPECT_FALSE(r->ctSearch1()->lbSearchResult()->isHidden());
    EXPECT_EQ(Rows(r->lbSearch()), QStringList{QStringLiteral("Theme")});
    PressKey(r->ctSearch1()->sfDictionary(), Qt::Key_Return);
    EXPECT_TRUE(r->ctSearch1()->lbSearchResult()->isHidden());
    EXPECT_EQ(Rows(r->lbSearch()), QStringList{QStringLiteral("Premise")});
    // Enter searches into the list without opening an entry, although the box had a hit listed.
    EXPECT_TRUE(OpenWindows<wSearch>().isEmpty());
}

TEST_F(SearchWindows, TheResultsWindowsBoxOpensHitsAndTheEditor)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("theme"));
    wSearchResults* r = wSearchResults::HandOver(QStringLiteral("theme"));
    Choose(r->ctSearch1(), QStringLiteral("them"), 0);
    ASSERT_EQ(OpenWindows<wSearch>().size(), 1);
    EXPECT_EQ(OpenWindows<wSearch>().first()->ctHTML1()->fld(), QStringLiteral("Theme"));

    bool asked = false;
    WhenModalOpens([&](QWidget* d) {
        auto* editor = qobject_cast<dlgDictEdit*>(d);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->fld(), QStringLiteral("CreateNewEntry"));
        asked = true;
        editor->txtFldName()->setText(QStringLiteral("Mine"));
        // The caption contains "theme", so the entry would match the search already listed; its
        // absence below shows that the list was not refreshed.
        editor->txtCaption()->setText(QStringLiteral("Theme of mine"));
        editor->taContent()->setPlainText(QStringLiteral("<p>mine</p>"));
        editor->btnDBAction()->click();
    });
    // The box still holds "them" with one hit at row 0, so the row for creating an entry is at 1.
    r->ctSearch1()->lbSearchResult()->setCurrentRow(1);
    EXPECT_TRUE(asked);
    // The inherited overload, counting rows in the user dictionary: the editor's insert went
    // there, once.
    EXPECT_EQ(Rows(dbu), 1);
    // The new entry is listed after the next search only.
    EXPECT_EQ(Rows(r->lbSearch()), QStringList{QStringLiteral("Theme")});
    EXPECT_EQ(OpenWindows<wSearch>().size(), 1);
}

} // namespace
