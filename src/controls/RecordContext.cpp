/*
 * Fills a context from the application state, leads a table name to an id (TableOf, then keyOf),
 * and finds the context in force for a widget. Of hands out a pointer into the carrier's own
 * storage, so a write through it reaches every control that shares the context.
 */
#include "RecordContext.h"

#include "Globals.h"
#include "Quillnest.h"
#include "RecordContextCarrier.h"

#include <QWidget>

RecordContext RecordContext::FromAppState()
{
    RecordContext c;
    if (AppState) {
        c.CurrentProjectID = AppState->CurrentProjectID;
        c.CurrentSceneID = AppState->CurrentSceneID;
        c.CurrentTPPCId = AppState->CurrentTPPCId;
        c.CurrentAvatarID = AppState->CurrentAvatarID;
    }
    return c;
}

std::optional<RecordContext::Table> RecordContext::TableOf(const QString& table)
{
    if (table == QLatin1String("Idea"))
        return Table::Idea;
    if (table == QLatin1String("Scenes"))
        return Table::Scenes;
    if (table == QLatin1String("TPPC"))
        return Table::TPPC;
    if (table == QLatin1String("Avatar"))
        return Table::Avatar;
    return std::nullopt;
}

qint64 RecordContext::keyOf(Table table) const
{
    switch (table) {
    case Table::Idea:
        return CurrentProjectID;
    case Table::Scenes:
        return CurrentSceneID;
    case Table::TPPC:
        return CurrentTPPCId;
    case Table::Avatar:
        return CurrentAvatarID;
    }
    return 0;
}

// Climbs the parent chain and overwrites the find at each carrier, so the outermost one wins. The
// window itself is still tested before the loop stops there; the parents of a dialog are not
// asked.
RecordContext* RecordContext::Of(const QWidget* widget)
{
    RecordContextCarrier* found = nullptr;
    for (QWidget* w = const_cast<QWidget*>(widget); w; w = w->parentWidget()) {
        if (auto* carrier = dynamic_cast<RecordContextCarrier*>(w))
            found = carrier;
        if (w->isWindow())
            break;
    }
    return found ? &found->ownContext() : nullptr;
}
