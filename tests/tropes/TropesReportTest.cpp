// The report of a trope scene: its page with the scene as the editor shows
// it and the stored tropes by number, and the writer's texts escaped.

#include "LinkLabel.h"
#include "RadioGroup.h"
#include "RecordingPrintService.h"
#include "ReportTemplate.h"
#include "TropesFixture.h"
#include "TropesReport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Prints a stored scene through the tropes panel and compares the captured HTML page with the
// expected text. A test stores rows with AddScene and AddTrope, chooses the scene and clicks the
// print button; the print recorder then holds the page. print() runs this path in one call, while
// tests that change the editor or the database between choosing and printing do the steps
// themselves. Iteration() cuts the trope part out of the page so that it can be checked without
// the rest.
class TropesReportPage : public TropesTest {
protected:
    // Each press that opens a preview adds an entry, so a test that prints twice reads the newest
    // page with last().
    ScopedPrintRecorder prints;

    // Chooses the scene and presses "Print Tropes"; the page shown.
    QString print(qint64 scene)
    {
        // The form must exist before a scene can be chosen; a test that has already called open()
        // keeps its form.
        if (!form)
            open();
        choose(scene);
        form->btnPrint()->click();
        // With no preview recorded the result is an empty text, so the caller's comparison fails
        // instead of last() being called on an empty list.
        return prints->previews().isEmpty() ? QString() : prints->previews().last().page;
    }
    // The part of the page between the two comments.
    static QString Iteration(const QString& page)
    {
        const QString start = QStringLiteral("<!-- Start of iteration -->\n");
        // Both comments must be in the page, as the positions are used unchecked. The line feeds
        // next to them belong to the markers, so the result for a scene without tropes is exactly
        // "No tropes yet".
        const qsizetype from = page.indexOf(start) + start.size();
        return page.mid(from, page.indexOf(QStringLiteral("\n<!-- End of iteration -->")) - from);
    }
};

TEST_F(TropesReportPage, ASceneWithoutTropesAndLinkGivesTheWholePage)
{
    Scene s;
    s.scene = QStringLiteral("The bargain");
    s.source = QStringLiteral("Old Tales");
    s.place = QStringLiteral("ch. 4, p. 70 - 75");
    s.goal = QStringLiteral("buy time");
    s.tactic = QStringLiteral("flattery");
    // The carriage return and line feed together must become one <br>, giving "short<br>and
    // sharp".
    s.annotations = QStringLiteral("short\r\nand sharp");
    const qint64 id = AddScene(s);

    const QString page = print(id);

    // Stops the test here if the number of previews is wrong, because the next line reads the
    // first entry.
    ASSERT_EQ(prints->previews().size(), 1);
    EXPECT_EQ(prints->previews().at(0).title, QStringLiteral("Print Tropes"));
    // Only the style sheet and the footer come from the program's own functions; the rest is
    // spelled out, so any change of wording or markup fails here. The scene has neither link nor
    // tropes, which yields "Link: No data" and "No tropes yet".
    const QString expected =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n") + ReportStyleSheet()
        + QStringLiteral("\n</head>\n<body>\n<h1 id=\"toc_0\">Tropes</h1>\n<p>Reusable scene structures and "
                         "interactions: Graspable and portable building blocks that form the arcs of your "
                         "scenes.</p>\n<hr>\n<h2 id=\"toc_1\">Scene: The bargain</h2>\n<h3 id=\"toc_2\">Scene "
                         "data:</h3>\n<ul>\n<li>Old Tales (Book)</li>\n<li>Link: No data</li>\n<li>Place: ch. 4, p. 70 "
                         "- 75</li>\n<li>Goal of the protagonist: buy time</li>\n<li>Essential tactic of the "
                         "protagonist: flattery</li>\n<li>Annotations: <br>\nshort<br>and sharp</li>\n</ul>\n<hr>\n"
                         "<!-- Start of iteration -->\nNo tropes yet\n<!-- End of iteration -->\n<p>")
        + ReportFooter() + QStringLiteral("</p>\n</body>\n</html>\n");
    EXPECT_EQ(page, expected);
}

TEST_F(TropesReportPage, TheEditorsUnsavedTextsAndAFilmsLinkAppear)
{
    const qint64 id = AddScene(QStringLiteral("Stored caption"));
    open();
    choose(id);
    // Set after the scene was chosen and not saved, so the database still holds "Stored caption".
    // The heading can show the typed text only if the report reads the editor.
    form->scene()->setText(QStringLiteral("Typed caption"));
    form->Sources_id()->setSelectedIndex(1);
    // The ampersand must arrive as &amp; inside the href attribute.
    form->lblLink()->setURL(QStringLiteral("https://example.org/clip?a=1&b=2"));
    form->btnPrint()->click();
    const QString page = prints->previews().last().page;
    EXPECT_TRUE(page.contains(QStringLiteral("<h2 id=\"toc_1\">Scene: Typed caption</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li>A work (Movie)</li>")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<li><a href='https://example.org/clip?a=1&amp;b=2'>Link to movie</a></li>")));

    // Neither kind: an empty kind and a link to the source.
    form->Sources_id()->setSelectedIndex(-1);
    // Prints the same open form again. Without a selected kind the parentheses stay empty and the
    // link text falls back to "Link to source".
    form->btnPrint()->click();
    EXPECT_TRUE(prints->previews().last().page.contains(QStringLiteral("<li>A work ()</li>")));
    EXPECT_TRUE(prints->previews().last().page.contains(QStringLiteral("'>Link to source</a>")));
}

TEST_F(TropesReportPage, TheTropeBlocksFollowTheirNumbersWithNoDataWhereTheyAreEmpty)
{
    const qint64 id = AddScene(QStringLiteral("S"));
    // Number 2 is stored before number 1, so a report in the order of insertion would fail the
    // comparison below.
    const qint64 second = AddTrope(id, 2, QStringLiteral("second"), QStringLiteral("line 1\nline 2"), qint64(1));
    // Only this trope gets a value shift and features; the other two therefore show "[No data]" in
    // those places.
    db.ExecuteSQL(QStringLiteral("UPDATE TropeTropes SET devfrom='calm', devto='panic', features='a\nb' WHERE id=?"),
                  {second});
    AddTrope(id, 1, QStringLiteral("first"), QString(), qint64(2));
    AddTrope(id, 3, QStringLiteral("odd choice"), QStringLiteral("o"), qint64(7));

    const QString blocks = Iteration(print(id));

    // Built with TropeBlock itself, so this comparison proves the order of the blocks and the
    // values passed to them, not their markup.
    const QString expected =
        TropesReport::TropeBlock(QStringLiteral("1"), QStringLiteral("first"), QString(), 2, QString(), QString(),
                                 QString())
        + TropesReport::TropeBlock(QStringLiteral("2"), QStringLiteral("second"), QStringLiteral("line 1\nline 2"), 1,
                                   QStringLiteral("calm"), QStringLiteral("panic"), QStringLiteral("a\nb"))
        + TropesReport::TropeBlock(QStringLiteral("3"), QStringLiteral("odd choice"), QStringLiteral("o"), 7,
                                   QString(), QString(), QString());
    EXPECT_EQ(blocks, expected);
    // Pins the markup that the comparison above takes for granted. The line break in the features
    // becomes <br>, while the one in the outcome stays a plain line feed.
    EXPECT_EQ(TropesReport::TropeBlock(QStringLiteral("2"), QStringLiteral("second"), QStringLiteral("line 1\nline 2"),
                                       1, QStringLiteral("calm"), QStringLiteral("panic"), QStringLiteral("a\nb")),
              QStringLiteral("<h2>Trope 2: second</h2>\n<h3>Basic data</h3>\n<ul>\n<li>Micro strategy: second</li>\n"
                             "<li>Does the microstrategy succeed? No, and</li>\n<li>Outcome: line 1\nline 2</li>\n"
                             "<li>Value shift: From calm to panic</li>\n</ul>\n<h3>Essential features:</h3>\n"
                             "<p>a<br>b</p>\n<hr>\n"));
    EXPECT_TRUE(blocks.contains(QStringLiteral("<li>Value shift: From [No data] to [No data]</li>")));
    EXPECT_TRUE(blocks.contains(QStringLiteral("<p>[No data]</p>")));
    // An empty outcome stays blank and gets no "[No data]", unlike the value shift and the
    // features.
    EXPECT_TRUE(blocks.contains(QStringLiteral("<li>Outcome: </li>")));
    // The stored choices 2 and 7 account for this answer and the blank one below, since choice 1
    // reads "No, and".
    EXPECT_TRUE(blocks.contains(QStringLiteral("<li>Does the microstrategy succeed? N/A</li>")));
    EXPECT_TRUE(blocks.contains(QStringLiteral("<li>Does the microstrategy succeed? </li>")));
}

TEST_F(TropesReportPage, TheWritersMarkupAndQuotesStayText)
{
    Scene s;
    // The words beginning with @ in these texts must reach the page unchanged, just as the escaped
    // markup does.
    s.scene = QStringLiteral("<b>bold</b> & @copyright");
    s.annotations = QStringLiteral("<script>x()</script>\n@tropes");
    // The quote would end the single-quoted href and the bracket would close the tag, so the quote
    // has to become &#39; and the bracket &gt;.
    s.link = QStringLiteral("https://example.org/'><script>alert(1)</script>\"");
    const qint64 id = AddScene(s);
    AddTrope(id, 1, QStringLiteral("<i>@nr</i>"), QStringLiteral("\"quoted\""));

    const QString page = print(id);

    EXPECT_TRUE(page.contains(QStringLiteral("Scene: &lt;b&gt;bold&lt;/b&gt; &amp; @copyright</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;script&gt;x()&lt;/script&gt;<br>@tropes</li>")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<a href='https://example.org/&#39;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&quot;'>Link to book</a>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>Trope 1: &lt;i&gt;@nr&lt;/i&gt;</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Outcome: &quot;quoted&quot;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    EXPECT_EQ(page.count(ReportFooter()), 1);
}

TEST_F(TropesReportPage, AFailedTropeQueryIsReportedAndThePreviewStillOpens)
{
    const qint64 id = AddScene(QStringLiteral("S"));
    AddTrope(id, 1, QStringLiteral("t"));
    open();
    choose(id);
    // Renamed only after the scene was chosen, so loading it still works and the report's query is
    // what fails. The name is restored before the first ASSERT, which could leave the test early.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE TropeTropes RENAME TO Elsewhere"));
    form->btnPrint()->click();
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Elsewhere RENAME TO TropeTropes"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().at(0).startsWith(QStringLiteral("Error: no such table")));
    ASSERT_EQ(prints->previews().size(), 1);
    // A failed query leaves the same page part as a scene without tropes; only the recorded
    // message tells the two apart.
    EXPECT_EQ(Iteration(prints->previews().at(0).page), QStringLiteral("No tropes yet"));
}

} // namespace
