// The narrative-device report: the whole page, the marks for what is not
// chosen or not written, and the writer's texts kept as text.

#include "NarrativeDeviceFixture.h"
#include "ReportTemplate.h"

#include <QPushButton>

namespace {

// Rebuilds the expected HTML page from twelve values and compares it with what pressing the print
// button yields. Three tests compare the whole page: for a filled idea, for an idea with nothing
// entered and for no chosen idea. The others search the page for fragments, to pin down escaping,
// text equal to a hint, and printing from the form instead of the database. Page() inserts its
// values unescaped, so a PageValues must hold them as they appear in the HTML, with <br> for line
// breaks and marks such as [No data] for missing answers.
struct PageValues {
    // The order matters: the designated initializers below must name the fields in the order of
    // their declaration, which is also their order on the page.
    QString ideacaption, ideaexpl, AuthorRole, AuthorAsIf, AuthorAvatar, SAMOrigin, SAMSpecific, SAMProtagonist,
        ProtagonistOTS, SAMSpecificQuestion, SAMNeedGG, SAMNeedSG;
};

// The page as the report's design gives it, line by line.
QString Page(const PageValues& v)
{
    // Compared character by character, with the empty strings standing for blank lines of the
    // page. Style sheet and footer come from their own functions, so a change in those does not
    // break these tests.
    const QStringList lines = {
        "<!DOCTYPE html>",
        "<html lang=\"en\">",
        "<head>",
        "<meta charset=\"utf-8\">",
        ReportStyleSheet(),
        "</head>",
        "",
        "<h1 id=\"toc_0\">Narrative Device</h1>",
        "<p>The <strong>Narrative Device</strong> is a <strong>mental representation</strong> of someone - an "
        "<strong>Author</strong> - communicating a story to a particular person - the Single Audience Member "
        "<strong>SAM</strong> - to shed light on a <strong>specific problem</strong>.</p>",
        "",
        "<hr>",
        "<h2>Your idea</h2>",
        "<p><strong>" + v.ideacaption + "</strong></p>",
        "<p>" + v.ideaexpl + "</p>",
        "",
        "<hr>",
        "<h2 id=\"toc_1\">The Author</h2>",
        "",
        QString::fromUtf8("<p>The Author is someone who is capable of telling the POP as a story to shed light on "
                          "SAM’s specific problem. To identify the author, ask yourself: Who is this person in the "
                          "context of the story and what kind of role does he or she play?</p>"),
        "",
        "<h3 id=\"toc_2\">The Author&#39;s role</h3>",
        "<p>" + v.AuthorRole + "</p>",
        "",
        "<h3 id=\"toc_3\">The Author is someone who does things as if:</h3>",
        "<p>" + v.AuthorAsIf + "</p>",
        "",
        "<h3 id=\"toc_4\">The Author is someone like an avatar in the story:</h3>",
        "<p>" + v.AuthorAvatar + "</p>",
        "",
        "<hr>",
        "<h2 id=\"toc_5\">Single Audience Member SAM</h2>",
        "",
        "<p>The Single Audience Member is a person with a problem related to the one the protagonist faces in the "
        "Proposition Of Possibility POP.</p>",
        "<p>When telling the POP as a story to SAM, the Author needs to consider how much SAM knows, what SAM "
        "believes, what SAM&#39;s skills are so that he can decide what SAM needs to identify, formulate, or solve "
        "the problem.</p>",
        "",
        "<h3 id=\"toc_6\">Who is SAM?:</h3>",
        "<p>Describe SAM from <strong>Beyond The Surface</strong>:</p>",
        "",
        "<p>SAM is " + v.SAMOrigin + " " + v.SAMSpecific + "</p>",
        "",
        "<h3 id=\"toc_7\">Who is the protagonist of the story above the surface?</h3>",
        "<p>When the author tells SAM the story, he must choose the protagonist in such a way that SAM can empathize "
        "with him. The protagonist should be somehow like SAM and have a similar status, orphanhood and "
        "background.</p>",
        "",
        "<p>Explain to SAM who your protagonist is from the <strong>Above The Surface</strong> point of view: </p>",
        "",
        "<p>The Protagonist of your story: " + v.SAMProtagonist + "</p>",
        "",
        "<h3 id=\"toc_8\">What role does the protagonist play on the surface of your story?</h3>",
        "<p>For SAM, describe the protagonist from the <strong>On The Surface</strong> point of view:</p>",
        "",
        "<p>The role of the protagonist on the surface of your story: " + v.ProtagonistOTS + "</p>",
        "",
        "<hr>",
        "<h2 id=\"toc_9\">SAM&#39;s problem</h2>",
        "",
        "<p>When the Author tells SAM the story, he uses the <strong>specific question</strong> derived from the "
        "Double Factor Problem developed in the POP.</p>",
        "<p><b>Specific Question:</b> " + v.SAMSpecificQuestion + "</p>",
        "",
        "<h3>The implications for the Core Need of your Global Genre are:</h3>",
        "<p>" + v.SAMNeedGG + "</p>",
        "",
        "<h3>The implications for the Core Need of your Supportive Genre are:</h3>",
        "<p>" + v.SAMNeedSG + "</p>",
        "",
        "<hr>",
        "<p>" + ReportFooter() + "</p>",
        "",
        "",
        "</body>",
        "</html>",
    };
    // Puts line feeds between the lines but none after the last, so the page must end right at the
    // closing html tag.
    return lines.join(QLatin1Char('\n'));
}

// A genre template as the page shows it, for a genre kind and its values.
QString TemplateParagraph(const QString& kind, const QString& caption, const QString& need)
{
    // The template's line breaks are already <br> here. With the kind Global and no genre data it
    // begins "Global Genre: [No data]<br>Core Need: [No data]<br><br>Verbs of", and the kind
    // returns in the sentence about the verbs.
    return kind + " Genre: " + caption + "<br>Core Need: " + need
        + "<br><br>Verbs of the Specific Problem (see POP) and resulting challenges for the Core Need of the " + kind
        + " Genre:<br><br>[Fill in Verb 1]: [Describe the challenges for the Core Need]<br><br>[Fill in Verb 2]: "
          "[Describe the challenges for the Core Need]";
}

using NarrativeDeviceReport = NarrativeDeviceTest;

TEST_F(NarrativeDeviceReport, IsTheWholePageOfTheIdeaTheAuthorSamAndTheProblem)
{
    // The values cover the three kinds of line ending. In ndAuthorAsIf, CR LF must give one <br>
    // and not two, and a lone CR must give one as well, so its three lines print with two breaks;
    // whatif and ndDFPGlobalGenre do the same for a lone LF.
    AddIdea(QStringLiteral("Alpha"),
            {{"whatif", "w1\nw2"},
             {"incitingincident", "ii"},
             {"protagonist", "pp"},
             {"ndAuthorRole", 1},
             {"ndAuthorAsIf", "line one\r\nline two\rline three"},
             {"ndAuthorAvatar", "Ferus"},
             {"ndSAMOrigin", 0},
             {"ndSAMSpecific", "who was betrayed"},
             {"ndSAMHow", "disgraced"},
             {"ndSAMRole", "an aeronaut"},
             {"popDFPQuestion", "When to act?"},
             {"ndDFPGlobalGenre", "gg one\ngg two"},
             {"ndDFPSupportiveGenre", "sg"}},
            true);
    open();
    // Started after the form has opened, so it records what printing itself writes, which must be
    // nothing.
    TableWriteLog log;
    // The two choices print differently. Role 1 gives the second button's caption word for word,
    // while origin 0 gives "Member of the pond", the wording of the lookup row, and not the
    // button's "... a member of the pond ...". The idea's explanation joins three columns, each
    // behind its own label.
    EXPECT_EQ(print(), Page({.ideacaption = "Alpha",
                             .ideaexpl = "What if: w1<br>w2<br>Inciting Incident: ii<br>Protagonist: pp",
                             .AuthorRole = "A Mentor who empowers and helps SAM to formulate and solve the problem",
                             .AuthorAsIf = "line one<br>line two<br>line three",
                             .AuthorAvatar = "Ferus",
                             .SAMOrigin = "Member of the pond",
                             .SAMSpecific = "who was betrayed",
                             .SAMProtagonist = "disgraced",
                             .ProtagonistOTS = "an aeronaut",
                             .SAMSpecificQuestion = "When to act?",
                             .SAMNeedGG = "gg one<br>gg two",
                             .SAMNeedSG = "sg"}));
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The page of a form on which nothing is entered: a mark for every answer.
PageValues Unanswered(const QString& ideacaption, const QString& ideaexpl, const QString& needGG, const QString& needSG)
{
    // The marks are not uniform: the avatar's is spelled [No Data], with a capital D, and the
    // comparison is case-sensitive, so this constant cannot serve for it.
    const QString none = QStringLiteral("[No data]");
    const QString notSelected = QStringLiteral("[Not selected]");
    // The caller passes both genre texts because they get no mark of their own here: an idea
    // without entries prints the templates, and a form without an idea prints empty paragraphs.
    return {.ideacaption = ideacaption,
            .ideaexpl = ideaexpl,
            .AuthorRole = notSelected,
            .AuthorAsIf = none,
            .AuthorAvatar = QStringLiteral("[No Data]"),
            .SAMOrigin = notSelected,
            .SAMSpecific = none,
            .SAMProtagonist = none,
            .ProtagonistOTS = none,
            .SAMSpecificQuestion = none,
            .SAMNeedGG = needGG,
            .SAMNeedSG = needSG};
}

TEST_F(NarrativeDeviceReport, OnAnIdeaWithNothingEnteredHoldsTheMarksAndTheTemplates)
{
    AddIdea(QStringLiteral("Alpha"), {}, true);
    open();
    // The labels of the explanation stay although nothing follows them. The genre areas print
    // their templates, in which [No data] stands for the caption and the need of a genre that was
    // not chosen.
    EXPECT_EQ(print(), Page(Unanswered("Alpha", "What if: <br>Inciting Incident: <br>Protagonist: ",
                                       TemplateParagraph("Global", "[No data]", "[No data]"),
                                       TemplateParagraph("Supportive", "[No data]", "[No data]"))));
}

TEST_F(NarrativeDeviceReport, WithoutAChosenIdeaHoldsTheChoosersTextAndTheMarks)
{
    // The idea exists but is not current, so its ndSAMHow must not reach the page, which has to
    // show the mark in that place.
    AddIdea(QStringLiteral("Alpha"), {{"ndSAMHow", "not shown"}});
    open();
    EXPECT_EQ(print(), Page(Unanswered("", "No What-If-Scenario yet. You can set it in 'Idea'.", "", "")));
}

TEST_F(NarrativeDeviceReport, TheWritersTextsStayTextPlaceholderWordsAndMarkupIncluded)
{
    // Markup must come out escaped, so that <i> prints as &lt;i&gt; and does not turn into
    // italics. Words such as @SAMNeedSG look like the page's placeholders; if filled-in values
    // were searched for placeholders again, the writer's own words would be replaced.
    AddIdea(QStringLiteral("<i>Alpha</i> & co"),
            {{"ndSAMSpecific", "<b>betrayed</b> & @copyright @SAMNeedSG"},
             {"ndSAMHow", " "},
             {"ndDFPGlobalGenre", "<p>@SAMSpecificQuestion</p>"}},
            true);
    open();
    const QString page = print();
    EXPECT_TRUE(page.contains(QStringLiteral("<p><strong>&lt;i&gt;Alpha&lt;/i&gt; &amp; co</strong></p>")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<p>SAM is [Not selected] &lt;b&gt;betrayed&lt;/b&gt; &amp; @copyright @SAMNeedSG</p>")));
    // Only the empty text counts as empty.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>The Protagonist of your story:  </p>")));
    // The placeholder word stays as typed, while the real answer to the specific question, checked
    // next, prints its mark.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>&lt;p&gt;@SAMSpecificQuestion&lt;/p&gt;</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p><b>Specific Question:</b> [No data]</p>")));
    // A single footer shows that nothing in the writer's texts brought a second one onto the page.
    EXPECT_EQ(page.count(ReportFooter()), 1);
}

TEST_F(NarrativeDeviceReport, AnAreaHoldingExactlyItsHintPrintsTheMark)
{
    // An empty area shows its hint as its text, so a stored text equal to the hint looks the same
    // as no entry and prints as one. The string must match the form's hint exactly, or it would
    // print as an ordinary answer.
    const QString asIfHint = QStringLiteral("e. g. \"As if an etherealist channels energy and information from the "
                                            "ship's core crystal and passes on the knowledge.\"");
    AddIdea(QStringLiteral("Alpha"),
            {{"ndAuthorAsIf", asIfHint}, {"ndAuthorAvatar", "e. g. \"Someone like Master Ferus.\""}}, true);
    open();
    const QString page = print();
    // The heading and the line feed belong to the search because [No data] occurs in other places
    // on this page; the mark alone would prove nothing about this field.
    EXPECT_TRUE(page.contains(QStringLiteral("things as if:</h3>\n<p>[No data]</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("avatar in the story:</h3>\n<p>[No Data]</p>")));
}

TEST_F(NarrativeDeviceReport, PrintsWhatTheFormShowsAndEachPressOpensAnotherPreview)
{
    const qint64 id = AddIdea(QStringLiteral("Alpha"), {{"ndSAMRole", "as shown"}, {"ndAuthorRole", 2}}, true);
    open();
    // Changes the row behind the open form. The form still shows role 2, the Threshold Guardian,
    // while the database now holds 0, the Herald, so the printed caption tells which of the two
    // was read.
    SetColumns(id, {{"ndSAMRole", "changed in the database"}, {"ndAuthorRole", 0}});
    const QString page = print();
    EXPECT_TRUE(page.contains(QStringLiteral("surface of your story: as shown</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>A Threshold Guardian, who tests and illuminates the solution</p>")));
    form->btnPrintND()->click();
    // One preview from print() and one from the click: the second press neither replaces the first
    // nor is ignored.
    EXPECT_EQ(prints->previews().size(), 2);
}

} // namespace
