#include "RecordContextCarrier.h"

#include "Globals.h"
#include "Quillnest.h"

#include <QWidget>

RecordContextCarrier::RecordContextCarrier()
    : m_context(RecordContext::FromAppState())
{
}

RecordContext& RecordContextCarrier::recordContext()
{
    // The widget side of this object; it may not be made yet while a
    // constructor runs, and then the carrier's own context is the one.
    if (auto* self = dynamic_cast<QWidget*>(this))
        if (RecordContext* outer = RecordContext::Of(self))
            return *outer;
    return m_context;
}

void RecordContextCarrier::setCurrentProjectID(qint64 id)
{
    recordContext().CurrentProjectID = id;
    if (AppState)
        AppState->CurrentProjectID = id;
}

void RecordContextCarrier::setCurrentSceneID(qint64 id)
{
    recordContext().CurrentSceneID = id;
    if (AppState)
        AppState->CurrentSceneID = id;
}

void RecordContextCarrier::setCurrentTPPCId(qint64 id)
{
    recordContext().CurrentTPPCId = id;
    if (AppState)
        AppState->CurrentTPPCId = id;
}

void RecordContextCarrier::setCurrentAvatarID(qint64 id)
{
    recordContext().CurrentAvatarID = id;
    if (AppState)
        AppState->CurrentAvatarID = id;
}
