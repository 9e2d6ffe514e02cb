#pragma once

// The sub-genre dialog: the categories of sub-genres of one content genre,
// the sub-genres of the chosen category, and the explanation and examples
// of the chosen sub-genre, all read from ContentGenreSub; it writes
// nothing. "OK" ends it with action 1, the close mark with action 0 (the
// result dialog). The opener sets the heading, idGenre and then idSubGenre
// (the sub-genre to preselect), shows it modally and reads, as it closes,
// the selected row of popSubGenre: its tag is the chosen sub-genre's id, 0
// for the first row "-- Select --".

#include "dlgResult.h"

class QComboBox;
class QLabel;
class QPushButton;
class qlnMouseLabel;

class dlgGenreSub : public dlgResult {
    Q_OBJECT

public:
    explicit dlgGenreSub(QWidget* parent = nullptr);

    qint64 idGenre() const { return m_idGenre; }
    void setIdGenre(qint64 id) { m_idGenre = id; }
    qint64 idSubGenre() const { return m_midSubGenre; }
    // Stores the id and fills both popups for idGenre (set it first).
    void setIdSubGenre(qint64 id);

    // The chosen sub-genre: its id and name, 0 and "" for "-- Select --".
    qint64 chosenSubGenreId() const;
    QString chosenSubGenreName() const;

    qlnMouseLabel* lblClose() const { return m_lblClose; }
    QLabel* lblCaption() const { return m_lblCaption; }
    QLabel* Label1() const;
    QComboBox* popCategory() const { return m_popCategory; }
    QLabel* Label2() const;
    QComboBox* popSubGenre() const { return m_popSubGenre; }
    QLabel* lblExplanation() const { return m_lblExplanation; }
    QPushButton* btnAction() const { return m_btnAction; }

private:
    void popCategory_SelectionChanged(int index);
    void popSubGenre_SelectionChanged(int index);

    qint64 m_idGenre = 0;
    qint64 m_midSubGenre = 0;

    qlnMouseLabel* m_lblClose;
    QLabel* m_lblCaption;
    QComboBox* m_popCategory;
    QComboBox* m_popSubGenre;
    QLabel* m_lblExplanation;
    QPushButton* m_btnAction;
};
