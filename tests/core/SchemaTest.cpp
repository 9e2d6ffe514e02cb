// The project database schema as the shipped SQL builds it: cascades,
// defaults, keys and the reference rows.

#include "Database.h"
#include "Globals.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Fills a new project database with two parallel families of rows, deletes or inserts some and
// counts what is left, so that a cascade reaching too far shows as clearly as one that does not
// happen. The helper returns the first cell of the first row, so it also reads single values, and
// its query must yield a row. Foreign keys are off unless deleteWithCascade turns them on for its
// statement, and several tests depend on that difference. The sample idea is tested outside the
// fixture, on databases of its own.
qint64 count(const QString& sql) { return db.SelectSQL(sql).first().int64(0); }

class Schema : public ::testing::Test {
protected:
    // Two ideas, each with a scene with a plot turn and an avatar with an
    // archetype, and a trope scene with a trope.
    void SetUp() override
    {
        // Ids show the family: scene 10 and avatar 100 belong to idea 1, scene 20 and avatar 200
        // to idea 2. Trope scenes refer to no idea.
        db.ExecuteScript(QStringLiteral(
            "INSERT INTO Idea (id, title) VALUES (1, 'one'), (2, 'two');"
            "INSERT INTO Scenes (id, Idea_id) VALUES (10, 1), (20, 2);"
            "INSERT INTO TPPC (Scenes_id) VALUES (10), (20);"
            "INSERT INTO Avatar (id, Idea_id) VALUES (100, 1), (200, 2);"
            "INSERT INTO AvatarArchetype (Avatar_id) VALUES (100), (200);"
            "INSERT INTO TropeScenes (id, scene) VALUES (5, 's'), (6, 't');"
            "INSERT INTO TropeTropes (TropeScenes_id, nr) VALUES (5, 1), (5, 2), (6, 1);"));
    }
    void deleteWithCascade(const QString& sql)
    {
        // SQLite carries out cascades only while the connection enforces foreign keys, so the
        // guard must be alive when the statement runs.
        ForeignKeysOn on(db);
        db.ExecuteSQL(sql);
    }
    TestDatabases fixture;
};

TEST_F(Schema, DeletingAnIdeaRemovesItsScenesPlotTurnsAvatarsAndArchetypesOnly)
{
    // The delete has to travel two levels, from idea to scene to plot turn and from idea to avatar
    // to archetype. Totals of 1 together with the parent ids 20 and 200 prove that the right rows
    // survived.
    deleteWithCascade(QStringLiteral("DELETE FROM Idea WHERE id=1"));
    EXPECT_EQ(count("SELECT count(*) FROM Scenes"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Scenes WHERE Idea_id=2"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM TPPC"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM TPPC WHERE Scenes_id=20"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Avatar"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM AvatarArchetype WHERE Avatar_id=200"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM AvatarArchetype"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM TropeTropes"), 3);
}

TEST_F(Schema, EachParentTakesItsOwnChildren)
{
    deleteWithCascade(QStringLiteral("DELETE FROM Scenes WHERE id=10"));
    EXPECT_EQ(count("SELECT count(*) FROM TPPC"), 1);
    deleteWithCascade(QStringLiteral("DELETE FROM Avatar WHERE id=100"));
    EXPECT_EQ(count("SELECT count(*) FROM AvatarArchetype"), 1);
    // Trope scene 5 owns two of the three tropes, so one remains.
    deleteWithCascade(QStringLiteral("DELETE FROM TropeScenes WHERE id=5"));
    EXPECT_EQ(count("SELECT count(*) FROM TropeTropes"), 1);
}

TEST_F(Schema, WithForeignKeysOffNothingCascadesAndOrphansAreAllowed)
{
    // Run without the guard, so scene 10 stays behind, pointing to an idea that is gone.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=1"));
    EXPECT_EQ(count("SELECT count(*) FROM Scenes"), 2);
    db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id) VALUES (999)"));
    EXPECT_EQ(count("SELECT count(*) FROM Scenes WHERE Idea_id=999"), 1);
}

TEST_F(Schema, KeysKeepGrowingAfterTheHighestRowIsDeleted)
{
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=2"));
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title) VALUES ('three')"));
    // After ids 1 and 2 the next is 3 although 2 is free again. A reused id would attach leftover
    // rows of the deleted idea to the new one.
    EXPECT_EQ(db.LastRowID(), 3);
}

TEST_F(Schema, AnUntouchedRowShowsNoChoice)
{
    // Only ids are given, so the values read below are column defaults.
    db.ExecuteScript(QStringLiteral("INSERT INTO Idea (id) VALUES (9); INSERT INTO Scenes (id) VALUES (90);"
                                    "INSERT INTO TropeScenes (id) VALUES (91); INSERT INTO TropeTropes (id) VALUES (92);"));
    const DbRow idea = db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=9")).first();
    // These use -1 for no choice because 0 can be a real one: GenreGlobal 0 means the external
    // genre. The streamed name tells which column failed.
    for (const char* column : {"GenreGlobal", "povPerson", "povTense", "povMode", "ndAuthorRole",
                               "popProtagonistOrigin", "ndSAMOrigin"})
        EXPECT_EQ(idea.int64(column), -1) << column;
    const DbRow scene = db.SelectSQL(QStringLiteral("SELECT * FROM Scenes WHERE id=90")).first();
    for (const char* column : {"fccrisisbbcig", "fcclimaxtype", "fcresolutionvalence"})
        EXPECT_EQ(scene.int64(column), -1) << column;
    EXPECT_EQ(count("SELECT outcomeybna FROM TropeTropes WHERE id=92"), -1);
    EXPECT_EQ(count("SELECT Sources_id FROM TropeScenes WHERE id=91"), 0);
    // A default applies only to a column that is left out; an explicit NULL must be refused.
    EXPECT_THROW(db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (popProtagonistOrigin) VALUES (NULL)")), DbError);
}

TEST_F(Schema, SkeletonScenesAreUniquePerGenreQuadrantAndCommandment)
{
    db.ExecuteSQL(QStringLiteral("INSERT INTO FCSkeletons VALUES ('a', 1, 1, 1)"));
    db.ExecuteSQL(QStringLiteral("INSERT INTO FCSkeletons VALUES ('b', 1, 1, 2)"));
    // The caption is not part of the key: 'c' repeats the numbers 1, 1, 1 of 'a' and is refused,
    // while 'b' differs in the last number and is accepted.
    EXPECT_THROW(db.ExecuteSQL(QStringLiteral("INSERT INTO FCSkeletons VALUES ('c', 1, 1, 1)")), DbError);
}

TEST_F(Schema, ReferenceAndSettingsRowsComeWithTheFile)
{
    EXPECT_EQ(count("SELECT count(*) FROM Quadrants WHERE id BETWEEN 1 AND 4"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM FiveCommandments WHERE id BETWEEN 1 AND 5"), 5);
    EXPECT_EQ(count("SELECT count(*) FROM SysSettings WHERE caption='SES_Formula'"), 1);
    // Written as a number, so a change of the schema version has to be made here as well.
    EXPECT_EQ(db.userVersion(), 11);
}

TEST(SampleIdea, IsTheOneCurrentIdeaOfANewFile)
{
    // Passing true gives databases that already hold a marked idea; the Schema fixture omits it
    // and inserts ideas 1 and 2 itself.
    TestDatabases fixture(true);
    EXPECT_EQ(count("SELECT count(*) FROM Idea WHERE currentproject=1"), 1);
    EXPECT_FALSE(db.SelectSQL(QStringLiteral("SELECT title FROM Idea WHERE currentproject=1")).first().text(0).isEmpty());
}

} // namespace
