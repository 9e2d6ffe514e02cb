/*
 * Builds the avatar report as one HTML string from the texts and choices that the form's controls
 * hold at the moment of the call. AvatarReportPage collects pairs of name and text in one list,
 * first the data fields, labels and notes, then three lines per rating array through AddRatings,
 * and FillTemplate puts them into the fixed page. Field texts and popup rows pass through Plain or
 * HtmlAnswer on the way, while rating lines and archetype rows go in unchanged. The score and the
 * SAM line are taken from labels, so the form has to bring these up to date before the call.
 */
#include "AvatarReport.h"

#include "FormBuilder.h"
#include "ReportTemplate.h"
#include "ctAvatar.h"
#include "popValence.h"
#include "qlnLabel.h"
#include "qlnTextArea.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// The words that start with @ are the placeholders, and each needs a value of exactly that name.
// 15 names come from the list in AvatarReportPage and 24 from the ratings, eight arrays of three
// members. A rating column that is renamed has to be renamed here as well, since AddRatings uses
// the member's field name as the placeholder.
const char* const kTemplate =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "@css\n"
    "</head>\n"
    "<body>\n"
    "\n"
    "<h1 id=\"toc_0\">Default modes for @AvName</h1>\n"
    "\n"
    "<p>Role: @AvRole<br>\n"
    "Sex: @AvSex<br>\n"
    "Age: @AvAge<br>\n"
    "Want: @AvWant<br>\n"
    "Need: @AvNeed<br>\n"
    "Desire: @AvDesire</p>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h2 id=\"toc_1\">1. Default Build-Up mode</h2>\n"
    "\n"
    "<h3 id=\"toc_2\">a. Determining Valence: Enlivening vs. Depleting</h3>\n"
    "\n"
    "<p>In default mode - in common situations - how will your avatar try to build up agency? Is your avatar "
    "primarily enlivening, that is, expanding potential choices for other avatars, or rather depleting, that is, "
    "collapsing potential choices for other avatars? </p>\n"
    "\n"
    "<h4 id=\"toc_3\">External Source: Goal of interacting with others</h4>\n"
    "\n"
    "<ul>\n"
    "<li>@ExternalSourceEnabling</li>\n"
    "<li>@ExternalSourceRedirecting</li>\n"
    "<li>@ExternalSourceDefeating</li>\n"
    "</ul>\n"
    "\n"
    "<h4 id=\"toc_4\">Internal Source: Viewing angle when interacting</h4>\n"
    "\n"
    "<ul>\n"
    "<li>@InternalSourcePerspectival</li>\n"
    "<li>@InternalSourcePropositional</li>\n"
    "<li>@InternalSourceParticipatory</li>\n"
    "</ul>\n"
    "\n"
    "<h4 id=\"toc_5\">Score for Valence: Enlivening vs. Depleting</h4>\n"
    "\n"
    "<p>External Source and Internal Source determine the avatar&#39;s Valence.<br />\n"
    "@ScoreValence</p>\n"
    "\n"
    "<h3 id=\"toc_6\">b. Further development</h3>\n"
    "\n"
    "<p>The following factors have no direct connections to valence and, detached from it, describe the "
    "avatar&#39;s behavior under normal conditions.</p>\n"
    "\n"
    "<h4 id=\"toc_7\">External Subsource: How is the avatar trying to achieve their goal in interactions with "
    "others?</h4>\n"
    "\n"
    "<ul>\n"
    "<li>@ExternalSubsourceLuminary</li>\n"
    "<li>@ExternalSubsourceShadow</li>\n"
    "<li>@ExternalSubsourceSovereign</li>\n"
    "</ul>\n"
    "\n"
    "<h4 id=\"toc_8\">Internal Subsource: Why is the avatar pursuing their goal?</h4>\n"
    "\n"
    "<ul>\n"
    "<li>@InternalSubsourceEgoic</li>\n"
    "<li>@InternalSubsourceSelf</li>\n"
    "<li>@InternalSubsourceSoul</li>\n"
    "</ul>\n"
    "\n"
    "<h4 id=\"toc_9\">Time: How immediate are the actions and the behavior of the avatar?</h4>\n"
    "\n"
    "<ul>\n"
    "<li>@TimePotential</li>\n"
    "<li>@TimePossibility</li>\n"
    "<li>@TimeActuality</li>\n"
    "</ul>\n"
    "\n"
    "<h4 id=\"toc_10\">Degree: How does the avatar experience the Now?</h4>\n"
    "\n"
    "<ul>\n"
    "<li>@DegreeMicro</li>\n"
    "<li>@DegreeMacro</li>\n"
    "<li>@DegreeMeta</li>\n"
    "</ul>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h2 id=\"toc_11\">2. Default Break-down mode</h2>\n"
    "\n"
    "<p>When avatars experiences novelty, they are in a reactive mode: They realise that their essential tactics "
    "aren&#39;t working out, so that they are forced to leave their Default-Build-Up mode.</p>\n"
    "\n"
    "<h3 id=\"toc_12\">Reaction time: How fast does the avatar react?</h3>\n"
    "\n"
    "<ul>\n"
    "<li>@BDRTNovFreeze</li>\n"
    "<li>@BDRTFreezeFlight</li>\n"
    "<li>@BDRTFlightFight</li>\n"
    "</ul>\n"
    "\n"
    "<h3 id=\"toc_13\">Dwell time: How long will the avatar stay in the mode?</h3>\n"
    "\n"
    "<ul>\n"
    "<li>@BDDTNovFreeze</li>\n"
    "<li>@BDDTFreezeFlight</li>\n"
    "<li>@BDDTFlightFight</li>\n"
    "</ul>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h2 id=\"toc_14\">3. SAM&#39;s experience with the avatar</h2>\n"
    "\n"
    "<p>Double Factor Problem: @dfp</p>\n"
    "\n"
    "<p>SAM: @sam</p>\n"
    "\n"
    "<p>SAM&#39;s experience with the avatar&#39;s activities in the context of the double factor problem:<br>\n"
    "@avatarsamexperience</p>\n"
    "\n"
    "<hr>\n"
    "<h2>4. Archetypes</h2>\n"
    "@archetypes\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h2 id=\"toc_15\">5. Your notes about @AvName</h2>\n"
    "\n"
    "<p>@avnotes</p>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<p>@copyright</p>\n"
    "\n"
    "</body>\n"
    "</html>\n";

// The rating arrays in the order the page lists them.
const char* const kBuildUpValence[] = {"ExternalSource", "InternalSource"};
// These are the array names of the form's control table and not column names; the columns come
// from the members. popExtSubSource, for instance, stands for ExternalSubsourceLuminary,
// ExternalSubsourceShadow and ExternalSubsourceSovereign at the indexes 0, 1 and 2.
const char* const kFurtherRatings[] = {"popExtSubSource", "popIntSubSource", "popTime",
                                       "popDegree",       "BreakDownRT",     "BreakDownDT"};

// A one-line field or a popup's row as the page prints it: escaped.
QString Plain(const QString& text) { return text.toHtmlEscaped(); }

// The line of one rating: the column's report line with the chosen item
// (or "-- Select --") in place of its first "@value". Both are ours.
QString RatingLine(const popValence* member)
{
    QString line = member->Description();
    // The 6 below is the length of "@value". A description "Pace: @value" with the item "fast"
    // chosen gives "Pace: fast"; a description without the word is printed as it is.
    const qsizetype at = line.indexOf(QLatin1String("@value"));
    if (at >= 0)
        line.replace(at, 6, member->currentText());
    return line;
}

void AddRatings(const ctAvatar* form, const char* array, QList<TemplateValue>& values)
{
    // The form's control table gives each rating array three members, indexed 0 to 2, so the bound
    // is fixed. A fourth member would need this bound raised and a placeholder of its own in the
    // template.
    for (int index = 0; index < 3; ++index) {
        const popValence* member = Control<popValence>(form, QString::fromLatin1(array), index);
        values << TemplateValue{member->qlnFldName(), RatingLine(member)};
    }
}

QString Archetypes(const QTreeWidget* list)
{
    // An empty list prints a sentence instead of a list element without items.
    if (list->topLevelItemCount() == 0)
        return QStringLiteral("<p>No archetypes</p>");
    QString out = QStringLiteral("<ul>");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        // The three texts are the list's columns, Archetype, Core desire and Examples, in the
        // order in which the form's ShowArchetypes fills them.
        out += QStringLiteral("<li>") + row->text(0) + QStringLiteral(": ") + row->text(1)
            + QStringLiteral(", Examples: ") + row->text(2) + QStringLiteral("</li>");
    }
    return out + QStringLiteral("</ul>");
}

} // namespace

QString AvatarReportPage(const ctAvatar* form)
{
    const qlnTextArea* notes = form->AvatarNotes();
    // The hint takes the same way as real notes and passes through HtmlAnswer below.
    const QString notesText = notes->valueText().isEmpty() ? notes->Hint() : notes->valueText();

    // AvName is the one placeholder that occurs twice on the page, in the title and in the notes
    // heading, and its entry is the one that passes true. One-line texts use Plain, texts that may
    // run over several lines use HtmlAnswer; the archetypes are already HTML when they get here.
    QList<TemplateValue> values{
        {QStringLiteral("css"), ReportStyleSheet()},
        {QStringLiteral("AvName"), Plain(form->AvatarName()->text()), true},
        {QStringLiteral("AvRole"), Plain(form->AvatarRole_id()->currentText())},
        {QStringLiteral("AvSex"), Plain(form->AvatarSex_id()->currentText())},
        {QStringLiteral("AvAge"), Plain(form->AvatarAge()->text())},
        {QStringLiteral("AvWant"), Plain(form->AvatarWant()->text())},
        {QStringLiteral("AvNeed"), Plain(form->AvatarNeed()->text())},
        {QStringLiteral("AvDesire"), Plain(form->AvatarDesire()->text())},
        {QStringLiteral("ScoreValence"), Plain(form->lblScoreValence()->text())},
        {QStringLiteral("dfp"), HtmlAnswer(form->popDFPQuestion()->text())},
        {QStringLiteral("sam"), HtmlAnswer(form->lblSAM()->text())},
        {QStringLiteral("avatarsamexperience"), HtmlAnswer(form->SAMExperience()->toPlainText())},
        {QStringLiteral("archetypes"), Archetypes(form->lbArchetypes())},
        {QStringLiteral("avnotes"), HtmlAnswer(notesText)},
        {QStringLiteral("copyright"), ReportFooter()},
    };
    // The ratings join the same list, so a single FillTemplate call completes the page.
    for (const char* array : kBuildUpValence)
        AddRatings(form, array, values);
    for (const char* array : kFurtherRatings)
        AddRatings(form, array, values);
    return FillTemplate(QString::fromUtf8(kTemplate), values);
}
