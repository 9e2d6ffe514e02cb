/*
 * Fills a fixed HTML page with the form's Author and SAM summary and its three choices, and
 * returns it as one string. The fixed text and the marks where values go stand in the template;
 * PointOfViewPage pairs each mark with a value taken from a control or from the shared report
 * helpers. Nothing is kept between calls, so each call gives the page for the state of the form at
 * that moment.
 */
#include "PointOfViewReport.h"

#include "ReportTemplate.h"
#include "ctPointOfView.h"
#include "qlnRadioGroup.h"

#include <QPlainTextEdit>

namespace {

// No body start tag: the page is made this way, and viewers take it.
const char* const kTemplate = "<!DOCTYPE html>\n"
                              "<html lang=\"en\">\n"
                              "<head>\n"
                              "<meta charset=\"utf-8\">\n"
                              "@css\n"
                              "</head>\n"
                              "\n"
                              "<h1 id=\"toc_0\">Point Of View</h1>\n"
                              "\n"
                              "<p>A story&#39;s global <strong>Point of View</strong> includes the technical choices "
                              "writers make to deliver the story to the reader. </p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_1\">Who is your Author and who is SAM?</h2>\n"
                              "\n"
                              "<p>@AuthorSam</p>\n"
                              "\n"
                              "<hr>\n"
                              "\n"
                              "<h2 id=\"toc_2\">Choose Person, Tense and Mode depending on how the Author can best "
                              "shed light on SAM&#39;s problem</h2>\n"
                              "\n"
                              "<h3 id=\"toc_3\">Person</h3>\n"
                              "\n"
                              "<p>@povPerson</p>\n"
                              "\n"
                              "<h3 id=\"toc_4\">Tense</h3>\n"
                              "\n"
                              "<p>@povTense</p>\n"
                              "\n"
                              "<h3 id=\"toc_5\">Mode</h3>\n"
                              "\n"
                              "<p>@povMode</p>\n"
                              "\n"
                              "<hr>\n"
                              "<p>@copyright</p>\n"
                              "\n"
                              "\n"
                              "</body>\n"
                              "</html>";

} // namespace

// The form must not be null, as its controls are read without a check. The summary is taken as it
// was last filled: a change made to the idea elsewhere shows up only after the form has filled the
// summary again.
QString PointOfViewPage(const ctPointOfView* form)
{
    // Each name is a mark of kTemplate without its "@", so a new mark needs a pair here and a
    // renamed one a change in both places. The summary goes through HtmlAnswer because it holds
    // the writer's words, in which "<" or "&" would otherwise be read as HTML. The style sheet and
    // the footer are passed on as they come, since they belong to the page itself.
    return FillTemplate(QString::fromUtf8(kTemplate),
                        {
                            {QStringLiteral("css"), ReportStyleSheet()},
                            {QStringLiteral("AuthorSam"), HtmlAnswer(form->taAuthorSam()->toPlainText())},
                            {QStringLiteral("povPerson"), ChoiceAnswer(form->povPerson())},
                            {QStringLiteral("povTense"), ChoiceAnswer(form->povTense())},
                            {QStringLiteral("povMode"), ChoiceAnswer(form->povMode())},
                            {QStringLiteral("copyright"), ReportFooter()},
                        });
}
