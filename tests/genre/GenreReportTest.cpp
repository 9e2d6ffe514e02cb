// The genre summary of the idea the form shows, printed with the print
// button.

#include "GenreFixture.h"

#include "Settings.h"


namespace {

// Shares the two helpers of the report tests: one prints and hands back the page, the other checks
// that fragments follow one another in it.
class Report : public GenreTest {
protected:
    // Presses the print button and returns the page previewed.
    QString print(ctGenre* form)
    {
        // Previews pile up over a test, and some tests print twice, so what counts is the growth
        // by one and not the total.
        const qsizetype before = prints->previews().size();
        form->btnPrintFCL()->click();
        EXPECT_EQ(prints->previews().size(), before + 1);
        // The expectation above does not stop the function. Without this return, last() would run
        // on an empty list or hand back the page of an earlier print.
        if (prints->previews().size() != before + 1)
            return QString();
        EXPECT_EQ(prints->previews().last().title, QStringLiteral("Print Genre Five Leaf Clover"));
        return prints->previews().last().page;
    }

    // The parts must stand in the page in this order.
    static void ExpectInOrder(const QString& page, const QStringList& parts)
    {
        // The position moves past the end of each hit, so a text listed twice must also stand in
        // the page twice. After a miss it stays put and the remaining parts are still checked.
        qsizetype at = 0;
        for (const QString& part : parts) {
            const qsizetype found = page.indexOf(part, at);
            EXPECT_GE(found, 0) << part.toStdString() << "\nafter " << at << " in\n" << page.toStdString();
            if (found >= 0)
                at = found + part.size();
        }
    }
};

TEST_F(Report, WithNothingChosenEverySectionGivesItsNoRowText)
{
    // The idea has its title and story texts but no genre of any kind, so each genre section has
    // to fall back to its own text for a missing row.
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    const QString page = print(openForm());
    const QString br = QStringLiteral("<br>");
    // Within a part everything must match to the letter, line ends included; what lies between two
    // parts is not compared.
    ExpectInOrder(page, {"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n" + ReportStyleSheet(),
                         "<h1 id=\"toc_0\">Your idea</h1>\n<h2 id=\"toc_1\">Plot</h2>\n",
                         "<p>What if: what if Plot" + br + "Inciting Incident: incident Plot" + br
                             + "Protagonist: hero Plot</p>",
                         "<h2>[No data]</h2>\n<h3>Sub genre:</h3>\n<p><b>[No data]</b></p>\n\n<h3 id=\"toc_3\">",
                         "<p>[No data]</p>", "Time Genre: [No data]</h1>\n<p>Word count: [No data]</p>\n"
                                             "<p>Description: [No data]</p>\n"
                                             "<p>Time frame for protagonist: [No data]</p>",
                         "Structure: [No data]</h1>\n<p>Content: [No data]</p>\n<p>Description: [No data]</p>",
                         "Category: [No data]</h2>\n<p>Content: [No data]</p>\n<p>Description: [No data]</p>",
                         "Medium: [No data]</h2>\n<p>Content: [No data]</p>",
                         "Reality: [No data]</h1>\n<p>Your comment: [No data]</p>\n<p>[No data]</p>\n"
                         "<p>Content: [No data]</p>\n<p>Description: [No data]</p>",
                         "<p>Source: <a href=\"" + Settings::genreOverviewSource().url.toHtmlEscaped() + "\">",
                         "<p>" + ReportFooter() + "</p>\n</body>\n</html>\n"});
    EXPECT_TRUE(Placeholders(page).isEmpty()) << Placeholders(page).join(' ').toStdString();
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Report, WithEverythingStoredEachSectionShowsItsRow)
{
    AddSub(104, 11, QStringLiteral("Race"), QStringLiteral("Relay"), QStringLiteral("Baton"),
           QStringLiteral("Hand it on\nquickly."), QStringLiteral("Chariots of Fire"));
    // Content and description get different line ends on purpose: the page keeps the \n in the
    // content and turns the \r\n of the description into a single break. In the reality row below,
    // the spectrum gets a break and the content again keeps its line end.
    db.ExecuteSQL(QStringLiteral("UPDATE TimeGenre SET content='a\nb', description='one\r\ntwo' WHERE id=4"));
    db.ExecuteSQL(QStringLiteral("UPDATE RealityGenre SET spectrum='left\nright', content='x\ny' WHERE id=3"));
    // Every kind is stored, with ids that name their rows in the page: external 11 is Quest, time
    // 4 is Time 4 and medium 7 is Stage.
    AddIdea({.title = "Full", .external = 11, .global = 0, .sub = 104, .subName = "Relay", .time = 4,
             .timeAvatar = "a winter\nand a spring", .structure = 2, .styleCategory = 1, .styleMedium = 7,
             .reality = 3, .realityComment = "dream\nlike"},
            true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    // Chosen but not stored: the report shows the stored time genre, and
    // the avatars' time as the form shows it.
    form->rgTime()->setSelectedIndex(0);
    // The stored text is "a winter" and "a spring" on two lines, so "a whole year" in the page can
    // only have come from the form.
    form->taTimeAvatar()->setPlainText(QStringLiteral("a whole year"));
    const QString page = print(form);
    ExpectInOrder(page, {"<h2 id=\"toc_1\">Full</h2>", "<h2>Quest (External)</h2>",
                         // Alias, the category that is not the genre's name, the sub-genre.
                         "<p><b>Baton: Race - Relay</b></p>\n"
                         "<p>Hand it on<br>quickly. Examples: Chariots of Fire</p>\n",
                         "<p>question of Quest</p>",
                         "<p>value text<br>in two lines<br><br>The core value for Quest is: Life / Death</p>",
                         "<p>subgenres of Quest</p>",
                         // Caption and content as stored, the description with breaks.
                         "Time Genre: Time 4</h1>\n<p>a\nb</p>\n<p>one<br>two</p>\n"
                         "<p>Time frame for protagonist: a whole year</p>",
                         "Structure: Structure 2</h1>\n<p>Structure 2 content</p>\n<p>Structure 2 description</p>",
                         "Category: Category 1</h2>\n<p>Category 1 content</p>\n<p>Category 1 description</p>",
                         "Medium: Stage</h2>\n<p>medium Stage</p>",
                         "Reality: Reality 3</h1>\n<p>Your comment: dream<br>like</p>\n<p>left<br>right</p>\n"
                         "<p>x\ny</p>\n<p>Reality 3 description</p>"});
    EXPECT_TRUE(Placeholders(page).isEmpty()) << Placeholders(page).join(' ').toStdString();
}

// The head is the bold line under "Sub genre:", and the explanation is the whole paragraph
// expected right after it.
struct SubHeadCase {
    const char* name;
    qint64 sub;
    QString head;
    QString explanation;
};

// With an alias the head reads "alias: category - sub-genre", as in "Countdown: Race - Clock". The
// category drops out when it equals the genre's name: sub-genre 105 has category Quest under the
// genre Quest, which leaves "Holy: Grail". The label "Examples:" stays even when there are none.
const SubHeadCase kSubHeads[] = {
    // Without an alias the category is never named.
    {"NoAlias", 103, "Manhunt", "<p>Examples: The Fugitive</p>"},
    {"AliasAndAnotherCategory", 102, "Countdown: Race - Clock", "<p>Time runs out. Examples: Speed</p>"},
    {"AliasAndTheGenresOwnName", 105, "Holy: Grail", "<p>Examples: </p>"},
};

class SubGenreHead : public Report, public ::testing::WithParamInterface<SubHeadCase> {};

TEST_P(SubGenreHead, NamesTheAliasAndTheCategoryWhereTheyTellSomething)
{
    // Sub-genre 105 has neither explanation nor examples, which gives the row its "<p>Examples:
    // </p>". It is added for every case but chosen in one.
    AddSub(105, 11, QStringLiteral("Quest"), QStringLiteral("Grail"), QStringLiteral("Holy"), QString(), QString());
    AddIdea({.title = "Plot", .external = 11, .global = 0, .sub = GetParam().sub}, true);
    databases.refreshAppState();
    const QString page = print(openForm());
    // Head, explanation and the next heading are searched as one string, so anything extra between
    // them fails the test.
    EXPECT_TRUE(page.contains(QStringLiteral("<h3>Sub genre:</h3>\n<p><b>") + GetParam().head
                              + QStringLiteral("</b></p>\n") + GetParam().explanation + QStringLiteral("\n<h3")))
        << page.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Genre, SubGenreHead, ::testing::ValuesIn(kSubHeads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Report, TheWritersTextsArePrintedAsTheyWereTyped)
{
    // The texts mix markup with names of the report's own placeholders. Unlike the reference
    // texts, which keep their markup, what the writer typed must be escaped, and the names in it
    // must not be filled. The comment even holds the name of the place it goes into.
    AddIdea({.title = "Tom <&> @css", .time = 1, .timeAvatar = "@copyright <i>x</i>\nnext",
             .realityComment = "@rgcomment & <b>"},
            true);
    databases.refreshAppState();
    const QString page = print(openForm());
    EXPECT_TRUE(page.contains(QStringLiteral("<h2 id=\"toc_1\">Tom &lt;&amp;&gt; @css</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>What if: what if Tom &lt;&amp;&gt; @css<br>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("Time frame for protagonist: @copyright &lt;i&gt;x&lt;/i&gt;<br>next</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Your comment: @rgcomment &amp; &lt;b&gt;</p>")));
    EXPECT_EQ(page.count(QStringLiteral("<style>")), 1);
    EXPECT_EQ(page.count(ReportFooter()), 1);
}

TEST_F(Report, ACommentAreaShowingItsHintHasNoComment)
{
    // An empty comment and one that reads just like the hint give the same result, since both
    // leave the area showing "Your comment".
    for (const QString& comment : {QString(), QStringLiteral("Your comment")}) {
        const qint64 idea = AddIdea({.title = "Plot", .realityComment = comment}, true);
        // The second round adds another idea beside the first. The comparison yields 1 for the new
        // row and 0 for the others, so exactly one idea is the current one when the state is
        // refreshed.
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject = (id = ?)"), {idea});
        databases.refreshAppState();
        EXPECT_TRUE(print(openForm()).contains(QStringLiteral("<p>Your comment: [No data]</p>")));
    }
}

TEST_F(Report, AFailedQueryLeavesOnlyItsOwnSectionUnfilled)
{
    AddIdea({.title = "Plot", .structure = 1, .styleCategory = 1, .reality = 1}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    // The table is renamed after the form has opened, so that the single message counted below
    // comes from printing.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE StructureGenre RENAME TO Away"));
    const QString page = print(form);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().first().startsWith(QStringLiteral("Error: ")));
    // The structure section stands before the style and reality sections, so those being filled
    // shows that the report goes on after the failed query.
    EXPECT_EQ(Placeholders(page), (QStringList{"@structure", "@structurecontent", "@structuredescription"}));
    EXPECT_TRUE(page.contains(QStringLiteral("Category: Category 1</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Reality: Reality 1</h1>")));
    EXPECT_TRUE(page.contains(ReportFooter()));
}

TEST_F(Report, TwoWindowsPrintTheirOwnIdeas)
{
    // The two ideas differ in title, in the kind of content genre and in time, so a mixed-up page
    // would show in any of the three.
    const qint64 first = AddIdea({.title = "First", .external = 12, .global = 0, .time = 1}, true);
    const qint64 second = AddIdea({.title = "Second", .internal = 21, .global = 1, .time = 5});
    databases.refreshAppState();
    ctGenre* a = openForm();
    ctGenre* b = openForm();
    ChooseIdea(b, second);
    // The choice in the second window has made its idea the current one for the whole program. The
    // first window now prints while the state names the other idea, so its page has to come from
    // the idea the form itself holds.
    ASSERT_EQ(AppState->CurrentProjectID, second);
    const QString pageA = print(a);
    const QString pageB = print(b);
    EXPECT_TRUE(pageA.contains(QStringLiteral("<h2 id=\"toc_1\">First</h2>")));
    EXPECT_TRUE(pageA.contains(QStringLiteral("<h2>Heist (External)</h2>")));
    EXPECT_TRUE(pageA.contains(QStringLiteral("Time Genre: Time 1</h1>")));
    EXPECT_TRUE(pageB.contains(QStringLiteral("<h2 id=\"toc_1\">Second</h2>")));
    EXPECT_TRUE(pageB.contains(QStringLiteral("<h2>Change (Internal)</h2>")));
    EXPECT_TRUE(pageB.contains(QStringLiteral("Time Genre: Time 5</h1>")));
    // Each Content tab is back on its own idea's genre.
    EXPECT_EQ(Selected(a->lbContentGenre()), QStringLiteral("Heist"));
    EXPECT_EQ(Selected(b->lbContentGenre()), QStringLiteral("Change"));
    // Printing must not carry the first window over to the idea that is current in the program.
    EXPECT_EQ(a->ideaId(), first);
}

// The form is first moved away from what is stored, to the genre Heist and another tab. After
// printing, the content tab must show the stored genre again while the open tab stays the same.
TEST_F(Report, PrintingBringsTheContentTabBackToTheStoredGenreAndWritesNothing)
{
    AddIdea({.title = "Plot", .external = 11, .global = 0, .sub = 103, .subName = "Manhunt"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    ChooseGenre(form, QStringLiteral("Heist"));
    // Choosing another genre drops the sub-genre, so the 103 expected after printing must have
    // been brought back and cannot be left over.
    ASSERT_EQ(form->pendingSubGenreId(), 0);
    form->tpGenre()->setCurrentIndex(4);
    // Started only now, so that the log covers the print alone.
    TableWriteLog log;
    print(form);
    EXPECT_EQ(form->tpGenre()->currentIndex(), 4);
    EXPECT_EQ(Selected(form->lbContentGenre()), QStringLiteral("Quest"));
    // The genre list must still offer all four genres with Quest merely selected, whereas the core
    // value list below holds just the one value of Quest.
    EXPECT_EQ(Rows(form->lbContentGenre()), (QStringList{"Quest", "Heist", "Siege", "Change"}));
    EXPECT_EQ(Rows(form->lbCoreValue()), QStringList{"Life / Death"});
    EXPECT_EQ(Selected(form->lbCoreValue()), QStringLiteral("Life / Death"));
    EXPECT_EQ(form->SelectionLB(), QStringLiteral("Genre"));
    EXPECT_EQ(form->idGenreSelected(), 11);
    EXPECT_EQ(form->GenreGlobalSub()->text(), QStringLiteral("Manhunt"));
    // The pending sub-genre is back together with its name, so the form again holds the stored
    // pair of genre 11 and sub-genre 103.
    EXPECT_EQ(form->pendingSubGenreId(), 103);
    EXPECT_TRUE(form->HTMLCode().contains(QStringLiteral("<h2>Quest (External)</h2>")));
    // Bringing the selections back must not count as choosing and storing: the idea is only read.
    EXPECT_TRUE(log.writes().isEmpty());
}

} // namespace
