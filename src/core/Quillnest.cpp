/*
 * Loads the idea marked as current from db into the object's fields, and moves that mark to
 * another idea. The constructor runs Init, which reads the marked Idea row, has applyGenreRule
 * turn the stored genre choice into a global and a supportive genre id, and then looks both ids up
 * in ContentGenre for their texts. dbUdateCurrentProject writes only to the database, so the
 * fields go on describing the earlier idea until Init runs again. MsgPOPChanged reads the Idea
 * table afresh instead of using the loaded texts. Each of these methods catches database errors
 * itself and shows them in a message box.
 */
#include "Quillnest.h"

#include "Database.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "Settings.h"

#include <QSysInfo>

Quillnest::Quillnest() { Init(); }

QString Quillnest::SystemFromDescription(const QString& description)
{
    // The first name found wins, and the result has this list's spelling, not the description's:
    // "Debian GNU/Linux 12 linux" holds neither of the first two names and gives "Linux".
    for (const char* name : {"macOS", "Windows", "Linux"})
        if (description.contains(QLatin1String(name), Qt::CaseInsensitive))
            return QString::fromLatin1(name);
    return QStringLiteral("Undetected");
}

QString Quillnest::SystemDescription()
{
    // The product name alone names the distribution on Linux ("Debian
    // GNU/Linux 12", but also names without "Linux"); the kernel type makes
    // every Linux read as Linux.
    return QSysInfo::prettyProductName() + QLatin1Char(' ') + QSysInfo::kernelType();
}

// Needs GenreIDXGlobal, GenreIDExternal and GenreIDInternal to be set before the call. With an
// external genre of 4 and an internal one of 9, a choice of 0 makes 4 global and 9 supportive, a
// choice of 1 swaps them, and -1 sets both to 0. For other values both ids stay as they were.
void Quillnest::applyGenreRule()
{
    if (GenreIDXGlobal == -1) {
        GenreIDGlobal = 0;
        GenreIDSupportive = 0;
    } else if (GenreIDXGlobal == 0) {
        GenreIDGlobal = GenreIDExternal;
        GenreIDSupportive = GenreIDInternal;
    } else if (GenreIDXGlobal == 1) {
        GenreIDGlobal = GenreIDInternal;
        GenreIDSupportive = GenreIDExternal;
    }
}

void Quillnest::Init()
{
    VersionDate = Settings::version();
    VersionSystem = SystemFromDescription(SystemDescription());

    try {
        const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE currentproject=1"));
        // With no marked row the loop does not run and the fields keep the values they had. If
        // several rows were marked, the last one read would stay.
        for (const DbRow& r : rs) {
            CurrentProjectID = r.int64("id");
            whatif = r.text("whatif");
            incitingincident = r.text("incitingincident");
            protagonist = r.text("protagonist");
            GenreIDExternal = r.int64("GenreIDExternal");
            GenreIDInternal = r.int64("GenreIDInternal");
            GenreIDXGlobal = r.int64("GenreGlobal");
            applyGenreRule();
            GenreIDGlobalSub = r.int64("ContentGenreSub_id");
            GenreCaptionGlobalSub = r.text("GenreGlobalSub");
            povIDMode = r.int64("povIDMode");
            povIDPerson = r.int64("povIDPerson");
            povIDTense = r.int64("povIDTense");
            povIDViewpoint = r.int64("povIDViewpoint");
            GenreTimeID = r.int64("GenreTimeID");
            GenreTimeAvatar = r.text("GenreTimeAvatar");
            GenreStructureID = r.int64("GenreStructureID");
            GenreStyleCategoryID = r.int64("GenreStyleCategoryID");
            GenreStyleMediumID = r.int64("GenreStyleMediumID");
            GenreRealityID = r.int64("GenreRealityID");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }

    // The ids looked up here come from applyGenreRule, so this part has to follow the loading of
    // the idea. A choice of -1 skips both lookups and gives the six texts a placeholder.
    if (GenreIDXGlobal > -1) {
        const QString sql = QStringLiteral("SELECT * FROM ContentGenre WHERE id=?");
        try {
            for (const DbRow& r : db.SelectSQL(sql, {GenreIDGlobal})) {
                GenreCaptionGlobal = r.text("caption");
                GenreNeedGlobal = r.text("need");
                GenreValueGlobal = r.text("value");
            }
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
        // Has its own try block, so that a failed lookup of the global genre does not keep the
        // supportive one from being read.
        try {
            for (const DbRow& r : db.SelectSQL(sql, {GenreIDSupportive})) {
                GenreCaptionSupportive = r.text("caption");
                GenreNeedSupportive = r.text("need");
                GenreValueSupportive = r.text("value");
            }
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
    } else {
        const QString none = QStringLiteral("[No data]");
        GenreCaptionGlobal = none;
        GenreNeedGlobal = none;
        GenreValueGlobal = none;
        GenreCaptionSupportive = none;
        GenreNeedSupportive = none;
        GenreValueSupportive = none;
    }
}

bool Quillnest::dbUdateCurrentProject(qint64 id)
{
    try {
        Transaction tx(db);
        // Clearing the mark everywhere first keeps two ideas from carrying it at once. For an id
        // below 1 this is the only change.
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
        if (id >= 1)
            db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=1 WHERE id=?"), {id});
        const DbRowSet marked = db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject=1"));
        // An UPDATE that matches no row is not an error in SQL, so the result is read back. If
        // idea 7 has been deleted, no row is marked, the count is 0 instead of 1, and the change
        // is refused.
        const bool ok = id >= 1 ? (marked.rowCount() == 1 && marked.first().int64(0) == id) : marked.isEmpty();
        if (!ok) {
            // The transaction rolls back when it leaves this scope.
            throw DbError(QStringLiteral("The idea %1 could not be made the current project: it no longer exists.")
                              .arg(id),
                          0);
        }
        tx.commit();
        return true;
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
}

void Quillnest::MsgPOPChanged(const QString& message, const QString& explanation, const QString& column)
{
    MsgPOPChanged(message, explanation, column, CurrentProjectID);
}

void Quillnest::MsgPOPChanged(const QString& message, const QString& explanation, const QString& column,
                              qint64 ideaId)
{
    // Stays empty when no idea has this id, and then no caution appears.
    QString answer;
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=?"), {ideaId}))
            answer = r.text(column);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        return;
    }
    if (!answer.isEmpty())
        ShowCautionMessage(message, explanation);
}
