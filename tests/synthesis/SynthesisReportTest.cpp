// The synthesis report: the whole page of a scene, what stands for what
// is not chosen or empty, and the writer's text kept as text.

#include "ReportTemplate.h"
#include "SynthesisFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using SynthesisReport = SynthesisTest;

// The values are those of the finished page: Page puts them in as they are, so a caller passes
// text already escaped, with its line breaks as <br>. Designated initializers must follow the
// order of these fields, and a field left out is an empty string.
struct PageValues {
    QString idea, summary, caption, quadrant, commandment, foolscap;
    QString ots, protGlobal, protScene, antGlobal, antScene;
    QString change, from, to;
    QString options, optionsText, ybna, ybnaText;
    QString formula, sentence;
};

// The page as the report's design gives it, line by line: one empty line
// between two lines, none within the head, two before the end.
QString Page(const PageValues& v)
{
    // The style sheet and, further down, the footer come from the report's own functions, so a
    // change to either does not break these tests, while a change to any other line does.
    const QStringList head = {
        "<!DOCTYPE html>", "<html lang=\"en\">", "<head>", "<meta charset=\"utf-8\">", ReportStyleSheet(), "</head>",
        "<body>",
    };
    // The whole page is compared as one string, so spaces count: the summary is followed by a
    // blank before its closing tag, and an empty value leaves its surrounding blanks in place.
    const QStringList body = {
        "<h1 id=\"toc_0\">Scene Event Synthesis</h1>",
        "<hr>",
        "<h2 id=\"toc_1\">Your idea</h2>",
        "<p>" + v.idea + "</p>",
        "<p>" + v.summary + " </p>",
        "<hr>",
        "<h2 id=\"toc_2\">Scene</h2>",
        "<h3 id=\"toc_3\">Scene data</h3>",
        "<p><strong>Caption</strong>: " + v.caption + "</p>",
        "<p><strong>Quadrant</strong>: " + v.quadrant + "</p>",
        "<p><strong>Commandment</strong>: " + v.commandment + "</p>",
        "<p><strong>Foolscap</strong>: This is " + v.foolscap + " scene in the Foolscap</p>",
        "<hr>",
        "<h3 id=\"toc_4\">On The Surface</h3>",
        "<p><strong>What are the avatars literally doing?</strong></p>",
        "<p>" + v.ots + "</p>",
        "<p><hr></p>",
        "<h3 id=\"toc_5\">Above The Surface</h3>",
        "<p><strong>What is the essential tactic of the avatars that is linked to a universal human "
        "value?</strong></p>",
        "<p><strong>Protagonist:</strong></p>",
        "<p>Global: " + v.protGlobal + "</p>",
        "<p>Scene: " + v.protScene + "</p>",
        "<p><strong>Antagonist:</strong></p>",
        "<p>Global: " + v.antGlobal + "</p>",
        "<p>Scene: " + v.antScene + "</p>",
        "<hr>",
        "<h3 id=\"toc_6\">Beyond The Surface</h3>",
        "<p><strong>What universal human values have changed for one or more avatars in the scene?</strong></p>",
        "<p>" + v.change + "</p>",
        "<p>From " + v.from + " to " + v.to + "</p>",
        "<hr>",
        "<h3 id=\"toc_7\">Tradeoff</h3>",
        "<p><strong>Crisis options for the POV-avatar:</strong></p>",
        "<p>" + v.options + ": " + v.optionsText + "</p>",
        "<p><strong>Could your POV-avatar fulfill the Essential Tactic?</strong></p>",
        "<p>" + v.ybna + ": " + v.ybnaText + "</p>",
        "<h3 id=\"toc_8\">Formula</h3>",
        "<p><strong>What Story Event sums up the scene\u2019s OTS, ATS, and BTS change?</strong></p>",
        "<p><b>Model for the formula</b>: " + v.formula + "</p>",
        "<p><b>Formula</b>: " + v.sentence + "</p>",
        "<hr>",
        "<p>" + ReportFooter() + "</p>",
    };
    // Head and body are joined apart because their separators differ: one line feed in the head,
    // two in the body. The three line feeds before the closing body tag make the two empty lines
    // at the end.
    return head.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + body.join(QStringLiteral("\n\n"))
        + QStringLiteral("\n\n\n</body>\n</html>");
}

TEST_F(SynthesisReport, IsTheWholePageOfTheSceneWithTheWritersTextKeptAsText)
{
    SetColumns(idea, {{"title", "Fire & <Ice>"}, {"whatif", "storms\nrage"}, {"protagonist", "<i>Ada</i>"}});
    // The idea's columns were changed in the database after the idea was added, so the state is
    // refreshed before the form opens on it.
    databases.refreshAppState();
    const qint64 scene = AddScene(idea, QStringLiteral("The <b>letter</b>"), 2, 4,
                                  {{"otsaction", "She burns\r\nthe <b>letter</b>"},
                                   {"atstacticglobaprot", "deceives"},
                                   {"atstacticsceneprot", "hides\rit"},
                                   {"atstacticglobalant", "controls"},
                                   {"atstacticsceneant", "searches"},
                                   {"btsvaluechange", "trust breaks"},
                                   {"btsvaluefrom", "trust & \"faith\""},
                                   {"btsvalueto", "doubt"},
                                   {"tooptions", 1},
                                   {"tooptionstxt", "burn it\nor keep it"},
                                   {"toybna", 2},
                                   {"toybnatxt", "he saw"},
                                   {"sesformulaid", 2},
                                   {"seformula", "When @copyright\nthen"}},
                                  true);
    open();
    chooseScene(scene);
    // The log starts after the scene is chosen, because loading a scene can itself write to its
    // columns.
    TableWriteLog log;

    const QString page = print();

    // Each line break becomes one <br>, so the pair in "She burns\r\nthe" gives one and not two.
    // Quadrant and commandment are read from the popups' rows 2 and 4, which ties the report to
    // what the form shows without fixing the names here. The idea's inciting incident was not set,
    // so its label stands with nothing after it.
    EXPECT_EQ(page, Page({.idea = "Fire &amp; &lt;Ice&gt;",
                          .summary = "What if: storms<br>rage<br>Inciting Incident: <br>"
                                     "Protagonist: &lt;i&gt;Ada&lt;/i&gt;",
                          .caption = "The &lt;b&gt;letter&lt;/b&gt;",
                          .quadrant = editor()->popQuadrant()->itemText(2),
                          .commandment = editor()->popCommandment()->itemText(4),
                          .foolscap = "a",
                          .ots = "She burns<br>the &lt;b&gt;letter&lt;/b&gt;",
                          .protGlobal = "deceives",
                          .protScene = "hides<br>it",
                          .antGlobal = "controls",
                          .antScene = "searches",
                          .change = "trust breaks",
                          .from = "trust &amp; &quot;faith&quot;",
                          .to = "doubt",
                          .options = "Best Bad Choice",
                          .optionsText = "burn it<br>or keep it",
                          .ybna = "No, and",
                          .ybnaText = "he saw",
                          .formula = "Scene Synopsis",
                          .sentence = "When @copyright<br>then"}));
    // Printing reads the form and the idea and stores nothing.
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(SynthesisReport, NothingChosenIsThePlaceholderAndAnEmptyAreaItsHint)
{
    const qint64 scene = AddScene(idea, QStringLiteral("Plain"), 1, 1, {{"tooptionstxt", "first\nsecond"}});
    // A stored choice that no row carries prints as none chosen.
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET toybna=9 WHERE id=?"), {scene});
    // A scene without a formula takes the program-wide one when it is loaded. With the setting at
    // 0 none is taken, and the report has to print the placeholder for the formula.
    SetFormulaSetting(0);
    open();
    chooseScene(scene);

    const QString page = print();

    // The word stands where a Foolscap scene has "a", so the sentence reads "This is no scene".
    EXPECT_TRUE(page.contains(QStringLiteral("This is no scene in the Foolscap")));
    // Choice and text are independent: the text is printed after the placeholder even though no
    // option was chosen.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>-- Please select --: first<br>second</p>")));
    // This is the toybna line: the stored 9 prints as the placeholder, and its empty text area
    // prints the start of its hint.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>-- Please select --: Describe how the Essential Tactic")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p><b>Model for the formula</b>: -- Please select --</p>")));
    // The two values are one-line fields, which print nothing when empty, unlike the text areas
    // with their hints. What remains is "From ", nothing, " to " and nothing, hence the two blanks
    // in the middle.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>From  to </p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Describe the actions on the page</p>")));
}

} // namespace
