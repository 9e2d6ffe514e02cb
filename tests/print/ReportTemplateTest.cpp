// The style block, the footer and the one-pass filling of page templates.

#include "ReportTemplate.h"
#include "Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportPieces, StyleBlockIsTheFixedText)
{
    const QString css = ReportStyleSheet();
    // The length guards the parts that the fragments below do not spell out: a single added or
    // lost character anywhere, a trailing blank included, makes this fail.
    EXPECT_EQ(css.size(), 672);
    EXPECT_TRUE(css.startsWith(QStringLiteral("<style>\nbody {\n\tfont-family:\"system-ui\";\n}\n")));
    EXPECT_TRUE(css.endsWith(QStringLiteral("}\n</style>")));
    EXPECT_TRUE(css.contains(QStringLiteral(".left { \n\tfloat: left; \n\twidth: 80px; \n\tmargin-right: 10px; \n"
                                            "\tmargin-bottom: 5px;\n}\n")));
    EXPECT_TRUE(css.contains(QStringLiteral("h1 {\n\tcolor:#1A4770;\n\tfont-size:1.3em;\n\tfont-weight:bold;\n")));
    EXPECT_TRUE(css.contains(QStringLiteral("h2 {\n\tcolor:#1A4770;\n\tfont-weight:bold;\n\tfont-size:1.1em;\n")));
}

TEST(ReportPieces, FooterLinksTheHomePage)
{
    // The address comes from Settings, so the footer follows a change of the home page without a
    // change here.
    EXPECT_EQ(ReportFooter(), QStringLiteral("<div class=\"small\"><center>Built with <a href=\"%1\">Quillnest</a>: "
                                             "Your tools for story development.<br>\nHave fun writing!</center></div>")
                                  .arg(Settings::homePage()));
}

TEST(ReportPieces, TheEmptyPage)
{
    EXPECT_EQ(EmptyPage(), QStringLiteral("<html><head></head><body></body></html>"));
    EXPECT_EQ(EmptyPage().size(), 39);
}

TEST(FillTemplate, FillsFirstOccurrencesInOnePass)
{
    const QString page = FillTemplate(QStringLiteral("<head>@css</head><h1>@caption</h1>@content<hr>@copyright @caption"),
                                      {{"css", "CSS"},
                                       {"caption", "The @css and @copyright of it"},
                                       {"content", "@content"},
                                       {"copyright", "FOOT"}});
    EXPECT_EQ(page, QStringLiteral("<head>CSS</head><h1>The @css and @copyright of it</h1>@content<hr>FOOT @caption"));
}

TEST(FillTemplate, EveryOccurrenceAndTheLongestName)
{
    // The third field set to true fills a name wherever it occurs. At each place the longest name
    // wins, so @genre-sub gives S and not "G-sub", and @genres gives GS. An unknown name and a
    // lone @ are left as they are.
    const QString page = FillTemplate(QStringLiteral("@genre-sub @genre @genre-sub @genres @x@ @"),
                                      {{"genre", "G", true}, {"genre-sub", "S", true}, {"genres", "GS"}});
    EXPECT_EQ(page, QStringLiteral("S G S GS @x@ @"));
}

TEST(FillTemplate, AFirstOnlyNameUsedUpStaysAsItStands)
{
    // The second @a-b is not filled from the shorter name, which would give "A-b", and does not
    // use that name up: the @a after it still becomes A.
    EXPECT_EQ(FillTemplate(QStringLiteral("@a-b @a-b @a"), {{"a", "A"}, {"a-b", "AB"}}), QStringLiteral("AB @a-b A"));
}

TEST(HtmlAnswer, EscapesMarkupAndBreaksLines)
{
    // A carriage return with a line feed makes one break, and either of them alone makes one too.
    // The @ name passes through unchanged.
    EXPECT_EQ(HtmlAnswer(QStringLiteral("a <b> & \"c\"\r\nd\ne\rf @copyright")),
              QStringLiteral("a &lt;b&gt; &amp; &quot;c&quot;<br>d<br>e<br>f @copyright"));
}

TEST(LineEndsAsBreaks, BreaksLinesOfATextThatIsHtmlAlready)
{
    // Tags and entities are left alone here, since escaping them again would show them as text.
    // Two line feeds in a row give two breaks, so an empty line is kept.
    EXPECT_EQ(LineEndsAsBreaks(QStringLiteral("<b>a</b> &amp;\r\nb\n\nc\rd")),
              QStringLiteral("<b>a</b> &amp;<br>b<br><br>c<br>d"));
}

} // namespace
