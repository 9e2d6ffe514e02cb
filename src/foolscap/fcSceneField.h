#pragma once

// A one-line scene field of the Foolscap grid (a member of the control
// array FCFC, its cell in the property "index"). It reports the focus
// coming in, so that the form can show the quadrant's explanation; a
// context menu taking the focus for a moment does not count. In a run of
// keys close behind each other it also reports a typed key's new text
// before the text is laid out and textChanged is raised (TypedChange), so
// that the form can begin the line's write on the statement thread, and
// the end of the key's handling (KeyHandled).

#include "Database.h"
#include "TextChangeWatch.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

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
        setValidator(new TextChangeWatch(this, [this](const QString& text) {
            if (m_writeAhead && text != m_textBefore)
                emit TypedChange(text);
        }));
    }

    int index() const { return property("index").toInt(); }

signals:
    void FocusReceived();
    // A key has made this the line's text, which is laid out and raises
    // textChanged next; raised only while the statement thread is awake to
    // take the key's write at once (DbStatementRun::Expect).
    void TypedChange(const QString& text);
    // The handling of a key is over.
    void KeyHandled();

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        {
            const QScopedValueRollback<bool> ahead(m_writeAhead, !isReadOnly() && DbStatementRun::Expect());
            m_textBefore = text();
            QLineEdit::keyPressEvent(event);
        }
        emit KeyHandled();
        DbStatementRun::KeyHandled();
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            emit FocusReceived();
    }

private:
    bool m_writeAhead = false;
    // The text before the key: the same text checked again is no change.
    QString m_textBefore;
};
