#include "RecordGone.h"

#include "Globals.h"
#include "GlobalRoutines.h"

namespace RecordGone {

namespace {

// The table of each record and the record's name in the message, in the
// order of RecordContext::Table.
struct RecordNames {
    const char* table;
    const char* noun;
};
constexpr RecordNames kNames[] = {{"Idea", "idea"}, {"Scenes", "scene"}, {"TPPC", "plot turn"}, {"Avatar", "avatar"}};

const RecordNames& namesOf(RecordContext::Table table) { return kNames[static_cast<int>(table)]; }

} // namespace

QString Message(RecordContext::Table table)
{
    return QStringLiteral("Ooops - this ") + QLatin1String(namesOf(table).noun) + QStringLiteral(" no longer exists!");
}

QString Explanation(const QString& notStored)
{
    const QString deleted = QStringLiteral("It may have been deleted in another window.");
    return notStored.isEmpty() ? deleted : deleted + QLatin1Char(' ') + notStored;
}

void Tell(RecordContext::Table table, const QString& notStored)
{
    ShowCautionMessage(Message(table), Explanation(notStored));
}

bool Update(RecordContext::Table table, const QString& sql, const QList<QVariant>& values,
            const QString& notStored)
{
    // The row is looked for anew at every write: one deleted meanwhile takes
    // no write, and nothing says it did.
    int changed = 0;
    try {
        changed = db.ExecuteSQL(sql, values);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
    if (changed == 0) {
        Tell(table, notStored);
        return false;
    }
    return true;
}

bool Exists(RecordContext::Table table, qint64 id)
{
    // The table is one of the program's four; the key is bound.
    return !db.SelectSQL(QStringLiteral("SELECT id FROM ") + QLatin1String(namesOf(table).table)
                             + QStringLiteral(" WHERE id=?"),
                         {id})
                .isEmpty();
}

} // namespace RecordGone
