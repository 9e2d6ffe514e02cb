#pragma once

// The Proposition of Possibility window: the explanation panel on the right
// and the POP form on the left. The form's help keys go to the panel, and
// closing the explanation clears the form's key, which clears the panel
// (qlnHelpWindow). Every other behaviour is the form's.
//
// The start window makes a new one at each press of the POP tile and shows
// it: `(new wPOP())->show();`. It builds and fills its content when it is
// made, has no parent, and deletes itself when it is closed. Any number may
// be open at once, each with its own form and panel, each form on its own
// idea.

#include "qlnHelpWindow.h"

class ctHTML;
class ctPOP;

class wPOP : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wPOP(QWidget* parent = nullptr);

    ctHTML* ctHTML1() const { return m_ctHTML1; }
    ctPOP* ctPOP1() const { return m_ctPOP1; }

private:
    void ctHTML1_Opening();

    ctHTML* m_ctHTML1;
    ctPOP* m_ctPOP1;
};
