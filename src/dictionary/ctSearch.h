#pragma once

// The dictionary search box (placed as "ctSearch1" on the start window, the
// dictionary window and the search results window): a search field and,
// under it, the list of hits, best first, with a last row "Create new ..."
// (tag "db@-1"). Every change of the text searches anew and opens the list;
// an empty text closes it. The box grows downward over what lies below it
// while the list is open (44 to 172 high) and is 22 high when closed.
//
// The host acts on the events: PerformSearch when a row is chosen (read
// SelectedTag()), Pressed with the term when Enter is pressed on a
// non-empty text, HideSearchResults when the list has closed. A host that
// writes a term into sfDictionary sets displayData around the write, so
// that the write starts no search.

#include "qlnEmbeddedContainer.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;

class ctSearch : public QWidget, public qlnEmbeddedContainer {
    Q_OBJECT
    Q_PROPERTY(bool displayData READ displayData WRITE setDisplayData)

public:
    explicit ctSearch(QWidget* parent = nullptr);

    bool displayData() const { return m_displayData; }
    void setDisplayData(bool on) { m_displayData = on; }

    QLineEdit* sfDictionary() const { return m_sfDictionary; }
    QListWidget* lbSearchResult() const { return m_lbSearchResult; }

    // The entry tag of the row chosen in the list, "" when none is.
    QString SelectedTag() const;

    // Closes the list (its rows stay), makes the box 22 high and raises
    // HideSearchResults. The text stays.
    void HideResults();

signals:
    void PerformSearch();
    void Pressed(const QString& term);
    void HideSearchResults();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void sfDictionary_TextChanged();
    void sfDictionary_Pressed();
    void lbSearchResult_SelectionChanged();

private:
    bool m_displayData = false;
    // The height of the open box, kept while a host's placement resizes it.
    int m_openHeight = 22;
    QLineEdit* m_sfDictionary;
    QListWidget* m_lbSearchResult;
};
