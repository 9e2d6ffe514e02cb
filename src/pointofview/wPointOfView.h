#pragma once

// The point-of-view window: the point-of-view form on the left, the
// explanation panel on the right. It shows the "POV" explanation as it
// opens (its answer to the form's Opening) and relays every help key of the
// form to the panel; closing the explanation clears the form's key, which
// clears the panel (qlnHelpWindow). It holds no data of its own.
//
// The start window makes a new one at each press of the Point of View
// tile and shows it with no parent; any number may be open at once.

#include "qlnHelpWindow.h"

class ctHTML;
class ctPointOfView;

class wPointOfView : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wPointOfView(QWidget* parent = nullptr);

    ctPointOfView* ctPointOfView1() const { return m_ctPointOfView1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }

private:
    void ctPointOfView1_Opening();

    ctPointOfView* m_ctPointOfView1;
    ctHTML* m_ctHTML1;
};
