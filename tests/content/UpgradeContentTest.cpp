// A file of an older schema, once brought up to date, holds the same
// reference rows and dictionary entries as a new installation: stale rows of
// the method are replaced, none is missing and none is there twice, while
// the writer's own skeleton scenes stay.

#include "Database.h"
#include "ProjectSchema.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

namespace {

// Schema version 10: no trope tables, a dictionary and reference tables
// with stale rows and columns of their own, and a skeleton the writer saved
// for a genre that ships none.
const char* kVersion10 = R"sql(
CREATE TABLE Idea (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, currentproject INTEGER);
CREATE TABLE SysSettings (caption TEXT, value TEXT);
CREATE TABLE Dictionary (id INTEGER PRIMARY KEY AUTOINCREMENT, fldName TEXT, caption TEXT, content TEXT);
CREATE TABLE ContentGenre (id INTEGER PRIMARY KEY AUTOINCREMENT, caption TEXT, category TEXT, oldcolumn TEXT);
CREATE TABLE POV (id INTEGER PRIMARY KEY AUTOINCREMENT, Item TEXT, nr INTEGER, Content TEXT);
CREATE TABLE FCSkeletons (caption TEXT, ContentGenre_id INTEGER, Quadrants_id INTEGER, FiveCommandments_id INTEGER);
INSERT INTO Idea (id, title, currentproject) VALUES (3, 'An old idea', 1);
INSERT INTO SysSettings VALUES ('SES_Formula', '1');
INSERT INTO Dictionary (fldName, caption, content) VALUES ('ContentGenre', 'Old', '<p>old</p>'),
  ('RetiredKey', 'Retired', '<p>gone</p>');
INSERT INTO Dictionary (id, fldName, caption, content) VALUES (900, 'POV', 'Old', '<p>old</p>');
INSERT INTO ContentGenre VALUES (1, 'Aktion', 'extern', 'x'), (40, 'Stale', 'Internal', 'y');
INSERT INTO POV VALUES (0, 'Person', 0, '-- Please select --'), (1, 'Person', 1, 'I');
INSERT INTO FCSkeletons VALUES ('My own opening', 1, 1, 1), ('My own turn', 1, 1, 2);
PRAGMA user_version = 10;
)sql";

TEST(UpgradedContent, AVersion10FileHoldsTheReferenceRowsAndEntriesOfANewInstallation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProjectSql sql = ProjectSql::load(ShippedSqlFolder());

    Database fresh;
    fresh.setDatabaseFile(dir.filePath(QStringLiteral("fresh.db")));
    ASSERT_TRUE(fresh.CreateDatabase());
    BuildProjectDatabase(fresh, sql, ProjectSchemaVersion, true);

    Database old;
    old.setDatabaseFile(dir.filePath(QStringLiteral("old.db")));
    ASSERT_TRUE(old.CreateDatabase());
    old.ExecuteScript(QString::fromLatin1(kVersion10));
    UpgradeProjectDatabase(old, sql, ProjectSchemaVersion);

    // The reference tables: every table of the schema that is not the writer's.
    QStringList reference;
    for (const DbRow& r : fresh.SelectSQL(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        if (!WriterTables().contains(r.text(0)))
            reference << r.text(0);
    ASSERT_TRUE(reference.contains(QStringLiteral("Dictionary")));
    ASSERT_TRUE(reference.contains(QStringLiteral("ContentGenre")));
    EXPECT_EQ(TablesSnapshot(old, reference), TablesSnapshot(fresh, reference));
    for (const QString& table : reference)
        EXPECT_EQ(old.TableColumns(table).size(), fresh.TableColumns(table).size()) << table.toStdString();

    // The shipped skeletons went in beside the writer's own, which stayed.
    const QString skeletons = QStringLiteral("SELECT caption, ContentGenre_id, Quadrants_id, FiveCommandments_id "
                                             "FROM FCSkeletons WHERE ContentGenre_id <> 1 ORDER BY 2, 3, 4");
    QStringList shipped, upgraded;
    for (const DbRow& r : fresh.SelectSQL(skeletons))
        shipped << r.text(0);
    for (const DbRow& r : old.SelectSQL(skeletons))
        upgraded << r.text(0);
    EXPECT_FALSE(shipped.isEmpty());
    EXPECT_EQ(upgraded, shipped);
    EXPECT_EQ(old.SelectSQL(QStringLiteral("SELECT caption FROM FCSkeletons WHERE ContentGenre_id = 1 ORDER BY "
                                           "FiveCommandments_id"))
                  .rowCount(),
              2);
    // The writer's setting stays as it was.
    EXPECT_EQ(old.SelectSQL(QStringLiteral("SELECT value FROM SysSettings WHERE caption = 'SES_Formula'")).first().text(0),
              QStringLiteral("1"));

    // A second upgrade of the same file changes none of it.
    const QStringList once = TablesSnapshot(old, reference + QStringList{QStringLiteral("FCSkeletons")});
    UpgradeProjectDatabase(old, sql, ProjectSchemaVersion);
    EXPECT_EQ(TablesSnapshot(old, reference + QStringList{QStringLiteral("FCSkeletons")}), once);
}

} // namespace
