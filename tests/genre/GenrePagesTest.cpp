// The genre pages in the page area: the content genre's page and the pages
// of the time, structure, style and reality genres.

#include "GenreFixture.h"

#include "Settings.h"


namespace {

// Builds the source paragraph expected at the foot of a page, with address and text both escaped.
// The two values go into one arg() call, which fills both places in one pass, so a "%2" within the
// address would stay as it is.
QString Link(const Settings::SourceLink& link)
{
    return QStringLiteral("<p>Source: <a href=\"%1\">%2</a></p>")
        .arg(link.url.toHtmlEscaped(), link.text.toHtmlEscaped());
}

// The idea is added without any genre, so each test starts from a form in which no content genre
// is stored and picks one itself if it needs it.
class ContentPage : public GenreTest {
protected:
    ctGenre* form = nullptr;
    void SetUp() override
    {
        AddIdea({.title = "Plot"}, true);
        databases.refreshAppState();
        form = openForm();
    }
};

TEST_F(ContentPage, ShowsTheGenreWithTheFourCoresOfTheMethod)
{
    // The three texts carry the three kinds of line end: \r\n, \n and a lone \r. Each must come
    // out as one <br>, so \r\n may not count twice.
    db.ExecuteSQL(QStringLiteral("UPDATE ContentGenre SET question=?, need=?, conventions=? WHERE id=12"),
                  {QStringLiteral("first line\r\nsecond line"), QStringLiteral("to get rich\nquick"),
                   QStringLiteral("<b>a crew</b>\rand a plan")});
    ChooseGenre(form, QStringLiteral("Heist"));
    const QString page = form->HTMLCode();
    // With a genre picked, the page on show must be the one the content builder returns. The
    // remaining checks read that page, so the test stops here if the two differ.
    ASSERT_EQ(page, form->HTMLGenreContent());
    EXPECT_TRUE(page.contains(ReportStyleSheet()));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>Heist (External)</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>first line<br>second line</p>")));
    // A core section is the general text of the core, an empty line made of two breaks, and then a
    // sentence with the genre's name and its own value.
    EXPECT_TRUE(page.contains(
        QStringLiteral("<p>value text<br>in two lines<br><br>The core value for Heist is: Gain / Loss</p>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<p>need text<br><br>The core need for Heist is: to get rich<br>quick</p>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<p>emotion text<br><br>The core emotion for Heist is: emotion of Heist</p>")));
    // Of two rows of one core the later one counts.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>event text<br><br>The core event for Heist is: event of Heist</p>")));
    // The reference texts keep their markup.
    EXPECT_TRUE(page.contains(QStringLiteral("<p><b>a crew</b><br>and a plan</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>moments of Heist</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>idea of Heist</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>subgenres of Heist</p>")));
    // The address belongs to the genre, whereas the link's text is the same setting for every
    // genre.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Source: <a href=\"https://example.org/heist\">")
                              + Settings::genreContentSourceText().toHtmlEscaped() + QStringLiteral("</a></p>")));
    EXPECT_TRUE(Placeholders(page).isEmpty()) << Placeholders(page).join(' ').toStdString();
    // The viewer must have been loaded with this page too, not just the string behind HTMLCode().
    EXPECT_TRUE(form->html()->toPlainText().contains(QStringLiteral("Heist (External)")));
}

TEST_F(ContentPage, WithoutAGenreEverySectionSaysNoDataAndTheSourceLinksNowhere)
{
    const QString page = form->HTMLGenreContent();
    // The content page has eleven places besides the style sheet. Ten of them say "[No data]"; the
    // eleventh is the source address, which becomes an empty href instead.
    EXPECT_EQ(page.count(QStringLiteral("[No data]")), 10);
    // The general core texts all hold this word, as in "value text" and "need text", so its
    // absence shows that they are left out along with the genre's values.
    EXPECT_FALSE(page.contains(QStringLiteral("text")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>[No data]</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"\">")));
    EXPECT_TRUE(Placeholders(page).isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ContentPage, ATableTextNamingAPlaceholderStaysThatText)
{
    // The question holds the names of two real placeholders. If the places were filled one after
    // another over the whole page, a later pass would also replace the names inside this text.
    db.ExecuteSQL(QStringLiteral("UPDATE ContentGenre SET question='ask @coreneed and @css' WHERE id=12"));
    ChooseGenre(form, QStringLiteral("Heist"));
    const QString page = form->HTMLCode();
    EXPECT_TRUE(page.contains(QStringLiteral("<p>ask @coreneed and @css</p>")));
    // The page's own @coreneed must still be filled, although the same name also stands in the
    // question.
    EXPECT_TRUE(page.contains(QStringLiteral("The core need for Heist is: need of Heist")));
    // A second style sheet would mean that the @css in the question had been replaced.
    EXPECT_EQ(page.count(QStringLiteral("<style>")), 1);
}

TEST_F(ContentPage, AFailedQueryLeavesThePlaceholdersButTheStyleSheet)
{
    ChooseGenre(form, QStringLiteral("Heist"));
    // Renaming the table makes the next query on it fail. The genre is picked beforehand, while
    // the table is still there, and the messages are cleared so that the count covers just the
    // page built below.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE ContentGenre RENAME TO ContentGenreAway"));
    messages->clear();
    const QString page = form->HTMLGenreContent();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(page.contains(ReportStyleSheet()));
    // All eleven places of the genre stay open together, and @css is missing from the list because
    // the style sheet does not depend on the query.
    EXPECT_EQ(Placeholders(page),
              (QStringList{"@genre", "@question", "@corevalue", "@coreneed", "@coreemotion", "@coreevent",
                           "@conventions", "@obligatorymoments", "@controllingidea", "@subgenres",
                           "@urlcontentgenre"}));
}

// One row is a set of choices, the fragments that the page must show for them, and the setting its
// source link comes from. That setting is held as a function, so it is read when the test runs
// rather than when the table is built.
struct KindCase {
    const char* name;
    QStringList steps; // "time:3", "category:1", "medium:Stage" and so on
    QStringList shown; // in this order in the page
    Settings::SourceLink (*source)();
};

// The number in a heading is one above the radio index: "time:3" shows Time 4. The first style row
// picks the medium before the category, yet the page must put the category first. With just one of
// the two chosen, the other half says "[No data]".
const KindCase kKinds[] = {
    {"Time", {"time:3"},
     {"<h1 id=\"toc_2\">Time 4</h1>", "<p>Time 4 content<br>second line</p>", "<p>Time 4 description</p>"},
     Settings::genreTimeSource},
    {"Structure", {"structure:2"},
     {"<h1 id=\"toc_2\">Structure 3</h1>", "<p>Structure 3 content</p>", "<p>Structure 3 description</p>"},
     Settings::genreStructureSource},
    // The spectrum above the content, its line ends as breaks.
    {"Reality", {"reality:0"},
     {"<h1 id=\"toc_2\">Reality 1</h1>", "<p>Reality 1 spectrum<br>from A to B</p>", "<p>Reality 1 content</p>",
      "<p>Reality 1 description</p>"},
     Settings::genreRealitySource},
    {"StyleCategoryAndMedium", {"medium:Stage", "category:1"},
     {"<h1 id=\"toc_2\">Category: Comedy</h1>", "<p>Category 2 content<br>Category 2 description</p>",
      "<h1>Medium: Stage</h1>", "<p>medium Stage</p>"},
     Settings::genreStyleSource},
    {"StyleCategoryOnly", {"category:1"},
     {"<h1 id=\"toc_2\">Category: Comedy</h1>", "<p>Category 2 content<br>Category 2 description</p>",
      "<h1>Medium: [No data]</h1>", "<p>[No data]</p>"},
     Settings::genreStyleSource},
    {"StyleMediumOnly", {"medium:Screen"},
     {"<h1 id=\"toc_2\">Category: [No data]</h1>", "<p>[No data]</p>", "<h1>Medium: Screen</h1>",
      "<p>medium Screen</p>"},
     Settings::genreStyleSource},
    // A chosen id without a row: "[No data]" in its places.
    {"TimeWithoutARow", {"time:5"},
     {"<h1 id=\"toc_2\">[No data]</h1>", "<p>[No data]</p>", "<p>[No data]</p>"}, Settings::genreTimeSource},
};

class KindPage : public GenreTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindPage, TheChoiceShowsItsKindsPage)
{
    const KindCase& c = GetParam();
    // These updates run for every row of the table, although each matters to one kind only. They
    // put line ends into the texts of time id 4 and reality id 1, which "time:3" and "reality:0"
    // show.
    db.ExecuteSQL(QStringLiteral("UPDATE TimeGenre SET content='Time 4 content\nsecond line' WHERE id=4"));
    db.ExecuteSQL(QStringLiteral("UPDATE RealityGenre SET spectrum='Reality 1 spectrum\r\nfrom A to B' WHERE id=1"));
    // Radio index 5 stands for id 6, so deleting this row is what makes "time:5" a choice without
    // a row.
    db.ExecuteSQL(QStringLiteral("DELETE FROM TimeGenre WHERE id=6"));
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    for (const QString& step : c.steps)
        ChooseKind(form, step);
    const QString page = form->HTMLCode();
    const QString head = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n");
    ASSERT_TRUE(page.startsWith(head + ReportStyleSheet()));
    // Each search starts at the last hit, which checks the order of the parts. A missing part
    // gives -1, and the max below then keeps the position, so the parts after it are still looked
    // for.
    qsizetype at = 0;
    for (const QString& part : c.shown) {
        const qsizetype found = page.indexOf(part, at);
        EXPECT_GE(found, 0) << part.toStdString() << "\nin\n" << page.toStdString();
        at = std::max(at, found);
    }
    // The source link must be the last thing in the body, after the rule and directly before the
    // closing tags.
    EXPECT_TRUE(page.contains(QStringLiteral("<hr>\n") + Link(c.source()) + QStringLiteral("\n\n</body>\n</html>")));
    EXPECT_TRUE(Placeholders(page).isEmpty()) << page.toStdString();
    EXPECT_TRUE(boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Genre, KindPage, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenreTest, NothingChosenOfAKindShowsTheEmptyPage)
{
    // The current idea has all four kinds stored, so the form opens with choices that the switch
    // to the bare idea has to take away. On a form that never had any, the test would prove
    // nothing about the restore.
    AddIdea({.title = "Plot", .time = 2, .structure = 1, .styleCategory = 1, .reality = 2}, true);
    const qint64 bare = AddIdea({.title = "Bare"});
    databases.refreshAppState();
    ctGenre* form = openForm();
    // The restore of an idea with nothing stored takes every choice away.
    ChooseIdea(form, bare);
    // With no choice a builder returns an empty string rather than a page full of "[No data]".
    // QString() equals any empty string, null or not.
    for (QString (ctGenre::*page)() : {&ctGenre::HTMLGenreTime, &ctGenre::HTMLGenreStructure, &ctGenre::HTMLGenreStyle,
                       &ctGenre::HTMLGenreReality})
        EXPECT_EQ((form->*page)(), QString());
    EXPECT_EQ(form->HTMLCode(), QString());
    // toHtml() need not give back the text that was loaded, so the expected value comes from a
    // second viewer loaded with the empty page.
    EXPECT_EQ(form->html()->toHtml(), [] {
        HtmlViewer empty;
        empty.LoadPage(EmptyPage());
        return empty.toHtml();
    }());
}

TEST_F(GenreTest, AFailedKindQueryIsToldAndLeavesItsPlaceholders)
{
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    db.ExecuteSQL(QStringLiteral("ALTER TABLE StyleGenreCategory RENAME TO Away"));
    // The count below covers both choices. It is one because the medium alone needs nothing from
    // the renamed table, and the failure comes with the category.
    ChooseMedium(form, QStringLiteral("Page"));
    form->rgStyleCategory()->setSelectedIndex(0);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().first().startsWith(QStringLiteral("Error: ")));
    // The category half keeps its description's place; the medium half is
    // built after the failure.
    EXPECT_EQ(Placeholders(form->HTMLCode()), QStringList{"@description"});
    EXPECT_TRUE(form->HTMLCode().contains(QStringLiteral("<h1>Medium: Page</h1>")));
}

} // namespace
