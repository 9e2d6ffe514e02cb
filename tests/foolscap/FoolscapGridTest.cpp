// The Foolscap grid: each line typed is stored at once as the idea's
// Foolscap scene of its cell, beside any ordinary scene of that cell.

#include "FoolscapFixture.h"

namespace {

class FoolscapGrid : public FoolscapTest {
protected:
    qint64 idea = 0;
    wFoolscap* w = nullptr;

    void openOnNewIdea()
    {
        idea = AddIdea({.title = "Plan"}, true);
        databases.refreshAppState();
        w = open();
    }
    // The Foolscap scenes of the idea in the cell.
    QList<qint64> cellScenes(qint64 quadrant, qint64 commandment) const
    {
        QList<qint64> ids;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id FROM Scenes WHERE Idea_id=? AND Quadrants_id=? "
                                                          "AND FiveCommandments_id=? AND isFoolscap=1 ORDER BY id"),
                                           {idea, quadrant, commandment}))
            ids << r.int64(0);
        return ids;
    }
};

struct Cell {
    int element;
    qint64 quadrant;
    qint64 commandment;
};

TEST_F(FoolscapGrid, TypingInsertsTheCellsSceneOnceAndThenUpdatesItBesideAnOrdinaryScene)
{
    openOnNewIdea();
    const Cell cells[] = {{0, 1, 1}, {7, 2, 3}, {13, 3, 4}, {19, 4, 5}};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.element);
        const qint64 ordinary =
            AddScene(idea, QStringLiteral("ordinary"), cell.quadrant, cell.commandment, /*foolscap=*/false);
        TableWriteLog log({QStringLiteral("Scenes")});

        TypeText(w->fc()->FCFC(cell.element), QStringLiteral("ab"));

        const QList<qint64> scenes = cellScenes(cell.quadrant, cell.commandment);
        ASSERT_EQ(scenes.size(), 1);
        const qint64 scene = scenes.first();
        EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), scene), QVariant(QStringLiteral("ab")));
        // Its own key as its origin, by which the export relinks its plot turns.
        EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("idOrigin"), scene).toLongLong(), scene);
        EXPECT_EQ(log.valuesSet(QStringLiteral("Scenes"), QStringLiteral("caption")),
                  (QList<QVariant>{QStringLiteral("ab")}));
        int inserts = 0;
        for (const LoggedWrite& write : log.writes()) {
            inserts += write.op == QLatin1String("INSERT") ? 1 : 0;
            EXPECT_EQ(write.id, scene) << write.op.toStdString();
        }
        EXPECT_EQ(inserts, 1);
        EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), ordinary),
                  QVariant(QStringLiteral("ordinary")));
        EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("isFoolscap"), ordinary).toLongLong(), 0);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// A line stores each key into the scene its earlier key stored into only
// while that scene is still the idea's Foolscap scene of the cell, the one
// of the highest id; whatever another window did to it meanwhile, the key
// stores the whole line where the cell's lookup finds its scene, or makes
// one, and the scene changed elsewhere keeps what it had.
TEST_F(FoolscapGrid, AKeyStoresIntoTheScenesOfEarlierKeysOnlyWhileItIsStillTheCellsFoolscapScene)
{
    openOnNewIdea();
    struct Case {
        const char* what;
        int element;
        qint64 quadrant;
        qint64 commandment;
        const char* elsewhere; // applied to the scene (?1) the first keys made
        bool newScene;        // the next key stores a scene of its own
    };
    const Case cases[] = {
        {"deleted", 0, 1, 1, "DELETE FROM Scenes WHERE id=?", true},
        {"no longer the Foolscap scene", 6, 2, 2, "UPDATE Scenes SET isFoolscap=0 WHERE id=?", true},
        {"moved to another cell", 12, 3, 3, "UPDATE Scenes SET Quadrants_id=1, FiveCommandments_id=5 WHERE id=?",
         true},
        {"a newer Foolscap scene beside it", 18, 4, 4, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fcSceneField* line = w->fc()->FCFC(c.element);
        TypeText(line, QStringLiteral("ab"));
        const QList<qint64> first = cellScenes(c.quadrant, c.commandment);
        ASSERT_EQ(first.size(), 1);
        qint64 expected = 0;
        if (c.elsewhere) {
            db.ExecuteSQL(QString::fromLatin1(c.elsewhere), {first.first()});
        } else {
            expected = FoolscapTest::AddScene(idea, QStringLiteral("newer"), c.quadrant, c.commandment);
        }
        TypeText(line, QStringLiteral("c"));
        const QList<qint64> now = cellScenes(c.quadrant, c.commandment);
        ASSERT_FALSE(now.isEmpty());
        if (c.newScene) {
            ASSERT_EQ(now.size(), 1);
            EXPECT_NE(now.first(), first.first());
            expected = now.first();
        }
        EXPECT_EQ(now.last(), expected);
        EXPECT_EQ(FoolscapTest::Column(QStringLiteral("Scenes"), QStringLiteral("caption"), expected),
                  QVariant(QStringLiteral("abc")));
        // The scene changed elsewhere keeps its text, if it is there.
        const QVariant old = FoolscapTest::Column(QStringLiteral("Scenes"), QStringLiteral("caption"), first.first());
        EXPECT_TRUE(old.isNull() || old == QVariant(QStringLiteral("ab"))) << old.toString().toStdString();
        // And the key after it goes on in the same scene.
        TypeText(line, QStringLiteral("d"));
        EXPECT_EQ(FoolscapTest::Column(QStringLiteral("Scenes"), QStringLiteral("caption"), expected),
                  QVariant(QStringLiteral("abcd")));
    }
    EXPECT_TRUE(messages->texts().isEmpty());

    // The idea's row deleted with its scenes left behind: nothing is stored,
    // and the writer hears it once.
    fcSceneField* line = w->fc()->FCFC(3);
    TypeText(line, QStringLiteral("ab"));
    const qint64 scene = cellScenes(1, 4).first();
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
    TypeText(line, QStringLiteral("cd"));
    EXPECT_EQ(messages->texts(), QStringList{"Ooops - this idea no longer exists!"});
    EXPECT_EQ(FoolscapTest::Column(QStringLiteral("Scenes"), QStringLiteral("caption"), scene),
              QVariant(QStringLiteral("ab")));
    EXPECT_EQ(line->text(), QStringLiteral("abcd"));
}

TEST_F(FoolscapGrid, EmptyingALineKeepsItsSceneWithAnEmptyCaption)
{
    openOnNewIdea();
    fcSceneField* field = w->fc()->FCFC(2);
    TypeText(field, QStringLiteral("x"));
    PressKey(field, Qt::Key_Backspace);
    EXPECT_EQ(FoolscapScenes(idea), QStringList{"1/3:"});
}

TEST_F(FoolscapGrid, OldDataWithTwoScenesInACellShowsAndUpdatesTheNewerAndRowsOffTheGridAreSkipped)
{
    idea = AddIdea({.title = "Old data"}, true);
    const qint64 older = AddScene(idea, QStringLiteral("older"), 2, 1);
    const qint64 newer = AddScene(idea, QStringLiteral("newer"), 2, 1);
    // Rows of an imported idea whose keys give no cell, or another cell.
    AddScene(idea, QStringLiteral("quadrant 0"), 0, 3);
    AddScene(idea, QStringLiteral("quadrant 5"), 5, 1);
    AddScene(idea, QStringLiteral("commandment 9"), 2, 9);
    AddScene(idea, QStringLiteral("commandment 0"), 3, 0);
    databases.refreshAppState();
    w = open();

    QStringList expected(20);
    expected[5] = QStringLiteral("newer");
    EXPECT_EQ(grid(w), expected);

    TypeText(w->fc()->FCFC(5), QStringLiteral("!"));
    EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), newer), QVariant(QStringLiteral("newer!")));
    EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), older), QVariant(QStringLiteral("older")));
    EXPECT_EQ(cellScenes(2, 1), (QList<qint64>{older, newer}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(FoolscapGrid, AFailedLookupShowsTheErrorOnceAndWritesNothing)
{
    openOnNewIdea();
    // With the table gone the lookup fails; a write after it would fail too
    // and say "DB Error: ".
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Scenes RENAME TO ScenesAway"));
    TypeText(w->fc()->FCFC(4), QStringLiteral("xy"));
    db.ExecuteSQL(QStringLiteral("ALTER TABLE ScenesAway RENAME TO Scenes"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QLatin1String("Error: ")));
    EXPECT_TRUE(messages->texts().first().contains(QLatin1String("Scenes")));
    EXPECT_TRUE(FoolscapScenes(idea).isEmpty());

    // The next change stores the line as it stands.
    TypeText(w->fc()->FCFC(4), QStringLiteral("z"));
    EXPECT_EQ(FoolscapScenes(idea), QStringList{"1/5:xyz"});
}

TEST_F(FoolscapGrid, ARefusedWriteIsToldOnceAndLeavesNoHalfOfItsScene)
{
    openOnNewIdea();
    // The insert goes in, its origin cannot be set: the transaction takes
    // the insert back.
    db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse AFTER UPDATE OF idOrigin ON main.Scenes "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TypeText(w->fc()->FCFC(9), QStringLiteral("ab"));
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused"});
    EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("1")), 0);

    db.ExecuteSQL(QStringLiteral("DROP TRIGGER temp.refuse"));
    TypeText(w->fc()->FCFC(9), QStringLiteral("c"));
    EXPECT_EQ(FoolscapScenes(idea), QStringList{"2/5:abc"});
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(FoolscapGrid, ASceneWhoseMarkWasTakenIsNotShownAndItsCellGetsANewFoolscapScene)
{
    idea = AddIdea({.title = "Marked"}, true);
    const qint64 unmarked = AddScene(idea, QStringLiteral("was foolscap"), 4, 2);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET isFoolscap=0 WHERE id=?"), {unmarked});
    databases.refreshAppState();
    w = open();
    EXPECT_EQ(w->fc()->FCFC(16)->text(), QString());
    TypeText(w->fc()->FCFC(16), QStringLiteral("new"));
    EXPECT_EQ(FoolscapScenes(idea), QStringList{"4/2:new"});
    EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), unmarked),
              QVariant(QStringLiteral("was foolscap")));
}

} // namespace
