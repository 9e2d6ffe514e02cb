/*
 * Turns the answers of the narrative device form into one HTML page. The fixed text holds places
 * marked with "@" and a name; small helpers turn each control's content into HTML, with a
 * bracketed mark where an answer is missing, and FillTemplate receives the pairs of name and text.
 * The answers come from the controls as they stand at the call, not from a query made here.
 */
#include "NarrativeDeviceReport.h"

#include "ReportTemplate.h"
#include "ctChooseIdea.h"
#include "ctNarrativeDevice.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {

// No body start tag: the page is made this way, and viewers take it.
const char* const kTemplate =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "@css\n"
    "</head>\n"
    "\n"
    "<h1 id=\"toc_0\">Narrative Device</h1>\n"
    "<p>The <strong>Narrative Device</strong> is a <strong>mental representation</strong> of someone - an "
    "<strong>Author</strong> - communicating a story to a particular person - the Single Audience Member "
    "<strong>SAM</strong> - to shed light on a <strong>specific problem</strong>.</p>\n"
    "\n"
    "<hr>\n"
    "<h2>Your idea</h2>\n"
    "<p><strong>@ideacaption</strong></p>\n"
    "<p>@ideaexpl</p>\n"
    "\n"
    "<hr>\n"
    "<h2 id=\"toc_1\">The Author</h2>\n"
    "\n"
    "<p>The Author is someone who is capable of telling the POP as a story to shed light on SAM’s specific problem. "
    "To identify the author, ask yourself: Who is this person in the context of the story and what kind of role does "
    "he or she play?</p>\n"
    "\n"
    "<h3 id=\"toc_2\">The Author&#39;s role</h3>\n"
    "<p>@AuthorRole</p>\n"
    "\n"
    "<h3 id=\"toc_3\">The Author is someone who does things as if:</h3>\n"
    "<p>@AuthorAsIf</p>\n"
    "\n"
    "<h3 id=\"toc_4\">The Author is someone like an avatar in the story:</h3>\n"
    "<p>@AuthorAvatar</p>\n"
    "\n"
    "<hr>\n"
    "<h2 id=\"toc_5\">Single Audience Member SAM</h2>\n"
    "\n"
    "<p>The Single Audience Member is a person with a problem related to the one the protagonist faces in the "
    "Proposition Of Possibility POP.</p>\n"
    "<p>When telling the POP as a story to SAM, the Author needs to consider how much SAM knows, what SAM believes, "
    "what SAM&#39;s skills are so that he can decide what SAM needs to identify, formulate, or solve the problem.</p>\n"
    "\n"
    "<h3 id=\"toc_6\">Who is SAM?:</h3>\n"
    "<p>Describe SAM from <strong>Beyond The Surface</strong>:</p>\n"
    "\n"
    "<p>SAM is @SAMOrigin @SAMSpecific</p>\n"
    "\n"
    "<h3 id=\"toc_7\">Who is the protagonist of the story above the surface?</h3>\n"
    "<p>When the author tells SAM the story, he must choose the protagonist in such a way that SAM can empathize "
    "with him. The protagonist should be somehow like SAM and have a similar status, orphanhood and background.</p>\n"
    "\n"
    "<p>Explain to SAM who your protagonist is from the <strong>Above The Surface</strong> point of view: </p>\n"
    "\n"
    "<p>The Protagonist of your story: @SAMProtagonist</p>\n"
    "\n"
    "<h3 id=\"toc_8\">What role does the protagonist play on the surface of your story?</h3>\n"
    "<p>For SAM, describe the protagonist from the <strong>On The Surface</strong> point of view:</p>\n"
    "\n"
    "<p>The role of the protagonist on the surface of your story: @ProtagonistOTS</p>\n"
    "\n"
    "<hr>\n"
    "<h2 id=\"toc_9\">SAM&#39;s problem</h2>\n"
    "\n"
    "<p>When the Author tells SAM the story, he uses the <strong>specific question</strong> derived from the Double "
    "Factor Problem developed in the POP.</p>\n"
    "<p><b>Specific Question:</b> @SAMSpecificQuestion</p>\n"
    "\n"
    "<h3>The implications for the Core Need of your Global Genre are:</h3>\n"
    "<p>@SAMNeedGG</p>\n"
    "\n"
    "<h3>The implications for the Core Need of your Supportive Genre are:</h3>\n"
    "<p>@SAMNeedSG</p>\n"
    "\n"
    "<hr>\n"
    "<p>@copyright</p>\n"
    "\n"
    "\n"
    "</body>\n"
    "</html>";

// Shared by the one-line fields and the AuthorAsIf area. The AuthorAvatar area passes its own
// mark, which differs in one capital letter, and this is why areaAnswer takes the mark as a
// parameter.
const QString kNoData = QStringLiteral("[No data]");

// The cases follow the order of the group's buttons, so reordering those means changing the
// numbers here. Any other index, such as that of a group with no choice, gives the mark. The
// result stands in the middle of a sentence: with no choice and an empty SAMSpecific field the
// page reads "SAM is [Not selected] [No data]". These texts are fixed and hold no markup, so they
// need no escaping.
QString samOrigin(const qlnRadioGroup* group)
{
    switch (group->SelectedIndex()) {
    case 0:
        return QStringLiteral("Member of the pond");
    case 1:
        return QStringLiteral("Fish out of water");
    default:
        return QStringLiteral("[Not selected]");
    }
}

// An area that shows its hint (or holds exactly the hint's text) prints the
// mark, and so does an empty one (never filled, or emptied while it has the
// focus, so that its hint is not back yet); the test is on the text as it
// stands.
QString areaAnswer(const qlnTextArea* area, const QString& mark)
{
    // The text is read once, so the test and the output see the same content. The mark goes out as
    // it is; only a real answer passes through HtmlAnswer.
    const QString text = area->toPlainText();
    return text.isEmpty() || text == area->Hint() ? mark : HtmlAnswer(text);
}

// A one-line field: only the empty text counts as empty.
QString fieldAnswer(const qlnTextfield* field)
{
    // Escaping keeps typed markup from becoming part of the page: a < b is written as a &lt; b. A
    // field holding a single blank isn't empty and prints that blank instead of the mark.
    const QString text = field->text();
    return text.isEmpty() ? kNoData : text.toHtmlEscaped();
}

} // namespace

// The form and its idea chooser must both exist, as neither pointer is tested. Nothing is written
// to a file or shown here; the caller gets the finished page as a string.
QString NarrativeDevicePage(const ctNarrativeDevice* form)
{
    const ctChooseIdea* chooser = form->ctChooseIdea1();
    // The template has to be read as UTF-8 because its text contains a curly apostrophe. Each key
    // is the name of a place without its "@", so a place renamed in the template must be renamed
    // here too. Some keys differ from the control that feeds them: SAMProtagonist comes from
    // ndSAMHow, ProtagonistOTS from ndSAMRole, and SAMSpecificQuestion from popDFPQuestion. The
    // idea's text and the two genre needs go straight to HtmlAnswer, without areaAnswer's test for
    // a hint or an empty text.
    return FillTemplate(
        QString::fromUtf8(kTemplate),
        {
            {QStringLiteral("css"), ReportStyleSheet()},
            {QStringLiteral("ideacaption"), chooser->popIdea()->currentText().toHtmlEscaped()},
            {QStringLiteral("ideaexpl"), HtmlAnswer(chooser->taIdea()->toPlainText())},
            {QStringLiteral("AuthorRole"), ChoiceAnswer(form->ndAuthorRole())},
            {QStringLiteral("AuthorAsIf"), areaAnswer(form->ndAuthorAsIf(), kNoData)},
            {QStringLiteral("AuthorAvatar"), areaAnswer(form->ndAuthorAvatar(), QStringLiteral("[No Data]"))},
            {QStringLiteral("SAMOrigin"), samOrigin(form->ndSAMOrigin())},
            {QStringLiteral("SAMSpecific"), fieldAnswer(form->ndSAMSpecific())},
            {QStringLiteral("SAMProtagonist"), fieldAnswer(form->ndSAMHow())},
            {QStringLiteral("ProtagonistOTS"), fieldAnswer(form->ndSAMRole())},
            {QStringLiteral("SAMSpecificQuestion"), fieldAnswer(form->popDFPQuestion())},
            {QStringLiteral("SAMNeedGG"), HtmlAnswer(form->ndDFPGlobalGenre()->toPlainText())},
            {QStringLiteral("SAMNeedSG"), HtmlAnswer(form->ndDFPSupportiveGenre()->toPlainText())},
            {QStringLiteral("copyright"), ReportFooter()},
        });
}
