#pragma once

// The genre window: the genre form on the left and the explanation panel on
// the right. The form's help keys go to the panel, and closing the
// explanation clears the form's key, which clears the panel
// (qlnHelpWindow). Every other behaviour is the form's.
//
// The start window makes a new one at each press of the Genre tile and
// shows it; it has no parent and deletes itself when it is closed. Any
// number may be open at once, each with its own form and panel, each form
// on the idea its own chooser chose.

#include "qlnHelpWindow.h"

class ctGenre;
class ctHTML;

class wGenre : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wGenre(QWidget* parent = nullptr);

    ctGenre* ctGenre1() const { return m_ctGenre1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }

private:
    ctGenre* m_ctGenre1;
    ctHTML* m_ctHTML1;
};
