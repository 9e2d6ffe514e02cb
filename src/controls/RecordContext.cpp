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

std::optional<qint64> RecordContext::keyFor(const QString& table) const
{
    if (table == QLatin1String("Idea"))
        return CurrentProjectID;
    if (table == QLatin1String("Scenes"))
        return CurrentSceneID;
    if (table == QLatin1String("TPPC"))
        return CurrentTPPCId;
    if (table == QLatin1String("Avatar"))
        return CurrentAvatarID;
    return std::nullopt;
}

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
