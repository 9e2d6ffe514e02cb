#pragma once

// The "..." push button beside a text area of a tool form: its form's
// handler calls ShowDlgEnlargedTxt with the text area. The edited text goes
// back only when it was changed and the dialog was closed by its close
// mark; a bound text area then stores it with one UPDATE.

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
