#pragma once

// The small modal dialog in which the writer picks the idea to copy an
// avatar into: every idea by title, the current one too, after
// "-- Select --". "Copy avatar!" keeps the chosen row's idea id in IdeaID
// (0 for "-- Select --") and closes the dialog; the close mark "✕" (and
// Escape) close it with IdeaID 0. The caller connects Closing, which is
// raised once as the dialog closes, however it closes, with the controls
// still readable, and copies there.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class qlnMouseLabel;

class dlgChooseIdea : public QDialog {
    Q_OBJECT

public:
    explicit dlgChooseIdea(QWidget* parent = nullptr);

    // The id of the idea chosen; 0: none.
    qint64 IdeaID() const { return m_IdeaID; }

    qlnMouseLabel* lblClose() const { return m_lblClose; }
    QLabel* lblCaption() const { return m_lblCaption; }
    QLabel* lblDescription() const { return m_lblDescription; }
    QComboBox* popIdea() const { return m_popIdea; }
    QPushButton* Button1() const { return m_Button1; }

    void done(int result) override;

signals:
    void Closing(dlgChooseIdea* dialog);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Lists the ideas by title, tagged with their ids, after "-- Select --"
    // (tag 0), which is selected. A failed read shows "Error: ".
    void popIdea_Opening();
    void Button1_Pressed();

    qint64 m_IdeaID = 0;
    bool m_closingRaised = false;
    qlnMouseLabel* m_lblClose;
    QLabel* m_lblCaption;
    QLabel* m_lblDescription;
    QComboBox* m_popIdea;
    QPushButton* m_Button1;
};
