// The ideas list: its rows, their order and dates, the search and the
// choice it reports.

#include "IdeaFixture.h"
#include "SignalCount.h"

#include <QApplication>
#include <QHeaderView>

namespace {

// Tests the list on its own, without the form. Reported ids gather in chosen in the order they
// arrive, which lets a test check both the reports and their absence.
class IdeasList : public IdeaTest {
protected:
    void SetUp() override
    {
        lb = std::make_unique<ctLBIdeas>();
        // Connected before the first fill, so that a report raised while filling would be noticed
        // as well.
        QObject::connect(lb.get(), &ctLBIdeas::SelChanged, [this](qint64 id) { chosen << id; });
    }
    QStringList shown() const { return Titles(lb->lbIdea()); }
    std::unique_ptr<ctLBIdeas> lb;
    QList<qint64> chosen;
};

TEST_F(IdeasList, ItsOpeningListsEveryIdeaByTitleWithDatesAndTheIdAsTag)
{
    // Added out of title order, so the sorted list below cannot come from the order of insertion.
    const qint64 beta = AddIdea(QStringLiteral("beta"), QStringLiteral("b what"));
    const qint64 alpha = AddIdea(QStringLiteral("alpha"), QStringLiteral("a what"), QStringLiteral("2023-03-05 14:22:00"));
    AddIdea(QStringLiteral("gamma"));
    // One row covers three cases: no title, no created date, and a modified text that is not a
    // date.
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, created, modified) VALUES (NULL, NULL, 'someday')"));
    // The cell drops the time and turns the date round: 2024-12-24 18:05:00 is shown as
    // 24.12.2024.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET modified='2024-12-24 18:05:00' WHERE id=?"), {alpha});

    FormBuilder::RunOpening(lb.get());

    // A NULL title sorts first.
    EXPECT_EQ(shown(), (QStringList{"", "alpha", "beta", "gamma"}));
    const QTreeWidgetItem* a = lb->lbIdea()->topLevelItem(1);
    EXPECT_EQ(a->text(1), QStringLiteral("a what"));
    EXPECT_EQ(a->text(2), QStringLiteral("05.03.2023"));
    EXPECT_EQ(a->text(3), QStringLiteral("24.12.2024"));
    EXPECT_EQ(a->data(0, RowTagRole).toLongLong(), alpha);
    EXPECT_EQ(lb->lbIdea()->topLevelItem(2)->data(0, RowTagRole).toLongLong(), beta);
    // A NULL date, or one the database cannot read, is an empty cell.
    EXPECT_EQ(lb->lbIdea()->topLevelItem(0)->text(2), QString());
    EXPECT_EQ(lb->lbIdea()->topLevelItem(0)->text(3), QString());
    EXPECT_TRUE(lb->lbIdea()->selectedItems().isEmpty());
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(IdeasList, HasItsHeaderAndColumnWidths)
{
    const QTreeWidget* l = lb->lbIdea();
    EXPECT_EQ(l->headerItem()->text(0), QStringLiteral("Title"));
    EXPECT_EQ(l->headerItem()->text(1), QStringLiteral("Scenario"));
    EXPECT_EQ(l->headerItem()->text(2), QStringLiteral("Created"));
    EXPECT_EQ(l->headerItem()->text(3), QStringLiteral("Modified"));
    EXPECT_EQ(l->header()->sectionSize(0), 250);
    EXPECT_EQ(l->header()->sectionSize(2), 80);
    EXPECT_EQ(l->header()->sectionSize(3), 80);
    EXPECT_EQ(lb->size(), QSize(760, 201));
    EXPECT_EQ(l->geometry(), QRect(0, 0, 760, 200));
}

TEST_F(IdeasList, EveryRowIsTwentyPixelsHighWhateverTheFontAndTheSearch)
{
    AddIdea(QStringLiteral("alpha"));
    AddIdea(QStringLiteral("beta"));
    QFont large = lb->lbIdea()->font();
    // Letters of 30 pixels need more than 20, so a row that took its height from the font would
    // fail.
    large.setPixelSize(30);
    lb->lbIdea()->setFont(large);
    lb->resize(760, 201);
    // Heights are measured in the laid-out view, so the list is shown here and pending events are
    // processed after each fill.
    lb->show();

    // The opening and the search both fill the list with rows, and each way has to give them the
    // fixed height. The empty search text finds both ideas.
    for (const bool search : {false, true}) {
        SCOPED_TRACE(search ? "search" : "all ideas");
        if (search)
            lb->SearchIdeas(QString());
        else
            FormBuilder::RunOpening(lb.get());
        QApplication::processEvents();
        ASSERT_EQ(lb->lbIdea()->topLevelItemCount(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(lb->lbIdea()->visualItemRect(lb->lbIdea()->topLevelItem(i)).height(), 20) << i;
    }
}

TEST_F(IdeasList, AnEmptyTableGivesAnEmptyListAndNoMessage)
{
    // Makes sure that the table is empty whatever the fixture's database brings along.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea"));
    lb->ShowIdeas();
    EXPECT_EQ(lb->lbIdea()->topLevelItemCount(), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The report for no selection is -1, not 0, and it arrives through the same signal, so a receiver
// must tell it from an id.
TEST_F(IdeasList, ChoosingARowReportsItsIdAndDeselectingReportsMinusOne)
{
    const qint64 a = AddIdea(QStringLiteral("a"));
    lb->ShowIdeas();
    lb->lbIdea()->setCurrentItem(lb->lbIdea()->topLevelItem(int(ListBoxIndexOfRowTag(lb->lbIdea(), a))));
    lb->lbIdea()->clearSelection();
    EXPECT_EQ(chosen, (QList<qint64>{a, -1}));
}

// A refill removes the selected row. That must not reach the receiver as a deselection, or a form
// listening to the list would react to a choice nobody made.
TEST_F(IdeasList, ARefillSelectsNothingAndRaisesNothing)
{
    const qint64 a = AddIdea(QStringLiteral("a"));
    lb->ShowIdeas();
    lb->lbIdea()->setCurrentItem(lb->lbIdea()->topLevelItem(int(ListBoxIndexOfRowTag(lb->lbIdea(), a))));
    // Drops the report of the deliberate choice, so anything found later was raised by a refill.
    chosen.clear();
    lb->ShowIdeas();
    EXPECT_TRUE(lb->lbIdea()->selectedItems().isEmpty());
    lb->SearchIdeas(QStringLiteral("a"));
    EXPECT_TRUE(lb->lbIdea()->selectedItems().isEmpty());
    EXPECT_TRUE(chosen.isEmpty());
}

// A search text and the titles it must find, in the order in which the rows were inserted. The
// search result is not sorted by title: Moonrise comes before Café here, unlike in the full list.
struct SearchCase {
    const char* text;
    QStringList found;
};

class Search : public IdeasList, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Search, MatchesTheJoinedTextsByLike)
{
    // Leaves the rows inserted below as the only ones that can be found.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea"));
    // title, whatif, incitingincident, protagonist
    const QList<QStringList> ideas{
        {"Moonrise", "Kingdom falls", "", ""},
        {"Café", "über alles", "the 50% rule", "Ann"},
        {"O'Brien", "says \"hi\"", "x", "y"},
    };
    // The values are bound, so the quotes in O'Brien need no escaping.
    for (const QStringList& i : ideas)
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, whatif, incitingincident, protagonist) VALUES (?, ?, ?, ?)"),
                      {i.at(0), i.at(1), i.at(2), i.at(3)});
    // NULL in any of the four joined texts: never found.
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, whatif) VALUES ('Lost', 'kingdom')"));

    // A search must not replace the shared state object, which the address compared below would
    // show.
    const Quillnest* state = AppState.get();
    lb->SearchIdeas(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(shown(), GetParam().found);
    EXPECT_EQ(AppState.get(), state);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The four texts are joined without a separator: "Moonrise" and "Kingdom falls" give
// "MoonriseKingdom falls", where "riseking" matches. "50%e" finds "50% rule", since % stands for
// any run of characters, and "_" matches any one character and so finds all three. The last case
// would list every row if the text became part of the statement. As a plain search text it finds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    IdeasList, Search,
    ::testing::Values(SearchCase{"", {"Moonrise", "Café", "O'Brien"}},
                      SearchCase{"riseking", {"Moonrise"}},           // across the joint of two texts
                      SearchCase{"KINGDOM", {"Moonrise"}},            // ASCII letters in either case
                      SearchCase{"ÜBER", {}},                         // beyond ASCII only in the same case
                      SearchCase{"über", {"Café"}},
                      SearchCase{"_", {"Moonrise", "Café", "O'Brien"}}, // LIKE's wildcards keep their meaning
                      SearchCase{"50%e", {"Café"}},
                      SearchCase{"'", {"O'Brien"}},                   // quotes never change the query
                      SearchCase{"\"hi\"", {"O'Brien"}},
                      SearchCase{"') OR 1=1 --", {}}));

TEST_F(IdeasList, ADatabaseErrorShowsOneMessageAndLeavesTheListEmpty)
{
    AddIdea(QStringLiteral("a"));
    lb->ShowIdeas();
    // Without rows to begin with, the empty list after the error would prove nothing.
    ASSERT_GT(lb->lbIdea()->topLevelItemCount(), 0);
    // With the table renamed, the list's own query fails with a real database error instead of a
    // simulated one.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Idea RENAME TO IdeaGone"));
    lb->ShowIdeas();
    EXPECT_EQ(lb->lbIdea()->topLevelItemCount(), 0);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().at(0).startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(messages->texts().at(0).contains(QStringLiteral("no such table")));
    // Gives the table its name back, so that whatever still uses the database finds it.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE IdeaGone RENAME TO Idea"));
}

} // namespace
