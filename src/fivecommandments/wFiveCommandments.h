#pragma once

// The five-commandments window: the five-commandments form on the left, the
// explanation panel on the right. It relays every help key of the form to
// the panel; closing the explanation clears the form's key, which clears
// the panel (qlnHelpWindow). The form asks for "FiveCommandments" as it
// opens. The window holds no data of its own.
//
// The start window makes a new one at each press of the Five Commandments
// tile and shows it with no parent; any number may be open at once, each
// on its own scene and plot turn.

#include "qlnHelpWindow.h"

class ctFiveCommandments;
class ctHTML;

class wFiveCommandments : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wFiveCommandments(QWidget* parent = nullptr);

    ctHTML* ctHTML1() const { return m_ctHTML1; }
    ctFiveCommandments* ctFiveCommandments1() const { return m_ctFiveCommandments1; }

private:
    ctHTML* m_ctHTML1;
    ctFiveCommandments* m_ctFiveCommandments1;
};
