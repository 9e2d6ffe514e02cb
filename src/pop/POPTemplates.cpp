/*
 * Builds the plain-text worksheets that the form puts into empty answers. Three are fixed lists of
 * prompts; the other two are filled from the application state the caller passes in. CoreNeeds
 * uses just the genre ids of that state and looks their texts up in the database, while
 * DoubleFactor takes texts the state already holds and reads nothing. Both fill their placeholders
 * through FillTemplate, so the names in a text and in its key list must agree.
 */
#include "POPTemplates.h"

#include "Database.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "Quillnest.h"
#include "ReportTemplate.h"

#include <QStringList>

namespace {

// An empty entry becomes a blank line: "Place: ", "", "Time: " gives "Place: \n\nTime: ". The last
// line gets no LF of its own.
QString lines(const QStringList& l) { return l.join(QLatin1Char('\n')); }

// Carries one genre from readGenre through orNotice into the template. The genre text doubles as
// the mark for a row that was found, so it must stay empty in every other case.
struct GenreNeed {
    QString genre; // caption (category); empty when no row was found
    QString need;
};

// The genre with the id as the core-needs template names it. A failed read
// is shown and counts as no row.
GenreNeed readGenre(qint64 id)
{
    // Both texts start empty, and a query without rows leaves them so, which orNotice takes as a
    // missing genre.
    GenreNeed found;
    try {
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre WHERE id=?"), {id})) {
            // Caption "Action" with category "External" becomes "Action (External)". A row with
            // both columns blank still gives " ()", which is not empty, so it counts as found.
            found.genre = row.text("caption") + QStringLiteral(" (") + row.text("category") + QStringLiteral(")");
            found.need = row.text("need");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        // Rows read before the failure may already have filled the texts. Clearing them keeps a
        // half-read genre from passing as a found one.
        found = {};
    }
    return found;
}

// Replaces a missing genre by the notice and its need by "[No Data]". Just the genre text is
// tested, so a found genre whose need is blank goes through unchanged.
GenreNeed orNotice(GenreNeed g, const QString& notice)
{
    if (g.genre.isEmpty())
        return {notice, QStringLiteral("[No Data]")};
    return g;
}

} // namespace

// Five prompts with a blank line after each but the last make nine lines, which leaves the writer
// room under the prompts.
QString POPTemplates::Reality()
{
    return lines({QStringLiteral("Place: "), QString(), QStringLiteral("Time: "), QString(),
                  QStringLiteral("Power hierarchies:"), QString(), QStringLiteral("Growth hierarchies: "), QString(),
                  QStringLiteral("Big social problem:")});
}

QString POPTemplates::Antagonism()
{
    return lines({QStringLiteral("Describe, who or what the antagonist is:"), QString(),
                  QStringLiteral("Levels (hierarchy) of antagonism:"), QString(),
                  QStringLiteral("Tactics of the antagonist:")});
}

QString POPTemplates::Protagonist()
{
    return lines({QStringLiteral("How is the protagonist an \"orphan\" in some kind of way?"), QString(),
                  QStringLiteral("How is the protagonist conflicted by the big social problem?"), QString(),
                  QStringLiteral("Which skills does the protagonist have that nobody else has?"), QString(),
                  QStringLiteral("How is the protagonist flawed?")});
}

// Reads the global genre first and then the supportive one. The two reads are independent: if one
// fails, the other still appears, and two failures show two message boxes in turn.
QString POPTemplates::CoreNeeds(const Quillnest& state)
{
    const GenreNeed global = orNotice(readGenre(state.GenreIDGlobal),
                                      QStringLiteral("[No Global Genre selected! Use GENRE or FOOLSCAP to select it.]"));
    // The other genre of the pair is the supportive one.
    qint64 supportiveId = 0;
    // GenreIDXGlobal tells which of the pair is global. With 0 the supportive id is
    // GenreIDInternal, with 1 it is GenreIDExternal; with another value, such as -1, the id stays
    // 0 and readGenre is asked for row 0.
    if (state.GenreIDXGlobal == 0)
        supportiveId = state.GenreIDInternal;
    else if (state.GenreIDXGlobal == 1)
        supportiveId = state.GenreIDExternal;
    const GenreNeed supportive = orNotice(readGenre(supportiveId),
                                          QStringLiteral("[No Supportive Genre selected! Use FOOLSCAP to select it.]"));

    // One pass: a genre text that holds a placeholder's name stays text.
    const QString text = lines({QStringLiteral("Core Need of your Global Genre \"@genreglobal\": @CoreNeedGlobal"),
                                QStringLiteral("[Your explanation here]"), QString(),
                                QStringLiteral("Core Need of your Supportive Genre \"@genresupportive\": "
                                               "@CoreNeedSupportive"),
                                QStringLiteral("[Your explanation here]")});
    return FillTemplate(text, {{QStringLiteral("genreglobal"), global.genre},
                               {QStringLiteral("CoreNeedGlobal"), global.need},
                               {QStringLiteral("genresupportive"), supportive.genre},
                               {QStringLiteral("CoreNeedSupportive"), supportive.need}});
}

// Unlike CoreNeeds, this puts no notice in place of a missing genre: an empty caption in the state
// leaves "1. Global Genre: " with nothing after it.
QString POPTemplates::DoubleFactor(const Quillnest& state)
{
    // The phrases in parentheses, such as "(Core Need of Global Genre)" and "(verb 1)", are not
    // placeholders. They stay in the text for the writer to replace by hand.
    const QString text = lines({
        QStringLiteral("1. Global Genre: @globalgenre"),
        QStringLiteral("Core Need: @ggNeed"),
        QStringLiteral("Core Value: @ggValue"),
        QString(),
        QStringLiteral("2. Supportive Genre: @supportivegenre"),
        QStringLiteral("Core Need: @sgNeed"),
        QStringLiteral("Core Value: @sgValue"),
        QString(),
        QStringLiteral("Factor 1: Global Genre"),
        QStringLiteral("a) Choice of the protagonist: If the protagonist chooses (Core Need of Global Genre) he/she "
                       "will not be able to (Core Need of Supportive Genre)."),
        QStringLiteral("b) Effect on the Core Value of the Supportive Genre: "),
        QStringLiteral("c) Verb that fits best for the decision of the protagonist: "),
        QString(),
        QStringLiteral("Factor 2: Supportive Genre"),
        QStringLiteral("a) Choice of the protagonist: If the protagonist chooses (Core Need of Supportive Genre) "
                       "he/she will not be able to (Core Need of Global Genre)."),
        QStringLiteral("b) Effect on the Core Value of the Global Genre: "),
        QStringLiteral("c) Verb that fits best for the decision of the protagonist: "),
        QString(),
        QStringLiteral("Fill in the verbs - this is your Double Factor Problem:"),
        QString(),
        QStringLiteral("\"When is the right time to (verb 1) / (verb 2)?\""),
    });
    return FillTemplate(text, {{QStringLiteral("globalgenre"), state.GenreCaptionGlobal},
                               {QStringLiteral("ggNeed"), state.GenreNeedGlobal},
                               {QStringLiteral("ggValue"), state.GenreValueGlobal},
                               {QStringLiteral("supportivegenre"), state.GenreCaptionSupportive},
                               {QStringLiteral("sgNeed"), state.GenreNeedSupportive},
                               {QStringLiteral("sgValue"), state.GenreValueSupportive}});
}
