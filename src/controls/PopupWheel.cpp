#include "PopupWheel.h"

#include <QComboBox>
#include <QEvent>
#include <QObject>

namespace {

// One filter for every popup of the program.
class WheelPasser : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !qobject_cast<QComboBox*>(watched))
            return QObject::eventFilter(watched, event);
        // Not the popup's: ignored, it goes on to the parent, which the
        // application offers it to next.
        event->ignore();
        return true;
    }
};

WheelPasser& passer()
{
    static WheelPasser instance;
    return instance;
}

} // namespace

namespace PopupWheel {

void Guard(QComboBox* popup)
{
    popup->installEventFilter(&passer());
    // A popup takes the focus from a click or from Tab, never from a turn
    // of the wheel over it.
    if (popup->focusPolicy() == Qt::WheelFocus)
        popup->setFocusPolicy(Qt::StrongFocus);
}

} // namespace PopupWheel
