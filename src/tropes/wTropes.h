#pragma once

// The tropes window: the tropes panel on the left and the explanation panel
// on the right. The panel's help keys go to the explanation panel, and
// closing the explanation clears the panel's key, which clears the
// explanation (qlnHelpWindow). It holds no data and runs no SQL of its own.
//
// The start window makes a new one at each press of the Tropes tile and
// shows it with no parent; any number may be open at once, each with its
// own two panels. It fills its content when it is made.

#include "qlnHelpWindow.h"

class ctHTML;
class ctTropes;

class wTropes : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wTropes(QWidget* parent = nullptr);

    ctTropes* ctTropes1() const { return m_ctTropes1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }

private:
    ctTropes* m_ctTropes1;
    ctHTML* m_ctHTML1;
};
