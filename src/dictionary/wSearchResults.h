#pragma once

// The search results window: every entry that matches a term, best first.
// At most one is open (ImplicitInstance); a term pressed with Enter in the
// start window's or a dictionary window's search box is handed over to it
// (HandOver). Choosing a row opens the entry in a new dictionary window;
// its own search box lists hits as everywhere, and Enter there searches
// the term into this window's list.

#include <QPointer>
#include <QString>
#include <QWidget>

class HeaderPicture;
class QLabel;
class QListWidget;
class ctSearch;

class wSearchResults : public QWidget {
    Q_OBJECT

public:
    explicit wSearchResults(QWidget* parent = nullptr);

    // The open search results window, made (not yet shown) when none is.
    static wSearchResults* ImplicitInstance();
    // Shows the window (brought to the front), puts the term into its
    // search field without starting a search there, and lists the hits.
    static wSearchResults* HandOver(const QString& term);

    // Replaces the rows of the list by the hits for the term.
    void SearchItem(const QString& term);

    HeaderPicture* cnvIcon() const { return m_cnvIcon; }
    QLabel* Label1() const { return m_label1; }
    QLabel* lblHeadline() const { return m_lblHeadline; }
    QListWidget* lbSearch() const { return m_lbSearch; }
    ctSearch* ctSearch1() const { return m_ctSearch1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void lbSearch_SelectionChanged();
    void ctSearch1_PerformSearch();
    void ctSearch1_Pressed(const QString& term);

private:
    static QPointer<wSearchResults> s_instance;

    HeaderPicture* m_cnvIcon;
    QLabel* m_label1;
    QLabel* m_lblHeadline;
    QListWidget* m_lbSearch;
    ctSearch* m_ctSearch1;
};
