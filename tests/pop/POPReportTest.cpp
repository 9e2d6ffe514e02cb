// The printed proposition: the whole page of what the form shows, the
// writer's texts escaped and a placeholder word in them kept as text, and
// the page of an idea with nothing answered yet.

#include "POPFixture.h"
#include "ReportTemplate.h"
#include "qlnRadioGroup.h"

#include <QPushButton>

namespace {

class POPReport : public POPTest {
protected:
    // The tests below compare the returned text with a whole page of HTML or search it for
    // fragments, so it must come back from press unaltered, line breaks included.
    QString print() { return press(form->Button1(), QStringLiteral("Print Proposition Of Possibility POP")); }
};

// Compares the page as one string, so the order of sections, the blank lines and the escaping are
// fixed together. A deliberate change to the report's wording or layout has to be made in the
// expected text as well.
TEST_F(POPReport, PrintsTheWholePropositionAsTheFormShowsItWithTheWritersTextsEscaped)
{
    // The texts carry markup characters, line breaks and words starting with @, one trouble for
    // each kind of place on the page. popProtagonistDescription and popATSNeed are left out on
    // purpose: the first must print its template, the second its hint.
    SetColumns(idea, {
        {QStringLiteral("title"), QStringLiteral("Storm <Coast> & Co")},
        {QStringLiteral("whatif"), QStringLiteral("a town forgets")},
        {QStringLiteral("incitingincident"), QStringLiteral("the flood")},
        {QStringLiteral("protagonist"), QStringLiteral("Mara")},
        {QStringLiteral("popReality"), QStringLiteral("Harbour < hill\nstorms @popAntagonism")},
        {QStringLiteral("popAntagonism"), QStringLiteral("The sea")},
        {QStringLiteral("fcOrphanIncitingIncident"), QStringLiteral("The flood\ncomes <early>")},
        {QStringLiteral("popIncitingIncidentExpl"), QStringLiteral("@css stays")},
        {QStringLiteral("popCoreNeedsDetermined"), QStringLiteral("Safety & love")},
        {QStringLiteral("popProtagonistOrigin"), 0},
        {QStringLiteral("popDoubleFactorProblem"), QStringLiteral("Duty\nor love")},
        {QStringLiteral("popDFPQuestion"), QStringLiteral("When is the right time to leave?")},
        {QStringLiteral("popOTSWant"), QStringLiteral("the lighthouse back")},
        {QStringLiteral("popBTSDesire"), QStringLiteral("no one alone")},
    });
    // The state is refreshed after the columns are stored and before the form opens, so that the
    // form loads the idea as it now stands.
    databases.refreshAppState();
    open();
    // Started only after the form is open, so the check at the end concerns the writes of printing
    // alone.
    TableWriteLog log;

    // Nothing is stored for this goal, so the page shows its hint in two places, as the question
    // and as the answer. It is taken from the form and escaped here, which keeps the hint's
    // wording out of the expected text.
    const QString needHint = form->popATSNeed()->Hint().toHtmlEscaped();
    // Line breaks are not treated alike: the one in popReality becomes <br>, while the one in
    // fcOrphanIncitingIncident stays a plain newline in the paragraph. The stored origin 0 is a
    // real choice and prints the "Fish out of native water" sentence.
    const QString expected =
        QStringLiteral("<!DOCTYPE html>\n"
                       "<html lang=\"en\">\n"
                       "<head>\n"
                       "<meta charset=\"utf-8\">\n")
        + ReportStyleSheet()
        + QStringLiteral(
              "\n</head>\n"
              "<body>\n"
              "<h1>Proposition Of Possibility POP</h1>\n"
              "<hr>\n"
              "<h2>Your idea</h2>\n"
              "<p><strong>Storm &lt;Coast&gt; &amp; Co</strong></p>\n"
              "<p>What if: a town forgets<br>Inciting Incident: the flood<br>Protagonist: Mara</p>\n"
              "<hr>\n"
              "<h2>Alternate World</h2>\n"
              "\n"
              "<h3>Reality</h3>\n"
              "<p>Harbour &lt; hill<br>storms @popAntagonism</p>\n"
              "\n"
              "<h3>Antagonism</h3>\n"
              "<p>The sea</p>\n"
              "<hr>\n"
              "<h2>Inciting Incident</h2>\n"
              "\n"
              "<h3>Inciting Incident from the Beginning Hook of your Foolscap</h3>\n"
              "<p>The flood\ncomes &lt;early&gt;</p>\n"
              "\n"
              "<h3>Explanations for the Inciting Incident</h3>\n"
              "<p>@css stays</p>\n"
              "\n"
              "<h3>Core Needs</h3>\n"
              "<p>How does the Inciting Incident determine the Core Needs of your chosen global and supportive "
              "genre?</p>\n"
              "<p>Safety &amp; love</p>\n"
              "<hr>\n"
              "<h2>Protagonist</h2>\n"
              "\n"
              "<h3>Category</h3>\n"
              "<p>The protagonist is: Fish out of native water incited to enter a novel context</p>\n"
              "\n"
              "<h3>Description of the protagonist</h3>\n"
              "<p>How is the protagonist an &quot;orphan&quot; in some kind of way?<br><br>How is the protagonist "
              "conflicted by the big social problem?<br><br>Which skills does the protagonist have that nobody "
              "else has?<br><br>How is the protagonist flawed?</p>\n"
              "\n"
              "<h3>Double Factor Problem</h3>\n"
              "<p>Duty<br>or love</p>\n"
              "<p>Central question for the Double Factor Problem:<br>\n"
              "\"When is the right time to leave?\"</p>\n"
              "<hr>\n"
              "<h2>Goal States</h2>\n"
              "\n"
              "<h3>On the surface: Want</h3>\n"
              "<p>What goal does your protagonist want to achieve? This is what SAM will read, the actions on the "
              "page describe how the protagonist struggles to achieve this goal.<br>\n"
              "the lighthouse back</p>\n"
              "\n"
              "<h3>Above the surface: Need</h3>\n"
              "<p>")
        + needHint + QStringLiteral("<br>\n") + needHint
        + QStringLiteral("</p>\n"
                         "\n"
                         "<h3>Beyond the surface: Desire</h3>\n"
                         "<p>What is the true belief of your protagonist? What does he desire, not only for "
                         "himself, but for the general human condition? <br>\n"
                         "no one alone</p>\n"
                         "\n"
                         "<hr>\n"
                         "<p>")
        + ReportFooter() + QStringLiteral("</p>\n\n</body>\n</html>");
    // popAntagonism holds "The sea", yet the Reality paragraph must still read "storms
    // @popAntagonism". Filling placeholders inside text already inserted would turn it into
    // "storms The sea", and "@css stays" would lose its first word in the same way.
    EXPECT_EQ(print(), expected);
    EXPECT_TRUE(log.writes().isEmpty());
}

// Covers the fallbacks of an unanswered idea: a notice for the missing category, the template for
// an empty answer, and the hint for an empty goal.
TEST_F(POPReport, AnIdeaWithNothingAnsweredPrintsItsTemplatesHintsAndNotices)
{
    open();
    const QString page = print();
    EXPECT_TRUE(page.contains(QStringLiteral("<p>The protagonist is: [Not selected]</p>")));
    // The template is printed like a typed answer: the empty line between "Place: " and "Time: "
    // gives two <br>, and the space after the colon survives.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Place: <br><br>Time: <br><br>Power hierarchies:<br><br>Growth "
                                             "hierarchies: <br><br>Big social problem:</p>")));
    // The quotation marks belong to the page and not to the answer, so an empty question leaves
    // the bare pair, unescaped.
    EXPECT_TRUE(page.contains(QStringLiteral("Double Factor Problem:<br>\n\"\"</p>")));
    // Each empty goal shows its question twice.
    for (const qlnTextArea* goal : {form->popOTSWant(), form->popATSNeed(), form->popBTSDesire()}) {
        const QString hint = HtmlAnswer(goal->Hint());
        EXPECT_TRUE(page.contains(QStringLiteral("<p>") + hint + QStringLiteral("<br>\n") + hint + QStringLiteral("</p>")))
            << goal->objectName().toStdString();
    }
    // A second press opens a second preview of the same page.
    EXPECT_EQ(print(), page);
}

// Without a current idea the page is still printed in full, with empty or fallback texts in its
// fixed frame.
TEST_F(POPReport, WithNoIdeaChosenTheTitleLineIsEmpty)
{
    set(QStringLiteral("currentproject"), 0);
    // Must follow the clearing of the mark and precede the opening; otherwise the form would load
    // from a state that still has the idea as current.
    databases.refreshAppState();
    open();
    const QString page = print();
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>Your idea</h2>\n<p><strong></strong></p>\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>The protagonist is: [Not selected]</p>")));
}

} // namespace
