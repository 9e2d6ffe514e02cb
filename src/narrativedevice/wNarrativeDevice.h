#pragma once

// The narrative-device window: the narrative-device form on the left, the
// explanation panel on the right. The form's help keys go to the panel
// (the form sends "NarrativeDevice" itself as it opens); closing the
// explanation clears the form's key, which clears the panel
// (qlnHelpWindow). It holds no data of its own.
//
// The start window makes a new one at each press of the Narrative Device
// tile, and the avatar tool at its request "ND", and shows it with no
// parent; any number may be open at once.

#include "qlnHelpWindow.h"

class ctHTML;
class ctNarrativeDevice;

class wNarrativeDevice : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wNarrativeDevice(QWidget* parent = nullptr);

    ctNarrativeDevice* ctNarrativeDevice1() const { return m_ctNarrativeDevice1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }

private:
    ctNarrativeDevice* m_ctNarrativeDevice1;
    ctHTML* m_ctHTML1;
};
