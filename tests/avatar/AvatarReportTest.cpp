// The avatar report: one whole page as the form shows the avatar (with
// markup and a placeholder word in the writer's texts, which print as text,
// and the SAM line of the form's idea), and a page with no archetypes and
// no notes.

#include "AvatarFixture.h"
#include "RecordingPrintService.h"
#include "ReportTemplate.h"
#include "WidgetDriver.h"
#include "qlnTextArea.h"

namespace {

// Fixture in which a print goes the whole way: rows are stored, the form is opened, an avatar is
// chosen, the print button is clicked, and the page is read back from the recorder. The rating
// lines are reworded in the constructor, before a test opens the form, so the expected pages do
// not depend on the wording the items came with.
class AvatarReport : public AvatarTest {
protected:
    AvatarReport()
    {
        // Report lines of our own for the ratings: one with markup, one
        // without "@value", one with it twice.
        db.ExecuteSQL(QStringLiteral("UPDATE BeatsItems SET description = fldName || ': @value'"));
        // This and the next two updates must follow the one for all rows, which would overwrite
        // them. That one turns a row into, for example, "DegreeMicro: @value", printed as
        // "DegreeMicro: -- Select --" while unanswered. The bold tag here stays markup on the
        // page, unlike tags in the writer's own texts.
        db.ExecuteSQL(QStringLiteral("UPDATE BeatsItems SET description = '<b>Enabling</b> @value' WHERE "
                                     "fldName='ExternalSourceEnabling'"));
        // With no placeholder there is no place for the answer: the page shows just "No item
        // here", without even "-- Select --".
        db.ExecuteSQL(QStringLiteral("UPDATE BeatsItems SET description = 'No item here' WHERE fldName='TimePotential'"));
        // Only the first placeholder is filled: with the answer Occasional the line prints as
        // "Occasional, then @value".
        db.ExecuteSQL(QStringLiteral("UPDATE BeatsItems SET description = '@value, then @value' WHERE "
                                     "fldName='DegreeMeta'"));
    }

    // Returns the preview that this one click produced. Comparing with the count from before lets
    // a test print more than once and still notice a click that gives no preview or two. EXPECT is
    // used because the ASSERT macros work only in functions that return void.
    RecordedPreview print()
    {
        const qsizetype before = prints->previews().size();
        form->btnPrintAvatar()->click();
        EXPECT_EQ(prints->previews().size(), before + 1);
        return prints->previews().last();
    }

    ScopedPrintRecorder prints;
};

TEST_F(AvatarReport, OneWholePageOfTheAvatarAsTheFormShowsIt)
{
    // The angle brackets and the ampersand must come out escaped, and the line break as a br tag.
    // An ndSAMOrigin of 1 prints as "Fish out of water", followed by the specific text; the next
    // test covers 0.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popDFPQuestion=?, ndSAMOrigin=1, ndSAMSpecific=? WHERE id=?"),
                  {QStringLiteral("Can a keeper <leave>?\nOr not"), QStringLiteral("a clerk & poet"), idea});
    // One archetype with an alternate caption and one without: the first prints as "Voyager
    // (Rover): ...", the second as "Keeper: ..." with no empty brackets. The italics in the
    // examples reach the page as markup. The ids are fixed so that the link rows below can name
    // them.
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterArchetype (id, CharacterGoal_id, CharacterMethodology_id, caption, "
                                 "captionalternate, coredesire, examples) VALUES (50, 1, 1, 'Voyager', 'Rover', "
                                 "'to see it all', 'the <i>Odyssey</i>'), (51, 1, 1, 'Keeper', '', 'to hold on', 'none')"));
    // The name is printed twice, in the page heading and in the heading of the notes, and must be
    // escaped in both.
    const qint64 a = AddAvatar(idea, QStringLiteral("Mara & <b>Lee</b>"), Shipped::Mentor, Shipped::Female);
    Set(a, QStringLiteral("AvatarAge"), QStringLiteral("40"));
    Set(a, QStringLiteral("AvatarNeed"), QStringLiteral("rest"));
    Set(a, QStringLiteral("AvatarDesire"), QStringLiteral("<i>calm</i>"));
    // Both kinds of line ending must give exactly one br tag each: "first<br>second<br>third".
    Set(a, QStringLiteral("AvatarNotes"), QStringLiteral("first\nsecond\r\nthird"));
    Set(a, QStringLiteral("SAMExperience"), QStringLiteral("learns <b>x</b>\nand y"));
    // Only the External and Internal Source answers make the score. Enabling has the weight 2, so
    // 3 points give 6 for Enlivening; Propositional has the weight -1, so 2 points give -2,
    // counted as 2 for Depleting. The two ratings after them print their answer but leave the
    // score alone.
    Set(a, QStringLiteral("ExternalSourceEnabling"), 3);      // Dominant
    Set(a, QStringLiteral("InternalSourcePropositional"), 2); // Frequent
    Set(a, QStringLiteral("DegreeMeta"), 1);                  // Occasional
    // The stored number is read through the rating's own list of items: 2 is "Within seconds" here
    // but "Frequent" for a source.
    Set(a, QStringLiteral("BDRTFlightFight"), 2);             // Within seconds
    // The categories differ, yet the page prints both archetypes in one list and does not mention
    // the category.
    db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) VALUES "
                                 "(?, 50, 'Gift'), (?, 51, 'Fear')"),
                  {a, a});
    open();
    choose(a);
    // Typed and not saved yet: printed as shown.
    form->AvatarWant()->setText(QStringLiteral("the light @avnotes"));

    const RecordedPreview preview = print();
    EXPECT_EQ(preview.title, QStringLiteral("Print Avatar Development"));
    // The style sheet and the footer come from the functions that supply them, so a change there
    // does not break this test; all other text is spelled out. The Want line must keep its
    // "@avnotes" although the real notes are filled in further down.
    const QString expected = QStringLiteral(R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
)") + ReportStyleSheet() + QStringLiteral(R"(
</head>
<body>

<h1 id="toc_0">Default modes for Mara &amp; &lt;b&gt;Lee&lt;/b&gt;</h1>

<p>Role: Mentor<br>
Sex: Female<br>
Age: 40<br>
Want: the light @avnotes<br>
Need: rest<br>
Desire: &lt;i&gt;calm&lt;/i&gt;</p>

<hr>

<h2 id="toc_1">1. Default Build-Up mode</h2>

<h3 id="toc_2">a. Determining Valence: Enlivening vs. Depleting</h3>

<p>In default mode - in common situations - how will your avatar try to build up agency? Is your avatar primarily enlivening, that is, expanding potential choices for other avatars, or rather depleting, that is, collapsing potential choices for other avatars? </p>

<h4 id="toc_3">External Source: Goal of interacting with others</h4>

<ul>
<li><b>Enabling</b> Dominant</li>
<li>ExternalSourceRedirecting: -- Select --</li>
<li>ExternalSourceDefeating: -- Select --</li>
</ul>

<h4 id="toc_4">Internal Source: Viewing angle when interacting</h4>

<ul>
<li>InternalSourcePerspectival: -- Select --</li>
<li>InternalSourcePropositional: Frequent</li>
<li>InternalSourceParticipatory: -- Select --</li>
</ul>

<h4 id="toc_5">Score for Valence: Enlivening vs. Depleting</h4>

<p>External Source and Internal Source determine the avatar&#39;s Valence.<br />
Score: Enlivening 6 points, Depleting 2 points</p>

<h3 id="toc_6">b. Further development</h3>

<p>The following factors have no direct connections to valence and, detached from it, describe the avatar&#39;s behavior under normal conditions.</p>

<h4 id="toc_7">External Subsource: How is the avatar trying to achieve their goal in interactions with others?</h4>

<ul>
<li>ExternalSubsourceLuminary: -- Select --</li>
<li>ExternalSubsourceShadow: -- Select --</li>
<li>ExternalSubsourceSovereign: -- Select --</li>
</ul>

<h4 id="toc_8">Internal Subsource: Why is the avatar pursuing their goal?</h4>

<ul>
<li>InternalSubsourceEgoic: -- Select --</li>
<li>InternalSubsourceSelf: -- Select --</li>
<li>InternalSubsourceSoul: -- Select --</li>
</ul>

<h4 id="toc_9">Time: How immediate are the actions and the behavior of the avatar?</h4>

<ul>
<li>No item here</li>
<li>TimePossibility: -- Select --</li>
<li>TimeActuality: -- Select --</li>
</ul>

<h4 id="toc_10">Degree: How does the avatar experience the Now?</h4>

<ul>
<li>DegreeMicro: -- Select --</li>
<li>DegreeMacro: -- Select --</li>
<li>Occasional, then @value</li>
</ul>

<hr>

<h2 id="toc_11">2. Default Break-down mode</h2>

<p>When avatars experiences novelty, they are in a reactive mode: They realise that their essential tactics aren&#39;t working out, so that they are forced to leave their Default-Build-Up mode.</p>

<h3 id="toc_12">Reaction time: How fast does the avatar react?</h3>

<ul>
<li>BDRTNovFreeze: -- Select --</li>
<li>BDRTFreezeFlight: -- Select --</li>
<li>BDRTFlightFight: Within seconds</li>
</ul>

<h3 id="toc_13">Dwell time: How long will the avatar stay in the mode?</h3>

<ul>
<li>BDDTNovFreeze: -- Select --</li>
<li>BDDTFreezeFlight: -- Select --</li>
<li>BDDTFlightFight: -- Select --</li>
</ul>

<hr>

<h2 id="toc_14">3. SAM&#39;s experience with the avatar</h2>

<p>Double Factor Problem: Can a keeper &lt;leave&gt;?<br>Or not</p>

<p>SAM: Fish out of water a clerk &amp; poet</p>

<p>SAM&#39;s experience with the avatar&#39;s activities in the context of the double factor problem:<br>
learns &lt;b&gt;x&lt;/b&gt;<br>and y</p>

<hr>
<h2>4. Archetypes</h2>
<ul><li>Voyager (Rover): to see it all, Examples: the <i>Odyssey</i></li><li>Keeper: to hold on, Examples: none</li></ul>

<hr>

<h2 id="toc_15">5. Your notes about Mara &amp; &lt;b&gt;Lee&lt;/b&gt;</h2>

<p>first<br>second<br>third</p>

<hr>

<p>)") + ReportFooter() + QStringLiteral(R"(</p>

</body>
</html>
)");
    // The page is compared as one string, so blank lines and spaces in the literal count too.
    EXPECT_EQ(preview.page, expected);
    // Printing writes nothing and asks nothing.
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarReport, AnAvatarWithoutArchetypesOrNotesPrintsSoAndTheSamLineOfItsIdea)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    // The weight of this source is -1, so -1 point gives +1 for Enlivening. That also checks the
    // singular: "1 point" beside "0 points".
    Set(a, QStringLiteral("ExternalSourceRedirecting"), -1); // Rare: one point
    // The two ideas differ in both SAM fields. A report that followed the program's current idea
    // instead of the form's would print "Fish out of water a stranger".
    const qint64 other = InsertIdea(QStringLiteral("The Harbour"));
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET ndSAMOrigin=0, ndSAMSpecific='a keeper' WHERE id=?"), {idea});
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET ndSAMOrigin=1, ndSAMSpecific='a stranger' WHERE id=?"), {other});
    open();
    choose(a);
    // The SAM tab was never shown in this window, and another window made
    // the other idea the program's current one.
    AppState->CurrentProjectID = other;
    const QString page = print().page;
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>4. Archetypes</h2>\n<p>No archetypes</p>\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("Score: Enlivening 1 point, Depleting 0 points</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p>SAM: Member of the pond a keeper</p>")));
    // This test stores no question for the idea, so the report prints its fallback sentence.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Double Factor Problem: No Double Factor Problem defined. Please visit POP.</p>")));
    // Empty notes print the field's hint, whether it shows or not.
    const QString hint = QStringLiteral("<p>Notes about your avatar: What did you learn while developing them?</p>");
    EXPECT_TRUE(page.contains(hint));
    EXPECT_TRUE(form->AvatarNotes()->showsHint());
    GiveFocus(form->AvatarNotes());
    // Stops here if the hint still shows, because the second print would then only repeat the
    // first case.
    ASSERT_FALSE(form->AvatarNotes()->showsHint());
    EXPECT_TRUE(print().page.contains(hint));
    // Closed as the writer closes it: the field loses the focus first.
    form->hide();
}

} // namespace
