// The genre summary report of the idea the form shows: its title and its
// what-if lines, and the five genre kinds stored with it, each with the
// method's texts. Before it builds the page it brings the Content tab back
// to the idea's stored genre and sub-genre. The page collects every value
// and fills its template once: a value that holds a placeholder's name,
// the writer's or a table's, stays text. The writer's own texts go in
// escaped, the reference texts as they are stored.

#include "ctGenre.h"

#include "GenreLists.h"
#include "GenrePageParts.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "Settings.h"
#include "ctChooseIdea.h"
#include "qlnTextArea.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <optional>

using namespace GenrePageParts;

namespace {

QString ReportTemplate()
{
    const Settings::SourceLink overview = Settings::genreOverviewSource();
    return Head()
        + QStringLiteral("<h1 id=\"toc_0\">Your idea</h1>\n"
                         "<h2 id=\"toc_1\">@idea</h2>\n"
                         "<p>@whatif</p>\n"
                         "<hr>\n"
                         "<h1 id=\"toc_2\">Global Content Genre</h1>\n"
                         "<h2>@genre</h2>\n"
                         "<h3>Sub genre:</h3>\n"
                         "<p><b>@subgenre</b></p>\n"
                         "@sgexplanation\n")
        + ContentGenreSections()
        + QStringLiteral(
                          "<h1 id=\"toc_13\">Time Genre: @time</h1>\n"
                          "<p>@timecontent</p>\n"
                          "<p>@timedescription</p>\n"
                          "<p>Time frame for protagonist: @timeframeprotagonist</p>\n"
                          "<hr>\n"
                          "<h1 id=\"toc_14\">Structure: @structure</h1>\n"
                          "<p>@structurecontent</p>\n"
                          "<p>@structuredescription</p>\n"
                          "<hr>\n"
                          "<h1 id=\"toc_15\">Style</h1>\n"
                          "<h2 id=\"toc_16\">Category: @stylecategorygenre</h2>\n"
                          "<p>@stylecategorycontent</p>\n"
                          "<p>@stylecategorydescription</p>\n"
                          "<h2 id=\"toc_17\">Medium: @stylemediumgenre</h2>\n"
                          "<p>@stylemediumcontent</p>\n"
                          "<hr>\n"
                          "<h1 id=\"toc_18\">Reality: @realitygenre</h1>\n"
                          "<p>Your comment: @rgcomment</p>\n"
                          "<p>@realityspectrum</p>\n"
                          "<p>@realitycontent</p>\n"
                          "<p>@realitydescription</p>\n"
                          "<hr>\n")
        + SourceLine(overview.url, overview.text)
        + QStringLiteral("\n"
                         "<hr>\n"
                         "<p>@copyright</p>\n"
                         "</body>\n"
                         "</html>\n");
}

// The values of a genre kind's section: per placeholder its column, with
// line ends as breaks or not, and its text when the kind has no row.
struct KindPlace {
    const char* name;
    const char* column;
    bool breaks;
    const char* noRow;
};

QList<TemplateValue> KindValues(const DbRowSet& rows, std::initializer_list<KindPlace> places)
{
    QList<TemplateValue> values;
    for (const KindPlace& p : places) {
        QString value = QString::fromUtf8(p.noRow);
        if (!rows.isEmpty()) {
            const QString text = rows.first().text(QString::fromLatin1(p.column));
            value = p.breaks ? LineEndsAsBreaks(text) : text;
        }
        values << Value(p.name, value);
    }
    return values;
}

} // namespace

// --- The pieces of the genre kinds ---------------------------------------------------------------

QList<TemplateValue> ctGenre::PrepareGenreTime(const DbRowSet& rows)
{
    QList<TemplateValue> values = KindValues(rows, {{"time", "caption", false, "[No data]"},
                                                    {"timecontent", "content", false, "Word count: [No data]"},
                                                    {"timedescription", "description", true,
                                                     "Description: [No data]"}});
    // The time frame as the form shows it, stored or not: the writer's text.
    const QString frame = m_taTimeAvatar->toPlainText();
    values << Value("timeframeprotagonist", frame.isEmpty() ? NoData() : HtmlAnswer(frame));
    return values;
}

QList<TemplateValue> ctGenre::PrepareGenreStructure(const DbRowSet& rows)
{
    return KindValues(rows, {{"structure", "caption", false, "[No data]"},
                             {"structurecontent", "content", false, "Content: [No data]"},
                             {"structuredescription", "description", true, "Description: [No data]"}});
}

QList<TemplateValue> ctGenre::PrepareGenreStyleCategory(const DbRowSet& rows)
{
    return KindValues(rows, {{"stylecategorygenre", "caption", false, "[No data]"},
                             {"stylecategorycontent", "content", false, "Content: [No data]"},
                             {"stylecategorydescription", "description", true, "Description: [No data]"}});
}

QList<TemplateValue> ctGenre::PrepareGenreStyleMedium(const DbRowSet& rows)
{
    return KindValues(rows, {{"stylemediumgenre", "caption", false, "[No data]"},
                             {"stylemediumcontent", "content", false, "Content: [No data]"}});
}

QList<TemplateValue> ctGenre::PrepareGenreReality(const DbRowSet& rows)
{
    return KindValues(rows, {{"realitygenre", "caption", false, "[No data]"},
                             {"realitycontent", "content", false, "Content: [No data]"},
                             {"realityspectrum", "spectrum", true, "[No data]"},
                             {"realitydescription", "description", true, "Description: [No data]"}});
}

QList<TemplateValue> ctGenre::PrepareGenreContentSub(const DbRowSet& rows, const QString& globalCaption)
{
    if (rows.isEmpty())
        return {Value("subgenre", NoData()), Value("sgexplanation", QString())};
    const DbRow& r = rows.first();
    // The alias leads, with the category when it is not the genre's own
    // name; without an alias the sub-genre stands alone.
    QString head;
    if (!r.text("alias").isEmpty()) {
        head = r.text("alias") + QStringLiteral(": ");
        if (r.text("category") != globalCaption)
            head += r.text("category") + QStringLiteral(" - ");
    }
    head += r.text("subgenre");
    QString explanation = r.text("explanation");
    if (!explanation.isEmpty())
        explanation += QLatin1Char(' ');
    explanation += QStringLiteral("Examples: ") + r.text("example");
    return {Value("subgenre", head),
            Value("sgexplanation", QStringLiteral("<p>") + LineEndsAsBreaks(explanation) + QStringLiteral("</p>"))};
}

// --- The report -----------------------------------------------------------------------------------

QString ctGenre::HTMLGenre()
{
    // The idea the form shows, as stored: the choices made with the set
    // buttons, not those only chosen since.
    const GenreChoices stored = GenreChoices::OfIdea(ideaId());
    const qint64 global = stored.GenreIDGlobal();

    // The Content tab back on the stored genre, the genre list leading.
    // Nothing here is read back into the page, and nothing is written: the
    // sub-genre field only shows.
    m_idGenreSelected = 0;
    m_ValueSelected.clear();
    m_SelectionLB = QStringLiteral("Genre");
    const PendingSubGenre storedSub = StoredSubGenre(stored);
    setPendingSubGenre(storedSub);
    populateLBValue(m_lbCoreValue, false);
    populateLBGenre(m_lbContentGenre, false);
    if (const qint64 row = ListBoxIndexOfRowTag(m_lbContentGenre, global); global > 0 && row >= 0)
        SelectListRow(m_lbContentGenre, int(row));
    setPendingSubGenre(storedSub);
    if (const int highlighted = SelectedRow(m_lbContentGenre); highlighted >= 0)
        keepPendingFor(ListRowTag(m_lbContentGenre, highlighted));

    QList<TemplateValue> values{Value("css", ReportStyleSheet())};
    const QComboBox* popIdea = m_ctChooseIdea1->popIdea();
    if (popIdea->currentIndex() >= 0) {
        const QString lines = m_ctChooseIdea1->taIdea()->toPlainText();
        values << Value("idea", HtmlAnswer(popIdea->currentText()))
               << Value("whatif", lines.isEmpty() ? NoData() : HtmlAnswer(lines));
    } else {
        values << Value("idea", NoData()) << Value("whatif", NoData());
    }

    // Each section's query by itself: a failure leaves only its section.
    auto byId = [](const char* table, qint64 id) {
        return Query(QStringLiteral("SELECT * FROM %1 WHERE id=?").arg(QLatin1String(table)), {id});
    };
    const FourCoreTexts cores = LoadFourCoreTexts();
    QString globalCaption;
    if (const std::optional<DbRowSet> rows = byId("ContentGenre", global)) {
        values << PrepareGenreContent(*rows, cores);
        if (!rows->isEmpty())
            globalCaption = rows->first().text("caption");
    }
    if (const std::optional<DbRowSet> rows =
            Query(QStringLiteral("SELECT ContentGenreSub.* FROM ContentGenreSub INNER JOIN Idea ON ContentGenreSub.id "
                                 "= Idea.ContentGenreSub_id WHERE ( Idea.id = ? )"),
                  {ideaId()}))
        values << PrepareGenreContentSub(*rows, globalCaption);
    if (const std::optional<DbRowSet> rows = byId("TimeGenre", stored.GenreTimeID))
        values << PrepareGenreTime(*rows);
    if (const std::optional<DbRowSet> rows = byId("StructureGenre", stored.GenreStructureID))
        values << PrepareGenreStructure(*rows);
    if (const std::optional<DbRowSet> rows = byId("StyleGenreCategory", stored.GenreStyleCategoryID))
        values << PrepareGenreStyleCategory(*rows);
    if (const std::optional<DbRowSet> rows = byId("StyleGenreMedium", stored.GenreStyleMediumID))
        values << PrepareGenreStyleMedium(*rows);
    // The comment as the area shows it; its grey hint is no comment.
    const QString comment = m_GenreRealityComment->toPlainText();
    values << Value("rgcomment", comment == m_GenreRealityComment->Hint() ? NoData() : HtmlAnswer(comment));
    if (const std::optional<DbRowSet> rows = byId("RealityGenre", stored.GenreRealityID))
        values << PrepareGenreReality(*rows);
    values << Value("copyright", ReportFooter());
    return FillTemplate(ReportTemplate(), values);
}
