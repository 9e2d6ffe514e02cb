// The dictionary search box on the start window: a chosen hit opens a
// dictionary window, "Create new ..." the entry editor, Enter hands the
// term to the search results window, and the closed list leaves the tiles
// drawn again.

#include "EntryTag.h"
#include "FormBuilder.h"
#include "Globals.h"
#include "ImageViewer.h"
#include "OpenWindows.h"
#include "QtPrinters.h"
#include "StartFixture.h"
#include "WidgetDriver.h"
#include "ctSearch.h"
#include "dlgDictEdit.h"
#include "wSearch.h"
#include "wSearchResults.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    // The filter watches the widget from outside, so the tile needs no change to be counted.
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

// Puts two dictionary entries into the table before the window opens and keeps their row ids. Both
// captions contain "theme" and one contains "story", so the first term finds both entries and the
// second just one.
class StartSearch : public StartWindowFixture {
protected:
    void SetUp() override
    {
        theme = shipped(QStringLiteral("Theme"), QStringLiteral("Theme"));
        themes = shipped(QStringLiteral("ThemeOfTheStory"), QStringLiteral("Theme of the story"));
        window = openStartWindow();
        box = Control<ctSearch>(window->centralWidget(), QStringLiteral("ctSearch1"));
    }

    static qint64 shipped(const QString& name, const QString& caption)
    {
        // The content is the caption as a paragraph, so caption and text of an entry agree.
        db.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content) VALUES (?, ?, ?)"),
                      {name, caption, QStringLiteral("<p>") + caption + QStringLiteral("</p>")});
        return db.LastRowID();
    }

    // A caption that is not listed gives -1, which as a current row would choose nothing.
    int rowOf(const QString& caption) const { return ListRows(box->lbSearchResult()).indexOf(caption); }

    qint64 theme = 0;
    qint64 themes = 0;
    wStart* window = nullptr;
    ctSearch* box = nullptr;
};

TEST_F(StartSearch, SitsTopRightClosedAndOpensDownOverTheTiles)
{
    EXPECT_EQ(box->geometry(), QRect(656, 20, 200, 22));
    EXPECT_FALSE(box->displayData());
    EXPECT_TRUE(box->lbSearchResult()->isHidden());
    box->sfDictionary()->setText(QStringLiteral("theme"));
    EXPECT_FALSE(box->lbSearchResult()->isHidden());
    // Closed, the box is 22 pixels high; with its list it must exceed 76.
    EXPECT_GT(box->height(), 96 - 20);
    // The list lies above the Proposition of Possibility tile.
    const QPoint overTile(700, 100);
    // childAt gives the topmost control at the point. The point lies below the closed box, which
    // ends at 42, so finding the box or a part of it there means that the list covers the tile.
    QWidget* top = window->centralWidget()->childAt(overTile);
    EXPECT_TRUE(top && (top == box || box->isAncestorOf(top))) << (top ? top->objectName().toStdString() : "none");
}

TEST_F(StartSearch, AChosenHitOpensADictionaryWindowWithTheWholeTagEveryTime)
{
    box->sfDictionary()->setText(QStringLiteral("theme"));
    ASSERT_GE(rowOf(QStringLiteral("Theme")), 0);
    // Making a row current is already the choice; the window is there when the call returns.
    box->lbSearchResult()->setCurrentRow(rowOf(QStringLiteral("Theme")));
    ASSERT_EQ(OpenWindows<wSearch>().size(), 1);
    // The window gets the source "db" together with the row id, not the bare number.
    EXPECT_EQ(OpenWindows<wSearch>().first()->id(), EntryTag(QStringLiteral("db"), theme));
    // The start window's list stays open.
    EXPECT_FALSE(box->lbSearchResult()->isHidden());

    box->lbSearchResult()->setCurrentRow(rowOf(QStringLiteral("Theme of the story")));
    // Theme has a window already and still gets another, so three windows are open and two of them
    // carry the same tag.
    box->lbSearchResult()->setCurrentRow(rowOf(QStringLiteral("Theme")));
    QStringList ids;
    for (wSearch* w : OpenWindows<wSearch>())
        ids << w->id();
    // The order of the open windows is not what is tested, so both lists are sorted.
    ids.sort();
    QStringList expected = {EntryTag(QStringLiteral("db"), theme), EntryTag(QStringLiteral("db"), theme),
                            EntryTag(QStringLiteral("db"), themes)};
    expected.sort();
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(StartSearch, CreateNewOpensTheEntryEditorModallyForANewEntry)
{
    box->sfDictionary()->setText(QStringLiteral("nothing like it"));
    const int createNew = rowOf(QStringLiteral("Create new ..."));
    ASSERT_GE(createNew, 0);
    bool asked = false;
    // This has to be set up before the row is chosen: the editor is modal, and the choice does not
    // return until it is closed. The click on Button2 at the end closes it.
    WhenModalOpens([&](QWidget* d) {
        auto* editor = qobject_cast<dlgDictEdit*>(d);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->fld(), QStringLiteral("CreateNewEntry"));
        EXPECT_EQ(editor->btnDBAction()->text(), QStringLiteral("Insert!"));
        asked = true;
        editor->Button2()->click();
    });
    box->lbSearchResult()->setCurrentRow(createNew);
    // The checks on the editor sit in the callback, so without this one the test would pass even
    // if no editor had opened.
    EXPECT_TRUE(asked);
    EXPECT_TRUE(OpenWindows<wSearch>().isEmpty());
}

TEST_F(StartSearch, EnterHandsTheTermToTheOneSearchResultsWindow)
{
    box->sfDictionary()->setText(QStringLiteral("theme"));
    // The list is kept as it is before Enter, to show later that handing the term over did not
    // touch it.
    const QStringList listBefore = ListRows(box->lbSearchResult());
    PressKey(box->sfDictionary(), Qt::Key_Return);

    ASSERT_EQ(OpenWindows<wSearchResults>().size(), 1);
    wSearchResults* results = OpenWindows<wSearchResults>().first();
    // The results window has a search box of its own; it takes over the term but keeps its list
    // closed, and the hits appear in the window's large list.
    EXPECT_EQ(results->ctSearch1()->sfDictionary()->text(), QStringLiteral("theme"));
    EXPECT_TRUE(results->ctSearch1()->lbSearchResult()->isHidden());
    EXPECT_TRUE(ListRows(results->lbSearch()).contains(QStringLiteral("Theme")));
    EXPECT_TRUE(ListRows(results->lbSearch()).contains(QStringLiteral("Theme of the story")));
    // The start window's box keeps its text and its list; it stays open.
    EXPECT_EQ(box->sfDictionary()->text(), QStringLiteral("theme"));
    EXPECT_FALSE(box->lbSearchResult()->isHidden());
    EXPECT_EQ(ListRows(box->lbSearchResult()), listBefore);
    EXPECT_TRUE(window->isVisible());

    // A second term goes to the window that is already open: the count stays at one, the pointer
    // is the same, and the hits of the first term are replaced.
    box->sfDictionary()->setText(QStringLiteral("story"));
    PressKey(box->sfDictionary(), Qt::Key_Return);
    ASSERT_EQ(OpenWindows<wSearchResults>().size(), 1);
    EXPECT_EQ(OpenWindows<wSearchResults>().first(), results);
    EXPECT_EQ(results->ctSearch1()->sfDictionary()->text(), QStringLiteral("story"));
    EXPECT_EQ(ListRows(results->lbSearch()), QStringList{QStringLiteral("Theme of the story")});
}

TEST_F(StartSearch, EmptyingTheFieldClosesTheListAndRedrawsTheTilesAtOnce)
{
    box->sfDictionary()->setText(QStringLiteral("theme"));
    // Paints still waiting from the opening of the list are done first, so that they are not
    // counted below.
    QApplication::processEvents();
    // A tile far from the list: the whole window is drawn anew.
    auto* tile = Control<ImageViewer>(window->centralWidget(), QStringLiteral("ImageViewer1"));
    PaintCount paints(tile);
    // No events are processed between this line and the count, so a repaint merely scheduled for
    // later would leave it at 0.
    box->sfDictionary()->clear();
    EXPECT_TRUE(box->lbSearchResult()->isHidden());
    EXPECT_EQ(box->height(), 22);
    // Drawn before the event loop runs again.
    EXPECT_GT(paints.count, 0);
}

} // namespace
