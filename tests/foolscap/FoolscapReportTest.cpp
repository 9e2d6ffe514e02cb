// The printed Foolscap: one page built from what the form shows, with the
// writer's texts escaped and the global genre marked.

#include "AbbreviatedDate.h"
#include "Clock.h"
#include "FoolscapFixture.h"
#include "FoolscapReport.h"
#include "RecordingPrintService.h"
#include "ReportTemplate.h"

#include <QLocale>

namespace {

// Checks the page that a press of Button1 hands to the print service, by looking for pieces of
// HTML in it. The fixture stores an idea, opens the Foolscap window on it and keeps the window and
// its form. The tests change the form and call printed(), which returns the recorded page. Tests
// that need a known date install a clock source, which the destructor removes so that no later
// test runs at a fixed time.
class FoolscapReportTest : public FoolscapTest {
protected:
    ScopedPrintRecorder prints;
    qint64 idea = 0;
    wFoolscap* w = nullptr;
    ctFoolscap* f = nullptr;

    ~FoolscapReportTest() override { Clock::setSource(nullptr); }

    void openOn(const Idea& values)
    {
        idea = AddIdea(values, true);
        databases.refreshAppState();
        w = open();
        f = w->fc();
    }
    QString printed()
    {
        // Earlier pages are dropped first, so the count below is of this press alone.
        prints->clear();
        f->Button1()->click();
        EXPECT_EQ(prints->previews().size(), 1);
        return prints->previews().isEmpty() ? QString() : prints->previews().last().page;
    }
};

// Each expected line runs on to the end of its paragraph, so a notice that should be absent breaks
// the match: with genres 11 and -1 and no box, the paragraph must end right after the empty
// internal genre.
struct GenreLines {
    const char* what;
    qint64 external; // -1: none chosen
    qint64 internal;
    int global; // the ticked box, -1 none
    const char* line;
};

TEST_F(FoolscapReportTest, TheGenreLinesMarkTheGlobalGenreOrSayThatNoneWasChosen)
{
    openOn({.title = "Plan", .external = 11, .internal = 21, .global = -1});
    const GenreLines cases[] = {
        {"both genres, no box", 11, 21, -1,
         "<b>External</b>: Quest<br><b>Internal</b>: Change<br>No Global Genre was chosen!</p>"},
        {"the external box", 11, 21, 0, "<b>External</b>: Quest (Global Genre)<br><b>Internal</b>: Change</p>"},
        {"the internal box", 12, 22, 1, "<b>External</b>: Heist<br><b>Internal</b>: Fall (Global Genre)</p>"},
        {"no internal genre, no box", 11, -1, -1, "<b>External</b>: Quest<br><b>Internal</b>: </p>"},
        {"no external genre, no box", -1, 21, -1,
         "<b>External</b>: <br><b>Internal</b>: Change<br>No Global Genre was chosen!</p>"},
    };
    for (const GenreLines& c : cases) {
        SCOPED_TRACE(c.what);
        // One window serves all the cases, so a box ticked in one case could still mark a genre in
        // the next.
        f->cbGenreGlobal(0)->setChecked(false);
        f->cbGenreGlobal(1)->setChecked(false);
        chooseGenre(w, 0, c.external);
        chooseGenre(w, 1, c.internal);
        if (c.global >= 0)
            f->cbGenreGlobal(c.global)->setChecked(true);
        EXPECT_TRUE(printed().contains(QString::fromUtf8(c.line)));
    }
}

TEST_F(FoolscapReportTest, TheWritersTextsArePrintedAsTheyWereTypedWithLineEndsAsBreaks)
{
    openOn({.title = "Tom <&> Jerry", .external = 11, .internal = 21, .global = 1, .pov = {101, 0, 0, 402}});
    const QDateTime at(QDate(2023, 3, 2), QTime(14, 5));
    Clock::setSource([at] { return at; });
    f->oodWant()->setPlainText(QStringLiteral("to win\r\nand to be seen"));
    // The typed words that begin with @ have the form of the template's marks. They must come out
    // as typed, which fails if text already put into the page is searched for marks again.
    f->oodNeed()->setPlainText(QStringLiteral("@want is not enough"));
    f->GenreTheme()->setPlainText(QStringLiteral("<b>not bold</b> @copyright @css"));
    // Element 7 is quadrant 7 / 5 + 1 = 2 and commandment 7 % 5 + 1 = 3, hence the Crisis of the
    // Middle Build-Up below.
    f->FCFC(7)->setText(QStringLiteral("She <i>hides</i> & waits: @bh-incitingincident"));
    f->FCFC(0)->setText(QStringLiteral("the first line"));

    const QString page = printed();
    EXPECT_EQ(prints->previews().last().title, QStringLiteral("Print Foolscap"));
    EXPECT_TRUE(page.contains(QStringLiteral("<h3>Tom &lt;&amp;&gt; Jerry</h3>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Version: ") + AbbreviatedDate(at.date()) + QStringLiteral(", ")
                              + QLocale().toString(at.time(), QLocale::ShortFormat).toHtmlEscaped() + "</p>"));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>What if: what if Tom &lt;&amp;&gt; Jerry<br>Inciting Incident: ")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Want</b>: to win<br>and to be seen<br><b>Need</b>: @want is not enough</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>&lt;b&gt;not bold&lt;/b&gt; @copyright @css</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h3 id=\"toc_12\">Middle Build-Up</h3>\n<p><b>Inciting Incident</b>: <br>"
                                             "<b>Turning Point</b>: <br><b>Crisis</b>: She &lt;i&gt;hides&lt;/i&gt; "
                                             "&amp; waits: @bh-incitingincident<br>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h3 id=\"toc_11\">Beginning Hook</h3>\n<p><b>Inciting Incident</b>: "
                                             "the first line<br>")));
    // The pov keys 101 and 402 print as First and Many; a key of 0 leaves its label with nothing
    // after it.
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Person</b>: First<br><b>Tense</b>: <br><b>Mode</b>: <br>"
                                             "<b>Viewpoint</b>: Many</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>") + GenreText("Change", "conventions") + "<br>second convention</p>"));
    EXPECT_TRUE(page.contains(QStringLiteral("<h3>Ending Payoff</h3>\n<p><b>Inciting Incident</b>: <br>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Resolution</b>: </p>\n<hr>\n") + ReportFooter()));
    EXPECT_EQ(page.count(QStringLiteral("<style>")), 1);
    EXPECT_EQ(page.count(ReportFooter()), 1);
    EXPECT_FALSE(page.contains(QLatin1String("@person")));
    EXPECT_TRUE(page.startsWith(QLatin1String("<!DOCTYPE html>")));
}

TEST_F(FoolscapReportTest, EachPressBuildsItsOwnPageAndReadsOrWritesNoTable)
{
    openOn({.title = "Plan"});
    // Started after the window is open, so the writes of the setup are not counted.
    TableWriteLog log;
    Clock::setSource([] { return QDateTime(QDate(2023, 3, 2), QTime(9, 0)); });
    const QString first = printed();
    // Only the table changes here, so a page that still says Plan was not read from it.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET title='changed behind the form'"));
    Clock::setSource([] { return QDateTime(QDate(2023, 3, 3), QTime(9, 0)); });
    const QString second = printed();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second.contains(AbbreviatedDate(QDate(2023, 3, 3))));
    EXPECT_TRUE(second.contains(QStringLiteral("<h3>Plan</h3>"))); // what the form shows
    EXPECT_EQ(log.writes().size(), 1);                             // the test's own update
}

} // namespace
