/*
 * Reads one idea's genre choices from its row into a plain value that the caller keeps, and works
 * out which of its two content genres leads.
 */
#include "GenreChoices.h"

#include "GlobalRoutines.h"
#include "Globals.h"

qint64 GenreChoices::GenreIDGlobal() const
{
    if (GenreIDXGlobal == 0)
        return GenreIDExternal;
    // With GenreGlobal 1, an external id of 3 and an internal id of 8, the result is 8.
    if (GenreIDXGlobal == 1)
        return GenreIDInternal;
    return 0;
}

GenreChoices GenreChoices::OfIdea(qint64 ideaId)
{
    GenreChoices c;
    if (ideaId < 1)
        return c;
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=?"), {ideaId})) {
            c.GenreIDExternal = r.int64("GenreIDExternal");
            c.GenreIDInternal = r.int64("GenreIDInternal");
            // A null is kept apart from a stored 0, which would name the external genre as the
            // leading one.
            c.GenreIDXGlobal = r.isNull("GenreGlobal") ? -1 : r.int64("GenreGlobal");
            c.GenreIDGlobalSub = r.int64("ContentGenreSub_id");
            c.GenreCaptionGlobalSub = r.text("GenreGlobalSub");
            c.GenreTimeID = r.int64("GenreTimeID");
            c.GenreTimeAvatar = r.text("GenreTimeAvatar");
            c.GenreStructureID = r.int64("GenreStructureID");
            c.GenreStyleCategoryID = r.int64("GenreStyleCategoryID");
            c.GenreStyleMediumID = r.int64("GenreStyleMediumID");
            c.GenreRealityID = r.int64("GenreRealityID");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        // A fresh value, not c, so that a failure part-way through the fields leaves no
        // half-filled choices.
        return GenreChoices{};
    }
    return c;
}
