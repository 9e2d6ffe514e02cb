// The content genre: the two lists narrowing each other, the store of the
// global content genre and the state it leaves.

#include "GenreFixture.h"

namespace {

// A step of the writer on the Content tab: "v:<value>" chooses a core
// value, "g:<caption>" a genre, "-v" and "-g" take the list's selection away.
void Do(ctGenre* form, const QString& step)
{
    // The two exact steps are compared first; the others lose their two-character prefix, so
    // "v:Gain / Loss" chooses the row "Gain / Loss". A step of any other form is passed over
    // silently, so a typing error in a table shows up only as a failed expectation later.
    if (step == QLatin1String("-v"))
        ClearListSelection(form->lbCoreValue());
    else if (step == QLatin1String("-g"))
        ClearListSelection(form->lbContentGenre());
    else if (step.startsWith(QLatin1String("v:")))
        ChooseValue(form, step.mid(2));
    else if (step.startsWith(QLatin1String("g:")))
        ChooseGenre(form, step.mid(2));
}

// The steps and the idea flag are the input; the fields from values on are what the form must show
// once the last step is done.
struct NarrowingCase {
    const char* name;
    QStringList steps;
    bool idea; // an idea is current
    QStringList values;
    QString value; // selected core value
    QStringList genres;
    QString genre; // selected genre
    // The list that leads the narrowing, "CoreValue" or "Genre", and empty once the choice is
    // undone.
    QString selectionLB;
    // Can outlive the selection: after "g:Heist", "-g" no genre row is selected, yet 12 is still
    // expected here.
    qint64 idGenreSelected;
    bool setEnabled;
    bool subEnabled;
};

// Rows are compared as whole lists, so the order counts too. Quest and Siege share "Life / Death",
// which is listed once.
const QStringList kAllValues{"Gain / Loss", "Insight / Blindness", "Life / Death"};
const QStringList kAllGenres{"Quest", "Heist", "Siege", "Change"};

// A value that belongs to one genre selects it at once: "Gain / Loss" leaves only Heist, id 12.
// "Life / Death" leaves Quest and Siege, so nothing is selected, the id is 0 and both buttons stay
// off until a genre is chosen as well.
const NarrowingCase kNarrowing[] = {
    {"ValueOfOneGenre", {"v:Gain / Loss"}, true, kAllValues, "Gain / Loss", {"Heist"}, "Heist", "CoreValue", 12,
     true, true},
    {"ValueSharedByTwoGenres", {"v:Life / Death"}, true, kAllValues, "Life / Death", {"Quest", "Siege"}, "",
     "CoreValue", 0, false, false},
    {"GenreUnderTheSharedValue", {"v:Life / Death", "g:Siege"}, true, kAllValues, "Life / Death",
     {"Quest", "Siege"}, "Siege", "CoreValue", 13, true, true},
    {"GenreFirst", {"g:Heist"}, true, {"Gain / Loss"}, "Gain / Loss", kAllGenres, "Heist", "Genre", 12, true, true},
    {"LeadingGenreChosenAgain", {"g:Heist", "-g", "g:Heist"}, true, kAllValues, "", kAllGenres, "", "", 0, false,
     false},
    {"LeadingValueChosenAgain", {"v:Gain / Loss", "-v", "v:Gain / Loss"}, true, kAllValues, "", kAllGenres, "", "",
     12, false, false},
    {"ValueFollowsWhileTheGenreLeads", {"g:Heist", "-v", "v:Gain / Loss"}, true, {"Gain / Loss"}, "Gain / Loss",
     kAllGenres, "Heist", "Genre", 12, true, true},
    // Taking the genre away by hand leaves the set button as it was.
    {"GenreTakenAway", {"g:Heist", "-g"}, true, {"Gain / Loss"}, "Gain / Loss", kAllGenres, "", "Genre", 12, true,
     false},
    {"NoIdea", {"g:Heist"}, false, {"Gain / Loss"}, "Gain / Loss", kAllGenres, "Heist", "Genre", 12, false, true},
};

class Narrowing : public GenreTest, public ::testing::WithParamInterface<NarrowingCase> {};

TEST_P(Narrowing, FollowsTheStateTable)
{
    const NarrowingCase& c = GetParam();
    // The row is written in either case; the flag only decides whether it is the current project.
    AddIdea({.title = "Plot"}, c.idea);
    databases.refreshAppState();
    ctGenre* form = openForm();
    if (!c.idea) {
        // With no idea the lists stay empty until the report fills them.
        EXPECT_TRUE(Rows(form->lbContentGenre()).isEmpty());
        form->populateLBValue(form->lbCoreValue(), false);
        form->populateLBGenre(form->lbContentGenre(), false);
    }
    // Checks the full list before the first step, so that a difference found afterwards comes from
    // the steps.
    ASSERT_EQ(Rows(form->lbContentGenre()), kAllGenres);
    for (const QString& step : c.steps)
        Do(form, step);
    EXPECT_EQ(Rows(form->lbCoreValue()), c.values);
    EXPECT_EQ(Selected(form->lbCoreValue()), c.value);
    EXPECT_EQ(Rows(form->lbContentGenre()), c.genres);
    EXPECT_EQ(Selected(form->lbContentGenre()), c.genre);
    EXPECT_EQ(form->SelectionLB(), c.selectionLB);
    EXPECT_EQ(form->idGenreSelected(), c.idGenreSelected);
    EXPECT_EQ(form->btnContent()->isEnabled(), c.setEnabled);
    EXPECT_EQ(form->btnSubGenre()->isEnabled(), c.subEnabled);
    // The genre's page shows while it can be set (and stays when the genre
    // is taken away by hand).
    EXPECT_EQ(form->HTMLCode().isEmpty(), !c.setEnabled);
    if (c.setEnabled) {
        // The cases that enable the set button end on genre 12 or 13 only, so two captions are
        // enough; a case ending on another genre needs its caption added here.
        EXPECT_TRUE(
            form->HTMLCode().contains(QStringLiteral("<h2>%1 (").arg(c.idGenreSelected == 12 ? "Heist" : "Siege")));
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Genre, Narrowing, ::testing::ValuesIn(kNarrowing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenreTest, AValueWithAnApostropheNarrowsLikeAnyOther)
{
    // The apostrophes would end a quoted SQL text early if the value were pasted into a statement.
    // The genre is added before the form opens, and as the only one with this value it ends up
    // selected.
    AddGenre(31, QStringLiteral("Fable"), QStringLiteral("External"), QStringLiteral("Wolf's / Lamb's"));
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    ChooseValue(form, QStringLiteral("Wolf's / Lamb's"));
    EXPECT_EQ(Rows(form->lbContentGenre()), QStringList{"Fable"});
    EXPECT_EQ(form->idGenreSelected(), 31);
}

struct ContentStoreCase {
    const char* name;
    QStringList steps;
    QString column;      // the genre column written
    QString otherColumn; // kept as it was
    qint64 genre;
    // Expected in GenreGlobal: 0 for an external genre, 1 for an internal one.
    qint64 global;
    QString caption;
    QString value; // the genre's own core value, whichever list led
};

const ContentStoreCase kContentStores[] = {
    {"ExternalFromTheGenreList", {"g:Heist"}, "GenreIDExternal", "GenreIDInternal", 12, 0, "Heist", "Gain / Loss"},
    {"ExternalFromTheValueList", {"v:Life / Death", "g:Siege"}, "GenreIDExternal", "GenreIDInternal", 13, 0, "Siege",
     "Life / Death"},
    {"Internal", {"g:Change"}, "GenreIDInternal", "GenreIDExternal", 21, 1, "Change", "Insight / Blindness"},
};

class ContentStore : public GenreTest, public ::testing::WithParamInterface<ContentStoreCase> {};

TEST_P(ContentStore, WritesTheGenreWithItsSubGenreAndMakesTheStateAnew)
{
    const ContentStoreCase& c = GetParam();
    // Both genre columns and the sub-genre start out filled, so a column wrongly cleared or left
    // alone shows. The Internal case writes 21 over 21; there the change of GenreGlobal from 0 to
    // 1 is what proves the store.
    const qint64 idea = AddIdea({.title = "Plot", .external = 11, .internal = 21, .global = 0, .sub = 101,
                                 .subName = "Beast"},
                                true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    for (const QString& step : c.steps)
        Do(form, step);
    // A click on a disabled button does nothing, so the test stops here if the steps did not
    // enable it.
    ASSERT_TRUE(form->btnContent()->isEnabled());
    // Holding the old state keeps its address from being reused, so the pointer comparison below
    // is reliable.
    const std::shared_ptr<Quillnest> before = AppState;
    // Created after the setup, just before the click, so that the count below covers the store
    // alone.
    TableWriteLog log;
    form->btnContent()->click();

    EXPECT_EQ(boxes(), QStringList{"Global Content Genre was updated to '" + c.caption + "'"});
    EXPECT_EQ(Column(c.column, idea).toLongLong(), c.genre);
    EXPECT_EQ(Column(c.otherColumn, idea).toLongLong(), c.column == "GenreIDExternal" ? 21 : 11);
    EXPECT_EQ(Column("GenreGlobal", idea).toLongLong(), c.global);
    // Another genre was highlighted: Quest's sub-genre did not come along.
    EXPECT_EQ(Column("ContentGenreSub_id", idea).toLongLong(), 0);
    // Holds for NULL as well as for an empty text, since both compare equal to an empty QString.
    EXPECT_EQ(Column("GenreGlobalSub", idea).toString(), QString());
    // One UPDATE, four columns.
    EXPECT_EQ(log.writes().size(), 4);
    ASSERT_NE(AppState, before);
    EXPECT_EQ(AppState->GenreIDGlobal, c.genre);
    EXPECT_EQ(AppState->GenreIDXGlobal, c.global);
    EXPECT_EQ(AppState->GenreCaptionGlobal, c.caption);
    EXPECT_EQ(AppState->GenreValueGlobal, c.value);
    EXPECT_EQ(AppState->GenreIDGlobalSub, 0);
}

INSTANTIATE_TEST_SUITE_P(Genre, ContentStore, ::testing::ValuesIn(kContentStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenreTest, AGenreOfAnUnknownCategoryIsNotStored)
{
    // "Sideways" is neither External nor Internal, so there is no genre column to write it to.
    AddGenre(41, QStringLiteral("Odd"), QStringLiteral("Sideways"), QStringLiteral("Up / Down"));
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    ChooseGenre(form, QStringLiteral("Odd"));
    const QStringList rowsBefore = Ideas();
    const std::shared_ptr<Quillnest> before = AppState;
    form->btnContent()->click();
    EXPECT_EQ(boxes(), QStringList{"Ooops - I don't know this: Sideways"});
    EXPECT_EQ(Ideas(), rowsBefore);
    // The same pointer, so the state was not even rebuilt.
    EXPECT_EQ(AppState, before);
    EXPECT_EQ(AppState->GenreIDGlobal, 0);
}

TEST_F(GenreTest, PressingSetWithNoGenreRowDoesNothing)
{
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    Do(form, "g:Heist");
    Do(form, "-g");
    // The button stays enabled after the genre is taken away, so the click really reaches the
    // handler, which has to notice by itself that no row is selected.
    ASSERT_TRUE(form->btnContent()->isEnabled());
    const QStringList rowsBefore = Ideas();
    form->btnContent()->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(Ideas(), rowsBefore);
}

} // namespace
