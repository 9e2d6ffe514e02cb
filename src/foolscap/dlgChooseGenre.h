#pragma once

// The small modal dialog in which the writer picks the content genre for
// the Foolscap's skeleton scenes: the genre the grid is saved under (mode 1,
// every genre) or the genre whose skeleton is loaded (mode 2, only genres
// that have skeleton scenes). The caller connects Closing, sets what (which
// fills the list), shows it modally and reads Action and GenreItem in its
// Closing handler: Action is the chosen genre's id, 0 when none was chosen
// (the action button with no row chosen, the close mark "✕", Escape).

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class qlnMouseLabel;

class dlgChooseGenre : public QDialog {
    Q_OBJECT

public:
    explicit dlgChooseGenre(QWidget* parent = nullptr);

    // The chosen genre's ContentGenre id; 0: no genre.
    qint64 Action() const { return m_action; }
    // The chosen row's text: the genre's caption and its category in
    // parentheses; empty when no genre was chosen.
    QString GenreItem() const { return m_genreItem; }
    // The mode: 1 save, 2 load. Setting it fills the list (ShowGenres).
    qint64 what() const { return mwhat; }
    void setWhat(qint64 mode);

    QLabel* lblCaption() const { return m_lblCaption; }
    QGroupBox* GroupBox1() const { return m_GroupBox1; }
    QComboBox* popGenre() const { return m_popGenre; }
    QPushButton* btnAction() const { return m_btnAction; }
    qlnMouseLabel* lblClose() const { return m_lblClose; }

    void done(int result) override;

signals:
    // Raised once as the dialog closes, however it closes.
    void Closing(dlgChooseGenre* dialog);

private:
    void ShowGenres();
    void btnAction_Pressed();

    qint64 m_action = 0;
    QString m_genreItem;
    qint64 mwhat = 0;
    bool m_closingRaised = false;
    QLabel* m_lblCaption;
    QGroupBox* m_GroupBox1;
    QComboBox* m_popGenre;
    QPushButton* m_btnAction;
    qlnMouseLabel* m_lblClose;
};
