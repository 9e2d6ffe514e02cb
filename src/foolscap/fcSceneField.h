#pragma once

// A one-line scene field of the Foolscap grid (a member of the control
// array FCFC, its cell in the property "index"). It reports the focus
// coming in, so that the form can show the quadrant's explanation; a
// context menu taking the focus for a moment does not count.

#include <QFocusEvent>
#include <QLineEdit>

#include <limits>

class fcSceneField : public QLineEdit {
    Q_OBJECT

public:
    explicit fcSceneField(QWidget* parent = nullptr)
        : QLineEdit(parent)
    {
        // QLineEdit cuts a text at 32,767 characters; a scene's caption has
        // no limit, and an edit of a cut line would store the cut.
        setMaxLength(std::numeric_limits<int>::max());
    }

    int index() const { return property("index").toInt(); }

signals:
    void FocusReceived();

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            emit FocusReceived();
    }
};
