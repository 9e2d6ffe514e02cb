// The dictionary search and the search box.

#include "DictionaryFixture.h"
#include "EntryTag.h"
#include "GlobalRoutines.h"
#include "SearchDictionary.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "ctSearch.h"

#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

namespace {

// Checks the dictionary search on its own, then the thinning of its hits for display, then the
// search box that puts both on screen, and finally the tags that tie a row to its entry.
// SearchDictionary returns hits in ascending order of score. ListedHits turns them round and drops
// neighbours with equal captions, and the box lists the rest above a row for a new entry. A tag
// such as "db@5" carries the database name and the row id from the search through the list to the
// chosen entry. The expected orders rest on the scores noted beside the inserted rows.
QStringList Tags(const QList<ItemID>& hits)
{
    QStringList tags;
    for (const ItemID& h : hits)
        tags << h.id.toString();
    return tags;
}

// Keeps the order of the hits, so it can be compared position by position with the result of Tags.
QStringList Captions(const QList<ItemID>& hits)
{
    QStringList captions;
    for (const ItemID& h : hits)
        captions << h.item.toString();
    return captions;
}

QString Tag(const char* database, qint64 id) { return EntryTag(QString::fromLatin1(database), id); }

// The spaces keep the pieces apart, so the term occurs exactly as many times as asked: nine times
// "theme" scores 9 x 5 = 45 in a content.
QString Repeat(const QString& piece, int times)
{
    QStringList pieces;
    for (int i = 0; i < times; ++i)
        pieces << piece;
    return pieces.join(QLatin1Char(' '));
}

using Search = DictionaryTest;

// Each occurrence scores the length of the term, ten times that in the caption. For "plot", one in
// the caption gives 4 x 10 = 40 and three in the content give 3 x 4 = 12. A NULL caption or
// content makes the whole score NULL and drops the entry, even when the other text matches,
// whereas the empty QString() counts as text and leaves 80.
TEST_F(Search, ScoresRankTheHitsOfBothDictionariesTogether)
{
    const qint64 caption = Shipped(QStringLiteral("a"), QStringLiteral("Plot"), QStringLiteral("none"));     // 40
    const qint64 content = Shipped(QStringLiteral("b"), QStringLiteral("Other"), QStringLiteral("plot plot plot")); // 12
    Shipped(QStringLiteral("c"), QStringLiteral("Theme"), QStringLiteral("nothing"));                       // 0
    Shipped(QStringLiteral("d"), QVariant(), QStringLiteral("plot"));                                       // NULL
    const qint64 own = User(QStringLiteral("e"), QStringLiteral("Plot plot"), QString());                   // 80
    User(QStringLiteral("f"), QStringLiteral("plot"), QVariant());                                          // NULL
    System(QStringLiteral("a"), QStringLiteral("Plot plot plot"), QStringLiteral("plot"));                  // never searched

    const QList<ItemID> hits = SearchDictionary(QStringLiteral("plot"));
    EXPECT_EQ(Tags(hits), (QStringList{Tag("db", content), Tag("db", caption), Tag("dbu", own)}));
    EXPECT_EQ(Captions(hits), (QStringList{QStringLiteral("Other"), QStringLiteral("Plot"), QStringLiteral("Plot plot")}));
    // Letter case plays no part.
    EXPECT_EQ(Tags(SearchDictionary(QStringLiteral("PLOT"))), Tags(hits));
    // An empty term gives no hits instead of matching every entry.
    EXPECT_TRUE(SearchDictionary(QString()).isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Nine and eleven occurrences bracket the caption's weight from both sides: 45 < 50 < 55. The last
// one lies in dbu, so the ranking must run across both dictionaries.
TEST_F(Search, OneOccurrenceInTheCaptionWeighsTenInTheContent)
{
    const qint64 caption = Shipped(QStringLiteral("a"), QStringLiteral("x theme"), QStringLiteral("-"));        // 50
    const qint64 nine = Shipped(QStringLiteral("b"), QStringLiteral("-"), Repeat(QStringLiteral("theme"), 9));  // 45
    const qint64 eleven = User(QStringLiteral("c"), QStringLiteral("-"), Repeat(QStringLiteral("theme"), 11)); // 55
    EXPECT_EQ(Tags(SearchDictionary(QStringLiteral("theme"))),
              (QStringList{Tag("db", nine), Tag("db", caption), Tag("dbu", eleven)}));
}

TEST_F(Search, OccurrencesDoNotOverlap)
{
    // "aaaa" holds "aa" twice (40), not three times (60).
    const qint64 four = Shipped(QStringLiteral("a"), QStringLiteral("aaaa"), QStringLiteral("-"));
    // 19 x 2 = 38 and 21 x 2 = 42 enclose the expected 40. A count of overlapping matches would
    // give 60 and move the caption hit to the end.
    const qint64 below = Shipped(QStringLiteral("b"), QStringLiteral("-"), Repeat(QStringLiteral("aa"), 19)); // 38
    const qint64 above = Shipped(QStringLiteral("c"), QStringLiteral("-"), Repeat(QStringLiteral("aa"), 21)); // 42
    EXPECT_EQ(Tags(SearchDictionary(QStringLiteral("aa"))), (QStringList{Tag("db", below), Tag("db", four), Tag("db", above)}));
}

// The umlaut is the point. A fold limited to ASCII leaves "Ä" alone while a Unicode fold makes it
// "ä", so folding the term one way and the texts the other would lose the hit.
TEST_F(Search, TheTermIsFoldedAsTheDatabaseFoldsTheTexts)
{
    const qint64 id = Shipped(QStringLiteral("a"), QStringLiteral("Ärger"), QStringLiteral("-"));
    EXPECT_EQ(Tags(SearchDictionary(QStringLiteral("ÄRGER"))), QStringList{Tag("db", id)});
}

TEST_F(Search, TheSameEntryInBothDictionariesGivesTwoHits)
{
    const qint64 shipped = Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("theme"));
    const qint64 own = User(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("theme"));
    QStringList tags = Tags(SearchDictionary(QStringLiteral("theme")));
    // Both entries score 50 + 5 = 55, so their order is left open and the tags are sorted before
    // comparing. "@" sorts before "u", which puts the db tag first.
    tags.sort();
    EXPECT_EQ(tags, (QStringList{Tag("db", shipped), Tag("dbu", own)}));
}

TEST_F(Search, AFailingDictionaryCostsOnlyItsHits)
{
    const qint64 id = Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("-"));
    dbu.Close();
    EXPECT_EQ(Tags(SearchDictionary(QStringLiteral("theme"))), QStringList{Tag("db", id)});
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Error: ")));

    // Emptied so that the two errors counted below, one for each closed dictionary, come from the
    // second search alone.
    messages->clear();
    db.Close();
    EXPECT_TRUE(SearchDictionary(QStringLiteral("theme")).isEmpty());
    EXPECT_EQ(messages->texts().size(), 2);
}

// The list is walked from its end, so the result starts with the best hit, and of a run of equal
// captions the best one stays.
TEST(ListedHitsTest, ACaptionNextToTheSameOneIsLeftOut)
{
    auto hit = [](const char* caption, const char* tag) {
        ItemID h;
        h.item = QString::fromUtf8(caption);
        h.id = QString::fromUtf8(tag);
        return h;
    };
    // Ascending order of score: the best hit last.
    const QList<ItemID> hits{hit("", "db@9"),      hit("Plot", "db@5"), hit("Theme", "db@4"),
                             hit("Plot", "db@3"),  hit("theme", "db@2"), hit("Theme", "dbu@1"),
                             hit("", "dbu@7")};
    // dbu@7 equals the empty caption before the first, db@2 equals dbu@1 but
    // for case; db@3 and db@5 are not next to each other; db@9 follows "Plot".
    EXPECT_EQ(Tags(ListedHits(hits)), (QStringList{"dbu@1", "db@3", "db@4", "db@5", "db@9"}));
    EXPECT_EQ(Captions(ListedHits(hits)), (QStringList{"Theme", "Plot", "Theme", "Plot", ""}));
}

// The search box -------------------------------------------------------

class SearchBox : public DictionaryTest {
protected:
    // Starts closed, 200 wide and 22 high; the heights expected below build on that 22.
    ctSearch box;

    SearchBox()
    {
        box.resize(200, 22);
        // The box has to be on screen because one test asks whether the scroll bar is visible,
        // which is false for a child of a hidden window.
        box.show();
    }
    // Hides the fixture's Rows, which counts dictionary rows; in these tests the name means the
    // texts in the list, including the row for a new entry.
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < box.lbSearchResult()->count(); ++i)
            rows << box.lbSearchResult()->item(i)->text();
        return rows;
    }
    // The row must exist, since item() returns null outside the list and is not checked here.
    QString RowTag(int row) const { return box.lbSearchResult()->item(row)->data(RowTagRole).toString(); }
    bool ListOpen() const { return !box.lbSearchResult()->isHidden(); }
    // Entries whose captions all differ.
    static void Entries(int n)
    {
        // Static, so the numbering runs on across calls and tests. The captions must differ
        // because equal neighbours would be merged in the list and spoil the row counts.
        static int made = 0;
        for (int i = 0; i < n; ++i, ++made)
            Shipped(QStringLiteral("k%1").arg(made), QStringLiteral("Theme %1").arg(made), QStringLiteral("theme"));
    }
};

TEST_F(SearchBox, TypingOpensTheListAndEmptyingItClosesIt)
{
    const qint64 id = Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("x"));
    SignalCount hides(&box, &ctSearch::HideSearchResults);
    EXPECT_FALSE(ListOpen());
    TypeText(box.sfDictionary(), QStringLiteral("t"));
    EXPECT_TRUE(ListOpen());
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Theme"), QStringLiteral("Create new ...")}));
    EXPECT_EQ(RowTag(0), Tag("db", id));
    // The row for a new entry carries the id -1, so it can be chosen like a hit and still be told
    // apart from one.
    EXPECT_EQ(RowTag(1), QStringLiteral("db@-1"));
    EXPECT_EQ(box.lbSearchResult()->item(0)->sizeHint().height(), 22);
    // 22 for the input plus two rows of 22. The list starts at y = 21 and so overlaps the input by
    // one pixel.
    EXPECT_EQ(box.height(), 66);
    EXPECT_EQ(box.lbSearchResult()->geometry(), QRect(0, 21, 198, 44));

    PressKey(box.sfDictionary(), Qt::Key_Backspace);
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(box.height(), 22);
    // Opening the list raised nothing; the one signal comes from emptying the text.
    EXPECT_EQ(hides.count(), 1);
    EXPECT_EQ(box.sfDictionary()->placeholderText(), QStringLiteral("Search Dictionary"));
}

TEST_F(SearchBox, TheHeightFollowsTheNumberOfHits)
{
    const struct {
        int hits;
        // Up to four hits the height is 22 x (hits + 2): the input, the hits and the row for a new
        // entry. From five hits on the list stays at 150, so the box stays at 172.
        int height;
    } cases[] = {{0, 44}, {1, 66}, {2, 88}, {3, 110}, {4, 132}, {5, 172}, {20, 172}};
    int made = 0;
    for (const auto& c : cases) {
        // Adds just the shortfall, since the entries of earlier cases are still in the dictionary.
        Entries(c.hits - made);
        made = c.hits;
        box.sfDictionary()->setText(QStringLiteral("theme"));
        EXPECT_EQ(box.height(), c.height) << c.hits;
        EXPECT_EQ(box.lbSearchResult()->height(), c.height - 22) << c.hits;
        EXPECT_EQ(box.lbSearchResult()->count(), c.hits + 1) << c.hits;
        // QLineEdit does not signal a change when the same text is set again, so without this the
        // next round would not search.
        box.sfDictionary()->clear();
    }
}

// The list is as high as its rows up to four hits: the border takes
// nothing from them, every row shows whole and no scroll bar shows; with
// more rows than the list can show the scroll bar comes.
TEST_F(SearchBox, EveryRowShowsWholeAndTheScrollBarOnlyWhenRowsAreHidden)
{
    QListWidget* list = box.lbSearchResult();
    int made = 0;
    for (const int hits : {0, 1, 4, 5, 20}) {
        SCOPED_TRACE(hits);
        Entries(hits - made);
        made = hits;
        box.sfDictionary()->setText(QStringLiteral("theme"));
        // Lets pending layout work finish, so that the scroll bar and the viewport are up to date
        // before they are measured.
        QApplication::processEvents();
        const int shown = list->viewport()->height() / 22;
        const bool rowsHidden = list->count() > shown;
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), rowsHidden);
        if (!rowsHidden) {
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            EXPECT_TRUE(list->viewport()->rect().contains(last)) << last.bottom();
        }
        // 150 / 22 gives six whole rows. Five hits make six rows and just fit; six hits make seven
        // and bring the scroll bar.
        EXPECT_EQ(rowsHidden, hits >= 6);
        // The border is still drawn round the list.
        const QImage shot = list->grab().toImage();
        // Compares a pixel in the leftmost column with one five columns in, at half height: were
        // the border gone, both would show the same background.
        EXPECT_NE(shot.pixelColor(0, shot.height() / 2), shot.pixelColor(5, shot.height() / 2));
        box.sfDictionary()->clear();
    }
}

TEST_F(SearchBox, NothingFoundLeavesTheRowForANewEntry)
{
    box.sfDictionary()->setText(QStringLiteral("zzz"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Create new ...")});
    EXPECT_EQ(box.height(), 44);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The height goes by the two hits found, 22 x (2 + 2) = 88, although only one of them is listed
// next to the row for a new entry.
TEST_F(SearchBox, ACaptionRepeatedNextToItselfIsListedOnceButCounted)
{
    Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("theme theme"));
    User(QStringLiteral("b"), QStringLiteral("theme"), QStringLiteral("-"));
    box.sfDictionary()->setText(QStringLiteral("theme"));
    // The better hit (60 against 50) is the one listed.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Theme"), QStringLiteral("Create new ...")}));
    EXPECT_EQ(box.height(), 88);
}

// While displayData is set, writes to the input neither close the list on empty text nor search
// for a new term, so the two rows of the earlier search remain.
TEST_F(SearchBox, AWriteUnderDisplayDataSearchesNothing)
{
    Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("x"));
    box.sfDictionary()->setText(QStringLiteral("theme"));
    box.setDisplayData(true);
    box.sfDictionary()->setText(QString());
    EXPECT_TRUE(ListOpen());
    box.sfDictionary()->setText(QStringLiteral("zzz"));
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_TRUE(box.displayData());
}

// Enter on the empty input raises nothing, so pressed holds a single entry. The term is passed on
// with its spaces, and neither the text nor the open list changes.
TEST_F(SearchBox, EnterRaisesPressedWithTheTermAsTyped)
{
    QStringList pressed;
    QObject::connect(&box, &ctSearch::Pressed, [&](const QString& term) { pressed << term; });
    PressKey(box.sfDictionary(), Qt::Key_Return);
    box.sfDictionary()->setText(QStringLiteral(" zzz "));
    PressKey(box.sfDictionary(), Qt::Key_Return);
    EXPECT_EQ(pressed, QStringList{QStringLiteral(" zzz ")});
    EXPECT_TRUE(ListOpen());
    EXPECT_EQ(box.sfDictionary()->text(), QStringLiteral(" zzz "));
}

TEST_F(SearchBox, ChoosingARowRaisesPerformSearchAndARefillDoesNot)
{
    Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("x"));
    box.sfDictionary()->setText(QStringLiteral("theme"));
    // Counting starts after the first fill, so the first count comes from choosing the row.
    SignalCount performs(&box, &ctSearch::PerformSearch);
    box.lbSearchResult()->setCurrentRow(1);
    EXPECT_EQ(performs.count(), 1);
    EXPECT_EQ(box.SelectedTag(), QStringLiteral("db@-1"));
    EXPECT_EQ(EntryTagRowID(box.SelectedTag()), NewEntryRowID);
    // The arrow keys choose as well.
    PressKey(box.lbSearchResult(), Qt::Key_Up);
    EXPECT_EQ(performs.count(), 2);
    EXPECT_EQ(box.lbSearchResult()->currentRow(), 0);

    // The refill drops the selection made above without raising PerformSearch, which would
    // otherwise open an entry nobody chose. SelectedTag is then empty.
    box.sfDictionary()->setText(QStringLiteral("them"));
    EXPECT_EQ(performs.count(), 2);
    EXPECT_TRUE(box.lbSearchResult()->selectedItems().isEmpty());
    EXPECT_EQ(box.SelectedTag(), QString());
}

// Closes the list with the same signal as emptying the input, but leaves term and hits in place.
TEST_F(SearchBox, HideResultsKeepsTheTextAndTheRows)
{
    Shipped(QStringLiteral("a"), QStringLiteral("Theme"), QStringLiteral("x"));
    box.sfDictionary()->setText(QStringLiteral("theme"));
    SignalCount hides(&box, &ctSearch::HideSearchResults);
    box.HideResults();
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(box.height(), 22);
    EXPECT_EQ(hides.count(), 1);
    EXPECT_EQ(box.sfDictionary()->text(), QStringLiteral("theme"));
    EXPECT_EQ(Rows().size(), 2);
}

// The row id is the part between the first "@" and the next, so "db@7@x" gives 7. A tag without
// "@" gives 0, distinct from the -1 of a new entry, and an unknown database name gives a null
// pointer that callers must expect.
TEST(EntryTagTest, SplitsAtTheAt)
{
    EXPECT_EQ(EntryTagDatabaseName(QStringLiteral("dbu@12")), QStringLiteral("dbu"));
    EXPECT_EQ(EntryTagRowID(QStringLiteral("dbu@12")), 12);
    EXPECT_EQ(EntryTagRowID(QStringLiteral("db@-1")), -1);
    EXPECT_EQ(EntryTagRowID(QStringLiteral("db@7@x")), 7);
    EXPECT_EQ(EntryTagRowID(QStringLiteral("db")), 0);
    EXPECT_EQ(EntryTagDatabase(QStringLiteral("dbs")), &dbs);
    EXPECT_EQ(EntryTagDatabase(QStringLiteral("xyz")), nullptr);
}

} // namespace
