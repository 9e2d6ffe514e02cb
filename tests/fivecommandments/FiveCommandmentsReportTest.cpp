// The five-commandments report: the page of a full scene and of an empty
// one, the writer's texts escaped, the plot-turn lines, and what the press
// takes from the form as it stands.

#include "FiveCommandmentsFixture.h"
#include "ReportTemplate.h"

#include <QPushButton>

namespace {

// Each test puts rows into the tables, opens the form, chooses a scene and then examines the HTML
// page that a print makes of it. The checks look for whole fragments, tags and line breaks
// included, so a change to the report's layout must be followed here.
class FiveCommandmentsReport : public FiveCommandmentsTest {
protected:
    // The paragraph of the page that starts with the text.
    static QString Paragraph(const QString& page, const QString& start)
    {
        // Only the first match counts. The length runs from that match to the end of its closing
        // tag, whose four characters are the + 4: for "<p>Story</p>" found at 10, the closing tag
        // is at 18, and 18 + 4 - 10 gives 12 characters.
        const qsizetype at = page.indexOf(start);
        // A missing start comes back as a readable text, so the comparison fails showing what was
        // sought instead of cutting from position -1.
        if (at < 0)
            return QStringLiteral("(missing: %1)").arg(start);
        return page.mid(at, page.indexOf(QStringLiteral("</p>"), at) + 4 - at);
    }
};

TEST_F(FiveCommandmentsReport, AFullSceneIsPrintedSectionBySection)
{
    // The values carry what the page must convert: a Windows line end that has to become one <br>,
    // and angle brackets that have to be escaped.
    SetColumns(idea, {{"whatif", "a dog\r\ntalked"}, {"incitingincident", "it <barks>"}, {"protagonist", "Ann"}});
    databases.refreshAppState();
    // The stored numbers come back as words in the expected parts: quadrant 2 is Middle Build-Up,
    // commandment 3 is Crisis, appearance 3 is Off-page. An fcclimax of 2 picks the second option,
    // so its text "go" is printed again as the decision. The valence of 0 is a real choice,
    // Prescriptive, and must not be taken for an unset one.
    const qint64 s = AddScene(QStringLiteral("Gate & <wall>"),
                              {{"isFoolscap", 1}, {"Quadrants_id", 2}, {"FiveCommandments_id", 3},
                               {"fcincitingincident", "a letter"}, {"fcincitingincidentcategory", 1},
                               {"fcincitingincidentappearance", 3}, {"fcincitingincidentgoal", "home"},
                               {"fccrisisbbcig", 1}, {"fccrisisoption1", "stay"}, {"fccrisisoption2", "go"},
                               {"fccrisistake1", "one\ntwo\r\nthree"}, {"fccrisistake2", "life"}, {"fcclimax", 2},
                               {"fcclimaxtype", 1}, {"fcclimaxtypehow", "alone"}, {"fcclimaxcharacter", "cold"},
                               {"fcresolution", "paid"}, {"fcresolutionvalence", 0},
                               {"fcresolutionvalencehow", "@copyright"}});
    // The turning point goes in first and has to be printed last: the page orders by category, and
    // only within one category by entry, so A comes before B.
    AddTPPC(s, 2, QStringLiteral("C"));
    AddTPPC(s, 1, QStringLiteral("A"));
    AddTPPC(s, 1, QStringLiteral("B"));
    open();
    chooseScene(s);
    const QString page = print();

    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")
                                + ReportStyleSheet() + QStringLiteral("\n</head>\n<body>\n\n")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("<p>") + ReportFooter() + QStringLiteral("</p>\n\n\n</body>\n</html>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Story</p>")));
    EXPECT_EQ(Paragraph(page, QStringLiteral("<p>What if")),
              QStringLiteral("<p>What if: a dog<br>talked<br>Inciting Incident: it &lt;barks&gt;<br>Protagonist: Ann </p>"));
    // The parts are looked for anywhere in the page, so their order is not checked. Labels such as
    // Caption and Category occur more than once, which is why each part includes its value.
    const QStringList expected = {
        "<p><strong>Caption</strong>: Gate &amp; &lt;wall&gt;</p>",
        "<p><strong>Quadrant</strong>: Middle Build-Up</p>",
        "<p><strong>Commandment</strong>: Crisis</p>",
        "<p><strong>Foolscap</strong>: This is a scene in the Foolscap</p>",
        "<p><strong>Caption</strong>: a letter</p>",
        "<p><strong>Category</strong>: Causal<br>\n<strong>Appearance</strong>: Off-page</p>",
        "<p><strong>Goal of POV-avatar</strong>: home</p>",
        "<p>Progressive Complication: A<br>Progressive Complication: B<br>Turning Point: C</p>",
        "<p><strong>Category</strong>: Irreconcilable Goods</p>",
        "<p><strong>Option 1</strong>: stay<br>\none<br>two<br>three</p>",
        "<p><strong>Option 2</strong>: go<br>\nlife</p>",
        "crisis</strong>:<br>\ngo</p>",
        "<p><strong>Type of climax</strong>: Antiheroic<br>\n<strong>Reason</strong>: alone</p>",
        "<p><strong>Complications for the POV-Avatar</strong>:<br>\ncold</p>",
        "Crisis?</strong><br>\npaid</p>",
        // A writer's "@copyright" stays text.
        "<p><strong>Valence</strong>: Prescriptive<br>\n<strong>Reason</strong>: @copyright</p>",
    };
    // EXPECT lets the loop go on after a miss, and the streamed text names each part that was not
    // found.
    for (const QString& part : expected)
        EXPECT_TRUE(page.contains(part)) << part.toStdString();
    EXPECT_EQ(page.count(ReportFooter()), 1);
}

TEST_F(FiveCommandmentsReport, AnEmptySceneIsPrintedWithItsMarksAndNoHint)
{
    // The page prints nothing after the label for quadrant 9, rather than a wrong name.
    const qint64 s = AddScene(QStringLiteral("bare"), {{"Quadrants_id", 9}});
    open();
    chooseScene(s);
    const QString page = print();

    // Empty values are printed in different ways: the two popups of the inciting incident show
    // their placeholder, unset choices give "[Not selected]", and empty texts give "[No data]",
    // while the letter's caption and the climax reason just stay blank.
    const QStringList expected = {
        "<p><strong>Quadrant</strong>: </p>",
        "<p><strong>Foolscap</strong>: This is no scene in the Foolscap</p>",
        "<p><strong>Caption</strong>: </p>",
        "<p><strong>Category</strong>: -- Please select --<br>\n<strong>Appearance</strong>: -- Please select --</p>",
        "<h2 id=\"toc_5\">Turning Point Progressive Complications</h2>\n\n<p></p>",
        "<p><strong>Category</strong>: [Not selected]</p>",
        "<p><strong>Option 1</strong>: <br>\n[No data]</p>",
        "<p><strong>Option 2</strong>: <br>\n[No data]</p>",
        "crisis</strong>:<br>\n-- Please enter the options in the Crisis --</p>",
        "<p><strong>Type of climax</strong>: [Not selected]<br>\n<strong>Reason</strong>: </p>",
        "<p><strong>Complications for the POV-Avatar</strong>:<br>\n[No data]</p>",
        "Crisis?</strong><br>\n[No data]</p>",
        "<p><strong>Valence</strong>: [Not selected]<br>",
    };
    for (const QString& part : expected)
        EXPECT_TRUE(page.contains(part)) << part.toStdString();
    // The hint stands in the empty field on the form only; it must not reach the page as if the
    // writer had typed it.
    EXPECT_FALSE(page.contains(form->fcresolution()->Hint()));
    // This scene has no "@" in its texts, so one in the page would be a template mark left
    // unfilled.
    EXPECT_FALSE(page.contains(QStringLiteral("@")));
}

TEST_F(FiveCommandmentsReport, ThePressTakesTheFormAsItStandsAndOpensAPreviewEachTime)
{
    const qint64 s = AddScene(QStringLiteral("saved"));
    AddTPPC(s, 2, QString());
    open();
    // The button is off until a scene is chosen, and click() on a disabled button does nothing, so
    // the choice has to come before the presses below.
    EXPECT_FALSE(form->bntPrintSES()->isEnabled());
    chooseScene(s);
    form->ctSceneData1()->caption()->setText(QStringLiteral("not yet saved"));
    form->ctSceneData1()->cbFoolscapScene()->setChecked(true);
    // The log starts after the two edits, so it sees only what the presses write.
    TableWriteLog log;
    prints->clear();
    form->bntPrintSES()->click();
    form->bntPrintSES()->click();

    // ASSERT stops the test here if a preview is absent, because at(1) below needs both.
    ASSERT_EQ(prints->previews().size(), 2);
    const QString page = prints->previews().at(1).page;
    EXPECT_TRUE(page.contains(QStringLiteral("<p><strong>Caption</strong>: not yet saved</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("This is a scene in the Foolscap")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Turning Point: </p>")));
    // The page shows the new caption although the press stored nothing: it was read from the
    // fields, not from the table.
    EXPECT_TRUE(log.writes().isEmpty());
}

} // namespace
