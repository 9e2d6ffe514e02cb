#pragma once

// The dictionary window: one entry of the dictionary in an explanation
// panel (without its close mark), under the logo, the caption and a search
// box of its own. A hit chosen in that box replaces the entry shown here;
// its "Create new ..." row opens the editor for a new entry; Enter hands
// the term to the search results window and closes this window.

#include <QString>
#include <QWidget>

class HeaderPicture;
class QLabel;
class ctHTML;
class ctSearch;

class wSearch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)

public:
    explicit wSearch(QWidget* parent = nullptr);

    // The entry tag last asked for.
    QString id() const { return m_mid; }
    // Stores the tag and shows its entry: the panel shows the entry's page
    // by its field name, built from all three dictionaries. An unknown
    // database name is reported; a missing row changes nothing.
    void setId(const QString& tag);

    HeaderPicture* cnvIcon() const { return m_cnvIcon; }
    QLabel* lblCaption() const { return m_lblCaption; }
    QLabel* Label1() const { return m_label1; }
    ctHTML* ctHTML1() const { return m_ctHTML1; }
    ctSearch* ctSearch1() const { return m_ctSearch1; }

    // A new dictionary window on the entry of the tag, shown.
    static wSearch* OpenEntry(const QString& tag);
    // What the start window and the search results window do with a hit
    // chosen in their search box: the "Create new ..." row opens the entry
    // editor for a new entry (modally: it returns when the editor has
    // closed), any other a new dictionary window on the hit.
    static void OpenHit(const QString& tag);

private slots:
    void ctSearch1_PerformSearch();
    void ctSearch1_Pressed(const QString& term);

private:
    QString m_mid;
    HeaderPicture* m_cnvIcon;
    QLabel* m_lblCaption;
    QLabel* m_label1;
    ctHTML* m_ctHTML1;
    ctSearch* m_ctSearch1;
};
