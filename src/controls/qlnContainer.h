#pragma once

// The base of every tool form. It carries the form's record context (the
// idea, scene, plot turn and avatar it works on: see RecordContextCarrier)
// and fills and clears the form's bound controls.
//
// A form refreshes its fields by making the new record current first
// (setCurrentSceneID(id) and the like, which set the context and AppState)
// and calling DisplayQLNData afterwards.

#include "RecordContextCarrier.h"
#include "qlnEmbeddedContainer.h"
#include "qlnOpening.h"

#include <QWidget>

class qlnContainer : public QWidget, public RecordContextCarrier, public qlnEmbeddedContainer, public qlnOpening {
    Q_OBJECT

public:
    explicit qlnContainer(QWidget* parent = nullptr);

    // Fills every bound control of the form (text fields, text areas,
    // radio groups, popups and bound labels) from the database, one after
    // the other in the form's order of controls, yielding to the event
    // loop after each. It walks through group boxes and tab pages, never
    // into an embedded container. A database error is reported by the
    // control and the walk goes on; any other failure ends it.
    void DisplayQLNData();
    // The same walk over the text fields, text areas and radio groups:
    // each is emptied without writing. Popups and labels keep their value.
    void ClearQLNFields();

    // The form's own Opening step: raises Opening. A form that overrides it
    // runs its own steps there.
    void Event_Opening() override;

signals:
    void Opening();

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <class Visit>
    void walk(Visit visit);
};
