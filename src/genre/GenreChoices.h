#pragma once

// The genre choices stored in one idea's row: what the genre tool shows
// again when it opens on the idea or another idea is chosen, and what the
// genre summary prints. Read from the row itself, by the id of the idea the
// form shows, so that a window never shows or prints another window's idea.

#include <QString>

struct GenreChoices {
    qint64 GenreIDExternal = 0;
    qint64 GenreIDInternal = 0;
    // GenreGlobal: 0 the external genre leads, 1 the internal one, -1 none.
    qint64 GenreIDXGlobal = -1;
    qint64 GenreIDGlobalSub = 0;         // ContentGenreSub_id
    QString GenreCaptionGlobalSub;       // GenreGlobalSub
    qint64 GenreTimeID = 0;
    QString GenreTimeAvatar;
    qint64 GenreStructureID = 0;
    qint64 GenreStyleCategoryID = 0;
    qint64 GenreStyleMediumID = 0;
    qint64 GenreRealityID = 0;

    // The ContentGenre id of the leading genre, 0 for none.
    qint64 GenreIDGlobal() const;

    // The button of a kind's choice stored as its 1-based id; -1 (none)
    // for an id below 1, tested before the subtraction so that no stored
    // number (an imported one held at the 64-bit limit) overflows.
    static qint64 ButtonOf(qint64 id) { return id > 0 ? id - 1 : -1; }

    // The choices of the idea; all none when no row has the id (an id of 0
    // included). A failed read shows "Error: " with the database's message
    // and gives none.
    static GenreChoices OfIdea(qint64 ideaId);
};
