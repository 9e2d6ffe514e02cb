// The stored choices of the form's idea shown again: when the window opens
// and whenever its idea chooser chooses an idea.

#include "GenreFixture.h"

namespace {

// What the form shows, one "name=value" each.
QStringList Shown(ctGenre* form)
{
    // Tells only whether the button is enabled; the words are joined without a separator, so
    // "ononoffononon" reads as on, on, off, on, on, on.
    auto on = [](const QWidget* w) { return w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"); };
    // The order of this list is part of every expectation below, since the lists are compared
    // whole. Radio groups give a row counted from 0, with -1 for none chosen, and the button words
    // run content, sub-genre, time, structure, style, reality.
    return {
        QStringLiteral("tab=%1").arg(form->tpGenre()->currentIndex()),
        QStringLiteral("time=%1").arg(form->rgTime()->SelectedIndex()),
        QStringLiteral("avatar=") + form->taTimeAvatar()->toPlainText(),
        QStringLiteral("structure=%1").arg(form->rgStructure()->SelectedIndex()),
        QStringLiteral("category=%1").arg(form->rgStyleCategory()->SelectedIndex()),
        QStringLiteral("medium=") + Selected(form->lbStyleMedium()),
        QStringLiteral("reality=%1").arg(form->rgReality()->SelectedIndex()),
        QStringLiteral("comment=") + form->GenreRealityComment()->valueText(),
        QStringLiteral("genre=") + Selected(form->lbContentGenre()),
        QStringLiteral("values=") + Rows(form->lbCoreValue()).join(QLatin1Char(',')),
        QStringLiteral("value=") + Selected(form->lbCoreValue()),
        QStringLiteral("sub=") + form->GenreGlobalSub()->text(),
        QStringLiteral("buttons=") + on(form->btnContent()) + on(form->btnSubGenre()) + on(form->btnTime())
            + on(form->btnStructure()) + on(form->btnStyle()) + on(form->btnReality()),
        QStringLiteral("startup=%1").arg(form->isStartup()),
    };
}

// The radio rows shown are one less than the ids stored here: time 4 shows as row 3, structure 2
// as row 1, reality 3 as row 2. With global 0 the external genre 11 (Quest) is the one shown,
// although an internal one is stored too. It must stay above the tables that copy it, as objects
// in one file are initialised in the order they are written.
const GenreRows::Idea kFull{.title = "Full", .external = 11, .internal = 21, .global = 0, .sub = 103,
                            .subName = "Manhunt", .time = 4, .timeAvatar = "a winter", .structure = 2,
                            .styleCategory = 1, .styleMedium = 7, .reality = 3, .realityComment = "dreamlike"};
const GenreRows::Idea kBare{.title = "Bare"};
// The counterpart of kFull: global 1 makes the internal genre 21 (Change) the selected one and
// leaves the external 12 unselected. No avatar text and no sub-genre are stored.
const GenreRows::Idea kInternal{.title = "Inner", .external = 12, .internal = 21, .global = 1, .time = 1,
                                .structure = 3, .styleCategory = 2, .styleMedium = 3, .reality = 1};

// Quest brings a single core value, which is listed and selected; with every choice present, all
// six buttons are on.
const QStringList kFullShown{
    "tab=0", "time=3", "avatar=a winter", "structure=1", "category=0", "medium=Stage", "reality=2",
    "comment=dreamlike", "genre=Quest", "values=Life / Death", "value=Life / Death", "sub=Manhunt",
    "buttons=onononononon", "startup=0"};

TEST_F(GenreTest, OpeningShowsTheStoredChoicesOfTheCurrentIdea)
{
    AddIdea(kBare);
    AddIdea(kFull, true);
    databases.refreshAppState();
    // Begun after the idea is stored, so that the check below concerns only what opening the
    // window does.
    TableWriteLog log;
    ctGenre* form = open()->ctGenre1();
    EXPECT_EQ(Shown(form), kFullShown);
    // The stored sub-genre is also the pending one, so setting the genre again would not lose it.
    EXPECT_EQ(form->pendingSubGenreId(), 103);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
}

struct IdeaChangeCase {
    const char* name;
    QList<GenreRows::Idea> chosen; // chosen one after the other in the chooser
    QStringList shown;
};

// In the second case the third button, btnTime, is off: time row 0 is selected but the avatar text
// is empty, while kFull has both and shows it on. The first case lists three core values because
// no genre narrows them.
const IdeaChangeCase kIdeaChanges[] = {
    {"ToAnIdeaWithNothingStored",
     {kBare},
     // The medium list keeps the medium it showed; no genre is selected.
     {"tab=0", "time=-1", "avatar=", "structure=-1", "category=-1", "medium=Stage", "reality=-1", "comment=",
      "genre=", "values=Gain / Loss,Insight / Blindness,Life / Death", "value=", "sub=",
      "buttons=offoffoffoffoffoff", "startup=0"}},
    {"ToAnIdeaWithAnInternalGlobalGenre",
     {kInternal},
     {"tab=0", "time=0", "avatar=", "structure=2", "category=1", "medium=Screen", "reality=0", "comment=",
      "genre=Change", "values=Insight / Blindness", "value=Insight / Blindness", "sub=",
      "buttons=ononoffononon", "startup=0"}},
    // The idea's global genre is the genre selected before the change.
    {"BackToTheSameGlobalGenre", {kBare, kFull}, kFullShown},
    {"BetweenTwoIdeasOfTheSameGenre", {{.title = "Twin", .external = 11, .global = 0}, kFull}, kFullShown},
};

class IdeaChange : public GenreTest, public ::testing::WithParamInterface<IdeaChangeCase> {};

// The window opens on kFull and then goes through the chosen ideas in turn, so anything left over
// from an earlier idea would show up in the final list.
TEST_P(IdeaChange, ShowsTheChosenIdeasStoredChoicesOnTheContentTab)
{
    const IdeaChangeCase& c = GetParam();
    QList<qint64> ids;
    for (const GenreRows::Idea& idea : c.chosen)
        ids << AddIdea(idea);
    // This is the current idea and a row of its own. Where a case also chooses kFull, the form
    // ends on a second idea with equal contents, not on this one.
    AddIdea(kFull, true);
    databases.refreshAppState();
    ctGenre* form = open()->ctGenre1();
    // Leaves the Content tab first; otherwise "tab=0" would hold even if choosing an idea did not
    // bring that tab back.
    form->tpGenre()->setCurrentIndex(3);
    for (qint64 id : ids)
        ChooseIdea(form, id);
    EXPECT_EQ(Shown(form), c.shown);
    // The last idea chosen decides; those before it only set up what the form showed.
    EXPECT_EQ(form->ideaId(), ids.last());
    // The field shows the idea's sub-genre; nothing was written for it.
    EXPECT_EQ(Column("GenreGlobalSub", ids.last()).toString(), c.chosen.last().subName);
}

INSTANTIATE_TEST_SUITE_P(Genre, IdeaChange, ::testing::ValuesIn(kIdeaChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The medium list is still filled with its three rows, but id 99 matches none of them. The stored
// category alone does not enable the style button.
TEST_F(GenreTest, AStoredMediumIdWithoutARowSelectsNoMedium)
{
    AddIdea({.title = "Plot", .styleCategory = 1, .styleMedium = 99}, true);
    databases.refreshAppState();
    ctGenre* form = open()->ctGenre1();
    EXPECT_EQ(Rows(form->lbStyleMedium()), (QStringList{"Screen", "Page", "Stage"}));
    EXPECT_EQ(Selected(form->lbStyleMedium()), QString());
    EXPECT_FALSE(form->btnStyle()->isEnabled());
}

TEST_F(GenreTest, WithNoCurrentIdeaTheListsStayEmptyAndNothingCanBeStored)
{
    // Stored without being made current, so a row exists and yet the form has no idea to work on.
    AddIdea(kFull);
    databases.refreshAppState();
    ctGenre* form = openForm();
    EXPECT_TRUE(Rows(form->lbContentGenre()).isEmpty());
    EXPECT_TRUE(Rows(form->lbCoreValue()).isEmpty());
    EXPECT_EQ(form->ideaId(), 0);
    form->tpGenre()->setCurrentIndex(1);
    // The panel was never restored: the tab explains nothing yet.
    EXPECT_TRUE(keys.isEmpty());
    // A time and an avatar text together enable the button on an idea, as with kFull; here the
    // idea id is 0 and it stays off.
    form->rgTime()->setSelectedIndex(1);
    form->taTimeAvatar()->setPlainText(QStringLiteral("x"));
    EXPECT_FALSE(form->btnTime()->isEnabled());
}

// Each form keeps the idea id it was given, while AppState follows the program's current idea. The
// writes of both windows are mixed here to show that each lands in the row of its own form.
TEST_F(GenreTest, TwoWindowsWorkOnTheirOwnIdeas)
{
    const qint64 first = AddIdea({.title = "First"}, true);
    const qint64 second = AddIdea({.title = "Second"});
    databases.refreshAppState();
    ctGenre* a = open()->ctGenre1();
    ctGenre* b = open()->ctGenre1();
    ChooseIdea(b, second);
    // Choosing in the second window moves the program's current idea, which the first window must
    // not follow.
    ASSERT_EQ(AppState->CurrentProjectID, second);
    EXPECT_EQ(a->ideaId(), first);

    a->rgStructure()->setSelectedIndex(0);
    a->btnStructure()->click();
    // Only the text is set; the Reality button is not pressed, yet the comment is expected in the
    // row below.
    a->GenreRealityComment()->setPlainText(QStringLiteral("first's comment"));
    ChooseGenre(a, QStringLiteral("Heist"));
    a->btnContent()->click();
    b->rgStructure()->setSelectedIndex(2);
    b->btnStructure()->click();

    // Row 0 chosen in the first window is stored as id 1, and row 2 in the second as id 3.
    EXPECT_EQ(Column("GenreStructureID", first).toLongLong(), 1);
    EXPECT_EQ(Column("GenreRealityComment", first).toString(), QStringLiteral("first's comment"));
    EXPECT_EQ(Column("GenreIDExternal", first).toLongLong(), 12);
    EXPECT_EQ(Column("GenreStructureID", second).toLongLong(), 3);
    EXPECT_TRUE(Column("GenreRealityComment", second).toString().isEmpty());
    EXPECT_EQ(Column("GenreIDExternal", second).toLongLong(), 0);
    // The state made anew is the program's current idea's.
    EXPECT_EQ(AppState->CurrentProjectID, second);
    // The value 3 comes from the second window's idea; a 1 here would mean that the first window's
    // choice had leaked into the shared state.
    EXPECT_EQ(AppState->GenreStructureID, 3);
    EXPECT_EQ(AppState->GenreIDGlobal, 0);
}

} // namespace
