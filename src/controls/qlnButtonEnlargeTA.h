#pragma once

// The "..." push button beside a text area of a tool form: its form's
// handler calls ShowDlgEnlargedTxt with the text area. The edited text goes
// back however the dialog is closed (its close mark, Escape, the title
// bar), and only when it was changed: a bound text area then stores it with
// one UPDATE. The writer's text is never lost by the way the dialog closes.

#include <QPointer>
#include <QPushButton>

class QPlainTextEdit;
class dlgTextareaEnlarged;

class qlnButtonEnlargeTA : public QPushButton {
    Q_OBJECT

public:
    explicit qlnButtonEnlargeTA(QWidget* parent = nullptr);

    // The text area of the latest call.
    QPlainTextEdit* taFld() const { return m_taFld; }

    // Opens the dialog on the text area's text (a bound text area's own
    // text: empty while it shows its hint) and returns when it has closed.
    virtual void ShowDlgEnlargedTxt(QPlainTextEdit* ta);

private:
    void taUpdate(dlgTextareaEnlarged* dialog);

    QPointer<QPlainTextEdit> m_taFld;
};
