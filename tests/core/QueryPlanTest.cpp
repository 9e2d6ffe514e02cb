// The statements a writer waits on that pick rows by a key (the record
// shown, the rows of one parent, the cell of a plan) find them through an
// index, however many rows the writer's tables hold: none of them scans a
// table that grows with the writer's work. The statements are the tools'
// own, as they run them; a list of every row of a table scans that table
// by nature and names it.

#include "Database.h"
#include "Globals.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace {

// The tables that grow with the writer's work (Dictionary: the writer's own
// entries in the user dictionary). The reference tables of the method and
// the one settings row do not.
const QStringList kGrowing = {"Idea", "Scenes", "TPPC", "Avatar", "AvatarArchetype", "TropeScenes", "TropeTropes",
                              "Dictionary"};

struct Statement {
    const char* where; // the tool and the step that runs it
    const char* sql;
    QStringList scans = {}; // tables it lists every row of
    Database* on = &db;
};

const Statement kStatements[] = {
    // The scene list, the scene editor and its Foolscap mark.
    {"scene list",
     "SELECT Scenes.id, Scenes.caption, (CASE WHEN isFoolscap=1 Then '\u2713' Else '' END) AS fc, "
     "(Scenes.Quadrants_id || '-' || Scenes.FiveCommandments_id) AS qcom FROM Scenes WHERE ( Scenes.Idea_id = ? ) "
     "ORDER BY qcom, isFoolscap DESC, id"},
    {"scene shown", "SELECT * FROM Scenes WHERE id=?"},
    {"scene editor: another Foolscap scene of the cell",
     "SELECT * FROM Scenes WHERE Quadrants_id = ? AND FiveCommandments_id = ? AND id <> ? AND isFoolscap = 1  AND "
     "Idea_id = ?"},
    {"scene editor: its mark taken",
     "UPDATE Scenes SET isFoolscap=0 WHERE Quadrants_id = ? AND FiveCommandments_id = ? AND id <> ? AND isFoolscap = "
     "1 AND Idea_id = ?"},
    {"scene deleted", "DELETE FROM Scenes WHERE id=?"},
    {"bound field of a scene", "UPDATE Scenes SET fcincitingincident=? WHERE id=?"},
    // The five commandments' plot turns and their dialogs.
    {"plot-turn list",
     "SELECT id, tppcevent, tppccategory, CASE WHEN tppccategory=1 THEN 'PC' ELSE 'TP' END AS what FROM TPPC WHERE "
     "Scenes_id=? ORDER BY tppccategory, id"},
    {"plot turn shown", "SELECT * FROM TPPC WHERE id=?"},
    {"plot turn stored", "UPDATE TPPC SET tppcevent=?, tppccategory=? WHERE id=?"},
    // The Foolscap plan.
    {"Foolscap grid", "SELECT * FROM Scenes WHERE Idea_id=? AND isFoolscap=1 ORDER BY Quadrants_id, FiveCommandments_id, id"},
    {"Foolscap cell of a key",
     "SELECT id FROM Scenes WHERE Idea_id=? AND Quadrants_id=? AND FiveCommandments_id=? AND isFoolscap=1 ORDER BY id"},
    {"Foolscap line stored", "UPDATE Scenes SET caption=? WHERE id=?"},
    {"skeleton cell", "SELECT * FROM FCSkeletons WHERE ContentGenre_id=? AND Quadrants_id=? AND FiveCommandments_id=?"},
    // Avatar development.
    {"avatar list",
     "SELECT Avatar.*, AvatarRole.caption AS Role, AvatarSex.caption AS Sex FROM AvatarRole INNER JOIN Avatar ON "
     "AvatarRole.id = Avatar.AvatarRole_id INNER JOIN AvatarSex ON AvatarSex.id = Avatar.AvatarSex_id WHERE ( "
     "Avatar.Idea_id = ? ) ORDER BY Avatar.AvatarRole_id"},
    {"avatar shown", "SELECT * FROM Avatar WHERE id=?"},
    {"avatar's archetypes",
     "SELECT AvatarArchetype.id, AvatarArchetype.CharacterArchetype_id, CharacterArchetype.caption, "
     "CharacterArchetype.captionalternate, CharacterArchetype.coredesire, CharacterArchetype.examples FROM "
     "CharacterArchetype INNER JOIN AvatarArchetype ON CharacterArchetype.id = AvatarArchetype.CharacterArchetype_id "
     "WHERE ( AvatarArchetype.Avatar_id = ? ) ORDER BY AvatarArchetype.id"},
    {"archetype added",
     "INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) SELECT ?, ?, ? WHERE NOT EXISTS "
     "(SELECT 1 FROM AvatarArchetype WHERE Avatar_id=? AND CharacterArchetype_id=?)"},
    {"archetype changed",
     "UPDATE AvatarArchetype SET CharacterArchetype_id=?, category=? WHERE id=? AND Avatar_id=? AND NOT EXISTS "
     "(SELECT 1 FROM AvatarArchetype WHERE Avatar_id=? AND CharacterArchetype_id=? AND id<>?)"},
    {"archetype removed", "DELETE FROM AvatarArchetype WHERE id=? AND Avatar_id=?"},
    {"archetype of the list shown",
     "SELECT CharacterArchetype.*, AvatarArchetype.category FROM CharacterArchetype INNER JOIN AvatarArchetype ON "
     "CharacterArchetype.id = AvatarArchetype.CharacterArchetype_id WHERE CharacterArchetype.id = ? AND "
     "AvatarArchetype.Avatar_id = ? AND AvatarArchetype.id = ?"},
    // The idea export, member by member.
    {"export: scenes", "SELECT * FROM Scenes WHERE Idea_id=? ORDER BY Quadrants_id, FiveCommandments_id, id"},
    {"export: plot turns",
     "SELECT TPPC.* FROM Scenes INNER JOIN TPPC ON Scenes.id = TPPC.Scenes_id INNER JOIN Idea ON Idea.id = "
     "Scenes.Idea_id WHERE ( Idea.id = ? )"},
    {"export: avatars", "SELECT Avatar.* FROM Idea INNER JOIN Avatar ON Idea.id = Avatar.Idea_id WHERE ( Idea.id = ? )"},
    {"export: archetypes",
     "SELECT AvatarArchetype.* FROM Avatar INNER JOIN AvatarArchetype ON Avatar.id = AvatarArchetype.Avatar_id "
     "INNER JOIN Idea ON Idea.id = Avatar.Idea_id WHERE ( Idea.id = ? )"},
    // The tropes: the scene list counts each scene's tropes.
    {"trope scene list",
     "SELECT TropeScenes.*, COUNT( TropeTropes.id ) AS anz FROM TropeScenes LEFT OUTER JOIN TropeTropes ON "
     "TropeScenes.id = TropeTropes.TropeScenes_id GROUP BY TropeScenes.id ORDER BY TropeScenes.scene",
     {"TropeScenes"}},
    {"trope scene search",
     "SELECT TropeScenes.*, COUNT( TropeTropes.id ) AS anz FROM TropeScenes LEFT OUTER JOIN TropeTropes ON "
     "TropeScenes.id = TropeTropes.TropeScenes_id WHERE TropeScenes.scene LIKE ? OR TropeScenes.goal LIKE ? OR "
     "TropeScenes.tactic LIKE ? OR TropeScenes.annotations LIKE ? OR TropeTropes.trope LIKE ? GROUP BY "
     "TropeScenes.id",
     {"TropeScenes"}},
    {"trope scene shown", "SELECT * FROM TropeScenes WHERE id=?"},
    {"trope list", "SELECT * FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr ASC, id ASC"},
    {"trope report and export", "SELECT * FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr, id"},
    {"trope shown", "SELECT * FROM TropeTropes WHERE id=?"},
    {"trope added",
     "INSERT INTO TropeTropes (devfrom, devto, features, outcome, outcomeybna, trope, TropeScenes_id, nr) SELECT ?, "
     "?, ?, ?, ?, ?, ?, COALESCE(MAX(nr), 0) + 1 FROM TropeTropes WHERE TropeScenes_id=?"},
    {"tropes renumbered", "UPDATE TropeTropes SET nr=? WHERE id=?"},
    // The writer's own dictionary entries.
    {"explanation of a key", "SELECT * FROM dictionary WHERE fldName=?", {}, &dbu},
    {"entry name taken", "SELECT * FROM Dictionary WHERE fldName=? AND id<>?", {}, &dbu},
};

// The growing tables the plan reads every row of: a scan, or an index the
// statement makes for itself by reading them.
QStringList scannedTables(Database& d, const QString& sql)
{
    static const QRegularExpression step(QStringLiteral(R"(^(SCAN|SEARCH) (?:TABLE )?(\w+))"));
    QList<QVariant> values;
    for (qsizetype i = sql.count(QLatin1Char('?')); i > 0; --i)
        values << 1;
    QStringList scanned;
    for (const DbRow& r : d.SelectSQL(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values)) {
        const QString detail = r.text("detail");
        const QRegularExpressionMatch m = step.match(detail);
        if (!m.hasMatch() || !kGrowing.contains(m.captured(2), Qt::CaseInsensitive))
            continue;
        if (m.captured(1) == QLatin1String("SCAN") || detail.contains(QLatin1String("AUTOMATIC")))
            scanned << m.captured(2);
    }
    return scanned;
}

QString sqlOf(const char* where)
{
    for (const Statement& s : kStatements)
        if (qstrcmp(s.where, where) == 0)
            return QString::fromUtf8(s.sql);
    ADD_FAILURE() << "no statement " << where;
    return {};
}

TEST(QueryPlans, NoStatementOfARecordOrOfOneParentScansTheWritersTables)
{
    TestDatabases databases;
    for (const Statement& s : kStatements) {
        QStringList scanned = scannedTables(*s.on, QString::fromUtf8(s.sql));
        for (const QString& listed : s.scans)
            scanned.removeAll(listed);
        EXPECT_TRUE(scanned.isEmpty()) << s.where << " scans " << scanned.join(", ").toStdString();
    }
}

// The scene list of an idea, which the scene tools fill as they open, is
// read from the index alone: no scene's row, however wide, is read for it.
TEST(QueryPlans, TheSceneListReadsNoSceneRow)
{
    TestDatabases databases;
    QStringList details;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("EXPLAIN QUERY PLAN ") + sqlOf("scene list"), {1}))
        details << r.text("detail");
    EXPECT_TRUE(details.first().contains(QLatin1String("USING COVERING INDEX"))) << details.join(" | ").toStdString();
}

// The check itself: without the indexes the same statements scan.
TEST(QueryPlans, WithoutTheIndexesTheSceneListAndTheCellLookupScan)
{
    TestDatabases databases;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql LIKE "
                                                      "'CREATE INDEX%'")))
        db.ExecuteScript(QStringLiteral("DROP INDEX \"%1\"").arg(r.text(0)));
    EXPECT_EQ(scannedTables(db, sqlOf("scene list")), QStringList{"Scenes"});
    EXPECT_EQ(scannedTables(db, sqlOf("Foolscap cell of a key")), QStringList{"Scenes"});
    EXPECT_EQ(scannedTables(db, sqlOf("plot-turn list")), QStringList{"TPPC"});
    EXPECT_EQ(scannedTables(db, sqlOf("trope list")), QStringList{"TropeTropes"});
}

} // namespace
