#pragma once

// The idea export file: one idea with every row that hangs on it (its
// scenes, their plot turns, its avatars and their archetypes) as one compact
// JSON object of five string members in the order "Idea", "Scenes",
// "TPPC", "Avatar", "AvatarArchetype", each the INSERT statements of that
// table's rows (SQLInsertFromDictionary, the columns in the schema's
// order), followed by one line end; UTF-8 without a byte-order mark.
//
// Every scene and avatar carries its own key as idOrigin, whatever the row
// holds there (the Foolscap grid's scenes hold none, copied and imported
// rows the key of another row): the plot turns' Scenes_id and the
// archetypes' Avatar_id are those keys, so an import links every one of
// them to its new parent.

#include "OrderedJson.h"

#include <QDateTime>
#include <QString>

#include <optional>

class IdeaExport {
public:
    // The five members of the idea's export, read from db. Nothing when a
    // query fails ("Error: " with the message) or the idea does not exist,
    // each followed by the caution that no file was written.
    static std::optional<JsonStringMembers> Create(qint64 ideaId);

    // "Quillnest '<title>' <abbreviated date> <h>-<m>-<s>.js", the hour,
    // minute and second without leading zeros; every character that a file
    // system refuses in a name or reads as a folder becomes "-".
    static QString ProposedFileName(const QString& title, const QDateTime& at);
};
