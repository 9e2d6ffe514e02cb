/*
 * Turns what the Foolscap form shows into one printable HTML page. PageTemplate gives the fixed
 * page with its "@" placeholders, Page pairs each placeholder's name with a text read from the
 * form's controls, and FillTemplate joins the two. The twenty scene lines are built by rule on
 * both sides, from a quadrant key and a commandment key joined by a hyphen. A placeholder is
 * filled by name, so a name changed in the template has to change in Page's list as well.
 */
#include "FoolscapReport.h"

#include "AbbreviatedDate.h"
#include "Clock.h"
#include "ReportTemplate.h"
#include "ctChooseIdea.h"
#include "ctFoolscap.h"
#include "fcGenrePopup.h"
#include "fcGlobalGenreBox.h"
#include "fcSceneField.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"

#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>

namespace {

// The order is that of the form's grid, five cells to a quadrant. PageTemplate passes the same
// four keys to sceneLines as literals, so a key changed here must change there too.
const char* const kQuadrants[] = {"bh", "mbu", "mbd", "po"};
// Second half of a scene placeholder, in the order of the five rows of a quadrant. sceneLines and
// Page both read this array.
const char* const kCommandments[] = {"incitingincident", "turningpoint", "crisis", "climax", "resolution"};

// Gives an empty text for a popup with no row selected, so the page shows nothing after that
// label.
QString selectedText(const QComboBox* popup) { return popup->currentIndex() < 0 ? QString() : popup->currentText(); }

// The scene lines of one quadrant: a bold label, ": " and the placeholder.
QString sceneLines(const char* quadrant)
{
    // Runs parallel to kCommandments: entry c captions the placeholder made from kCommandments[c],
    // so both arrays need the same order and length.
    const char* const labels[] = {"Inciting Incident", "Turning Point", "Crisis", "Climax", "Resolution"};
    QStringList lines;
    for (int c = 0; c < 5; ++c)
        lines << QStringLiteral("<b>%1</b>: @%2-%3")
                     .arg(QLatin1String(labels[c]), QLatin1String(quadrant), QLatin1String(kCommandments[c]));
    // The five lines share one paragraph and are parted by line breaks. For "bh" the first line is
    // "<b>Inciting Incident</b>: @bh-incitingincident".
    return QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>\n");
}

} // namespace

QString FoolscapReport::PageTemplate()
{
    // The names after "@" are the keys of Page's value list, without the sign. The scene
    // placeholders are missing from the literal text because sceneLines writes them, one call
    // under each quadrant's heading.
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n"
                          "<head>\n"
                          "@css\n"
                          "</head>\n"
                          "<body>\n"
                          "<h1 id=\"toc_0\">Foolscap: Your condensed story at a glance</h1>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_1\">Your Idea:</h2>\n"
                          "<h3>@idea</h3>\n"
                          "<p>Version: @version</p>\n"
                          "<h2 id=\"toc_2\">What-If:</h2>\n"
                          "<p>@whatif</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_3\">Content Genre</h2>\n"
                          "<p><b>External</b>: @GenreExternal<br><b>Internal</b>: @GenreInternal</p>\n"
                          "<h2 id=\"toc_4\">Genre expectations for the global genre</h2>\n"
                          "<h3 id=\"toc_5\">Conventions:</h3>\n"
                          "<p>@conventions</p>\n"
                          "<h3 id=\"toc_6\">Obligatory moments:</h3>\n"
                          "<p>@obligatorymoments</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_7\">Controlling Idea / Theme</h2>\n"
                          "<p>@controllingidea</p>\n"
                          "<h2 id=\"toc_8\">Point Of View</h2>\n"
                          "<p><b>Person</b>: @person<br><b>Tense</b>: @tense<br><b>Mode</b>: @mode<br>"
                          "<b>Viewpoint</b>: @viewpoint</p>\n"
                          "<h2 id=\"toc_9\">Objects Of Desire</h2>\n"
                          "<p><b>Want</b>: @want<br><b>Need</b>: @need</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_10\">Five Commandments in the four quadrants</h2>\n"
                          "<h3 id=\"toc_11\">Beginning Hook</h3>\n")
        + sceneLines("bh") + QStringLiteral("<h3 id=\"toc_12\">Middle Build-Up</h3>\n") + sceneLines("mbu")
        + QStringLiteral("<h3 id=\"toc_13\">Middle Break-Down</h3>\n") + sceneLines("mbd")
        + QStringLiteral("<h3>Ending Payoff</h3>\n") + sceneLines("po")
        + QStringLiteral("<hr>\n"
                         "@copyright\n"
                         "</body>\n"
                         "</html>\n");
}

QString FoolscapReport::Page(ctFoolscap* form)
{
    // The genre lines as the form shows them, with the global genre marked,
    // and a note on the internal line when no genre is the global one.
    QString external;
    // Remembers that the external genre is the global one, so that the internal line leaves out
    // its note.
    bool marked = false;
    if (form->popGenre(0)->currentIndex() >= 0) {
        external = HtmlAnswer(form->popGenre(0)->currentText());
        if (form->cbGenreGlobal(0)->isChecked()) {
            external += QStringLiteral(" (Global Genre)");
            marked = true;
        }
    }
    QString internal;
    // The note about a missing global genre hangs on the internal line, so it appears when an
    // internal genre is chosen and neither genre was marked. Without an internal genre the line
    // stays empty.
    if (form->popGenre(1)->currentIndex() >= 0) {
        internal = HtmlAnswer(form->popGenre(1)->currentText());
        if (form->cbGenreGlobal(1)->isChecked())
            internal += QStringLiteral(" (Global Genre)");
        else if (!marked)
            internal += QStringLiteral("<br>No Global Genre was chosen!");
    }

    // Read once, so that the date and the time of the version line belong to the same moment.
    const QDateTime now = Clock::now();
    const QString version = AbbreviatedDate(now.date()) + QStringLiteral(", ")
        + QLocale().toString(now.time(), QLocale::ShortFormat);
    const ctChooseIdea* chooser = form->ctChooseIdea1();

    // The two genre texts were escaped above, before their own markup was added; escaping them
    // again here would print the "<br>" as text. The style sheet and the footer also go in as they
    // come.
    QList<TemplateValue> values = {
        {QStringLiteral("css"), ReportStyleSheet()},
        {QStringLiteral("idea"), HtmlAnswer(selectedText(chooser->popIdea()))},
        {QStringLiteral("version"), HtmlAnswer(version)},
        {QStringLiteral("whatif"), HtmlAnswer(chooser->taIdea()->toPlainText())},
        {QStringLiteral("GenreExternal"), external},
        {QStringLiteral("GenreInternal"), internal},
        {QStringLiteral("conventions"), HtmlAnswer(form->taGenreConventions()->toPlainText())},
        {QStringLiteral("obligatorymoments"), HtmlAnswer(form->taGenreObligatoryScenes()->toPlainText())},
        {QStringLiteral("controllingidea"), HtmlAnswer(form->GenreTheme()->valueText())},
        {QStringLiteral("person"), HtmlAnswer(selectedText(form->povIDPerson()))},
        {QStringLiteral("tense"), HtmlAnswer(selectedText(form->povIDTense()))},
        {QStringLiteral("mode"), HtmlAnswer(selectedText(form->povIDMode()))},
        {QStringLiteral("viewpoint"), HtmlAnswer(selectedText(form->povIDViewpoint()))},
        {QStringLiteral("want"), HtmlAnswer(form->oodWant()->valueText())},
        {QStringLiteral("need"), HtmlAnswer(form->oodNeed()->valueText())},
    };
    // Cell e belongs to quadrant e / 5 and commandment e % 5. Cell 7 gives 1 and 2, hence the name
    // "mbu-crisis".
    for (int e = 0; e < 20; ++e)
        values.append({QLatin1String(kQuadrants[e / 5]) + QLatin1Char('-') + QLatin1String(kCommandments[e % 5]),
                       HtmlAnswer(form->FCFC(e)->text())});
    values.append({QStringLiteral("copyright"), ReportFooter()});
    return FillTemplate(PageTemplate(), values);
}
