#pragma once

// A record deleted in another window. Several windows may be open on one
// idea, and one of them may delete the idea, a scene, a plot turn or an
// avatar that another still shows: a write of the other window then finds
// no row to store into, or stores rows of a record that is no longer
// there. Such a write stores nothing and says so in these words.

#include "RecordContext.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace RecordGone {

// "Ooops - this idea no longer exists!" ("… this scene …", "… this plot
// turn …", "… this avatar …").
QString Message(RecordContext::Table table);

// "It may have been deleted in another window.", followed by what was not
// stored ("Your choice was not stored.") when that is given.
QString Explanation(const QString& notStored = QString());

// Shows the caution message of the record with the explanation.
void Tell(RecordContext::Table table, const QString& notStored = QString());

// Runs a tool's own UPDATE of the record's row (a choice stored at once):
// a failure shows "DB Error: " with the database's message, an UPDATE that
// changed no row tells the record gone with the explanation's notStored.
// True when it stored.
bool Update(RecordContext::Table table, const QString& sql, const QList<QVariant>& values,
            const QString& notStored);

// Whether the record's row exists, looked for on db: inside the
// transaction of a write that adds rows to the record, so that nothing of
// a record deleted meanwhile is stored. A failed lookup raises DbError.
bool Exists(RecordContext::Table table, qint64 id);

} // namespace RecordGone
