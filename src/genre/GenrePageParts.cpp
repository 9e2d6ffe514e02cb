/*
 * Supplies the fixed HTML pieces, the placeholder values and the guarded query from which the
 * genre pages are put together. The texts carry @ names that are still to be replaced by values,
 * and a caller of Query has to test the result before it reads rows.
 */
#include "GenrePageParts.h"

#include "GlobalRoutines.h"
#include "Globals.h"

namespace GenrePageParts {

QString NoData() { return QStringLiteral("[No data]"); }

QString Head()
{
    // The body is left open: the template that starts with this head adds the content and the
    // closing tags.
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "@css\n"
                          "</head>\n"
                          "<body>\n");
}

QString ContentGenreSections()
{
    // The heading ids run from toc_3 to toc_12, so a heading that a template puts before or after
    // these sections needs an id outside that range to stay unique in the page.
    return QStringLiteral("<h3 id=\"toc_3\">Question</h3>\n"
                          "<p>@question</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_4\">Four Core Framework</h2>\n"
                          "<h3 id=\"toc_5\">Core Value</h3>\n"
                          "<p>@corevalue</p>\n"
                          "<h3 id=\"toc_6\">Core Need</h3>\n"
                          "<p>@coreneed</p>\n"
                          "<h3 id=\"toc_7\">Core Emotion</h3>\n"
                          "<p>@coreemotion</p>\n"
                          "<h3 id=\"toc_8\">Core Event</h3>\n"
                          "<p>@coreevent</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_9\">Conventions</h2>\n"
                          "<p>@conventions</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_10\">Obligatory Moments</h2>\n"
                          "<p>@obligatorymoments</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_11\">Controlling Idea</h2>\n"
                          "<p>@controllingidea</p>\n"
                          "<hr>\n"
                          "<h2 id=\"toc_12\">Sub-Genres</h2>\n"
                          "<p>@subgenres</p>\n"
                          "<hr>\n");
}

QString SourceLine(const QString& url, const QString& text)
{
    // The escaping covers double quotes too, so a target that holds one cannot end the href
    // attribute early.
    return QStringLiteral("<p>Source: <a href=\"") + url.toHtmlEscaped() + QStringLiteral("\">") + text.toHtmlEscaped()
        + QStringLiteral("</a></p>");
}

// The name is read as Latin-1, so it has to keep to that character set.
TemplateValue Value(const char* name, const QString& value) { return {QString::fromLatin1(name), value}; }

std::optional<DbRowSet> Query(const QString& sql, const QList<QVariant>& values)
{
    try {
        return db.SelectSQL(sql, values);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        // Told apart from a query that ran and found nothing, which gives an empty row set.
        return std::nullopt;
    }
}

} // namespace GenrePageParts
