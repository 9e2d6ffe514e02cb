#pragma once

// The mixin of every widget that holds a record context: every form
// (qlnContainer) and every dialog with bound fields, e.g.
//
//     class dlgTP : public QDialog, public RecordContextCarrier { ... };
//
// A carrier starts with the ids AppState names when it is made. Where the
// program makes another record current, the form calls the setter of the
// same name as AppState's field: it sets the context and AppState alike.

#include "RecordContext.h"

class RecordContextCarrier {
public:
    RecordContextCarrier();
    virtual ~RecordContextCarrier() = default;

    // The context of this carrier's window (an outer carrier's when this
    // one is embedded in it); its controls read and write by it.
    RecordContext& recordContext();

    // Set the id in the context and in AppState (when there is one).
    void setCurrentProjectID(qint64 id);
    void setCurrentSceneID(qint64 id);
    void setCurrentTPPCId(qint64 id);
    void setCurrentAvatarID(qint64 id);

    // This carrier's own storage, whether or not an outer one is in force.
    RecordContext& ownContext() { return m_context; }

private:
    RecordContext m_context;
};
