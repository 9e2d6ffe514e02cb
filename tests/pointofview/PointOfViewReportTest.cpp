// The point-of-view report: the whole page, the marks for what is missing,
// and the writer's text kept as text.

#include "PointOfViewFixture.h"
#include "ReportTemplate.h"
#include "qlnRadioGroup.h"

#include <QPushButton>

namespace {

// The page as the report's design gives it, line by line.
QString Page(const QString& authorSam, const QString& person, const QString& tense, const QString& mode)
{
    // The style sheet and the footer come from the program's own functions, while the rest is
    // written out here. The four values go in as finished HTML, so a caller has to pass them
    // already escaped and with <br> for line breaks.
    const QStringList lines = {
        "<!DOCTYPE html>",
        "<html lang=\"en\">",
        "<head>",
        "<meta charset=\"utf-8\">",
        ReportStyleSheet(),
        "</head>",
        "",
        "<h1 id=\"toc_0\">Point Of View</h1>",
        "",
        "<p>A story&#39;s global <strong>Point of View</strong> includes the technical choices writers make to "
        "deliver the story to the reader. </p>",
        "",
        "<hr>",
        "",
        "<h2 id=\"toc_1\">Who is your Author and who is SAM?</h2>",
        "",
        "<p>" + authorSam + "</p>",
        "",
        "<hr>",
        "",
        "<h2 id=\"toc_2\">Choose Person, Tense and Mode depending on how the Author can best shed light on SAM&#39;s "
        "problem</h2>",
        "",
        "<h3 id=\"toc_3\">Person</h3>",
        "",
        "<p>" + person + "</p>",
        "",
        "<h3 id=\"toc_4\">Tense</h3>",
        "",
        "<p>" + tense + "</p>",
        "",
        "<h3 id=\"toc_5\">Mode</h3>",
        "",
        "<p>" + mode + "</p>",
        "",
        "<hr>",
        "<p>" + ReportFooter() + "</p>",
        "",
        "",
        "</body>",
        "</html>",
    };
    // The lines are joined with breaks between them and none at the end, so the page has to stop
    // right after </html>. The comparison is exact, blank lines included.
    return lines.join(QLatin1Char('\n'));
}

using PointOfViewReport = PointOfViewTest;

TEST_F(PointOfViewReport, IsTheWholePageOfTheSummaryAndTheThreeChoices)
{
    AddIdea(QStringLiteral("Story"),
            {{"ndAuthorRole", 0},
             {"ndAuthorAsIf", "as if reading\nthe storms"},
             {"ndAuthorAvatar", "Ferus"},
             {"ndSAMOrigin", 1},
             {"ndSAMSpecific", "a victim"},
             {"ndSAMHow", "disgraced"},
             {"ndSAMRole", "an aeronaut"},
             {"povPerson", 4},
             {"povTense", 2},
             {"povMode", 1}},
            true);
    open();
    TableWriteLog log;
    // Line breaks become <br>, both those of the summary's layout and the one inside the writer's
    // "as if reading" text. The choices are printed by their captions: 4 gives Third Person
    // Objective, 2 Future Tense and 1 Telling.
    EXPECT_EQ(print(),
              Page("Your Author is: <br><br>Archetype: Herald<br>Someone who does things as if: as if reading<br>the "
                   "storms<br>Someone like an avatar in the story: Ferus<br><br>Your Single Audience Member SAM is: "
                   "<br><br>Origin: Fish out of water<br>Who has been / tries to: a victim<br>Status, orphanhood, and "
                   "background of the protagonist of the story (who is like SAM): disgraced<br>Role of the protagonist "
                   "(who is like SAM) on the surface of your story: an aeronaut<br>",
                   "Third Person Objective", "Future Tense", "Telling"));
    // The log was started after the opening, so this speaks for printing alone: it reads and
    // shows, and stores nothing.
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PointOfViewReport, WithoutACurrentIdeaHoldsNoDataAndThreeTimesNotSelected)
{
    // The row has a person and a text of its own, but it is not current. Neither value may find
    // its way onto the page.
    AddIdea(QStringLiteral("Story"), {{"povPerson", 1}, {"ndSAMSpecific", "not shown"}});
    open();
    EXPECT_EQ(print(), Page("[No data]", "[Not selected]", "[Not selected]", "[Not selected]"));
}

TEST_F(PointOfViewReport, OnAnIdeaWithNothingEnteredHoldsTheLabelsAndNotSelected)
{
    // Here an idea is current but empty. That differs from having none: the twelve lines stay with
    // blank values, and just the three choices read "[Not selected]".
    AddIdea(QStringLiteral("Story"), {}, true);
    open();
    EXPECT_EQ(print(), Page("Your Author is: <br><br>Archetype: <br>Someone who does things as if: <br>Someone like an "
                            "avatar in the story: <br><br>Your Single Audience Member SAM is: <br><br>Origin: <br>Who "
                            "has been / tries to: <br>Status, orphanhood, and background of the protagonist of the "
                            "story (who is like SAM): <br>Role of the protagonist (who is like SAM) on the surface of "
                            "your story: <br>",
                            "[Not selected]", "[Not selected]", "[Not selected]"));
}

TEST_F(PointOfViewReport, TheWritersTextStaysTextPlaceholderWordsAndMarkupIncluded)
{
    // The text holds markup, words that start with @ like the report's placeholders, and a Windows
    // line break. If the page were filled by replacing one placeholder after the other, the
    // writer's own "@povMode" could be replaced as well.
    AddIdea(QStringLiteral("Story"),
            {{"ndAuthorAvatar", "<b>Ferus</b> & @povMode @copyright\r\nnext"}, {"povMode", 0}}, true);
    open();
    const QString page = print();
    // The markup characters are escaped, the @ words stay, and the pair \r\n gives a single <br>,
    // not two.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "Someone like an avatar in the story: &lt;b&gt;Ferus&lt;/b&gt; &amp; @povMode @copyright<br>next<br>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h3 id=\"toc_5\">Mode</h3>\n\n<p>Showing</p>")));
    EXPECT_EQ(page.count(ReportFooter()), 1);
}

TEST_F(PointOfViewReport, PrintsWhatTheFormShowsAndEachPressOpensAnotherPreview)
{
    const qint64 id = AddIdea(QStringLiteral("Story"), {{"ndSAMRole", "as shown"}, {"povTense", 0}}, true);
    open();
    // The row is changed behind the open form. The report has to print the values on the screen,
    // "as shown" and index 0, not the newer ones in the database.
    SetColumns(id, {{"ndSAMRole", "changed in the database"}, {"povTense", 2}});
    const QString page = print();
    EXPECT_TRUE(page.contains(QStringLiteral("surface of your story: as shown<br>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Present Tense</p>")));
    form->Button1()->click();
    form->Button1()->click();
    // print() above has opened one preview and the two clicks open one each, which makes three. A
    // later press does not take the place of an earlier preview.
    EXPECT_EQ(prints->previews().size(), 3);
}

} // namespace
