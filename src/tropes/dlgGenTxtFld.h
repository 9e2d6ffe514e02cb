#pragma once

// A small modal dialog that asks for one line of text: a bold caption, one
// text field, "OK" (action 1) and the close mark (action 0). The opener
// fills txtInput, connects Closing and runs it; the Closing handler reads
// the field back, whatever way the dialog was closed. Return presses "OK";
// Escape does nothing, as no control is a cancel button (dlgResult). It
// checks nothing and stores nothing.

#include "dlgResult.h"

class QLabel;
class QLineEdit;
class QPushButton;
class qlnMouseLabel;

class dlgGenTxtFld : public dlgResult {
    Q_OBJECT

public:
    explicit dlgGenTxtFld(QWidget* parent = nullptr);

    QLabel* lblCaption() const { return m_lblCaption; }
    QLineEdit* txtInput() const { return m_txtInput; }
    qlnMouseLabel* lblClose() const { return m_lblClose; }
    QPushButton* btnAction() const { return m_btnAction; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    qlnMouseLabel* m_lblClose;
    QLabel* m_lblCaption;
    QLineEdit* m_txtInput;
    QPushButton* m_btnAction;
};
