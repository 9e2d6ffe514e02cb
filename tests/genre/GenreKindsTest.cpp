// The time, structure, style and reality genres: when their buttons may
// store, what each store writes and says, and the stores that fail.

#include "GenreFixture.h"


namespace {

// One row is a run of choices and the buttons it should leave enabled. The steps are "kind:value"
// strings, or "-medium" to take the medium away, and ChooseKind gets them one at a time, so their
// order is part of the case. The idea flag goes to AddIdea; the four flags after it are the
// expected button states once the last step is done.
struct EnablingCase {
    const char* name;
    QStringList steps;
    bool idea;
    bool time, structure, style, reality;
};

// Time needs both a radio item and avatar text: "time:2" alone leaves its button off, "avatar:x"
// turns it on and "avatar:" turns it off again. Style likewise needs a category and a medium,
// while structure and reality need one choice each. The NoIdea row makes every choice complete, so
// the missing idea is what keeps all four buttons off.
const EnablingCase kEnabling[] = {
    {"TimeWithoutAvatarText", {"time:2"}, true, false, false, false, false},
    {"TimeWithAvatarText", {"time:2", "avatar:x"}, true, true, false, false, false},
    {"ABlankIsAText", {"time:2", "avatar: "}, true, true, false, false, false},
    {"AvatarTextEmptiedAgain", {"time:2", "avatar:x", "avatar:"}, true, false, false, false, false},
    {"AvatarTextWithoutTime", {"avatar:x"}, true, false, false, false, false},
    {"Structure", {"structure:0"}, true, false, true, false, false},
    {"OnlyAStyleCategory", {"category:1"}, true, false, false, false, false},
    {"OnlyAMedium", {"medium:Page"}, true, false, false, false, false},
    {"CategoryAndMedium", {"category:1", "medium:Page"}, true, false, false, true, false},
    {"MediumTakenAway", {"category:1", "medium:Page", "-medium"}, true, false, false, false, false},
    {"Reality", {"reality:3"}, true, false, false, false, true},
    {"NoIdea", {"time:0", "avatar:x", "structure:0", "category:0", "medium:Page", "reality:0"}, false, false, false,
     false, false},
};

class Enabling : public GenreTest, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(Enabling, AStoreButtonWaitsForACompleteChoiceAndAnIdea)
{
    const EnablingCase& c = GetParam();
    AddIdea({.title = "Plot"}, c.idea);
    databases.refreshAppState();
    ctGenre* form = openForm();
    // The log starts after the idea is added and the form is open, so that it covers the choices
    // and not the writes of the setup.
    TableWriteLog log;
    for (const QString& step : c.steps)
        ChooseKind(form, step);
    EXPECT_EQ(form->btnTime()->isEnabled(), c.time);
    EXPECT_EQ(form->btnStructure()->isEnabled(), c.structure);
    EXPECT_EQ(form->btnStyle()->isEnabled(), c.style);
    EXPECT_EQ(form->btnReality()->isEnabled(), c.reality);
    // Choosing only shows.
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(keys.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Genre, Enabling, ::testing::ValuesIn(kEnabling),
                         [](const auto& info) { return std::string(info.param.name); });

// The member pointers let one test body press a different button and read a different state field
// for each row.
struct StoreCase {
    const char* name;
    QStringList steps;
    QPushButton* (ctGenre::*button)() const;
    // These are the columns to read back after the press. A column that the store must leave alone
    // can stand here with its old value, as GenreTimeAvatar does in the Structure row.
    QList<std::pair<QString, QVariant>> columns;
    QString message;
    qint64 Quillnest::*stateId;
    qint64 state;
};

// Radio items count from 0 and the stored ids from 1, so "time:3" expects GenreTimeID 4 and
// "category:1" expects GenreStyleCategoryID 2.
const StoreCase kStores[] = {
    {"Time", {"time:3", "avatar:three days\nand a night"}, &ctGenre::btnTime,
     {{"GenreTimeID", 4}, {"GenreTimeAvatar", "three days\nand a night"}}, "Time Genre was updated to 'Novella'",
     &Quillnest::GenreTimeID, 4},
    // The avatars' time goes only with the time genre.
    {"Structure", {"avatar:typed", "structure:2"}, &ctGenre::btnStructure,
     {{"GenreStructureID", 3}, {"GenreTimeAvatar", "stored"}}, "Structure Genre was updated to 'Antiplot'",
     &Quillnest::GenreStructureID, 3},
    // The medium by its id, not by its place in the list.
    {"Style", {"category:1", "medium:Stage"}, &ctGenre::btnStyle,
     {{"GenreStyleCategoryID", 2}, {"GenreStyleMediumID", 7}}, "Style Genre was updated to 'Comedy (Stage)'",
     &Quillnest::GenreStyleMediumID, 7},
    {"Reality", {"reality:3"}, &ctGenre::btnReality, {{"GenreRealityID", 4}, {"GenreRealityComment", "mine"}},
     "Reality Genre was updated to 'Fantasy'", &Quillnest::GenreRealityID, 4},
};

class Store : public GenreTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(Store, WritesItsColumnsSaysSoAndMakesTheStateAnew)
{
    const StoreCase& c = GetParam();
    // The idea begins with an avatar time and a comment of its own. The Structure row types other
    // avatar text and must still find "stored"; the Reality row types no comment and must still
    // find "mine".
    const qint64 idea = AddIdea({.title = "Plot", .timeAvatar = "stored", .realityComment = "mine"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    for (const QString& step : c.steps)
        ChooseKind(form, step);
    // Holding the old state keeps it alive, so a new one cannot be given the same address. That
    // makes the pointer comparison below proof that the state was replaced.
    const std::shared_ptr<Quillnest> before = AppState;
    (form->*c.button)()->click();
    EXPECT_EQ(boxes(), QStringList{c.message});
    // Both sides are compared as text, because the expected values are a mix of numbers and
    // strings and the type a column comes back with should not matter.
    for (const auto& [column, value] : c.columns)
        EXPECT_EQ(Column(column, idea).toString(), value.toString()) << column.toStdString();
    // The idea was added without a global genre, and storing one of these four genres must not
    // give it one.
    EXPECT_EQ(Column("GenreGlobal", idea).toLongLong(), -1);
    ASSERT_NE(AppState, before);
    // A shared_ptr has no ->* operator, so the state is dereferenced first and the member pointer
    // applied to the result.
    EXPECT_EQ((*AppState).*c.stateId, c.state);
}

INSTANTIATE_TEST_SUITE_P(Genre, Store, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenreTest, TheTimeMessageQuotesTheCaptionUpToItsWordCount)
{
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    ChooseKind(form, "avatar:x");
    // The avatar text is typed once before the loop. Each later press needs it still in the form,
    // since the time button is off without it.
    for (int i = 0; i < 6; ++i) {
        ChooseKind(form, QStringLiteral("time:%1").arg(i));
        form->btnTime()->click();
    }
    EXPECT_EQ(boxes(), (QStringList{"Time Genre was updated to 'Flash Fiction'",
                                    "Time Genre was updated to 'Short Story'", "Time Genre was updated to 'Novelette'",
                                    "Time Genre was updated to 'Novella'", "Time Genre was updated to 'Novel'",
                                    "Time Genre was updated to 'Epic Novel'"}));
}

// Each store button, and the fault that keeps its write from happening.
struct FaultCase {
    const char* name;
    // The content rows need no steps, because the idea is added with an external genre and its
    // button is already enabled when the form opens.
    QStringList steps;
    QPushButton* (ctGenre::*button)() const;
    bool deleted; // the idea deleted meanwhile, else the database refuses
};

const FaultCase kFaults[] = {
    {"ContentRefused", {}, &ctGenre::btnContent, false},
    {"ContentIdeaDeleted", {}, &ctGenre::btnContent, true},
    {"TimeRefused", {"time:1", "avatar:x"}, &ctGenre::btnTime, false},
    {"TimeIdeaDeleted", {"time:1", "avatar:x"}, &ctGenre::btnTime, true},
    {"StructureRefused", {"structure:1"}, &ctGenre::btnStructure, false},
    {"StructureIdeaDeleted", {"structure:1"}, &ctGenre::btnStructure, true},
    {"StyleRefused", {"category:0", "medium:Page"}, &ctGenre::btnStyle, false},
    {"StyleIdeaDeleted", {"category:0", "medium:Page"}, &ctGenre::btnStyle, true},
    {"RealityRefused", {"reality:1"}, &ctGenre::btnReality, false},
    {"RealityIdeaDeleted", {"reality:1"}, &ctGenre::btnReality, true},
};

class Fault : public GenreTest, public ::testing::WithParamInterface<FaultCase> {};

// The button is pressed under a fault that sets in after the form is filled. The message, the rows
// and the state are then compared with what they were just before the press.
TEST_P(Fault, AStoreThatFailsSaysSoAndChangesNeitherTheRowNorTheState)
{
    const FaultCase& c = GetParam();
    const qint64 idea = AddIdea({.title = "Plot", .external = 12, .global = 0}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    for (const QString& step : c.steps)
        ChooseKind(form, step);
    // Qt ignores a click on a disabled button, so without this check a row with incomplete steps
    // would fail further down for a misleading reason.
    ASSERT_TRUE((form->*c.button)()->isEnabled());
    // The fault comes after the choices, so the form still shows a storable choice when its write
    // can no longer succeed.
    if (c.deleted)
        db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
    else
        RefuseIdeaUpdates();
    // Taken after the fault, so for a deleted idea the list already lacks its row, and the
    // comparison below also shows that the store does not put it back.
    const QStringList rowsBefore = Ideas();
    const std::shared_ptr<Quillnest> before = AppState;
    // This is a copy by value. The pointer in before leads to the same object as AppState, so a
    // field changed in place would show up only against the copy.
    const Quillnest state = *AppState;
    (form->*c.button)()->click();

    EXPECT_EQ(boxes(), QStringList{c.deleted ? "Ooops - this idea no longer exists!" : "DB Error: refused"});
    EXPECT_EQ(Ideas(), rowsBefore);
    EXPECT_EQ(AppState, before);
    EXPECT_EQ(AppState->GenreIDGlobal, state.GenreIDGlobal);
    EXPECT_EQ(AppState->GenreTimeID, state.GenreTimeID);
    EXPECT_EQ(AppState->GenreStructureID, state.GenreStructureID);
    EXPECT_EQ(AppState->GenreStyleMediumID, state.GenreStyleMediumID);
    EXPECT_EQ(AppState->GenreRealityID, state.GenreRealityID);

    // With the fault gone the same press stores.
    if (!c.deleted) {
        // The refusal is a trigger in the database, so dropping it is enough for the second press;
        // the form and its choices are left as they are.
        db.ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_idea"));
        // The error text of the first press has to go, or the count below would be 2 instead of 1.
        messages->clear();
        (form->*c.button)()->click();
        // This has to stop the test when it fails, because first() needs a list that is not empty.
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_TRUE(boxes().first().contains(QStringLiteral("was updated to")));
        EXPECT_NE(AppState, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Genre, Fault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
