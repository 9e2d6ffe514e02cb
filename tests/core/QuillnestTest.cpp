// The application state: what Init reads from the current idea, the genre
// rule, the current-project mark and the POP warning.

#include "Globals.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "Settings.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Each test writes rows into the global db, builds the application state from them and compares
// its public fields with what was written. Tests of reading construct a local Quillnest, whose
// constructor does the queries, while tests of the mark and the warning act on the global
// AppState. AppState does not follow later changes in the table, so a test that depends on its
// CurrentProjectID calls refreshAppState after inserting. Message boxes are recorded instead of
// shown, which lets a test also prove that nothing was reported.
class AppStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's own genres in place of the shipped ones.
        db.ExecuteSQL(QStringLiteral("DELETE FROM ContentGenre"));
        // Ids 3 and 8 are the ones the Idea rows below refer to. Every text differs, so a caption,
        // need or value that lands in the wrong field is noticed.
        db.ExecuteSQL(QStringLiteral(
            "INSERT INTO ContentGenre (id, caption, category, value, need) VALUES "
            "(3, 'Action', 'External', 'Life / Death', 'Safety'), (8, 'Worldview', 'Internal', 'Sophistication', 'Meaning')"));
    }
    // Declared before the recorder, so it is constructed first and destroyed last. Both exist by
    // the time SetUp runs its SQL.
    TestDatabases dbs_;
    ScopedMessageRecorder messages;
};

TEST_F(AppStateTest, ReadsTheCurrentIdea)
{
    // The point-of-view and genre detail columns count up from 1 to 9 around the text 'av', so a
    // field filled from a neighbouring column shows a wrong number.
    db.ExecuteSQL(QStringLiteral(
        "INSERT INTO Idea (id, title, whatif, incitingincident, protagonist, currentproject, GenreIDExternal, "
        "GenreIDInternal, GenreGlobal, ContentGenreSub_id, GenreGlobalSub, povIDMode, povIDPerson, povIDTense, "
        "povIDViewpoint, GenreTimeID, GenreTimeAvatar, GenreStructureID, GenreStyleCategoryID, GenreStyleMediumID, "
        "GenreRealityID) VALUES (5, 't', 'w', 'i', 'p', 1, 3, 8, 0, 44, 'Sub', 1, 2, 3, 4, 5, 'av', 6, 7, 8, 9)"));
    const Quillnest s;
    EXPECT_EQ(s.CurrentProjectID, 5);
    EXPECT_EQ(s.whatif, QStringLiteral("w"));
    EXPECT_EQ(s.incitingincident, QStringLiteral("i"));
    EXPECT_EQ(s.protagonist, QStringLiteral("p"));
    // The names cross over here: this id comes from the column ContentGenreSub_id, while the
    // column GenreGlobalSub holds the caption checked next.
    EXPECT_EQ(s.GenreIDGlobalSub, 44);
    EXPECT_EQ(s.GenreCaptionGlobalSub, QStringLiteral("Sub"));
    EXPECT_EQ(s.povIDMode, 1);
    EXPECT_EQ(s.povIDViewpoint, 4);
    EXPECT_EQ(s.GenreTimeAvatar, QStringLiteral("av"));
    EXPECT_EQ(s.GenreRealityID, 9);
    // Scene, plot turn and avatar are not part of the idea's row, so a fresh state starts with
    // none of them selected.
    EXPECT_EQ(s.CurrentSceneID, 0);
    EXPECT_EQ(s.CurrentTPPCId, 0);
    EXPECT_EQ(s.CurrentAvatarID, 0);
    EXPECT_EQ(s.VersionDate, Settings::version());
    EXPECT_TRUE(messages->texts().isEmpty());
}

// One value of GenreGlobal and what it must lead to. The external genre 3 and the internal genre 8
// stay the same in each inserted row, so the outcome depends on genreGlobal alone.
struct GenreCase {
    const char* name;
    QVariant genreGlobal; // invalid: no idea is marked
    qint64 global, supportive;
    const char *captionGlobal, *needGlobal, *valueGlobal;
    const char *captionSupportive, *needSupportive, *valueSupportive;
};

class GenreRule : public AppStateTest, public ::testing::WithParamInterface<GenreCase> {};

TEST_P(GenreRule, FillsTheGlobalAndSupportiveGenre)
{
    const GenreCase& c = GetParam();
    // An invalid variant skips the insert altogether, which is different from storing NULL: there
    // is then no marked row to read.
    if (c.genreGlobal.isValid())
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (currentproject, GenreIDExternal, GenreIDInternal, GenreGlobal) "
                                     "VALUES (1, 3, 8, ?)"),
                      {c.genreGlobal});
    const Quillnest s;
    EXPECT_EQ(s.GenreIDGlobal, c.global);
    EXPECT_EQ(s.GenreIDSupportive, c.supportive);
    // QString compares a null and an empty string as equal, so the "" of a case matches a text
    // that was never set as well as one set to nothing.
    EXPECT_EQ(s.GenreCaptionGlobal, QString::fromUtf8(c.captionGlobal));
    EXPECT_EQ(s.GenreNeedGlobal, QString::fromUtf8(c.needGlobal));
    EXPECT_EQ(s.GenreValueGlobal, QString::fromUtf8(c.valueGlobal));
    EXPECT_EQ(s.GenreCaptionSupportive, QString::fromUtf8(c.captionSupportive));
    EXPECT_EQ(s.GenreNeedSupportive, QString::fromUtf8(c.needSupportive));
    EXPECT_EQ(s.GenreValueSupportive, QString::fromUtf8(c.valueSupportive));
}

// GenreGlobal 0 makes the external genre global, giving 3 and 8; 1 swaps them to 8 and 3. With -1
// both ids are 0 and the six texts carry the placeholder, whereas an unknown value such as 2
// leaves them empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenreRule,
    ::testing::Values(
        GenreCase{"ExternalGlobal", 0, 3, 8, "Action", "Safety", "Life / Death", "Worldview", "Meaning", "Sophistication"},
        GenreCase{"InternalGlobal", 1, 8, 3, "Worldview", "Meaning", "Sophistication", "Action", "Safety", "Life / Death"},
        GenreCase{"NoneChosen", -1, 0, 0, "[No data]", "[No data]", "[No data]", "[No data]", "[No data]", "[No data]"},
        // Any other value keeps both ids at 0; both queries find no row.
        GenreCase{"OtherValue", 2, 0, 0, "", "", "", "", "", ""},
        // No marked idea: GenreGlobal reads as 0, so both queries run with 0.
        GenreCase{"NoCurrentIdea", QVariant(), 0, 0, "", "", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppStateTest, AGlobalGenreWithoutARowLeavesOnlyItsOwnTextsEmpty)
{
    // GenreGlobal 0 selects the external id 99, which has no ContentGenre row. The supportive
    // genre 8 is still found, so one failed lookup must not stop the other.
    db.ExecuteSQL(QStringLiteral(
        "INSERT INTO Idea (currentproject, GenreIDExternal, GenreIDInternal, GenreGlobal) VALUES (1, 99, 8, 0)"));
    const Quillnest s;
    EXPECT_EQ(s.GenreCaptionGlobal, QString());
    EXPECT_EQ(s.GenreCaptionSupportive, QStringLiteral("Worldview"));
}

TEST_F(AppStateTest, TheLastMarkedIdeaWins)
{
    // Two marks at once are possible in the table. Id and text are both checked, so that the state
    // is seen to come from row 2 as a whole and not from a mixture.
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (id, whatif, currentproject) VALUES (1, 'a', 1), (2, 'b', 1)"));
    const Quillnest s;
    EXPECT_EQ(s.CurrentProjectID, 2);
    EXPECT_EQ(s.whatif, QStringLiteral("b"));
}

TEST_F(AppStateTest, AFailedIdeaQueryShowsErrorAndGoesOn)
{
    // With the table renamed, the query itself fails instead of returning no rows. The constructor
    // must report this and finish with project id 0, not throw.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Idea RENAME TO IdeaGone"));
    const Quillnest s;
    EXPECT_EQ(s.CurrentProjectID, 0);
    ASSERT_FALSE(messages->texts().isEmpty());
    // Only the first message is compared, since the test leaves open whether further ones follow.
    EXPECT_EQ(messages->texts().first(), QStringLiteral("Error: no such table: Idea"));
    EXPECT_EQ(messages->messages().first().kind, RecordedMessage::Kind::Plain);
}

struct SystemCase {
    const char* description;
    const char* expected;
};

class SystemName : public ::testing::TestWithParam<SystemCase> {};

// The macOS case also guards against a careless match: "darwin" contains "win", yet the answer
// must not be Windows. The Fedora case has nothing but the trailing "linux" to go by, and a system
// that matches nothing gives "Undetected".
TEST_P(SystemName, IsFoundInTheDescriptionIgnoringCase)
{
    EXPECT_EQ(Quillnest::SystemFromDescription(QString::fromUtf8(GetParam().description)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemName,
                         ::testing::Values(SystemCase{"macOS Sonoma (14.4) darwin", "macOS"},
                                           SystemCase{"windows 10 Version 2009 winnt", "Windows"},
                                           SystemCase{"Debian GNU/Linux 12 (bookworm) linux", "Linux"},
                                           SystemCase{"Fedora 40 linux", "Linux"},
                                           SystemCase{"Haiku R1 haiku", "Undetected"}));

TEST(SystemDescription, NamesTheRunningSystem)
{
#ifdef Q_OS_LINUX
    // Feeds the real description into the search, so the two functions must agree on the wording
    // whatever the distribution is called.
    EXPECT_EQ(Quillnest::SystemFromDescription(Quillnest::SystemDescription()), QStringLiteral("Linux"));
#endif
}

TEST_F(AppStateTest, MovingTheMarkLeavesExactlyTheChosenIdeaMarked)
{
    const qint64 a = InsertIdea(QStringLiteral("A"), true);
    const qint64 b = InsertIdea(QStringLiteral("B"));
    // Loads the state again now that A is marked; the check after the move relies on it holding
    // A's id.
    dbs_.refreshAppState();
    ASSERT_EQ(AppState->CurrentProjectID, a);

    EXPECT_TRUE(AppState->dbUdateCurrentProject(b));
    EXPECT_EQ(AppState->CurrentProjectID, a); // the state changes only when it is replaced
    // Selecting by the mark instead of by id shows both halves of the move: the old mark is gone
    // and the new one is set.
    const DbRowSet marked = db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject=1"));
    ASSERT_EQ(marked.rowCount(), 1);
    EXPECT_EQ(marked.first().int64(0), b);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AppStateTest, MovingTheMarkToNothingUnmarksEveryIdea)
{
    InsertIdea(QStringLiteral("A"), true);
    // Zero and a negative id both stand for no project. The second round finds nothing left to
    // unmark and must still succeed.
    for (qint64 id : {0LL, -4LL}) {
        EXPECT_TRUE(AppState->dbUdateCurrentProject(id));
        EXPECT_TRUE(db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject=1")).isEmpty());
    }
}

TEST_F(AppStateTest, MovingTheMarkToAMissingIdeaFailsAndKeepsTheOldMark)
{
    const qint64 a = InsertIdea(QStringLiteral("A"), true);
    // No idea has the id a + 100. Clearing the old mark must not take effect when the new one
    // cannot be set, or the file would be left without a current project.
    EXPECT_FALSE(AppState->dbUdateCurrentProject(a + 100));
    const DbRowSet marked = db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject=1"));
    ASSERT_EQ(marked.rowCount(), 1);
    EXPECT_EQ(marked.first().int64(0), a);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
}

TEST_F(AppStateTest, ThePopWarningShowsOnlyForAnExistingAnswer)
{
    // Covers three kinds of answer: a filled one, an empty string, and popAntagonism, which is
    // left at its column default. Only the first counts as existing.
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (id, currentproject, popCoreNeedsDetermined, popReality) "
                                 "VALUES (4, 1, 'an answer', '')"));
    // Gives AppState the project id 4, without which the last call would stay silent too.
    dbs_.refreshAppState();
    AppState->MsgPOPChanged(QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("popReality"));
    AppState->MsgPOPChanged(QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("popAntagonism"));
    EXPECT_TRUE(messages->texts().isEmpty());
    AppState->MsgPOPChanged(QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("popCoreNeedsDetermined"));
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().text, QStringLiteral("m"));
    EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("e"));

    messages->clear();
    // The row with its answer is still marked in the table, but the warning goes by the id held in
    // the state, so 0 silences it.
    AppState->CurrentProjectID = 0;
    AppState->MsgPOPChanged(QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("popCoreNeedsDetermined"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace
