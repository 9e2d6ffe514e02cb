#pragma once

// The idea window, the first tool: the idea form on the left and the
// explanation panel on the right. The form's help keys go to the panel,
// and closing the explanation clears the form's key, which clears the
// panel (qlnHelpWindow). Every other behaviour is the form's.
//
// The start window makes a new one at each press of the Idea tile and
// shows it: `(new wIdea())->show();`. It builds and fills its content when
// it is made, has no parent, and deletes itself when it is closed. Any
// number may be open at once, each with its own form and panel.

#include "qlnHelpWindow.h"

class ctHTML;
class ctIdea;

class wIdea : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wIdea(QWidget* parent = nullptr);

    ctIdea* ctIdea1() const { return m_ctIdea1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }

private:
    void ctHTML1_Opening();

    ctIdea* m_ctIdea1;
    ctHTML* m_ctHTML1;
};
