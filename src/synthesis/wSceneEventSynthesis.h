#pragma once

// The scene event synthesis window: the synthesis form on the left, the
// explanation panel on the right. It relays every help key of the form to
// the panel; closing the explanation clears the form's key, which clears
// the panel (qlnHelpWindow). It sends no key of its own and holds no data:
// the form finds its idea and scene by itself and stores every entry as it
// is made.
//
// Both containers keep their distances to all four edges, so once the
// window is wider than it opens the form reaches into the panel's area;
// the panel is drawn in front there.
//
// The start window makes a new one at each press of the synthesis tile and
// shows it with no parent; any number may be open at once.

#include "qlnHelpWindow.h"

class ctHTML;
class ctSceneEventSynthesis;

class wSceneEventSynthesis : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wSceneEventSynthesis(QWidget* parent = nullptr);

    ctSceneEventSynthesis* ctSceneEventSynthesis1() const { return m_ctSceneEventSynthesis1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }

private:
    ctSceneEventSynthesis* m_ctSceneEventSynthesis1;
    ctHTML* m_ctHTML1;
};
