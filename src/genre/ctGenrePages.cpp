// The genre pages of the page area: the content genre's page with the four
// cores of the method, and the pages of the time, structure, style and
// reality genres. Each page collects its values and fills its template in
// one pass; the reference texts go in as they are stored (they are HTML),
// their line ends as breaks where a page says so. A query that fails is
// reported and leaves its own placeholders as the template writes them.

#include "ctGenre.h"

#include "GenreLists.h"
#include "GenrePageParts.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HtmlViewer.h"
#include "RadioGroup.h"
#include "Settings.h"

#include <QListWidget>
#include <QRadioButton>

using namespace GenrePageParts;

namespace {

// The frame of the four kind pages around the kind's section.
QString KindPage(const QString& section, const Settings::SourceLink& source)
{
    return Head() + QStringLiteral("\n<hr>\n") + section
        + QStringLiteral("<hr>\n") + SourceLine(source.url, source.text)
        + QStringLiteral("\n"
                         "\n"
                         "</body>\n"
                         "</html>");
}

const QString kCaptionSection = QStringLiteral("<h1 id=\"toc_2\">@caption</h1>\n"
                                               "<p>@content</p>\n"
                                               "<p>@description</p>\n");

QString ContentPageTemplate()
{
    return Head()
        + QStringLiteral("<hr>\n"
                         "<h1 id=\"toc_2\">Global Content Genre</h1>\n"
                         "<h2>@genre</h2>\n")
        + ContentGenreSections()
        + SourceLine(QStringLiteral("@urlcontentgenre"), Settings::genreContentSourceText())
        + QStringLiteral("\n"
                         "</body>\n"
                         "</html>\n");
}

// The caption of the selected item of a radio group.
QString SelectedCaption(const RadioGroup* group)
{
    const QRadioButton* b = group->button(group->SelectedIndex());
    return b ? b->text() : QString();
}

} // namespace

// --- The content genre ------------------------------------------------------------------

ctGenre::FourCoreTexts ctGenre::LoadFourCoreTexts()
{
    FourCoreTexts cores;
    // Of two rows of one name the later one counts; what was read before a
    // failure stays.
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM FourCoreFramework ORDER BY id")))
            cores.insert(r.text("core"), LineEndsAsBreaks(r.text("content")));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    return cores;
}

QList<TemplateValue> ctGenre::PrepareGenreContent(const DbRowSet& rows, const FourCoreTexts& cores)
{
    if (rows.rowCount() <= 0) {
        QList<TemplateValue> none;
        for (const char* name : {"genre", "question", "corevalue", "coreneed", "coreemotion", "coreevent",
                                 "conventions", "obligatorymoments", "controllingidea", "subgenres"})
            none << Value(name, NoData());
        // Without a genre the source links nowhere.
        none << Value("urlcontentgenre", QString());
        return none;
    }
    // A key is the table's: one row at most.
    const DbRow& r = rows.first();
    const QString caption = r.text("caption");
    auto core = [&](const char* name, const char* opening, const char* column) {
        const QString text = cores.value(QString::fromLatin1(name));
        // Without the method's text of the core the sentence stands alone.
        return LineEndsAsBreaks((text.isEmpty() ? QString() : text + QStringLiteral("\n\n"))
                                + QString::fromLatin1(opening) + caption + QStringLiteral(" is: ")
                                + r.text(QString::fromLatin1(column)));
    };
    return {
        Value("genre", caption + QStringLiteral(" (") + r.text("category") + QStringLiteral(")")),
        Value("question", LineEndsAsBreaks(r.text("question"))),
        Value("corevalue", core("Core Value", "The core value for ", "value")),
        Value("coreneed", core("Core Need", "The core need for ", "need")),
        Value("coreemotion", core("Core Emotion", "The core emotion for ", "emotion")),
        Value("coreevent", core("Core Event", "The core event for ", "event")),
        Value("conventions", LineEndsAsBreaks(r.text("conventions"))),
        Value("obligatorymoments", LineEndsAsBreaks(r.text("obligatorymoments"))),
        Value("controllingidea", LineEndsAsBreaks(r.text("controllingidea"))),
        Value("subgenres", LineEndsAsBreaks(r.text("subgenres"))),
        // An address in an attribute: its quotes and ampersands escaped.
        Value("urlcontentgenre", r.text("url").toHtmlEscaped()),
    };
}

QString ctGenre::HTMLGenreContent()
{
    QList<TemplateValue> values{Value("css", ReportStyleSheet())};
    const FourCoreTexts cores = LoadFourCoreTexts();
    if (const std::optional<DbRowSet> rows =
            Query(QStringLiteral("SELECT * FROM ContentGenre WHERE id=?"), {m_idGenreSelected}))
        values << PrepareGenreContent(*rows, cores);
    return FillTemplate(ContentPageTemplate(), values);
}

// --- Time, structure, style and reality ------------------------------------------------------

QString ctGenre::HTMLGenreTime()
{
    return kindPage(m_rgTime, QStringLiteral("TimeGenre"), kCaptionSection, Settings::genreTimeSource());
}

QString ctGenre::HTMLGenreStructure()
{
    return kindPage(m_rgStructure, QStringLiteral("StructureGenre"), kCaptionSection,
                    Settings::genreStructureSource());
}

QString ctGenre::HTMLGenreReality()
{
    return kindPage(m_rgReality, QStringLiteral("RealityGenre"),
                    QStringLiteral("<h1 id=\"toc_2\">@caption</h1>\n"
                                   "<p>@spectrum</p>\n"
                                   "<p>@content</p>\n"
                                   "<p>@description</p>\n"),
                    Settings::genreRealitySource());
}

QString ctGenre::kindPage(const RadioGroup* group, const QString& table, const QString& section,
                          const Settings::SourceLink& source)
{
    const int index = group->SelectedIndex();
    if (index < 0)
        return QString();
    QList<TemplateValue> values{Value("css", ReportStyleSheet())};
    const bool reality = table == QLatin1String("RealityGenre");
    // The table is the program's own; the id is bound.
    if (const std::optional<DbRowSet> rows =
            Query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id=?"), {qint64(index) + 1})) {
        if (rows->isEmpty()) {
            for (const char* name : {"caption", "content", "description", "spectrum"})
                values << Value(name, NoData());
        } else {
            const DbRow& r = rows->first();
            values << Value("caption", r.text("caption")) << Value("content", LineEndsAsBreaks(r.text("content")))
                   << Value("description", LineEndsAsBreaks(r.text("description")));
            if (reality)
                values << Value("spectrum", LineEndsAsBreaks(r.text("spectrum")));
        }
    }
    return FillTemplate(KindPage(section, source), values);
}

QString ctGenre::HTMLGenreStyle()
{
    const int category = m_rgStyleCategory->SelectedIndex();
    const int medium = SelectedRow(m_lbStyleMedium);
    if (category < 0 && medium < 0)
        return QString();
    QList<TemplateValue> values{Value("css", ReportStyleSheet())};
    if (category >= 0) {
        values << Value("category", SelectedCaption(m_rgStyleCategory));
        if (const std::optional<DbRowSet> rows = Query(QStringLiteral("SELECT * FROM StyleGenreCategory WHERE id=?"),
                                                       {qint64(category) + 1})) {
            // The category's content and description in one paragraph.
            values << Value("description", rows->isEmpty() ? NoData()
                                                          : LineEndsAsBreaks(rows->first().text("content")
                                                                             + QLatin1Char('\n')
                                                                             + rows->first().text("description")));
        }
    } else {
        values << Value("category", NoData()) << Value("description", NoData());
    }
    if (medium >= 0) {
        if (const std::optional<DbRowSet> rows = Query(QStringLiteral("SELECT * FROM StyleGenreMedium WHERE id=?"),
                                                       {ListRowTag(m_lbStyleMedium, medium)})) {
            if (rows->isEmpty())
                values << Value("caption", NoData()) << Value("content", NoData());
            else
                values << Value("caption", rows->first().text("caption"))
                       << Value("content", LineEndsAsBreaks(rows->first().text("content")));
        }
    } else {
        values << Value("caption", NoData()) << Value("content", NoData());
    }
    return FillTemplate(KindPage(QStringLiteral("<h1 id=\"toc_2\">Category: @category</h1>\n"
                                                "<p>@description</p>\n"
                                                "<h1>Medium: @caption</h1>\n"
                                                "<p>@content</p>\n"),
                                 Settings::genreStyleSource()),
                        values);
}

// --- The page area ----------------------------------------------------------------------------

void ctGenre::LoadHTML() { m_html->LoadPage(m_mHTMLCode.isEmpty() ? EmptyPage() : m_mHTMLCode); }
