// The rules that the shipped reference rows keep because the tools rely on
// them, one row of the table per rule: a popup with no row to choose, an
// avatar left out of its list for want of a role, the valence check meeting
// two equal captions, a page with no row for its id, a reference text that
// ends the explanation page early or breaks the page's markup. Each rule
// lists the rows that break it; the shipped database breaks none.

#include "Database.h"
#include "Globals.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>

namespace {

using Offences = std::function<QStringList()>;

// The rule text is what a reader of a failing test sees, while name becomes part of the test's id.
// The table is built when gtest registers the tests, before SetUpTestSuite has run, so a Rule may
// only hold the work to do and must not query the database while it is being made.
struct Rule {
    const char* name; // the test's name: letters and digits only
    const char* rule;
    // Runs in the test body, not when the table is built. An empty list means that the rule is
    // kept; each text in it is printed under the rule when the test fails.
    Offences offences;
};

// Each row the statement returns is one offence, as the text of its first
// column.
Offences Sql(const QString& statement)
{
    // The statement is captured by value because the returned function outlives this call and the
    // temporary string passed to it. The query reads the global db only when the function is
    // called. A statement must therefore be written to select the rows that break a rule, not
    // those that keep it.
    return [statement] {
        QStringList out;
        // Columns after the first are ignored, so a statement has to put the row's key and its
        // fault together in one text, as the "||" chains in the rules do.
        for (const DbRow& r : db.SelectSQL(statement))
            out << r.text(0);
        return out;
    };
}

// A single part comes back without a separator. An empty list gives an empty text, so the helpers
// that join SELECTs with this need at least one column.
QString Join(const QStringList& parts, const char* separator)
{
    return parts.join(QString::fromLatin1(separator));
}

// The rows of the table whose column is NULL or blank.
Offences Unfilled(const QString& table, const QString& key, const QStringList& columns)
{
    // One SELECT per column, joined with UNION ALL, keeps a line for each blank: a row with two
    // blank columns is reported twice, naming a different column each time.
    QStringList selects;
    // With key "id", column "category" and table "ContentGenreSub" this gives SELECT id || ':
    // category is empty' FROM ContentGenreSub WHERE trim(coalesce(category, '')) = ''. The
    // coalesce is needed because a comparison with NULL is not true, and a NULL column would
    // otherwise go unreported. The key may be any SQL expression, such as a quoted table name
    // followed by || id.
    for (const QString& c : columns)
        selects << QStringLiteral("SELECT %1 || ': %2 is empty' FROM %3 WHERE trim(coalesce(%2, '')) = ''")
                       .arg(key, c, table);
    return Sql(Join(selects, " UNION ALL "));
}

// The rows whose plain text holds what a page built from it cannot take as
// it stands: "||" (the explanation panel ends a ready page there), markup
// characters (the page inserts the text unescaped, and a plain text area
// would show them as they are) or "@" (the page is filled placeholder by
// placeholder, and a text holding one would be filled in its turn).
Offences NotPlain(const QString& table, const QString& key, const QStringList& columns, bool placeholders = true)
{
    // As in Unfilled, a row is listed once for each column at fault. Here quote() puts the whole
    // text in the message, so the offending character can be found in the test's output.
    QStringList selects;
    // A NULL column is no offence here: instr() of NULL is NULL, and the WHERE clause drops the
    // row. That lets a column be optional, as the sub-genre's alias is, which appears in the plain
    // rule but not in the filled one.
    for (const QString& c : columns) {
        // The one arg() call replaces each %1 in the text, so the column's name is given once for
        // the four tests.
        QString test = QStringLiteral("instr(%1, '||') > 0 OR instr(%1, '<') > 0 OR instr(%1, '>') > 0 "
                                      "OR instr(%1, '&') > 0")
                           .arg(c);
        // Callers pass false where "@" may stand in the text: the rating descriptions have to
        // contain "@value", and the dictionary captions are not tested for it.
        if (placeholders)
            test += QStringLiteral(" OR instr(%1, '@') > 0").arg(c);
        // The tests are a bare chain of ORs, which works because they are the whole WHERE clause.
        // Adding an AND to it would need parentheses round %4. The four texts are filled in by one
        // arg() call, so a percent sign inside an inserted text is not taken for a marker.
        selects << QStringLiteral("SELECT %1 || ': %2 ' || quote(%2) FROM %3 WHERE %4").arg(key, c, table, test);
    }
    return Sql(Join(selects, " UNION ALL "));
}

// The table holds exactly the ids 1 to n: the row of id k stands for the
// choice of index k - 1.
Offences IdsOneTo(const QString& table, int n)
{
    // The recursive k counts from 1 to n. The first SELECT reports the numbers without a row, the
    // second the rows outside the range. With n = 3 and the ids 1, 2 and 4 it returns "no row for
    // id 3" and "a row beyond the choices: id 4". The count starts at 1 whatever n is, so n must
    // be at least 1.
    return Sql(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %2) "
                              "SELECT 'no row for id ' || i FROM k WHERE i NOT IN (SELECT id FROM %1) "
                              "UNION ALL SELECT 'a row beyond the choices: id ' || id FROM %1 "
                              "WHERE id NOT BETWEEN 1 AND %2")
                   .arg(table)
                   .arg(n));
}

// The table has rows, and the column names each of them once.
Offences UniqueAndPresent(const QString& table, const QString& column)
{
    // The first SELECT has no FROM and so yields its one row just when the table is empty, a case
    // in which the grouped SELECT would report nothing. With the captions War, War and Love the
    // second one returns "'War' occurs 2 times". GROUP BY puts NULLs in one group, so a single
    // NULL passes; rules that must exclude it add Unfilled.
    return Sql(QStringLiteral("SELECT 'no row' WHERE NOT EXISTS (SELECT 1 FROM %1) "
                              "UNION ALL SELECT quote(%2) || ' occurs ' || count(*) || ' times' FROM %1 "
                              "GROUP BY %2 HAVING count(*) > 1")
                   .arg(table, column));
}

// The markup of an HTML text: it starts with an element, every "<" opens a
// tag, every "&" an entity, and every element that is opened is closed in
// the order it was opened.
QString MarkupFault(const QString& html)
{
    // The checks run in a fixed order and the first fault found is the one returned. An empty or
    // blank text fails here, since nothing is left after trimming to start with "<".
    if (!html.trimmed().startsWith(QLatin1Char('<')))
        return QStringLiteral("does not start with an element");
    // A "<" counts as opening a tag if a letter, "/" or "!" follows directly. In "less < more" a
    // space follows, so it is reported, as is a "<" at the very end of the text.
    static const QRegularExpression strayLt(QStringLiteral("<(?![A-Za-z/!])"));
    // The three forms accepted after "&" are a name in letters, a decimal number and a hexadecimal
    // number, each ended by ";". So "&amp;" and "&#8211;" pass, while the "&" in "salt & pepper"
    // does not.
    static const QRegularExpression strayAmp(QStringLiteral("&(?![A-Za-z]+;|#[0-9]+;|#x[0-9A-Fa-f]+;)"));
    // The stray characters have to be looked for on their own, because the tag pattern below
    // simply passes over text it does not match and would not report them.
    if (html.contains(strayLt))
        return QStringLiteral("a \"<\" that opens no tag");
    if (html.contains(strayAmp))
        return QStringLiteral("an \"&\" that starts no entity");
    // The groups are the "/" of a closing tag, the element's name and the "/" of a self-closing
    // tag. The middle part has to be lazy: a greedy one would take the last "/" as well and leave
    // the third group empty. A name must begin with a letter, so "<!" matches no tag here and is
    // skipped.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*?(/?)>"));
    // Elements that have no closing tag in HTML. Were they put on the stack, a plain "<br>" inside
    // a paragraph would make the "</p>" after it look misplaced. A further element of this kind
    // used in the shipped texts has to be added here.
    static const QStringList empty{QStringLiteral("br"), QStringLiteral("hr"), QStringLiteral("img")};
    // The names of the elements still open, used as a stack with the innermost one last.
    QStringList open;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Lower case lets "<P>" be closed by "</p>", and lets the lookup in the list of empty
        // elements work for either spelling.
        const QString name = m.captured(2).toLower();
        if (empty.contains(name) || !m.captured(3).isEmpty())
            continue;
        if (m.captured(1).isEmpty()) {
            // For "<p><b>bold</p></b>" the stack holds p, b when "</p>" arrives. The last name
            // taken is b, not p, and that is the fault. The isEmpty() test must come first,
            // because takeLast() may not be called on an empty list.
            open << name;
        } else if (open.isEmpty() || open.takeLast() != name) {
            // Also returned when the element is open further out but is not the innermost one, as
            // in the example above.
            return QStringLiteral("</%1> closes no open <%1>").arg(name);
        }
    }
    // What is left on the stack was never closed. Only the innermost name is reported: for
    // "<p>open" that is p.
    if (!open.isEmpty())
        return QStringLiteral("<%1> is never closed").arg(open.last());
    // The empty text means sound markup; Html and the test at the end both rely on isEmpty() for
    // that.
    return QString();
}

// Joins MarkupFault to the table, since nesting cannot be tested in the SQL of the other helpers.
// NULL and empty columns are skipped, so a rule that needs the text to be there has to be paired
// with an Unfilled or a similar check, as MethodologiesFilled does for the source.
Offences Html(const QString& table, const QString& key, const QString& column)
{
    // The three names are copied into the function, as it runs after the caller's arguments are
    // gone.
    return [=] {
        QStringList out;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL AND %2 <> ''")
                                               .arg(key, column, table))) {
            // Column 0 is the key that names the row in the message and column 1 is the HTML, in
            // the order of the SELECT.
            const QString fault = MarkupFault(r.text(1));
            if (!fault.isEmpty())
                out << r.text(0) + QStringLiteral(": ") + fault;
        }
        return out;
    };
}

// The Avatar columns that a valence or break-down popup stores, each of
// which prints one line of the report.
const QStringList& RatingColumns()
{
    // The names must match BeatsItems.fldName exactly, because RatingDescriptions compares the two
    // sets both ways: a name added here without a row there fails the test, and so does a row
    // there without a name here.
    static const QStringList columns{
        "ExternalSourceEnabling",      "ExternalSourceRedirecting",   "ExternalSourceDefeating",
        "InternalSourcePerspectival",  "InternalSourcePropositional", "InternalSourceParticipatory",
        "ExternalSubsourceLuminary",   "ExternalSubsourceShadow",     "ExternalSubsourceSovereign",
        "InternalSubsourceEgoic",      "InternalSubsourceSelf",       "InternalSubsourceSoul",
        "DegreeMicro",                 "DegreeMacro",                 "DegreeMeta",
        "TimePotential",               "TimePossibility",             "TimeActuality",
        "BDRTNovFreeze",               "BDRTFreezeFlight",            "BDRTFlightFight",
        "BDDTNovFreeze",               "BDDTFreezeFlight",            "BDDTFlightFight",
    };
    return columns;
}

// Makes the rows of an SQL VALUES clause, one column wide: the texts A and B become ('A'), ('B').
// The texts are put between the quotes as they are, so they must not contain an apostrophe.
QString ValuesList(const QStringList& texts)
{
    QStringList rows;
    for (const QString& t : texts)
        rows << QStringLiteral("('%1')").arg(t);
    return Join(rows, ", ");
}

// Shared by the filled and the plain rule. The url is added for the filled rule alone: NotPlain
// would reject an address with "&" in it, and ContentGenreLink has its own test for the link.
const QStringList kGenreColumns{"caption", "category", "value", "question", "need", "emotion", "event",
                                "conventions", "obligatorymoments", "controllingidea", "subgenres"};
// captionalternate is checked for plain text here but is not in the list of ArchetypesFilled, so
// an archetype may do without it.
const QStringList kArchetypeTexts{"caption", "captionalternate", "description", "examples", "coredesire",
                                  "desire", "gift", "action", "strategy", "fear", "trap", "shadow",
                                  "incitingincident", "level1", "level2", "level3"};
// The categories the archetype chooser offers for the Jungian methodology:
// each is the name of the column that holds the archetype's trait.
const QStringList kJungianTraits{"desire", "gift", "strategy", "action", "fear", "trap", "shadow"};

// Sub-selects behind NOT IN must not return a NULL: with one in the set the test is never true,
// and the rule would report nothing. This is why many of them add an IS NOT NULL, and a new rule
// on a column that can be NULL needs it too.
std::vector<Rule> Rules()
{
    // A piece of SQL in parentheses, not a value: the database works out the lowest id when the
    // rule runs. On an empty table it is NULL and no row matches, which is why JungianFirst has a
    // SELECT of its own for that case.
    const QString jungian = QStringLiteral("(SELECT min(id) FROM CharacterMethodology)");
    // SkeletonsWhole numbers a cell as quadrant times 10 plus commandment, so quadrant 3 with
    // commandment 5 is 35. Commandments stop at 5, so no two cells share a number. Four quadrants
    // of five commandments make 20, and comparing both the rows and the distinct cells with 20
    // finds a missing cell as well as a doubled one.
    return {
        // The content genres: the Foolscap's two popups, the genre list, the pages.
        {"ContentGenreIds", "ContentGenre has no id 0 or below (0 stands for no genre)",
         Sql("SELECT 'id ' || id FROM ContentGenre WHERE id <= 0")},
        {"ContentGenreCategory", "a content genre's category is exactly \"External\" or \"Internal\"",
         Sql("SELECT id || ': ' || quote(category) FROM ContentGenre "
             "WHERE category IS NULL OR category NOT IN ('External', 'Internal')")},
        {"ContentGenreBothCategories", "both categories have genres, so neither Foolscap popup is empty",
         Sql("SELECT c || ' has no genre' FROM (SELECT 'External' AS c UNION ALL SELECT 'Internal') "
             "WHERE c NOT IN (SELECT category FROM ContentGenre WHERE category IS NOT NULL)")},
        {"ContentGenreFilled", "every column of a content genre is filled",
         Unfilled("ContentGenre", "id", kGenreColumns + QStringList{"url"})},
        {"ContentGenrePlain", "a content genre's texts are plain text with line ends",
         NotPlain("ContentGenre", "id", kGenreColumns)},
        {"ContentGenreUnique", "no two content genres share a caption", UniqueAndPresent("ContentGenre", "caption")},
        {"ContentGenreLink", "a content genre's source link is a web address",
         Sql("SELECT id || ': ' || quote(url) FROM ContentGenre WHERE url NOT LIKE 'https://%' "
             "OR instr(url, ' ') > 0 OR instr(url, '\"') > 0 OR instr(url, '<') > 0")},
        {"SubGenreBelongs", "every sub-genre belongs to a content genre",
         Sql("SELECT id || ': genre ' || quote(ContentGenre_id) FROM ContentGenreSub "
             "WHERE ContentGenre_id IS NULL OR ContentGenre_id NOT IN (SELECT id FROM ContentGenre)")},
        {"SubGenreForEveryGenre", "every content genre offers sub-genres to choose",
         Sql("SELECT id || ': ' || caption FROM ContentGenre WHERE id NOT IN "
             "(SELECT ContentGenre_id FROM ContentGenreSub WHERE ContentGenre_id IS NOT NULL)")},
        {"SubGenreFilled", "a sub-genre has its category, name, explanation and examples",
         Unfilled("ContentGenreSub", "id", {"category", "subgenre", "explanation", "example"})},
        {"SubGenrePlain", "a sub-genre's texts are plain text",
         NotPlain("ContentGenreSub", "id", {"category", "subgenre", "alias", "explanation", "example"})},
        {"SubGenreUnique", "a genre names each of its sub-genres once",
         Sql("SELECT ContentGenre_id || ': ' || subgenre FROM ContentGenreSub "
             "GROUP BY ContentGenre_id, subgenre HAVING count(*) > 1")},
        {"SubGenreListed", "the sub-genre list on a genre's page names each of its sub-genres",
         Sql("SELECT s.id || ': ' || s.subgenre FROM ContentGenreSub s JOIN ContentGenre g "
             "ON g.id = s.ContentGenre_id WHERE instr(lower(g.subgenres), lower(s.subgenre)) = 0")},

        // The genre kinds: the form's radio items and medium list, the pages.
        {"FourCores", "the Four Core Framework holds the four cores the pages look up, each once",
         Sql("WITH want(core) AS (VALUES ('Core Value'), ('Core Need'), ('Core Emotion'), ('Core Event')) "
             "SELECT core || ' is missing' FROM want WHERE core NOT IN "
             "(SELECT core FROM FourCoreFramework WHERE core IS NOT NULL) "
             "UNION ALL SELECT quote(core) || ' is none of the four' FROM FourCoreFramework "
             "WHERE core IS NULL OR core NOT IN (SELECT core FROM want) "
             "UNION ALL SELECT core || ' occurs twice' FROM FourCoreFramework GROUP BY core HAVING count(*) > 1")},
        {"FourCoresFilled", "each core has its text", Unfilled("FourCoreFramework", "id", {"content"})},
        {"FourCoresPlain", "the cores' texts are plain text", NotPlain("FourCoreFramework", "id", {"core", "content"})},
        {"TimeGenreIds", "TimeGenre holds ids 1 to 6, one per time item", IdsOneTo("TimeGenre", 6)},
        {"StructureGenreIds", "StructureGenre holds ids 1 to 3, one per structure item",
         IdsOneTo("StructureGenre", 3)},
        {"StyleCategoryIds", "StyleGenreCategory holds ids 1 and 2, one per style item",
         IdsOneTo("StyleGenreCategory", 2)},
        {"RealityGenreIds", "RealityGenre holds ids 1 to 4, one per reality item", IdsOneTo("RealityGenre", 4)},
        {"GenreKindsFilled", "every genre kind has its caption, content and description",
         [] {
             // Helpers return a function, not a list. A rule that combines several of them is a
             // lambda that calls each one, hence the extra () after the arguments, and appends the
             // results.
             QStringList out;
             // The ids of these tables overlap, so the key carries the table's name: the key
             // becomes 'TimeGenre ' || id, and an offence reads "TimeGenre 3: content is empty".
             for (const char* t : {"TimeGenre", "StructureGenre", "StyleGenreCategory", "RealityGenre"})
                 out << Unfilled(QString::fromLatin1(t), QStringLiteral("'%1 ' || id").arg(QString::fromLatin1(t)),
                                 {"caption", "content", "description"})();
             // Asked of RealityGenre on its own, since the shared column list of the loop does not
             // contain spectrum.
             out << Unfilled("RealityGenre", "'RealityGenre ' || id", {"spectrum"})();
             return out;
         }},
        {"GenreKindsPlain", "the genre kinds' texts are plain text",
         [] {
             QStringList out;
             // RealityGenre is not in this loop, unlike the one above, because its check below
             // covers the shared columns and spectrum in one call.
             for (const char* t : {"TimeGenre", "StructureGenre", "StyleGenreCategory"})
                 out << NotPlain(QString::fromLatin1(t), QStringLiteral("'%1 ' || id").arg(QString::fromLatin1(t)),
                                 {"caption", "content", "description"})();
             out << NotPlain("RealityGenre", "'RealityGenre ' || id", {"caption", "content", "description", "spectrum"})();
             // The media are checked for two columns only, the same two that StyleMediaFilled
             // requires.
             out << NotPlain("StyleGenreMedium", "'StyleGenreMedium ' || id", {"caption", "content"})();
             return out;
         }},
        {"StyleMedia", "the style media offer a choice, each named once", UniqueAndPresent("StyleGenreMedium", "caption")},
        {"StyleMediaFilled", "a style medium has its caption and content",
         Unfilled("StyleGenreMedium", "id", {"caption", "content"})},

        // The Foolscap: the point-of-view popups, the grid, the skeletons.
        {"PovItems", "the point-of-view rows are of the four items, and each item has rows",
         Sql("WITH want(item) AS (VALUES ('Person'), ('Tense'), ('Mode'), ('Viewpoint')) "
             "SELECT item || ' has no row' FROM want WHERE item NOT IN (SELECT Item FROM POV WHERE Item IS NOT NULL) "
             "UNION ALL SELECT id || ': item ' || quote(Item) FROM POV "
             "WHERE Item IS NULL OR Item NOT IN (SELECT item FROM want)")},
        {"PovChoices", "every point-of-view row is a real choice: no placeholder, no id 0 (nothing chosen)",
         Sql("SELECT id || ': ' || quote(Content) FROM POV WHERE id <= 0 OR trim(coalesce(Content, '')) = '' "
             "OR Content LIKE '-%' OR lower(Content) LIKE '%select%'")},
        {"PovOrder", "the rows of an item have an order of their own",
         Sql("SELECT Item || ' nr ' || quote(nr) || ' occurs ' || count(*) || ' times' FROM POV "
             "GROUP BY Item, nr HAVING count(*) > 1 OR nr IS NULL")},
        {"QuadrantIds", "the quadrants are ids 1 to 4, each named", IdsOneTo("Quadrants", 4)},
        {"QuadrantsFilled", "each quadrant has its name", Unfilled("Quadrants", "id", {"quadrant"})},
        {"CommandmentIds", "the commandments are ids 1 to 5, each named", IdsOneTo("FiveCommandments", 5)},
        {"CommandmentsFilled", "each commandment has its name", Unfilled("FiveCommandments", "id", {"commandment"})},
        {"SkeletonsWhole", "a shipped skeleton fills the twenty cells of its genre's grid, each once",
         Sql("SELECT 'genre ' || ContentGenre_id || ': ' || count(DISTINCT Quadrants_id * 10 + FiveCommandments_id) "
             "|| ' cells in ' || count(*) || ' rows' FROM FCSkeletons GROUP BY ContentGenre_id "
             "HAVING count(*) <> 20 OR count(DISTINCT Quadrants_id * 10 + FiveCommandments_id) <> 20 "
             "OR min(Quadrants_id) < 1 OR max(Quadrants_id) > 4 "
             "OR min(FiveCommandments_id) < 1 OR max(FiveCommandments_id) > 5")},
        {"SkeletonsGenre", "a skeleton belongs to a content genre and each of its lines is written",
         Sql("SELECT 'genre ' || quote(ContentGenre_id) || ' ' || Quadrants_id || '-' || FiveCommandments_id "
             "FROM FCSkeletons WHERE ContentGenre_id NOT IN (SELECT id FROM ContentGenre) "
             "OR trim(coalesce(caption, '')) = ''")},

        // The narrative device: its two radio groups and their summary words.
        {"AuthorArchetypeIds", "NDAuthorArchetype holds ids 1 to 3, one per Author role",
         IdsOneTo("NDAuthorArchetype", 3)},
        {"SamOriginIds", "NDSAMOrigin holds ids 1 and 2, one per SAM origin", IdsOneTo("NDSAMOrigin", 2)},
        {"NarrativeDeviceFilled", "each Author role and SAM origin has its word",
         [] {
             // Both tables number their rows from 1, so the key again names the table. The column
             // differs too, which is why this is two calls and not a loop.
             return Unfilled("NDAuthorArchetype", "'NDAuthorArchetype ' || id", {"Archetype"})()
                    + Unfilled("NDSAMOrigin", "'NDSAMOrigin ' || id", {"Origin"})();
         }},

        // The avatar tool: its popups, its list, its score and its report.
        {"AvatarRoles", "the role popup has roles to choose (the avatar list leaves out an avatar without one)",
         UniqueAndPresent("AvatarRole", "caption")},
        {"AvatarSexes", "the sex popup has rows to choose (the avatar list leaves out an avatar without one)",
         UniqueAndPresent("AvatarSex", "caption")},
        {"AvatarChoicesFilled", "every role and sex row is named, with an id above 0",
         Sql("SELECT 'AvatarRole ' || id FROM AvatarRole WHERE id <= 0 OR trim(coalesce(caption, '')) = '' "
             "UNION ALL SELECT 'AvatarSex ' || id FROM AvatarSex WHERE id <= 0 OR trim(coalesce(caption, '')) = ''")},
        {"ValenceCaptions", "the valence items are named, each once (a popup refuses a caption already chosen)",
         [] {
             // Both checks are needed: UniqueAndPresent lets a single blank caption pass, and
             // Unfilled says nothing about an empty table or two equal captions.
             return UniqueAndPresent("BeatsValenceItems", "caption")()
                    + Unfilled("BeatsValenceItems", "id", {"caption"})();
         }},
        {"ValencePoints", "each valence item has points of its own, never 0 (the popup finds its row by them)",
         Sql("SELECT id || ': ' || quote(points) FROM BeatsValenceItems WHERE points IS NULL OR points = 0 "
             "UNION ALL SELECT 'points ' || points || ' occur ' || count(*) || ' times' FROM BeatsValenceItems "
             "GROUP BY points HAVING count(*) > 1")},
        {"RatingDescriptions", "each rating column has one report line, with \"@value\" for the item chosen",
         [] {
             // The first SELECT reports a rating column whose number of lines is not 1 or that has
             // no line with "@value"; the second reports lines for a name outside the list. The
             // number in the first message counts only lines with "@value", so "has 1 lines" there
             // means that the column has a further line without it.
             QStringList out = Sql(QStringLiteral(
                 "WITH want(f) AS (VALUES %1) SELECT f || ' has ' || (SELECT count(*) FROM BeatsItems b "
                 "WHERE b.fldName = f AND instr(b.description, '@value') > 0) || ' lines with @value' FROM want "
                 "WHERE (SELECT count(*) FROM BeatsItems b WHERE b.fldName = f) <> 1 "
                 "OR NOT EXISTS (SELECT 1 FROM BeatsItems b WHERE b.fldName = f AND instr(b.description, "
                 "'@value') > 0) "
                 "UNION ALL SELECT quote(fldName) || ' is no rating column' FROM BeatsItems "
                 "WHERE fldName IS NULL OR fldName NOT IN (SELECT f FROM want)").arg(ValuesList(RatingColumns())))();
             // The description must keep its "@value", so the test for "@" is switched off; "||"
             // and markup characters are still offences.
             out << NotPlain("BeatsItems", "fldName", {"description"}, false)();
             return out;
         }},
        {"BreakDownItems", "the reaction and dwell times offer items, each named once",
         [] {
             // Uniqueness is asked of each table by itself, so the same caption may stand in both
             // the reaction and the dwell times.
             return UniqueAndPresent("BreakDownReactionTime", "caption")()
                    + UniqueAndPresent("BreakDownDwellTime", "caption")()
                    + Unfilled("BreakDownReactionTime", "'BreakDownReactionTime ' || id", {"caption"})()
                    + Unfilled("BreakDownDwellTime", "'BreakDownDwellTime ' || id", {"caption"})();
         }},
        {"JungianFirst", "the methodology with the lowest id is the Jungian one, letter case aside",
         Sql(QStringLiteral("SELECT 'no methodology' WHERE NOT EXISTS (SELECT 1 FROM CharacterMethodology) "
                            "UNION ALL SELECT id || ': ' || quote(caption) FROM CharacterMethodology "
                            "WHERE id = %1 AND lower(coalesce(caption, '')) <> 'jungian'")
                 .arg(jungian))},
        {"MethodologiesFilled", "a methodology has its caption, description and source",
         Unfilled("CharacterMethodology", "id", {"caption", "description", "source"})},
        {"MethodologiesText", "a methodology's caption and description are plain text, its source HTML",
         [] {
             // The source is HTML and would fail NotPlain on its first tag, so it goes through
             // Html. That check does not look for "||", which would still end the explanation page
             // early, so a separate statement does.
             return NotPlain("CharacterMethodology", "id", {"caption", "description"})()
                    + Html("CharacterMethodology", "id", "source")()
                    + Sql("SELECT id || ': source holds ''||''' FROM CharacterMethodology WHERE instr(source, '||') > 0")();
         }},
        {"GoalsLinked", "every goal belongs to a methodology, and every methodology has goals",
         Sql("SELECT 'goal ' || id || ': methodology ' || quote(CharacterMethodology_id) FROM CharacterGoal "
             "WHERE CharacterMethodology_id NOT IN (SELECT id FROM CharacterMethodology) "
             "OR CharacterMethodology_id IS NULL "
             "UNION ALL SELECT 'methodology ' || id || ' has no goal' FROM CharacterMethodology "
             "WHERE id NOT IN (SELECT CharacterMethodology_id FROM CharacterGoal WHERE CharacterMethodology_id "
             "IS NOT NULL)")},
        {"GoalsFilled", "a goal has its caption, keyword and description",
         Unfilled("CharacterGoal", "id", {"caption", "keyword", "description"})},
        {"GoalsPlain", "a goal's texts are plain text", NotPlain("CharacterGoal", "id", {"caption", "keyword", "description"})},
        {"ArchetypesLinked", "every archetype belongs to a goal of its own methodology, and every goal has archetypes",
         Sql("SELECT 'archetype ' || a.id || ': goal ' || quote(a.CharacterGoal_id) || ', methodology ' "
             "|| quote(a.CharacterMethodology_id) FROM CharacterArchetype a LEFT JOIN CharacterGoal g "
             "ON g.id = a.CharacterGoal_id WHERE g.id IS NULL OR a.CharacterMethodology_id IS NULL "
             "OR g.CharacterMethodology_id <> a.CharacterMethodology_id "
             "UNION ALL SELECT 'goal ' || id || ' has no archetype' FROM CharacterGoal "
             "WHERE id NOT IN (SELECT CharacterGoal_id FROM CharacterArchetype WHERE CharacterGoal_id IS NOT NULL)")},
        {"ArchetypesFilled", "an archetype has every text its page and the chooser show",
         Unfilled("CharacterArchetype", "id",
                  {"caption", "description", "examples", "coredesire", "desire", "gift", "action", "strategy",
                   "fear", "trap", "shadow", "incitingincident", "level1", "level2", "level3"})},
        {"ArchetypeTraitsDistinct", "the archetypes of a core desire differ in every category (the chooser lists them by it)",
         [] {
             // One SELECT per trait, grouped by goal and trait together. Two archetypes of goal 3
             // with the same fear are reported once, as "goal 3, fear: " and the text; the same
             // fear under two different goals is allowed.
             QStringList selects;
             for (const QString& c : kJungianTraits)
                 selects << QStringLiteral("SELECT 'goal ' || CharacterGoal_id || ', %1: ' || quote(%1) "
                                           "FROM CharacterArchetype GROUP BY CharacterGoal_id, %1 HAVING count(*) > 1")
                                .arg(c);
             return Sql(Join(selects, " UNION ALL "))();
         }},
        {"ArchetypesPlain", "an archetype's texts are plain text", NotPlain("CharacterArchetype", "id", kArchetypeTexts)},
        {"ArchetypePictures", "an archetype's picture is a file name the picture address can end with",
         Sql("SELECT id || ': ' || quote(image) FROM CharacterArchetype WHERE image IS NOT NULL AND image <> '' "
             "AND (instr(image, '/') > 0 OR instr(image, ' ') > 0 OR instr(image, '\"') > 0 "
             "OR instr(image, '<') > 0 OR instr(image, '&') > 0 OR instr(image, '||') > 0)")},

        // The scene event synthesis: the program-wide formula.
        {"FormulaSetting", "the settings hold one \"SES_Formula\" row with a formula tag 0, 1 or 2",
         Sql("SELECT 'SES_Formula occurs ' || n || ' times' FROM "
             "(SELECT count(*) AS n FROM SysSettings WHERE caption = 'SES_Formula') WHERE n <> 1 "
             "UNION ALL SELECT 'SES_Formula is ' || quote(value) FROM SysSettings WHERE caption = 'SES_Formula' "
             "AND coalesce(value, '') NOT IN ('0', '1', '2')")},

        // The dictionary of terms.
        {"DictionaryKeys", "each dictionary key is written once",
         Sql("SELECT quote(fldName) || ' occurs ' || count(*) || ' times' FROM Dictionary GROUP BY fldName "
             "HAVING count(*) > 1 OR trim(coalesce(fldName, '')) = ''")},
        {"DictionaryFilled", "an entry has its caption and content, and its default is the shipped content",
         Sql("SELECT fldName || ': ' || CASE WHEN trim(coalesce(caption, '')) = '' THEN 'no caption' "
             "WHEN trim(coalesce(content, '')) = '' THEN 'no content' ELSE 'default differs' END FROM Dictionary "
             "WHERE trim(coalesce(caption, '')) = '' OR trim(coalesce(content, '')) = '' "
             "OR defContent IS NOT content")},
        {"DictionaryHtml", "an entry's content is well-formed HTML", Html("Dictionary", "fldName", "content")},
        {"DictionaryCaptionsPlain", "an entry's caption is plain text",
         NotPlain("Dictionary", "fldName", {"caption"}, false)},
    };
}

// A rule is named by its text in the test's output.
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.rule; }

// The rules only read, so one set of databases can serve them all, and no rule depends on another
// having run. A rule that wrote to the database would break this.
class ShippedRows : public ::testing::TestWithParam<Rule> {
protected:
    // gtest calls this once before the first rule of the suite, so the databases exist before any
    // offences function queries db.
    static void SetUpTestSuite() { s_databases = std::make_unique<TestDatabases>(false, true); }
    // Destroys the databases when the last rule has run, rather than leaving it to the destruction
    // of static objects after main() has returned.
    static void TearDownTestSuite() { s_databases.reset(); }

private:
    // Static because the suite's set-up and tear-down are static functions and because gtest makes
    // a new fixture object for each rule. It is null outside the time between those two calls.
    static std::unique_ptr<TestDatabases> s_databases;
};

std::unique_ptr<TestDatabases> ShippedRows::s_databases;

// Runs once for each Rule in the table, so one broken rule does not hide the others.
TEST_P(ShippedRows, AreKept)
{
    const Rule& rule = GetParam();
    // The queries of the rule are made here and nowhere earlier.
    const QStringList offences = rule.offences();
    // The whole list goes into one message, a line for each offence, so a single run shows what
    // has to be corrected. The text is converted because the stream takes a std::string and not a
    // QString.
    EXPECT_TRUE(offences.isEmpty()) << rule.rule << ":\n  " << offences.join(QStringLiteral("\n  ")).toStdString();
}

// The last argument replaces gtest's running numbers with the rule's name, giving ids such as
// Rule/ShippedRows.AreKept/PovItems that can be used in a filter. gtest requires these names to be
// unique in the table and stops the program on a duplicate.
INSTANTIATE_TEST_SUITE_P(Rule, ShippedRows, ::testing::ValuesIn(Rules()),
                         [](const ::testing::TestParamInfo<Rule>& info) { return std::string(info.param.name); });

// The markup check itself, on texts whose fault is known.
TEST(ShippedRowsMarkup, FindsTheFaultsOfABrokenEntry)
{
    // sound says whether MarkupFault should return an empty text for the html.
    struct Case {
        const char* html;
        bool sound;
    };
    // The first two cases hold what must not be reported: nested elements, a named and a numeric
    // entity, and a "<br>" without an end. The five others each reach a different return of
    // MarkupFault, in the order in which it makes its checks, so a new check there calls for a new
    // case here.
    const Case cases[] = {
        {"<p>Love &amp; war.</p><ul><li><b>One</b></li></ul>", true},
        {"<p>Line<br>next &#8211; end</p>", true},
        {"plain words", false},
        {"<p>less < more</p>", false},
        {"<p>salt & pepper</p>", false},
        {"<p><b>bold</p></b>", false},
        {"<p>open", false},
    };
    // Only the presence of a fault is compared, not its wording, so the messages can be changed
    // freely. The html is printed to show which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(MarkupFault(QString::fromLatin1(c.html)).isEmpty(), c.sound) << c.html;
}

} // namespace
