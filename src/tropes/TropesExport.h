#pragma once

// The trope scene export file: one scene with its tropes as one compact
// JSON object of two string members, "TropeScenes" (the INSERT statement of
// the scene's row) and "TropeTropes" (the statements of its tropes by
// number, nothing between them; empty without tropes), followed by one
// line end. Every row is written whole, its id as NULL (SQLInsertFromDictionary);
// the tropes carry the scene's key of this database, which an import
// replaces by the new scene's.

#include "OrderedJson.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TropesExport {
public:
    // The two members of the scene's export, read from db. Nothing when a
    // query fails ("Error: " with the message) or the scene's row is gone,
    // each followed by the caution that no file was written.
    static std::optional<JsonStringMembers> Create(qint64 sceneId);

    // The caption as the file and the success message name it: its first
    // ":" becomes a blank.
    static QString FileCaption(const QString& caption);

    // "Quillnest Tropes '<file caption>' <abbreviated date> <h>-<m>-<s>.js",
    // the hour, minute and second without leading zeros; every character
    // that a file system refuses in a name or reads as a folder becomes a
    // blank.
    static QString ProposedFileName(const QString& caption, const QDateTime& at);
};
