#pragma once

// The import of a trope scene export file as a new scene with its tropes.
//
// The file's text never becomes SQL: both members are read by the strict
// InsertReader (only INSERT statements of the member's own table, only the
// table's own columns, literal values, NULL for id) and checked before
// anything is written. "TropeScenes" must hold exactly one statement, as an
// export writes it. The rows are then inserted with the program's own
// statement and bound values, in one transaction: each trope with its
// TropeScenes_id bound to the new scene's key, so that no row of a file can
// change an existing scene or join its tropes. Any failure is rolled back
// before its message.

#include <QByteArray>
#include <QJsonObject>

class TropesImport {
public:
    enum class Result {
        Imported,    // the new scene and its tropes are in
        NotAnExport, // one of the two members is missing: nothing imported, nothing said
        Failed,      // refused with its message; nothing written
    };

    // The object has both members "TropeScenes" and "TropeTropes".
    static bool IsCorrect(const QJsonObject& file);

    // Imports the file's bytes with the import's messages.
    static Result Run(const QByteArray& fileBytes);
};
