#include "TropesExport.h"

#include "AbbreviatedDate.h"
#include "ExportFile.h"
#include "GlobalRoutines.h"
#include "Globals.h"

namespace {

void reportNothingWritten(const QString& why)
{
    ShowCautionMessage(QStringLiteral("Failure: Couldn't export scene!"), why);
}

} // namespace

std::optional<JsonStringMembers> TropesExport::Create(qint64 sceneId)
{
    QString scene;
    QString tropes;
    try {
        const DbRowSet scenes = db.SelectSQL(QStringLiteral("SELECT * FROM TropeScenes WHERE id=?"), {sceneId});
        if (scenes.isEmpty()) {
            reportNothingWritten(
                QStringLiteral("The scene no longer exists. It may have been deleted in another window."));
            return std::nullopt;
        }
        scene = SQLInsertFromDictionary(RowToDictionary(scenes.first()), QStringLiteral("TropeScenes"));
        const DbRowSet rows = db.SelectSQL(
            QStringLiteral("SELECT * FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr, id"), {sceneId});
        for (const DbRow& row : rows)
            tropes += SQLInsertFromDictionary(RowToDictionary(row), QStringLiteral("TropeTropes"));
    } catch (const DbError& e) {
        // A file that lacks tropes must never look complete.
        MsgBox(QStringLiteral("Error: ") + e.message());
        reportNothingWritten(QStringLiteral("The scene could not be read completely, so no file was written."));
        return std::nullopt;
    }
    return JsonStringMembers{{QStringLiteral("TropeScenes"), scene}, {QStringLiteral("TropeTropes"), tropes}};
}

QString TropesExport::FileCaption(const QString& caption)
{
    QString text = caption;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        text[colon] = QLatin1Char(' ');
    return text;
}

QString TropesExport::ProposedFileName(const QString& caption, const QDateTime& at)
{
    const QTime time = at.time();
    const QString name = QStringLiteral("Quillnest Tropes '") + FileCaption(caption) + QStringLiteral("' ")
        + AbbreviatedDate(at.date()) + QLatin1Char(' ') + QString::number(time.hour()) + QLatin1Char('-')
        + QString::number(time.minute()) + QLatin1Char('-') + QString::number(time.second())
        + QStringLiteral(".js");
    return CleanFileName(name, QLatin1Char(' '));
}
