// The archetype page and the shipped archetypes: the page's parts from the
// archetype, its core desire and that core desire's methodology; the
// picture element or none; what a missing row gives; the page reaching the
// explanation panel, whose viewer shows the picture only when a server of
// the test's own serves it; and the reference rows the chooser relies on.

#include "ArchetypePage.h"
#include "AvatarFixture.h"
#include "HtmlViewer.h"
#include "LoopbackHttpServer.h"
#include "PictureFolder.h"
#include "PictureServing.h"
#include "ReportTemplate.h"

#include <QImage>
#include <QTextDocument>

namespace {

// The trailing underscore keeps the class name from hiding the function ArchetypePage, which the
// tests call from inside the class.
class ArchetypePage_ : public AvatarTest {
protected:
    // An archetype of a core desire of its own, whose own methodology
    // column names another methodology than its core desire's.
    qint64 addArchetype(const QString& image, const QString& alternate)
    {
        // Methodology 7 owns core desire 70, while archetype 77 below names methodology 1. The
        // page's heading must therefore say Elemental, found by way of the core desire.
        db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterMethodology (id, caption) VALUES (7, 'Elemental')"));
        db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterGoal (id, CharacterMethodology_id, caption, keyword, "
                                     "description) VALUES (70, 7, 'Burning bright', 'Fire', 'To <i>blaze</i>.')"));
        // The four bound values go, in order, to captionalternate, description, examples and
        // image. The description mixes the three kinds of line end, and the examples hold one line
        // end of their own that must survive unchanged.
        db.ExecuteSQL(
            QStringLiteral("INSERT INTO CharacterArchetype (id, CharacterGoal_id, CharacterMethodology_id, caption, "
                           "captionalternate, description, examples, image, desire, gift, action, strategy, fear, trap, "
                           "shadow, incitingincident, level1, level2, level3) VALUES (77, 70, 1, 'Spark', ?, ?, ?, ?, "
                           "'to ignite', 'warmth', 'kindles', 'spreads', 'water', 'burn-out', 'arson', 'a match', "
                           "'flicker', 'flame', 'blaze')"),
            {alternate, QStringLiteral("one\ntwo\r\nthree\rfour"), QStringLiteral("Prometheus,\nthe torch"), image});
        return 77;
    }
};

TEST_F(ArchetypePage_, HoldsTheArchetypeWithItsCoreDesireAndThatCoreDesiresMethodology)
{
    const QString page = ArchetypePage(addArchetype(QStringLiteral("spark.png"), QStringLiteral("Ember, Flint")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")
                                + ReportStyleSheet() + QStringLiteral("\n</head>")));
    // Traced from the row above: "one\ntwo\r\nthree\rfour" becomes four words with three breaks,
    // so the pair \r\n counts as one line end. The meta desire joins the core desire's keyword,
    // caption and description as "Fire", "Burning bright" and "To blaze", with the markup in the
    // description passed through as it is.
    const QStringList parts = {
        QStringLiteral("<p><b>Elemental Archetype</b></p>"),
        QStringLiteral("<img src=\"") + PictureFolder::Current().url
            + QStringLiteral("spark.png\" class=\"imgRight\" width=\"150\" height=\"auto\">"),
        QStringLiteral("<h1 id=\"toc_0\">Spark</h1>\n\n<p>Also known as: Ember, Flint</p>"),
        QStringLiteral("<p>one<br>two<br>three<br>four</p>"),
        // Only the description's line ends become breaks.
        QStringLiteral("<p><b>Examples</b>: Prometheus,\nthe torch </p>"),
        QStringLiteral("<h2 id=\"toc_1\">Meta Desire</h2>\n\n<p><b>Fire</b>: Burning bright. To <i>blaze</i>.</p>"),
        QStringLiteral("<ul>\n<li>Desire: to ignite</li>\n<li>Gift: warmth</li>\n<li>Action: kindles</li>\n<li>Strategy: "
                       "spreads</li>\n<li>Fear: water</li>\n<li>Trap: burn-out</li>\n<li>Shadow: arson</li>\n</ul>"),
        QStringLiteral("<ul>\n<li>Inciting Incident: a match</li>\n<li>Level 1: flicker</li>\n<li>Level 2: "
                       "flame</li>\n<li>Level 3: blaze</li>\n</ul>"),
        QStringLiteral("<hr>\n\n<p>") + ReportFooter() + QStringLiteral("</p>"),
    };
    // Each search starts where the previous part was found, so the parts must stand in the page in
    // the order listed, not merely be present.
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype found = page.indexOf(part, at);
        EXPECT_GE(found, 0) << part.toStdString();
        // A missing part gives -1; keeping the larger value lets the search go on from the last
        // part found.
        at = std::max(at, found);
    }
    EXPECT_EQ(page.count(QStringLiteral("<img")), 1);
    EXPECT_TRUE(page.endsWith(QStringLiteral("</body>\n</html>")));
}

// The emptied lines stay in the page. Between the heading and the h1 there are four line ends, two
// before and two after the place of the picture, and the same number around the place of the other
// names.
TEST_F(ArchetypePage_, WithoutAPictureOrOtherNamesTheirLinesStayEmpty)
{
    const QString page = ArchetypePage(addArchetype(QString(), QString()));
    EXPECT_FALSE(page.contains(QStringLiteral("<img")));
    EXPECT_FALSE(page.contains(QStringLiteral("Also known as")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p><b>Elemental Archetype</b></p>\n\n\n\n<h1 id=\"toc_0\">Spark</h1>\n\n\n\n<p>one")));
}

// A missing row and a failed read give the same unfilled page, with the template's placeholders
// still in it. They differ in the messages: none for the missing row, one error for the failed
// read.
TEST_F(ArchetypePage_, AMissingArchetypeGivesThePageWithOnlyItsStyleFilledIn)
{
    for (const qint64 id : {qint64(0), qint64(999)}) {
        const QString page = ArchetypePage(id);
        EXPECT_TRUE(page.contains(ReportStyleSheet()));
        for (const char* placeholder : {"@methodology", "@img", "@acaption", "@adescription", "@level3", "@copyright"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(placeholder))) << placeholder;
    }
    EXPECT_TRUE(messages->texts().isEmpty());

    // The Sage itself exists; without the table of core desires the query for the page fails.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE CharacterGoal RENAME TO CharacterGoalGone"));
    const QString page = ArchetypePage(Shipped::Sage);
    // The name is restored right after the call, ahead of the assertion that could end the test
    // early.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE CharacterGoalGone RENAME TO CharacterGoal"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(page.contains(QStringLiteral("@acaption")));
}

class ArchetypePanel : public AvatarWindowsTest {
protected:
    // The Sage chosen in a new window's chooser, its page laid out in the
    // panel.
    wAvatarDevelopment* chooseSage()
    {
        // Goes through a real window, so the page takes the way from the chooser to the
        // explanation panel that it takes in the program.
        wAvatarDevelopment* w = make();
        ctAvatar* f = w->ctAvatar1();
        f->tpAvatarDev()->setCurrentIndex(4);
        ChooseArchetype(f, Shipped::Paradise, QStringLiteral("Gift"), Shipped::Sage);
        // Painting the viewer into a pixmap makes it lay out its document without waiting for the
        // window to be drawn.
        w->ctHTML1()->html()->grab();
        messages->clear();
        return w;
    }
    static QString SageAddress()
    {
        // Takes the file name from the shipped row, so the expected address follows that row.
        return PictureFolder::Current().address(
            ColumnValue(QStringLiteral("CharacterArchetype"), QStringLiteral("image"), Shipped::Sage).toString());
    }
};

// The page travels inside the key: the form's and the panel's fld both hold "html||" followed by
// the page, and HTMLCode gives the page without that prefix. Comparing whole strings shows that
// nothing is cut off on the way.
TEST_F(ArchetypePanel, TheChosenArchetypesPageReachesThePanelWhole)
{
    wAvatarDevelopment* w = chooseSage();
    const QString page = ArchetypePage(Shipped::Sage);
    EXPECT_EQ(w->ctAvatar1()->fld(), QStringLiteral("html||") + page);
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("html||") + page);
    EXPECT_EQ(w->ctHTML1()->HTMLCode(), page);
    EXPECT_TRUE(w->ctHTML1()->html()->toPlainText().contains(QStringLiteral("Jungian Archetype")));
    // The program's folder is not asked while loading is off, as in every
    // other test.
    EXPECT_TRUE(page.contains(SageAddress()));
    EXPECT_FALSE(w->ctHTML1()->html()->picturesLoading());
}

TEST_F(ArchetypePanel, ThePanelShowsTheArchetypesPictureOnceItArrives)
{
    // The server answers with a red picture of 30 by 45, a size the check at the end can
    // recognise.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer,
                              LoopbackHttpServer::reply(200, "OK", RedPng({30, 45})));
    const PictureFolder folder = ScopedPictureFolder::Loopback(server.url(QStringLiteral("/quillnest/pictures/")));
    // Set before the window is made, because the page takes the picture's address from the current
    // folder while it is built.
    const ScopedPictureFolder scoped(folder);

    wAvatarDevelopment* w = chooseSage();
    HtmlViewer* viewer = w->ctHTML1()->html();
    EXPECT_TRUE(viewer->picturesLoading());
    // The picture arrives after the page has been laid out, so the checks below have to wait for
    // it.
    WaitForPictures(*viewer);
    // One request for the one picture; the assertion also guards the call of first() below.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().startsWith("GET /quillnest/pictures/jungian-sage.png "));
    // The document keeps the picture at the size it was sent, although the page's element asks for
    // a width of 150. Finding it under the full address shows that the viewer stored it as the
    // page refers to it.
    EXPECT_EQ(viewer->document()->resource(QTextDocument::ImageResource, QUrl(folder.address(QStringLiteral("jungian-sage.png"))))
                  .value<QImage>()
                  .size(),
              QSize(30, 45));
}

// The shipped rows ---------------------------------------------------------

class ShippedArchetypes : public AvatarTest {};

TEST_F(ShippedArchetypes, JungianComesFirstWithItsPageAndEveryArchetypeIsWhole)
{
    // Ordered by id, as the chooser offers them, so the first row here is the one a new form opens
    // on.
    const DbRowSet methodologies = db.SelectSQL(QStringLiteral("SELECT * FROM CharacterMethodology ORDER BY id"));
    ASSERT_FALSE(methodologies.isEmpty());
    EXPECT_EQ(methodologies.first().text("caption"), QStringLiteral("Jungian"));
    EXPECT_FALSE(methodologies.first().text("description").isEmpty());
    EXPECT_FALSE(methodologies.first().text("source").isEmpty());

    // Every archetype shares its core desire's methodology and fills every
    // part of its page.
    EXPECT_EQ(CountRows(QStringLiteral("CharacterArchetype")), 12);
    // IS NOT also counts a row where one side is null; with the plain inequality the comparison
    // would be null and the row would slip through.
    EXPECT_EQ(CountRows(QStringLiteral("CharacterArchetype"),
                        QStringLiteral("CharacterMethodology_id IS NOT (SELECT CharacterMethodology_id FROM "
                                       "CharacterGoal WHERE CharacterGoal.id = CharacterArchetype.CharacterGoal_id)")),
              0);
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id, caption FROM CharacterArchetype"))) {
        // The template's placeholders begin with @, so a page without that character has had them
        // all filled. The shipped texts must therefore not contain one themselves.
        const QString page = ArchetypePage(r.int64("id"));
        EXPECT_FALSE(page.contains(QLatin1Char('@'))) << r.text("caption").toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("<img"))) << r.text("caption").toStdString();
    }
    const char* const columns[] = {"caption", "captionalternate", "description", "examples", "coredesire", "image",
                                   "desire", "gift", "action", "strategy", "fear", "trap", "shadow",
                                   "incitingincident", "level1", "level2", "level3"};
    // COALESCE turns null into empty text, so a column that was never set is counted like one left
    // blank.
    for (const char* column : columns)
        EXPECT_EQ(CountRows(QStringLiteral("CharacterArchetype"), QStringLiteral("COALESCE(%1, '') = ''").arg(column)), 0)
            << column;
}

// The characteristic popup lists one category's column for the archetypes of a core desire. Two
// equal texts there would give the writer two rows that cannot be told apart.
TEST_F(ShippedArchetypes, TheArchetypesOfACoreDesireDifferInEveryCategory)
{
    for (const char* category : {"desire", "gift", "strategy", "action", "fear", "trap", "shadow"}) {
        // A single arg() fills both places marked %1. The query returns just the texts that two or
        // more archetypes of a core desire share, so an empty result is the pass.
        const DbRowSet repeated = db.SelectSQL(
            QStringLiteral("SELECT CharacterGoal_id, %1 FROM CharacterArchetype GROUP BY CharacterGoal_id, %1 HAVING "
                           "COUNT(*) > 1")
                .arg(QLatin1String(category)));
        EXPECT_TRUE(repeated.isEmpty()) << category;
    }
    // Three per core desire, each core desire of the Jungian methodology.
    for (const DbRow& g : db.SelectSQL(QStringLiteral("SELECT * FROM CharacterGoal"))) {
        EXPECT_EQ(g.int64("CharacterMethodology_id"), Shipped::Jungian);
        // At three for each core desire, the twelve archetypes counted above make four core
        // desires.
        EXPECT_EQ(CountRows(QStringLiteral("CharacterArchetype"), QStringLiteral("CharacterGoal_id=?"), {g.int64("id")}), 3);
        EXPECT_FALSE(g.text("keyword").isEmpty());
        EXPECT_FALSE(g.text("description").isEmpty());
    }
}

// Looks up the form's help keys in the Dictionary table, where the shipped explanations are kept
// under fldName.
TEST(ShippedAvatarExplanations, EveryHelpKeyOfTheFormHasItsExplanation)
{
    const TestDatabases databases(false, true);
    // Written out by hand: a help key added to the form is checked once it is added here too.
    const char* const keys[] = {"AvatarData", "BuildUpValence", "BuildUpExternalSubsource", "BuildUpInternalSubsource",
                                "BuildUpTime", "BuildUpDegree", "BreakDown", "AvatarSAMExperience", "AvatarNotes",
                                "AvatarRoles"};
    for (const char* key : keys) {
        const DbRowSet rows = db.SelectSQL(QStringLiteral("SELECT * FROM Dictionary WHERE fldName=?"), {QString::fromLatin1(key)});
        // Both no row and a second row for a key stop the test here, before first() is used.
        ASSERT_EQ(rows.rowCount(), 1) << key;
        EXPECT_FALSE(rows.first().text("caption").isEmpty()) << key;
        EXPECT_TRUE(rows.first().text("content").startsWith(QStringLiteral("<p>"))) << key;
        // As shipped, an explanation and its defContent are the same text; a change to one in the
        // shipped rows needs the same change in the other.
        EXPECT_EQ(rows.first().text("defContent"), rows.first().text("content")) << key;
    }
}

} // namespace
