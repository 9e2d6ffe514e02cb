#pragma once

// The modal enlarged-text dialog: one large text area and the close mark.
// An opener creates it, sets the text of taEnlarged, connects Closing and
// shows it modally with exec(). When it closes, action() is 1 if it was
// closed by its close mark with a text that differs from the one it was
// opened with (letter case counts), else 0. However it closes (the close
// mark, Escape, the title bar's close), the openers carry an edited text
// back: isTextEdited() tells them.

#include <QDialog>

class QPlainTextEdit;
class qlnMouseLabel;

class dlgTextareaEnlarged : public QDialog {
    Q_OBJECT

public:
    explicit dlgTextareaEnlarged(QWidget* parent = nullptr);

    QPlainTextEdit* taEnlarged() const { return m_taEnlarged; }
    qlnMouseLabel* lblClose() const { return m_lblClose; }
    qint64 action() const { return m_action; }
    // Whether the text now differs from the one the dialog was opened with
    // (an exact comparison: letter case counts).
    bool isTextEdited() const;

    // Closes the dialog as its close mark does.
    bool lblClose_MouseDown();

    void done(int result) override;

signals:
    // Raised once as the dialog closes, however it is closed, while
    // taEnlarged still holds the final text.
    void Closing(dlgTextareaEnlarged* dialog);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void taEnlarged_TextChanged();

    QPlainTextEdit* m_taEnlarged;
    qlnMouseLabel* m_lblClose;
    qint64 m_action = 0;
    QString m_initText;
    bool m_isStartup = true;
    bool m_closingRaised = false;
};
