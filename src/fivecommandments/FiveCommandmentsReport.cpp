/*
 * Turns the current contents of the form into one HTML page by filling the placeholders of a fixed
 * template. Small helpers turn each kind of control into an HTML answer: one-line fields, popups,
 * text areas and the plot-turn list, while the radio groups go through ChoiceAnswer.
 * FiveCommandmentsPage collects these answers under the placeholder names and hands them to
 * FillTemplate together with the style sheet and the footer. Nothing is kept between calls, so a
 * page reflects the controls at the moment of the call.
 */
#include "FiveCommandmentsReport.h"

#include "ReportTemplate.h"
#include "ctChooseIdea.h"
#include "ctFiveCommandments.h"
#include "ctSceneData.h"
#include "ctScenes.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// Each word with a leading @ is a placeholder, and FiveCommandmentsPage supplies its value under
// the same name without the @. A new answer therefore needs a placeholder here and an entry there,
// spelled alike. The surrounding text is fixed and has to read well with the values put in: the
// Foolscap sentence, for instance, is completed by "a" or "no", giving "This is a scene in the
// Foolscap" or "This is no scene in the Foolscap".
const char* const kTemplate = "<!DOCTYPE html>\n"
                              "<html lang=\"en\">\n"
                              "<head>\n"
                              "<meta charset=\"utf-8\">\n"
                              "@css\n"
                              "</head>\n"
                              "<body>\n"
                              "\n"
                              "<h1 id=\"toc_0\">Five Commandments</h1>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_1\">Your idea</h2>\n"
                              "\n"
                              "<p>@ideacaption</p>\n"
                              "\n"
                              "<p>@ideaexplanation </p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_2\">Scene</h2>\n"
                              "\n"
                              "<h3 id=\"toc_3\">Scene data</h3>\n"
                              "\n"
                              "<p><strong>Caption</strong>: @sdcaption</p>\n"
                              "\n"
                              "<p><strong>Quadrant</strong>: @sdquadrant</p>\n"
                              "\n"
                              "<p><strong>Commandment</strong>: @commandment</p>\n"
                              "\n"
                              "<p><strong>Foolscap</strong>: This is @isfoolscap scene in the Foolscap</p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_4\">Inciting Incident</h2>\n"
                              "\n"
                              "<p><strong>Caption</strong>: @iicaption</p>\n"
                              "\n"
                              "<p><strong>Category</strong>: @iicategory<br>\n"
                              "<strong>Appearance</strong>: @iiappearance</p>\n"
                              "\n"
                              "<p><strong>Goal of POV-avatar</strong>: @iigoalavatar</p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_5\">Turning Point Progressive Complications</h2>\n"
                              "\n"
                              "<p>@tppccontent</p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_6\">Crisis</h2>\n"
                              "\n"
                              "<p><strong>Category</strong>: @crisiscategory</p>\n"
                              "\n"
                              "<p><strong>Option 1</strong>: @crisisoption1<br>\n"
                              "@crisisstake1</p>\n"
                              "\n"
                              "<p><strong>Option 2</strong>: @crisisoption2<br>\n"
                              "@crisisstake2</p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_7\">Climax</h2>\n"
                              "\n"
                              "<p><strong>Decision of the POV-avatar based on the crisis</strong>:<br>\n"
                              "@climaxdecision</p>\n"
                              "\n"
                              "<p><strong>Type of climax</strong>: @climaxtype<br>\n"
                              "<strong>Reason</strong>: @climaxreason</p>\n"
                              "\n"
                              "<p><strong>Complications for the POV-Avatar</strong>:<br>\n"
                              "@climaxcomplications</p>\n"
                              "\n"
                              "<h2 id=\"toc_8\">Resolution</h2>\n"
                              "\n"
                              "<p><strong>How does the Resolution pay off the Crisis?</strong><br>\n"
                              "@resolutionpayoff</p>\n"
                              "\n"
                              "<p><strong>Valence</strong>: @resolutionvalence<br>\n"
                              "<strong>Reason</strong>: @resolutionreason</p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<p>@copyright</p>\n"
                              "\n"
                              "\n"
                              "</body>\n"
                              "</html>";

// A one-line text as the control shows it.
QString fieldAnswer(const QLineEdit* field) { return HtmlAnswer(field->text()); }

// The text of the selected row; nothing when none is selected.
QString popupAnswer(const QComboBox* popup) { return HtmlAnswer(popup->currentText()); }

// An area that shows its hint, or holds nothing, prints the mark.
QString areaAnswer(const qlnTextArea* area)
{
    // Three cases count as unanswered: the area reports that it shows its hint, it is empty, or
    // its text equals the hint word for word. The last one also holds for a hint typed in by hand.
    // Anything else is passed on as the writer's text.
    const QString text = area->toPlainText();
    return area->showsHint() || text.isEmpty() || text == area->Hint() ? QStringLiteral("[No data]")
                                                                       : HtmlAnswer(text);
}

// Collects the rows as plain text and converts the whole at the end. Two rows, "Storm" with PC and
// "She stays" with TP, become "Progressive Complication: Storm", a line end and "Turning Point:
// She stays". The event is in column 0 and the short category in column 1, as ShowTPPC of the form
// fills them.
QString plotTurns(const QTreeWidget* list)
{
    QString text;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        // The line end goes in front of every row but the first, so that the list does not finish
        // with an empty line. The test works even for a row with an empty event, because the
        // category prefix is always there.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        // Just "PC" is tested; any other text in the column is printed as a turning point. This
        // matches the query in ShowTPPC, which writes "TP" for every category but 1.
        text += (row->text(1) == QLatin1String("PC") ? QStringLiteral("Progressive Complication: ")
                                                      : QStringLiteral("Turning Point: "))
            + row->text(0);
    }
    // Converted once, after joining: the events are escaped together with the prefixes, and the
    // line ends put in above become breaks in the page. Adding "<br>" by hand in the loop would
    // have it escaped as text.
    return HtmlAnswer(text);
}

} // namespace

// The form is only read, through its accessors. Popups give the text of their current row and not
// the stored number, so the climax decision appears in the words of the crisis option that the
// popup was last filled with.
QString FiveCommandmentsPage(const ctFiveCommandments* form)
{
    const ctChooseIdea* chooser = form->ctChooseIdea1();
    const ctSceneData* scene = form->ctSceneData1();
    // The keys follow the spelling of the template, which differs from that of the form in places:
    // the key is "crisisstake1", but the accessor is fccrisistake1, with one s less. The order of
    // the entries is that of the page, which makes it easy to compare the two. The Foolscap box is
    // the one answer made up here: checked gives "a", unchecked "no", and the template holds the
    // rest of the sentence.
    return FillTemplate(
        QString::fromUtf8(kTemplate),
        {
            {QStringLiteral("css"), ReportStyleSheet()},
            {QStringLiteral("ideacaption"), popupAnswer(chooser->popIdea())},
            {QStringLiteral("ideaexplanation"), HtmlAnswer(chooser->taIdea()->toPlainText())},
            {QStringLiteral("sdcaption"), fieldAnswer(scene->caption())},
            {QStringLiteral("sdquadrant"), popupAnswer(scene->popQuadrant())},
            {QStringLiteral("commandment"), popupAnswer(scene->popCommandment())},
            {QStringLiteral("isfoolscap"),
             scene->cbFoolscapScene()->isChecked() ? QStringLiteral("a") : QStringLiteral("no")},
            {QStringLiteral("iicaption"), fieldAnswer(form->fcincitingincident())},
            {QStringLiteral("iicategory"), popupAnswer(form->fcincitingincidentcategory())},
            {QStringLiteral("iiappearance"), popupAnswer(form->fcincitingincidentappearance())},
            {QStringLiteral("iigoalavatar"), fieldAnswer(form->fcincitingincidentgoal())},
            {QStringLiteral("tppccontent"), plotTurns(form->lbTPPC())},
            {QStringLiteral("crisiscategory"), ChoiceAnswer(form->fccrisisbbcig())},
            {QStringLiteral("crisisoption1"), fieldAnswer(form->fccrisisoption1())},
            {QStringLiteral("crisisstake1"), areaAnswer(form->fccrisistake1())},
            {QStringLiteral("crisisoption2"), fieldAnswer(form->fccrisisoption2())},
            {QStringLiteral("crisisstake2"), areaAnswer(form->fccrisistake2())},
            {QStringLiteral("climaxdecision"), popupAnswer(form->fcclimax())},
            {QStringLiteral("climaxtype"), ChoiceAnswer(form->fcclimaxtype())},
            {QStringLiteral("climaxreason"), fieldAnswer(form->fcclimaxtypehow())},
            {QStringLiteral("climaxcomplications"), areaAnswer(form->fcclimaxcharacter())},
            {QStringLiteral("resolutionpayoff"), areaAnswer(form->fcresolution())},
            {QStringLiteral("resolutionvalence"), ChoiceAnswer(form->fcresolutionvalence())},
            {QStringLiteral("resolutionreason"), fieldAnswer(form->fcresolutionvalencehow())},
            {QStringLiteral("copyright"), ReportFooter()},
        });
}
