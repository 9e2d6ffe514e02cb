#include "TropesReport.h"

#include "GlobalRoutines.h"
#include "Globals.h"
#include "ReportTemplate.h"

namespace {

const QString kPage = QStringLiteral(
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "@css\n"
    "</head>\n"
    "<body>\n"
    "<h1 id=\"toc_0\">Tropes</h1>\n"
    "<p>Reusable scene structures and interactions: Graspable and portable building blocks that form the arcs of "
    "your scenes.</p>\n"
    "<hr>\n"
    "<h2 id=\"toc_1\">Scene: @scenecaption</h2>\n"
    "<h3 id=\"toc_2\">Scene data:</h3>\n"
    "<ul>\n"
    "<li>@sourcetitle (@sourcetype)</li>\n"
    "<li>@sourcelink</li>\n"
    "<li>Place: @sourceplace</li>\n"
    "<li>Goal of the protagonist: @goalprotagonist</li>\n"
    "<li>Essential tactic of the protagonist: @tacticprotagonist</li>\n"
    "<li>Annotations: <br>\n"
    "@annotation</li>\n"
    "</ul>\n"
    "<hr>\n"
    "<!-- Start of iteration -->\n"
    "@tropes\n"
    "<!-- End of iteration -->\n"
    "<p>@copyright</p>\n"
    "</body>\n"
    "</html>\n");

const QString kTrope = QStringLiteral("<h2>Trope @nr: @tropecaption</h2>\n"
                                      "<h3>Basic data</h3>\n"
                                      "<ul>\n"
                                      "<li>Micro strategy: @trMicroStrategy</li>\n"
                                      "<li>Does the microstrategy succeed? @trYBNA</li>\n"
                                      "<li>Outcome: @trOutcome</li>\n"
                                      "<li>Value shift: From @trValFrom to @trValTo</li>\n"
                                      "</ul>\n"
                                      "<h3>Essential features:</h3>\n"
                                      "<p>@trEssFeat</p>\n"
                                      "<hr>\n");

const QString kNoData = QStringLiteral("[No data]");

// A writer's text escaped, its line ends kept.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// A writer's text as the value of an attribute between single quotes.
QString attribute(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString orNoData(const QString& html) { return html.isEmpty() ? kNoData : html; }

QString choiceText(qint64 outcomeybna)
{
    switch (outcomeybna) {
    case 0:
        return QStringLiteral("Yes, but");
    case 1:
        return QStringLiteral("No, and");
    case 2:
        return QStringLiteral("N/A");
    default:
        return QString();
    }
}

} // namespace

QString TropesReport::TropeBlock(const QString& nr, const QString& trope, const QString& outcome, qint64 outcomeybna,
                                 const QString& devfrom, const QString& devto, const QString& features)
{
    return FillTemplate(kTrope, {
                                    {QStringLiteral("nr"), escaped(nr)},
                                    {QStringLiteral("tropecaption"), escaped(trope)},
                                    {QStringLiteral("trMicroStrategy"), escaped(trope)},
                                    {QStringLiteral("trOutcome"), escaped(outcome)},
                                    {QStringLiteral("trValFrom"), orNoData(escaped(devfrom))},
                                    {QStringLiteral("trValTo"), orNoData(escaped(devto))},
                                    {QStringLiteral("trEssFeat"), orNoData(HtmlAnswer(features))},
                                    {QStringLiteral("trYBNA"), choiceText(outcomeybna)},
                                });
}

QString TropesReport::Page(const TropesReportScene& scene, qint64 sceneId)
{
    // A scene of neither kind links to its source in general.
    const QString kindWord = scene.kind.isEmpty() ? QStringLiteral("source") : scene.kind.toLower();
    const QString link = scene.link.isEmpty()
        ? QStringLiteral("Link: No data")
        : QStringLiteral("<a href='") + attribute(scene.link) + QStringLiteral("'>Link to ") + kindWord
            + QStringLiteral("</a>");

    QString tropes;
    try {
        const DbRowSet rows = db.SelectSQL(
            QStringLiteral("SELECT * FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr, id"), {sceneId});
        for (const DbRow& r : rows)
            tropes += TropeBlock(r.text("nr"), r.text("trope"), r.text("outcome"),
                                 r.isNull("outcomeybna") ? -1 : r.int64("outcomeybna"), r.text("devfrom"),
                                 r.text("devto"), r.text("features"));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }

    if (tropes.isEmpty())
        tropes = QStringLiteral("No tropes yet");
    return FillTemplate(kPage, {
                                   {QStringLiteral("css"), ReportStyleSheet()},
                                   {QStringLiteral("scenecaption"), escaped(scene.caption)},
                                   {QStringLiteral("sourcetitle"), escaped(scene.source)},
                                   {QStringLiteral("sourcetype"), escaped(scene.kind)},
                                   {QStringLiteral("sourceplace"), escaped(scene.place)},
                                   {QStringLiteral("goalprotagonist"), escaped(scene.goal)},
                                   {QStringLiteral("tacticprotagonist"), escaped(scene.tactic)},
                                   {QStringLiteral("annotation"), HtmlAnswer(scene.annotations)},
                                   {QStringLiteral("sourcelink"), link},
                                   {QStringLiteral("tropes"), tropes},
                                   {QStringLiteral("copyright"), ReportFooter()},
                               });
}
