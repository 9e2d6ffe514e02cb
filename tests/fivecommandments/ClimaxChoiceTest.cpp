// The climax choice: its rows from the scene's two crisis options, the
// stored choice shown again and written back, and its rebuild when the
// "Climax" tab is entered.

#include "FiveCommandmentsFixture.h"

namespace {

// Expected rows are written as climaxRows() prints them, text=tag. Both headers carry the tag 0,
// the value stored when the header is the selected row.
constexpr const char* kSelect = "-- Please select --=0";
constexpr const char* kEnter = "-- Please enter the options in the Crisis --=0";

// The options and stored go into the scene's columns; rows, selected and storedAfter are expected.
// selected is a place in the popup and storedAfter an option number, so they can differ: with
// option 1 empty, option 2 stands at place 1 but is stored as 2. A selected of -1 means that no
// row is chosen.
struct RebuildCase {
    const char* name;
    QVariant option1;
    QVariant option2;
    QVariant stored;
    QStringList rows;
    int selected;
    qint64 storedAfter;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class ClimaxChoice : public FiveCommandmentsTest {};
class Rebuild : public ClimaxChoice, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(Rebuild, OffersTheOptionsByTheirNumberAndShowsTheStoredChoice)
{
    const RebuildCase& c = GetParam();
    const qint64 s = AddScene(QStringLiteral("S"), {{"fccrisisoption1", c.option1},
                                                     {"fccrisisoption2", c.option2},
                                                     {"fcclimax", c.stored}});
    open();
    chooseScene(s);
    EXPECT_EQ(climaxRows(), c.rows);
    EXPECT_EQ(form->fcclimax()->currentIndex(), c.selected);
    EXPECT_EQ(SceneColumn(QStringLiteral("fcclimax"), s).toLongLong(), c.storedAfter);
    // A null column converts to 0 as well, so the comparison above cannot tell a stored header
    // from no value at all.
    EXPECT_FALSE(SceneColumn(QStringLiteral("fcclimax"), s).isNull());

    // Entering the tab builds the same rows once each.
    showTab(ctFiveCommandments::ClimaxPage);
    // The crisis page comes between because setting the page already shown signals no change. The
    // second entry is the one that would double the rows if they were added without emptying the
    // popup.
    showTab(ctFiveCommandments::CrisisPage);
    showTab(ctFiveCommandments::ClimaxPage);
    EXPECT_EQ(climaxRows(), c.rows);
    EXPECT_EQ(form->fcclimax()->currentIndex(), c.selected);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Null and the empty string both stand for an option without text below. Neither gets a row, while
// an option of two blanks does.
const QVariant kNull;

// What is stored afterwards depends on what was there: null becomes the header's 0, but a number
// that has no row, such as 1 beside an empty option 1 or the unknown 3, is kept and shows as -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rebuild,
    ::testing::Values(
        RebuildCase{"BothOptionsChoiceTwo", "fight", "flee", 2, {kSelect, "fight=1", "flee=2"}, 2, 2},
        RebuildCase{"OnlyOptionTwoChoiceTwo", "", "flee", 2, {kSelect, "flee=2"}, 1, 2},
        RebuildCase{"OnlyOptionTwoChoiceOneStays", kNull, "flee", 1, {kSelect, "flee=2"}, -1, 1},
        RebuildCase{"OnlyOptionOneChoiceOne", "fight", kNull, 1, {kSelect, "fight=1"}, 1, 1},
        RebuildCase{"NoOptionNoChoiceStoresTheHeader", kNull, "", kNull, {kEnter}, 0, 0},
        RebuildCase{"NoOptionAChoiceStays", kNull, kNull, 2, {kEnter}, -1, 2},
        RebuildCase{"NullChoiceWithOptionsStoresTheHeader", "fight", "flee", kNull, {kSelect, "fight=1", "flee=2"}, 0,
                    0},
        RebuildCase{"BlanksAreAnOption", "  ", kNull, 1, {kSelect, "  =1"}, 1, 1},
        RebuildCase{"AnUnknownChoiceStays", "fight", "flee", 3, {kSelect, "fight=1", "flee=2"}, -1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimaxChoice, TheWritersChoiceStoresTheOptionsNumberWhateverItsPlace)
{
    const qint64 s = AddScene(QStringLiteral("S"), {{"fccrisisoption2", "flee"}});
    open();
    chooseScene(s);
    // With option 1 empty the rows are the header and "flee=2". Place 1 must therefore store the
    // tag 2; storing the place would name the empty option.
    form->fcclimax()->setCurrentIndex(1);
    EXPECT_EQ(SceneColumn(QStringLiteral("fcclimax"), s).toLongLong(), 2);
    form->fcclimax()->setCurrentIndex(0);
    EXPECT_EQ(SceneColumn(QStringLiteral("fcclimax"), s).toLongLong(), 0);
}

TEST_F(ClimaxChoice, OptionsChangedInTheCrisisShowOnTheClimaxTabAndAChoiceSurvivesAnEmptiedOption)
{
    const qint64 s = AddScene(QStringLiteral("S"), {{"fccrisisoption1", "fight"}, {"fccrisisoption2", "flee"},
                                                     {"fcclimax", 1}});
    open();
    chooseScene(s);
    showTab(ctFiveCommandments::CrisisPage);
    form->fccrisisoption1()->setText(QStringLiteral("fight back"));
    showTab(ctFiveCommandments::ClimaxPage);
    EXPECT_EQ(climaxRows(), (QStringList{kSelect, "fight back=1", "flee=2"}));
    EXPECT_EQ(form->fcclimax()->currentText(), QStringLiteral("fight back"));

    showTab(ctFiveCommandments::CrisisPage);
    // The chosen option loses its row, so the selection drops to -1 while the column keeps 1. That
    // kept number is what selects the option again once it has a text, without a new choice.
    form->fccrisisoption1()->setText(QString());
    showTab(ctFiveCommandments::ClimaxPage);
    EXPECT_EQ(climaxRows(), (QStringList{kSelect, "flee=2"}));
    EXPECT_EQ(form->fcclimax()->currentIndex(), -1);
    EXPECT_EQ(SceneColumn(QStringLiteral("fcclimax"), s).toLongLong(), 1);

    showTab(ctFiveCommandments::CrisisPage);
    form->fccrisisoption1()->setText(QStringLiteral("again"));
    showTab(ctFiveCommandments::ClimaxPage);
    EXPECT_EQ(form->fcclimax()->currentText(), QStringLiteral("again"));
}

TEST_F(ClimaxChoice, WithoutASceneTheTabOffersOnlyTheHeaderAndWritesNothing)
{
    // The scene is listed but not chosen, so neither its option nor its stored choice may reach
    // the popup.
    AddScene(QStringLiteral("S"), {{"fccrisisoption1", "fight"}, {"fcclimax", 1}});
    open();
    TableWriteLog log;
    showTab(ctFiveCommandments::ClimaxPage);
    EXPECT_EQ(climaxRows(), QStringList{kEnter});
    EXPECT_EQ(form->fcclimax()->currentIndex(), 0);
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(ClimaxChoice, AFailedReadIsToldAndNeitherShowsNorOverwritesTheChoice)
{
    const qint64 s = AddScene(QStringLiteral("S"), {{"fccrisisoption1", "fight"}, {"fcclimax", 1}});
    open();
    chooseScene(s);
    // With the table renamed, the read on entering the tab fails. The name is put back before the
    // checks because SceneColumn() reads the same table.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Scenes RENAME TO ScenesAway"));
    messages->clear();
    showTab(ctFiveCommandments::ClimaxPage);
    db.ExecuteSQL(QStringLiteral("ALTER TABLE ScenesAway RENAME TO Scenes"));

    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(climaxRows(), QStringList{kEnter});
    // A form without a scene shows 0 here. After a failed read the header is offered but not
    // selected, so the failure does not pass for a choice of the header.
    EXPECT_EQ(form->fcclimax()->currentIndex(), -1);
    EXPECT_EQ(SceneColumn(QStringLiteral("fcclimax"), s).toLongLong(), 1);
}

} // namespace
