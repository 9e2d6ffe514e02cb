#pragma once

// The avatar development window: the avatar form on the left and the
// explanation panel on the right. The form's help keys go to the panel,
// and closing the explanation clears the form's key, which clears the
// panel (qlnHelpWindow). When the form asks for another tool (CallWindow:
// "POP" the Proposition of Possibility, "ND" the Narrative Device) the
// window opens a new window of it and then closes itself, once the form's
// handler has returned; an item it does not know is reported and the
// window stays. Every other behaviour is the form's.
//
// The start window makes a new one at each press of the avatar tile and
// shows it: `(new wAvatarDevelopment())->show();`. It builds and fills its
// content when it is made, has no parent, and deletes itself when it is
// closed. Any number may be open at once, each with its own form, panel
// and record context.

#include "qlnHelpWindow.h"

class ctAvatar;
class ctHTML;

class wAvatarDevelopment : public qlnHelpWindow {
    Q_OBJECT

public:
    explicit wAvatarDevelopment(QWidget* parent = nullptr);

    ctAvatar* ctAvatar1() const { return m_ctAvatar1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }

private:
    void ctAvatar1_CallWindow(const QString& item);

    ctAvatar* m_ctAvatar1;
    ctHTML* m_ctHTML1;
};
