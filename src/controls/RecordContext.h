#pragma once

// The records a window works on: the ids of its idea, scene, plot turn and
// avatar (0 = none). Bound controls take their key from the record context
// of their window at every read and every write, never from the application
// state, so that two tool windows open at once never write into each
// other's records.

#include <QString>

#include <optional>

class QWidget;

struct RecordContext {
    qint64 CurrentProjectID = 0;
    qint64 CurrentSceneID = 0;
    qint64 CurrentTPPCId = 0;
    qint64 CurrentAvatarID = 0;

    // The ids AppState names now (all 0 when there is no AppState).
    static RecordContext FromAppState();

    // The four tables whose rows bound controls show.
    enum class Table { Idea, Scenes, TPPC, Avatar };
    // "Idea", "Scenes", "TPPC" or "Avatar" (tested in that order, exact
    // names); no value for any other name.
    static std::optional<Table> TableOf(const QString& table);
    qint64 keyOf(Table table) const;

    // The context a widget works in: the one of the outermost carrier
    // among the widget and its ancestors within its window, so that a form
    // embedded in another form shares the context of its host. nullptr when
    // no carrier holds the widget.
    static RecordContext* Of(const QWidget* widget);

    bool operator==(const RecordContext&) const = default;
};
