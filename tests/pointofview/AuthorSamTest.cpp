// The Author and SAM summary of the point-of-view form: its exact text,
// its two lookups of stored choices, when it is built, and which idea it
// describes.

#include "Errors.h"
#include "PointOfViewFixture.h"

namespace {

// The twelve lines with the given values.
QString Summary(const QString& archetype, const QString& asIf, const QString& avatar, const QString& origin,
                const QString& specific, const QString& how, const QString& role)
{
    // The many-argument arg() fills the seven markers in one pass, so a value that itself holds
    // something like %3 stays as written; a chain of single arg() calls would fill it by mistake.
    // A {} passed as a value is a null QString and leaves its label with just the trailing blank,
    // as in "Archetype: ".
    return QStringLiteral("Your Author is: \n"
                          "\n"
                          "Archetype: %1\n"
                          "Someone who does things as if: %2\n"
                          "Someone like an avatar in the story: %3\n"
                          "\n"
                          "Your Single Audience Member SAM is: \n"
                          "\n"
                          "Origin: %4\n"
                          "Who has been / tries to: %5\n"
                          "Status, orphanhood, and background of the protagonist of the story (who is like SAM): %6\n"
                          "Role of the protagonist (who is like SAM) on the surface of your story: %7\n")
        .arg(archetype, asIf, avatar, origin, specific, how, role);
}

// The two choices are stored as indexes counted from 0, so 1 stands for the second row of each
// lookup: Mentor and Fish out of water. The line break in the second value and the blanks around
// "Master Ferus" are there on purpose: the summary must carry the writer's text through without
// trimming or joining it.
const ColumnValues kAllFilled = {
    {"ndAuthorRole", 1},
    {"ndAuthorAsIf", "as if a lighthouse keeper\nread the storms aloud"},
    {"ndAuthorAvatar", " Master Ferus "},
    {"ndSAMOrigin", 1},
    {"ndSAMSpecific", "who has been a victim of covert action"},
    {"ndSAMHow", "Leader disgraced"},
    {"ndSAMRole", "An aeronaut"},
};

struct SummaryCase {
    const char* name;
    ColumnValues values;
    // With false the row is filled but no idea is current, and the form has to answer "[No data]"
    // instead of picking up the row.
    bool current;
    QString expected;
};

// googletest finds PrintTo() through the namespace of its argument, so it has to stand beside
// SummaryCase. Without it, a failing case would be reported as a dump of bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is added instead of deriving from TestWithParam, because PointOfViewTest
// already brings in testing::Test and a second copy of that base would make its members ambiguous.
class SummaryText : public PointOfViewTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(SummaryText, IsBuiltAsTheFormOpens)
{
    const SummaryCase& c = GetParam();
    // The idea is stored before the form opens, since the opening alone has to build the summary,
    // with no choice in the chooser to help it.
    AddIdea(QStringLiteral("Story"), c.values, c.current);
    open();
    EXPECT_EQ(summary(), c.expected);
    // The text box holds what was built at the opening, while GetAuthorSam() reads the database
    // again at the call. With nothing changed in between, both must give the same text.
    EXPECT_EQ(form->GetAuthorSam(), c.expected);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The first case writes its text out in full and so checks the form without relying on Summary(),
// which the shorter twelve-line cases use. An index with no lookup row, such as 5 or 7, counts as
// an empty value and raises no message. The case names become part of the test names, so they have
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryText,
    ::testing::Values(
        SummaryCase{"AllFilled", kAllFilled, true,
                    QStringLiteral("Your Author is: \n"
                                   "\n"
                                   "Archetype: Mentor\n"
                                   "Someone who does things as if: as if a lighthouse keeper\n"
                                   "read the storms aloud\n"
                                   "Someone like an avatar in the story:  Master Ferus \n"
                                   "\n"
                                   "Your Single Audience Member SAM is: \n"
                                   "\n"
                                   "Origin: Fish out of water\n"
                                   "Who has been / tries to: who has been a victim of covert action\n"
                                   "Status, orphanhood, and background of the protagonist of the story (who is like "
                                   "SAM): Leader disgraced\n"
                                   "Role of the protagonist (who is like SAM) on the surface of your story: An "
                                   "aeronaut\n")},
        SummaryCase{"FirstChoicesNameTheFirstRows", {{"ndAuthorRole", 0}, {"ndSAMOrigin", 0}}, true,
                    Summary("Herald", {}, {}, "Member of the pond", {}, {}, {})},
        SummaryCase{"LastArchetype", {{"ndAuthorRole", 2}}, true,
                    Summary("Threshold Guardian", {}, {}, {}, {}, {}, {})},
        SummaryCase{"NothingChosenNorWritten", {}, true, Summary({}, {}, {}, {}, {}, {}, {})},
        SummaryCase{"NullArchetypeIsNoChoice", {{"ndAuthorRole", QVariant()}, {"ndSAMOrigin", 0}}, true,
                    Summary({}, {}, {}, "Member of the pond", {}, {}, {})},
        SummaryCase{"IndexesWithoutALookupRow", {{"ndAuthorRole", 5}, {"ndSAMOrigin", 7}}, true,
                    Summary({}, {}, {}, {}, {}, {}, {})},
        SummaryCase{"NoCurrentIdea", kAllFilled, false, QStringLiteral("[No data]")}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });

TEST_F(PointOfViewTest, IsBuiltAgainForEachIdeaChosenAndDescribesThatIdeaOnly)
{
    AddIdea(QStringLiteral("Alpha"), kAllFilled, true);
    // Beta leaves five of the seven values unset, so anything left over from Alpha's summary
    // breaks the exact comparison below.
    AddIdea(QStringLiteral("Beta"), {{"ndAuthorRole", 0}, {"ndSAMSpecific", "beta's SAM"}});
    open();
    choose(QStringLiteral("Beta"));
    EXPECT_EQ(summary(), Summary("Herald", {}, {}, {}, "beta's SAM", {}, {}));
    // Going back shows that the summary is built again in this direction too, with Alpha's index 1
    // giving Mentor in place of Beta's Herald.
    choose(QStringLiteral("Alpha"));
    EXPECT_TRUE(summary().contains(QStringLiteral("Archetype: Mentor\n")));
    EXPECT_FALSE(summary().contains(QStringLiteral("beta's SAM")));
}

TEST_F(PointOfViewTest, DescribesTheFormsIdeaWhenAnotherWindowMakesAnotherIdeaCurrent)
{
    const qint64 a = AddIdea(QStringLiteral("Alpha"), {{"ndSAMSpecific", "alpha's SAM"}}, true);
    const qint64 b = AddIdea(QStringLiteral("Beta"), {{"ndSAMSpecific", "beta's SAM"}});
    open();
    // Another window's chooser.
    ASSERT_TRUE(AppState->dbUdateCurrentProject(b));
    // From here on Beta is the current idea outside the form. The form must go on using the id it
    // took at its opening, or its summary would silently change to another idea's.
    databases.refreshAppState();
    EXPECT_TRUE(form->GetAuthorSam().contains(QStringLiteral("alpha's SAM")));
    // Equal ids would make the check above worthless, so the two inserts are shown to have given
    // different rows.
    EXPECT_NE(a, b);
}

TEST_F(PointOfViewTest, AnIdeaDeletedMeanwhileGivesNoData)
{
    const qint64 a = AddIdea(QStringLiteral("Alpha"), kAllFilled, true);
    open();
    // The form still holds the id of the deleted row. The read succeeds but finds nothing, which
    // gives the same text as having no current idea.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {a});
    EXPECT_EQ(form->GetAuthorSam(), QStringLiteral("[No data]"));
}

TEST_F(PointOfViewTest, AFailedLookupIsReportedAndTheSummaryGoesOn)
{
    AddIdea(QStringLiteral("Alpha"), kAllFilled, true);
    open();
    // The table is dropped after the opening, whose own summary still needs it. The one message
    // counted below therefore comes from the call of GetAuthorSam().
    db.ExecuteSQL(QStringLiteral("DROP TABLE NDAuthorArchetype"));
    // Just the archetype is blank. The origin, which has a lookup of its own, and the five written
    // values still arrive, so one failed lookup must not end the building of the text.
    EXPECT_EQ(form->GetAuthorSam(),
              Summary({}, "as if a lighthouse keeper\nread the storms aloud", " Master Ferus ", "Fish out of water",
                      "who has been a victim of covert action", "Leader disgraced", "An aeronaut"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(messages->texts().first().contains(QStringLiteral("NDAuthorArchetype")));
}

TEST_F(PointOfViewTest, AFailedReadOfTheIdeaIsReportedAndGivesNoData)
{
    AddIdea(QStringLiteral("Alpha"), kAllFilled, true);
    open();
    // Unlike a deleted row, a missing table makes the read itself fail. The text is "[No data]" in
    // both cases, but here the writer is also told of the error.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Idea RENAME TO IdeaGone"));
    EXPECT_EQ(form->GetAuthorSam(), QStringLiteral("[No data]"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    // The table gets its name back so that whatever still uses this database after the test finds
    // it.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE IdeaGone RENAME TO Idea"));
}

TEST_F(PointOfViewTest, NoChoiceRunsNoLookupAndOnlyTheTwoLookupsAreTaken)
{
    open();
    // With the table gone, a query on it would fail and raise a message. That no message comes for
    // -1 shows that ndItem() returns before it runs any SQL.
    db.ExecuteSQL(QStringLiteral("DROP TABLE NDSAMOrigin"));
    EXPECT_EQ(form->ndItem(-1, QStringLiteral("NDSAMOrigin"), QStringLiteral("Origin")), QString());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(form->ndItem(0, QStringLiteral("NDAuthorArchetype"), QStringLiteral("Archetype")),
              QStringLiteral("Herald"));
    // ndItem() takes table and column as plain text, so a pair other than the two lookups counts
    // as a programming error. It is thrown, not shown to the writer as a message.
    EXPECT_THROW(form->ndItem(0, QStringLiteral("Idea"), QStringLiteral("title")), ProgramError);
    // The table is one of the two, but the column belongs to the other one: the pair has to match,
    // not just each name by itself.
    EXPECT_THROW(form->ndItem(0, QStringLiteral("NDSAMOrigin"), QStringLiteral("Archetype")), ProgramError);
}

TEST_F(PointOfViewTest, TheArchetypeLookupByIdTakesTheIdAsItIs)
{
    open();
    // This lookup takes a row id, not a choice index. Id 1 gives Herald here, as index 0 does in
    // ndItem(), so passing an index would name the row before the right one.
    EXPECT_EQ(form->NDAuthorArchetype(1), QStringLiteral("Herald"));
    EXPECT_EQ(form->NDAuthorArchetype(3), QStringLiteral("Threshold Guardian"));
    // No row has the id 0 or -1, and the answer is an empty text. If the id were shifted like an
    // index, 0 would wrongly give Herald.
    EXPECT_EQ(form->NDAuthorArchetype(0), QString());
    EXPECT_EQ(form->NDAuthorArchetype(-1), QString());
}

TEST_F(PointOfViewTest, TheSummaryCanBeSelectedButNotEdited)
{
    AddIdea(QStringLiteral("Alpha"), kAllFilled, true);
    open();
    EXPECT_TRUE(form->taAuthorSam()->isReadOnly());
    EXPECT_TRUE(form->taAuthorSam()->textInteractionFlags() & Qt::TextSelectableByMouse);
    TableWriteLog log;
    form->taAuthorSam()->selectAll();
    // Sizes are compared, not texts, because selectedText() gives a paragraph separator character
    // where toPlainText() gives a line break. Each is one character long, so the lengths agree
    // when the whole summary is selected.
    EXPECT_EQ(form->taAuthorSam()->textCursor().selectedText().size(), summary().size());
    EXPECT_TRUE(log.writes().isEmpty());
}

} // namespace
