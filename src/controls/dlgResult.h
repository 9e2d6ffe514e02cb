#pragma once

// A modal dialog that ends with or without a choice: action() is 0 when it
// is made, 1 after its action button (btnAction_Pressed), 0 after its close
// mark, and unchanged when it is closed in another way (the window's close
// box). No control is a cancel button, so Escape neither presses a button
// nor closes it. The opener connects Closing, which is raised once as the
// dialog closes, however it closes, and reads the result there. It opens
// centred on the main screen.
//
// A subclass builds its own controls (with FormBuilder), connects its
// action button to btnAction_Pressed and its close mark with
// attachCloseMark.

#include <QDialog>

class qlnMouseLabel;

class dlgResult : public QDialog {
    Q_OBJECT

public:
    explicit dlgResult(QWidget* parent = nullptr);

    qint64 action() const { return m_action; }
    void setAction(qint64 action) { m_action = action; }

    // Sets action to 1 and closes the dialog.
    void btnAction_Pressed();
    // Sets action to 0 and closes the dialog; false: the press is not
    // handled further.
    bool lblClose_MouseDown();

    void done(int result) override;

signals:
    void Closing(dlgResult* dialog);

protected:
    // The close mark "✕" of the dialog: its mouse down runs lblClose_MouseDown.
    void attachCloseMark(qlnMouseLabel* label);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void closeDialog();

    qint64 m_action = 0;
    bool m_closingRaised = false;
};
