/*
 * Turns what the Proposition of Possibility form shows into one HTML page for the print preview.
 * Page reads the form's widgets, converts their texts to HTML and hands them, keyed by placeholder
 * name, to FillTemplate together with the fixed text from PageTemplate. The template and the key
 * list have to change together, because a name is the link between a place on the page and its
 * value. Nothing is kept between calls, so a second press reads the widgets afresh.
 */
#include "POPReport.h"

#include "ReportTemplate.h"
#include "ctChooseIdea.h"
#include "ctPOP.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {

// A writer's text escaped, its line ends as they stand.
QString escapedKeepingLines(const QString& text) { return text.toHtmlEscaped(); }

} // namespace

QString POPReport::Title() { return QStringLiteral("Print Proposition Of Possibility POP"); }

// Each "@name" in this text has a key of the same spelling, without the "@", in the list that Page
// passes. A heading or question can be reworded freely, but a renamed placeholder needs its key
// renamed too.
QString POPReport::PageTemplate()
{
    // "@css" stands bare in the head, so its value has to bring its own enclosing element. The
    // quotes around "@popDFPCentralQuestion" belong to the template and print even when the
    // question is empty.
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "@css\n"
                          "</head>\n"
                          "<body>\n"
                          "<h1>Proposition Of Possibility POP</h1>\n"
                          "<hr>\n"
                          "<h2>Your idea</h2>\n"
                          "<p><strong>@ideacaption</strong></p>\n"
                          "<p>@ideaexpl</p>\n"
                          "<hr>\n"
                          "<h2>Alternate World</h2>\n"
                          "\n"
                          "<h3>Reality</h3>\n"
                          "<p>@popReality</p>\n"
                          "\n"
                          "<h3>Antagonism</h3>\n"
                          "<p>@popAntagonism</p>\n"
                          "<hr>\n"
                          "<h2>Inciting Incident</h2>\n"
                          "\n"
                          "<h3>Inciting Incident from the Beginning Hook of your Foolscap</h3>\n"
                          "<p>@popIncitingFoolscap</p>\n"
                          "\n"
                          "<h3>Explanations for the Inciting Incident</h3>\n"
                          "<p>@popIncitingExpl</p>\n"
                          "\n"
                          "<h3>Core Needs</h3>\n"
                          "<p>How does the Inciting Incident determine the Core Needs of your chosen global and supportive genre?</p>\n"
                          "<p>@popCoreNeeds</p>\n"
                          "<hr>\n"
                          "<h2>Protagonist</h2>\n"
                          "\n"
                          "<h3>Category</h3>\n"
                          "<p>The protagonist is: @popProtagonistCategory</p>\n"
                          "\n"
                          "<h3>Description of the protagonist</h3>\n"
                          "<p>@popProtagonistDescription</p>\n"
                          "\n"
                          "<h3>Double Factor Problem</h3>\n"
                          "<p>@popDFPConstruction</p>\n"
                          "<p>Central question for the Double Factor Problem:<br>\n"
                          "\"@popDFPCentralQuestion\"</p>\n"
                          "<hr>\n"
                          "<h2>Goal States</h2>\n"
                          "\n"
                          "<h3>On the surface: Want</h3>\n"
                          "<p>@popOTSExpl<br>\n"
                          "@popOTSWant</p>\n"
                          "\n"
                          "<h3>Above the surface: Need</h3>\n"
                          "<p>@popATSExpl<br>\n"
                          "@popATSNeed</p>\n"
                          "\n"
                          "<h3>Beyond the surface: Desire</h3>\n"
                          "<p>@popBTSExpl<br>\n"
                          "@popBTSDesire</p>\n"
                          "\n"
                          "<hr>\n"
                          "<p>@copyright</p>\n"
                          "\n"
                          "</body>\n"
                          "</html>");
}

// The form is dereferenced at once, so it must not be null, and its controls must already be
// built. Texts come from the widgets as they stand: a form whose Reality answer is still empty
// prints the "Place: " template that popReality_NoData put there.
QString POPReport::Page(const ctPOP* form)
{
    // Title and explanation are both taken from this one chooser, so they belong to the same
    // selection.
    const ctChooseIdea* chooser = form->ctChooseIdea1();
    const QComboBox* popIdea = chooser->popIdea();
    // The index is -1 while nothing is selected, and the title is then empty whatever the box's
    // text may be. Index 0 is a real idea and prints its title.
    const QString title = popIdea->currentIndex() < 0 ? QString() : popIdea->currentText();

    // What each area shows: a template or a hint shown in an empty answer's
    // place goes in as well.
    const auto shown = [](const qlnTextArea* area) { return HtmlAnswer(area->toPlainText()); };
    // Used for the three goal states. The hint is read apart from the text, so the question prints
    // above the answer even when the writer has filled the area in.
    const auto hint = [](const qlnTextArea* area) { return HtmlAnswer(area->Hint()); };

    // Some keys differ from the controls that fill them: popDFPConstruction comes from
    // popDoubleFactorProblem, popIncitingFoolscap from fcOrphanIncitingIncident, and
    // popProtagonistCategory from the radio group popProtagonistOrigin. Look a control up by its
    // accessor here, not by the placeholder's name.
    return FillTemplate(
        PageTemplate(),
        {
            {QStringLiteral("css"), ReportStyleSheet()},
            {QStringLiteral("ideacaption"), escapedKeepingLines(title)},
            {QStringLiteral("ideaexpl"), HtmlAnswer(chooser->taIdea()->toPlainText())},
            {QStringLiteral("popReality"), shown(form->popReality())},
            {QStringLiteral("popAntagonism"), shown(form->popAntagonism())},
            {QStringLiteral("popIncitingFoolscap"),
             escapedKeepingLines(form->fcOrphanIncitingIncident()->toPlainText())},
            {QStringLiteral("popIncitingExpl"), shown(form->popIncitingIncidentExpl())},
            {QStringLiteral("popCoreNeeds"), shown(form->popCoreNeedsDetermined())},
            {QStringLiteral("popProtagonistCategory"), ChoiceAnswer(form->popProtagonistOrigin())},
            {QStringLiteral("popProtagonistDescription"), shown(form->popProtagonistDescription())},
            {QStringLiteral("popDFPConstruction"), shown(form->popDoubleFactorProblem())},
            {QStringLiteral("popDFPCentralQuestion"), HtmlAnswer(form->popDFPQuestion()->text())},
            {QStringLiteral("popOTSExpl"), hint(form->popOTSWant())},
            {QStringLiteral("popOTSWant"), shown(form->popOTSWant())},
            {QStringLiteral("popATSExpl"), hint(form->popATSNeed())},
            {QStringLiteral("popATSNeed"), shown(form->popATSNeed())},
            {QStringLiteral("popBTSExpl"), hint(form->popBTSDesire())},
            {QStringLiteral("popBTSDesire"), shown(form->popBTSDesire())},
            {QStringLiteral("copyright"), ReportFooter()},
        });
}
