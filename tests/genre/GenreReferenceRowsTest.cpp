// The shipped reference rows that the genre tool relies on by their ids and
// names (not by their wording).

#include "GenreFixture.h"

namespace {

// Returns the captions of a table in id order and checks on the way that the ids run 1, 2, 3
// without a gap. The form relies on this, because it turns a radio index into an id by adding one.
QStringList Captions(const QString& table)
{
    QStringList out;
    // The expected id moves on with each row whether or not it matched, so with ids 1, 2, 4, 5
    // both rows after the gap are reported.
    qint64 expectedId = 1;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id, caption FROM %1 ORDER BY id").arg(table))) {
        EXPECT_EQ(r.int64("id"), expectedId++) << table.toStdString();
        out << r.text("caption");
    }
    return out;
}

// The items of a radio group, each up to its first " (".
QStringList ItemNames(const RadioGroup* group)
{
    // The text from " (" on is cut off because the tables hold the bare name. An item without a
    // bracket comes back whole.
    QStringList out;
    for (int i = 0; i < group->count(); ++i)
        out << group->button(i)->text().section(QStringLiteral(" ("), 0, 0);
    return out;
}

TEST(GenreReferenceRows, TheKindTablesRunFromOneInTheOrderOfTheRadioItems)
{
    TestDatabases databases(false, true);
    ScopedMessageRecorder messages;
    // This test does not use the GenreTest fixture, so it makes the shared Funcs itself unless an
    // earlier test has left one.
    if (!Funcs)
        Funcs = std::make_unique<MyFunctions>();
    ctGenre form;
    // Comparing whole lists checks number, names and order at once: an item moved in the form but
    // not in the table would store another genre's id.
    EXPECT_EQ(Captions(QStringLiteral("TimeGenre")), ItemNames(form.rgTime()));
    EXPECT_EQ(Captions(QStringLiteral("StructureGenre")), ItemNames(form.rgStructure()));
    EXPECT_EQ(Captions(QStringLiteral("StyleGenreCategory")), ItemNames(form.rgStyleCategory()));
    EXPECT_EQ(Captions(QStringLiteral("RealityGenre")), ItemNames(form.rgReality()));
    // Mediums are picked by name and stored by id, not by place, so there is no item order to
    // compare and it is enough that some exist.
    EXPECT_FALSE(Captions(QStringLiteral("StyleGenreMedium")).isEmpty());
    EXPECT_EQ(CountRows(QStringLiteral("RealityGenre"), QStringLiteral("spectrum IS NULL OR spectrum = ''")), 0);

    QStringList cores;
    // The names must match to the letter and in id order, since the content page has one section
    // for each of these four cores.
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT core FROM FourCoreFramework ORDER BY id")))
        cores << r.text(0);
    EXPECT_EQ(cores, (QStringList{"Core Value", "Core Need", "Core Emotion", "Core Event"}));

    // Every sub-genre belongs to a content genre, and every content genre
    // has sub-genres to offer.
    EXPECT_EQ(CountRows(QStringLiteral("ContentGenreSub"),
                        QStringLiteral("ContentGenre_id NOT IN (SELECT id FROM ContentGenre)")),
              0);
    EXPECT_EQ(CountRows(QStringLiteral("ContentGenre"), QStringLiteral("id NOT IN (SELECT ContentGenre_id FROM "
                                                                       "ContentGenreSub)")),
              0);
    EXPECT_EQ(CountRows(QStringLiteral("ContentGenreSub"), QStringLiteral("subgenre IS NULL OR subgenre = ''")), 0);

    // Each key needs exactly one row whose text is not empty and equals its default. A row with a
    // null text meets neither condition in SQL and would bring the count to 0.
    for (const char* key : {"ContentGenre", "FCFCoreValue", "TimeGenre", "StructureGenre", "StyleGenre",
                            "RealityGenre"})
        EXPECT_EQ(CountRows(QStringLiteral("Dictionary"), QStringLiteral("fldName = ? AND content <> '' AND "
                                                                         "defContent = content"),
                            {QString::fromLatin1(key)}),
                  1)
            << key;
    EXPECT_TRUE(messages->messages().isEmpty());
}

} // namespace
