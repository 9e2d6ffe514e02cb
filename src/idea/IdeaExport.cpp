/*
 * Collects one idea and the rows that hang on it from the database as INSERT text, and builds a
 * name for the file that will hold it. Create runs the queries of kMembers in order, beginning
 * with the idea's own row, so a missing idea ends the work before the other tables are read. The
 * result is complete or absent: a failure discards the members gathered so far. No file is written
 * here; ctIdea::ExportIdea does that with the returned members.
 */
#include "IdeaExport.h"

#include "AbbreviatedDate.h"
#include "ExportFile.h"
#include "GlobalRoutines.h"
#include "Globals.h"

namespace {

struct MemberQuery {
    // Serves both as the member's name in the file and as the table named in its INSERT
    // statements.
    const char* table;
    // Holds exactly one placeholder, because Create binds a single value.
    const char* sql;
};

// The members in the file's order. Each query binds the idea's key.
const MemberQuery kMembers[] = {
    {"Idea", "SELECT * FROM Idea WHERE id=?"},
    {"Scenes", "SELECT * FROM Scenes WHERE Idea_id=? ORDER BY Quadrants_id, FiveCommandments_id, id"},
    {"TPPC", "SELECT TPPC.* FROM Scenes INNER JOIN TPPC ON Scenes.id = TPPC.Scenes_id INNER JOIN Idea ON Idea.id = "
             "Scenes.Idea_id WHERE ( Idea.id = ? )"},
    {"Avatar", "SELECT Avatar.* FROM Idea INNER JOIN Avatar ON Idea.id = Avatar.Idea_id WHERE ( Idea.id = ? )"},
    {"AvatarArchetype",
     "SELECT AvatarArchetype.* FROM Avatar INNER JOIN AvatarArchetype ON Avatar.id = AvatarArchetype.Avatar_id "
     "INNER JOIN Idea ON Idea.id = Avatar.Idea_id WHERE ( Idea.id = ? )"},
};

// The row's own key as its idOrigin, for the parents of linked rows.
void stampOrigin(RowDictionary& row, const DbRow& source)
{
    // Scene 12 leaves with idOrigin 12 even if its row holds 5, so a plot turn with Scenes_id 12
    // finds it again at import.
    for (auto& [name, value] : row)
        if (name.compare(QLatin1String("idOrigin"), Qt::CaseInsensitive) == 0)
            value = source.value(QStringLiteral("id"));
}

// Create calls this before each empty return, so its caller can stop without a message of its own.
void reportNothingWritten(const QString& why)
{
    ShowCautionMessage(QStringLiteral("Failure: Couldn't export idea!"), why);
}

} // namespace

std::optional<JsonStringMembers> IdeaExport::Create(qint64 ideaId)
{
    JsonStringMembers members;
    for (const MemberQuery& member : kMembers) {
        const QString table = QString::fromLatin1(member.table);
        const bool isParent = table == QLatin1String("Scenes") || table == QLatin1String("Avatar");
        QString text;
        try {
            const DbRowSet rows = db.SelectSQL(QString::fromLatin1(member.sql), {ideaId});
            if (table == QLatin1String("Idea")) {
                // The key selects one row at most.
                if (rows.isEmpty()) {
                    reportNothingWritten(QStringLiteral("The idea no longer exists. It may have been deleted in "
                                                        "another window."));
                    return std::nullopt;
                }
                text = SQLInsertFromDictionary(RowToDictionary(rows.row(rows.rowCount() - 1)), table);
            } else {
                for (const DbRow& row : rows) {
                    RowDictionary dict = RowToDictionary(row);
                    if (isParent)
                        stampOrigin(dict, row);
                    text += SQLInsertFromDictionary(dict, table);
                }
            }
        } catch (const DbError& e) {
            // A backup that lacks rows must never look complete.
            MsgBox(QStringLiteral("Error: ") + e.message());
            reportNothingWritten(QStringLiteral("The idea could not be read completely, so no file was written."));
            return std::nullopt;
        }
        // A table without rows is still appended, with an empty text: ctIdea::ImportIsCorrect
        // refuses a file that lacks "Scenes" or "TPPC".
        members.append({table, text});
    }
    return members;
}

QString IdeaExport::ProposedFileName(const QString& title, const QDateTime& at)
{
    const QTime time = at.time();
    // The numbers are not padded, so 09:05:07 gives "9-5-7". Cleaning comes last and so covers the
    // title and the date alike.
    const QString name = QStringLiteral("Quillnest '") + title + QStringLiteral("' ") + AbbreviatedDate(at.date())
        + QLatin1Char(' ') + QString::number(time.hour()) + QLatin1Char('-') + QString::number(time.minute())
        + QLatin1Char('-') + QString::number(time.second()) + QStringLiteral(".js");
    return CleanFileName(name, QLatin1Char('-'));
}
