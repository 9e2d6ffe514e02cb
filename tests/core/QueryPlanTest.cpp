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
    // The current idea: the state object made at start-up and at each idea
    // chosen, and the mark moved to another idea (which writes every idea).
    {"current idea", "SELECT * FROM Idea WHERE currentproject=1"},
    {"current idea's mark taken", "UPDATE Idea SET currentproject=0", {"Idea"}},
    {"current idea's mark set", "UPDATE Idea SET currentproject=1 WHERE id=?"},
    {"current idea's mark checked", "SELECT id FROM Idea WHERE currentproject=1"},
    {"idea shown", "SELECT *, strftime('%d.%m.%Y %H:%M', modified) AS mModified FROM Idea WHERE id=?"},
    {"idea of a tool", "SELECT * FROM Idea WHERE id=?"},
    {"idea stored",
     "UPDATE Idea SET whatif=?, incitingincident=?, protagonist=?, title=?, modified=? WHERE id=?"},
    {"idea deleted", "DELETE FROM Idea WHERE id=?"},
    {"idea's genre stored", "UPDATE Idea SET GenreGlobal=? WHERE id=?"},
    {"idea's sub-genre in the genre report",
     "SELECT ContentGenreSub.* FROM ContentGenreSub INNER JOIN Idea ON ContentGenreSub.id = Idea.ContentGenreSub_id "
     "WHERE ( Idea.id = ? )"},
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
    {"scene stored",
     "UPDATE Scenes SET caption=?, Quadrants_id=?, FiveCommandments_id=?, isFoolscap=? WHERE id=?"},
    {"scene's origin", "UPDATE Scenes SET idOrigin=? WHERE id=?"},
    {"scene deleted", "DELETE FROM Scenes WHERE id=?"},
    // The five commandments' plot turns and their dialogs.
    {"plot-turn list",
     "SELECT id, tppcevent, tppccategory, CASE WHEN tppccategory=1 THEN 'PC' ELSE 'TP' END AS what FROM TPPC WHERE "
     "Scenes_id=? ORDER BY tppccategory, id"},
    {"plot turn shown", "SELECT * FROM TPPC WHERE id=?"},
    {"plot turn stored", "UPDATE TPPC SET tppcevent=?, tppccategory=? WHERE id=?"},
    {"turning point's how stored", "UPDATE TPPC SET tphow=? WHERE id=?"},
    {"plot turn deleted", "DELETE FROM TPPC WHERE id=?"},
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
    {"avatar stored",
     "UPDATE Avatar SET AvatarName=?, AvatarRole_id=?, AvatarSex_id=?, AvatarAge=?, AvatarWant=?, AvatarNeed=?, "
     "AvatarDesire=? WHERE id=?"},
    {"avatar's origin", "UPDATE Avatar SET idOrigin=? WHERE id=?"},
    {"avatar deleted", "DELETE FROM Avatar WHERE id=?"},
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
    {"trope scene stored",
     "UPDATE TropeScenes SET annotations=?, scene=?, place=?, goal=?, link=?, source=?, Sources_id=?, tactic=? WHERE "
     "id=?"},
    {"trope scene deleted", "DELETE FROM TropeScenes WHERE id=?"},
    {"trope list", "SELECT * FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr ASC, id ASC"},
    {"trope report and export", "SELECT * FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr, id"},
    {"trope shown", "SELECT * FROM TropeTropes WHERE id=?"},
    {"trope added",
     "INSERT INTO TropeTropes (devfrom, devto, features, outcome, outcomeybna, trope, TropeScenes_id, nr) SELECT ?, "
     "?, ?, ?, ?, ?, ?, COALESCE(MAX(nr), 0) + 1 FROM TropeTropes WHERE TropeScenes_id=?"},
    {"trope stored, also at each key of its features",
     "UPDATE TropeTropes SET devfrom=?, devto=?, features=?, outcome=?, outcomeybna=?, trope=?, TropeScenes_id=?, "
     "nr=COALESCE(?, nr) WHERE id=?"},
    {"trope deleted", "DELETE FROM TropeTropes WHERE id=?"},
    {"tropes renumbered", "UPDATE TropeTropes SET nr=? WHERE id=?"},
    // The writer's own dictionary entries.
    {"explanation of a key", "SELECT * FROM dictionary WHERE fldName=?", {}, &dbu},
    {"entry name taken", "SELECT * FROM Dictionary WHERE fldName=? AND id<>?", {}, &dbu},
    {"entry shown", "SELECT * FROM Dictionary WHERE id=?", {}, &dbu},
    {"entry stored", "UPDATE Dictionary SET fldName=?, caption=?, content=? WHERE id=?", {}, &dbu},
};

// The tables of the bound fields: each field reads its column of the
// record shown and writes it at every key.
const char* const kBoundTables[] = {"Idea", "Scenes", "TPPC", "Avatar"};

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
    // A bound field's read and its write at each key, as the binding makes
    // them from its table and column, and the look for a record another
    // window may have deleted, made before a write into it.
    for (const char* table : kBoundTables) {
        const QString name = QString::fromLatin1(table);
        QString column;
        for (const DbRow& c : db.SelectSQL(QStringLiteral("PRAGMA table_info(\"%1\")").arg(name)))
            if (column.isEmpty() && c.int64("pk") == 0)
                column = c.text("name");
        for (const QString& sql : {QStringLiteral("SELECT * FROM %1 WHERE id=?").arg(name),
                                   QStringLiteral("UPDATE %1 SET %2=? WHERE id=?").arg(name, column),
                                   QStringLiteral("SELECT id FROM %1 WHERE id=?").arg(name)})
            EXPECT_TRUE(scannedTables(db, sql).isEmpty()) << sql.toStdString();
    }
}

// The links of the writer's tables to their parents that lead no index
// (as "Table.column"). A delete of an idea, a scene, an avatar or a trope
// scene takes its rows in the other tables with it through those links;
// the plans do not show those lookups, and without such an index each of
// them reads the whole of the linked table.
QStringList unindexedLinks(Database& d)
{
    QStringList links;
    for (const QString& table : kGrowing) {
        if (!d.hasTable(table))
            continue;
        QStringList leading;
        for (const DbRow& index : d.SelectSQL(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table)))
            for (const DbRow& column : d.SelectSQL(QStringLiteral("PRAGMA index_info(\"%1\")").arg(index.text("name"))))
                if (column.int64("seqno") == 0)
                    leading << column.text("name");
        for (const DbRow& link : d.SelectSQL(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(table)))
            if (!leading.contains(link.text("from")))
                links << table + QLatin1Char('.') + link.text("from");
    }
    return links;
}

TEST(QueryPlans, EveryLinkToAParentLeadsAnIndex)
{
    TestDatabases databases;
    EXPECT_EQ(unindexedLinks(db), QStringList());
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
TEST(QueryPlans, WithoutTheIndexesTheLookupsScanAndTheLinksAreUnindexed)
{
    TestDatabases databases;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql LIKE "
                                                      "'CREATE INDEX%'")))
        db.ExecuteScript(QStringLiteral("DROP INDEX \"%1\"").arg(r.text(0)));
    EXPECT_EQ(scannedTables(db, sqlOf("scene list")), QStringList{"Scenes"});
    EXPECT_EQ(scannedTables(db, sqlOf("Foolscap cell of a key")), QStringList{"Scenes"});
    EXPECT_EQ(scannedTables(db, sqlOf("plot-turn list")), QStringList{"TPPC"});
    EXPECT_EQ(scannedTables(db, sqlOf("trope list")), QStringList{"TropeTropes"});
    EXPECT_EQ(scannedTables(db, sqlOf("current idea")), QStringList{"Idea"});
    EXPECT_EQ(unindexedLinks(db), (QStringList{"Scenes.Idea_id", "TPPC.Scenes_id", "Avatar.Idea_id",
                                               "AvatarArchetype.Avatar_id", "TropeTropes.TropeScenes_id"}));
}

} // namespace
