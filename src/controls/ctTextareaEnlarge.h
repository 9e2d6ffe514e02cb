#pragma once

// A text area `ta` (not bound) that fills the container, with a "..."
// action label in its top-right corner that opens the enlarged-text dialog
// on its text; the dialog's text is copied back into `ta` however the
// dialog closes, when it was edited. Every change of `ta` raises
// TextChanged once.

#include "qlnEmbeddedContainer.h"

#include <QWidget>

class QPlainTextEdit;
class ctLblAction;
class dlgTextareaEnlarged;

class ctTextareaEnlarge : public QWidget, public qlnEmbeddedContainer {
    Q_OBJECT

public:
    explicit ctTextareaEnlarge(QWidget* parent = nullptr);

    QPlainTextEdit* ta() const { return m_ta; }
    ctLblAction* ctLblAction1() const { return m_ctLblAction1; }

signals:
    void TextChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ta_TextChanged();
    void ctLblAction1_Pressed();
    void taUpdate(dlgTextareaEnlarged* dialog);

    QPlainTextEdit* m_ta;
    ctLblAction* m_ctLblAction1;
};
