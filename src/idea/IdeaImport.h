#pragma once

// The import of an idea export file as a new idea of db, with its scenes,
// their plot turns, its avatars and their archetypes.
//
// The file's text never becomes SQL: each member is read by the strict
// InsertReader (only INSERT statements of the member's own table, only the
// table's own columns, literal values, NULL for id), and every row is
// inserted with the program's own statement and bound values. The whole
// import is one transaction: it adds everything or nothing, and a failure
// is rolled back before any message is shown.
//
// The rows are linked anew: scenes and avatars that carry the exported
// idea's key (the Idea_id of the last scene, of the last avatar) go to the
// new idea; each plot turn goes to the first new scene whose idOrigin is its
// Scenes_id, each archetype to the first new avatar whose idOrigin is its
// Avatar_id. A row whose parent is not among the imported rows is left out,
// never linked to a row that the import did not create; a caution says how
// many were left out. The new idea never carries the current-project mark.

#include <QByteArray>

class IdeaImport {
public:
    // Imports the file's bytes with all the messages of the import, the
    // closing "Success: Idea was imported!" included; a file that
    // ctIdea::ImportIsCorrect refuses imports nothing. True when the idea
    // was imported.
    static bool Run(const QByteArray& fileBytes);
};
