/*
 * Builds the HTML page of one archetype by reading a single joined row and pairing its columns
 * with the placeholders of a fixed template. The style sheet enters the value list before the
 * read, the row's texts follow only if a row came back, and one final fill serves a found row, a
 * missing row and a failed read alike. The picture element is made apart, because its address
 * needs escaping for an attribute while the row's texts go in as HTML.
 */
#include "ArchetypePage.h"

#include "GlobalRoutines.h"
#include "Globals.h"
#include "PictureFolder.h"
#include "ReportTemplate.h"

namespace {

// Each @name here must match a name in ArchetypePage's value list, which is written without the @.
// @img and @captalternate stand outside any element because their values bring their own tags, so
// an empty value leaves no empty paragraph behind.
const char* const kTemplate =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "@css\n"
    "</head>\n"
    "<body>\n"
    "\n"
    "<p><b>@methodology Archetype</b></p>\n"
    "\n"
    "@img\n"
    "\n"
    "<h1 id=\"toc_0\">@acaption</h1>\n"
    "\n"
    "@captalternate\n"
    "\n"
    "<p>@adescription</p>\n"
    "\n"
    "<p><b>Examples</b>: @aexamples </p>\n"
    "\n"
    "<h2 id=\"toc_1\">Meta Desire</h2>\n"
    "\n"
    "<p><b>@akeyword</b>: @agoalcaption. @agoaldescription</p>\n"
    "\n"
    "<h2 id=\"toc_2\">Character traits</h2>\n"
    "\n"
    "<ul>\n"
    "<li>Desire: @adesire</li>\n"
    "<li>Gift: @agift</li>\n"
    "<li>Action: @aaction</li>\n"
    "<li>Strategy: @astrategy</li>\n"
    "<li>Fear: @afear</li>\n"
    "<li>Trap: @atrap</li>\n"
    "<li>Shadow: @ashadow</li>\n"
    "</ul>\n"
    "\n"
    "<h2 id=\"toc_3\">Story development</h2>\n"
    "\n"
    "<ul>\n"
    "<li>Inciting Incident: @aincinc</li>\n"
    "<li>Level 1: @level1</li>\n"
    "<li>Level 2: @level2</li>\n"
    "<li>Level 3: @level3</li>\n"
    "</ul>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<p>@copyright</p>\n"
    "\n"
    "</body>\n"
    "</html>";

// The methodology is the one of the archetype's goal.
const QString kArchetypeQuery = QStringLiteral(
    "SELECT CharacterMethodology.caption AS methodology, CharacterGoal.keyword, CharacterGoal.caption AS "
    "agoalcaption, CharacterGoal.description AS agoaldescription, CharacterArchetype.* FROM CharacterGoal INNER "
    "JOIN CharacterArchetype ON CharacterGoal.id = CharacterArchetype.CharacterGoal_id INNER JOIN "
    "CharacterMethodology ON CharacterMethodology.id = CharacterGoal.CharacterMethodology_id WHERE ( "
    "CharacterArchetype.id = ? )");

} // namespace

QString ArchetypePicture(const QString& image)
{
    // The address sits inside a double-quoted attribute, so a quote in it would end the attribute
    // early; escaping turns " into &quot; and & into &amp;.
    return QStringLiteral("<img src=\"") + PictureFolder::Current().address(image).toHtmlEscaped()
        + QStringLiteral("\" class=\"imgRight\" width=\"150\" height=\"auto\">");
}

QString ArchetypePage(qint64 id)
{
    QList<TemplateValue> values{{QStringLiteral("css"), ReportStyleSheet()}};
    try {
        // The inner joins give no row for an archetype whose goal or methodology is missing, just
        // as for an unknown id. The goal's caption and description are aliased because
        // CharacterArchetype.* brings columns of the same names.
        const DbRowSet rows = db.SelectSQL(kArchetypeQuery, {id});
        if (!rows.isEmpty()) {
            const DbRow& r = rows.first();
            const QString image = r.text("image");
            const QString alternate = r.text("captionalternate");
            // An empty picture name or alternate name still gets an entry, with an empty value;
            // leaving the entry out would let the placeholder show as text.
            values << TemplateValue{QStringLiteral("methodology"), r.text("methodology")}
                   << TemplateValue{QStringLiteral("img"), image.isEmpty() ? QString() : ArchetypePicture(image)}
                   << TemplateValue{QStringLiteral("acaption"), r.text("caption")}
                   << TemplateValue{QStringLiteral("captalternate"),
                                    alternate.isEmpty() ? QString()
                                                        : QStringLiteral("<p>Also known as: ") + alternate
                                                            + QStringLiteral("</p>")}
                   << TemplateValue{QStringLiteral("adescription"), LineEndsAsBreaks(r.text("description"))};
            // The rest as they stand, each placeholder with its column.
            const std::pair<const char*, const char*> columns[] = {
                {"aexamples", "examples"},         {"akeyword", "keyword"},
                {"agoalcaption", "agoalcaption"},  {"agoaldescription", "agoaldescription"},
                {"adesire", "desire"},             {"agift", "gift"},
                {"aaction", "action"},             {"astrategy", "strategy"},
                {"afear", "fear"},                 {"atrap", "trap"},
                {"ashadow", "shadow"},             {"aincinc", "incitingincident"},
                {"level1", "level1"},              {"level2", "level2"},
                {"level3", "level3"},
            };
            // For example, the pair aincinc and incitingincident puts that column's text where
            // @aincinc stands. A new pair needs both a placeholder in kTemplate and a column in
            // the query's result.
            for (const auto& [placeholder, column] : columns)
                values << TemplateValue{QString::fromLatin1(placeholder), r.text(QString::fromLatin1(column))};
            values << TemplateValue{QStringLiteral("copyright"), ReportFooter()};
        }
    } catch (const DbError& e) {
        // The error goes no further than this message; control runs on to the fill below, so the
        // caller still gets a page.
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    return FillTemplate(QString::fromUtf8(kTemplate), values);
}
