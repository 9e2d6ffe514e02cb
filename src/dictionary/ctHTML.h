#pragma once

// The explanation panel beside every tool form (placed as "ctHTML1") and in
// the dictionary window. A host writes a help key into fld and the panel
// shows its page at once:
//
//   ""                    the empty page; "Edit ...", "Print!" and the close
//                         mark hidden (on Windows the page clears a second
//                         later);
//   a field name          the dictionary entry of that name from db, dbs and
//                         dbu (GetDictItem);
//   "html||" + page       that page, whole: the key is split once, at its
//                         first "||";
//   row id "||" table     the page of a row of CharacterGoal,
//                         CharacterArchetype or CharacterMethodology
//                         (GetTableItem).
//
// "Edit ..." opens the entry editor on the key and shows the key anew when
// the editor closes; "Print!" hands the page shown to ShowPrintPreview with
// the title "Print preview"; the close mark raises CloseExplanation, which
// the host answers by clearing its form's key (a tool window joins the two
// through qlnHelpWindow).

#include "qlnEmbeddedContainer.h"
#include "qlnOpening.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class DbRow;
class HtmlViewer;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class qlnMouseLabel;

class ctHTML : public QWidget, public qlnEmbeddedContainer, public qlnOpening {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)
    Q_PROPERTY(bool bShowCloseButton READ bShowCloseButton WRITE setBShowCloseButton)

public:
    explicit ctHTML(QWidget* parent = nullptr);

    // The help key last written.
    QString fld() const { return m_mfld; }
    // Stores the key and shows its page; every write looks the key up anew.
    void setFld(const QString& key);

    // Whether the close mark follows the key (true from creation). While
    // false the close mark is left as it is: hidden unless shown before.
    bool bShowCloseButton() const { return m_bShowCloseButton; }
    void setBShowCloseButton(bool show) { m_bShowCloseButton = show; }

    QFrame* Rectangle1() const { return m_rectangle1; }
    HtmlViewer* html() const { return m_html; }
    QLabel* lblExplanation() const { return m_lblExplanation; }
    QPushButton* btnDictEdit() const { return m_btnDictEdit; }
    qlnMouseLabel* lblClose() const { return m_lblClose; }
    QPushButton* btnPrint() const { return m_btnPrint; }
    QTimer* Timer1() const { return m_timer1; }

    // The page that the last non-empty key built: what "Print!" prints.
    QString HTMLCode() const { return m_HTMLCode; }

    // Shows the current key again, or the empty page for the empty key.
    void LoadHTML();

    // The page of a dictionary entry (no "||" in the key), or the empty
    // page when no dictionary holds a content for it; then "Edit ...",
    // "Print!" and the close mark are hidden. A database error is shown as
    // "Error: " and the page is built from what could be read.
    QString GetDictItem(const QString& key);
    // The page of a reference row, "id||table"; empty for an unknown
    // table (with a message) or a missing row.
    QString GetTableItem(const QString& key);
    // The page of one row of the table named by parts[1].
    QString GetTableItemHTML(const QStringList& parts, const DbRow& row);

    // Raises Opening.
    void Event_Opening() override;

    // Where the panel reads the operating system's version text (the
    // running system's unless a test names another). Returns the previous
    // source; nullptr restores the system's. The one source of the program
    // (SetVersionTextSource): the genre tool's page area follows it too.
    using VersionTextSource = std::function<QString()>;
    static VersionTextSource setVersionTextSource(VersionTextSource source);

signals:
    void CloseExplanation();
    void Opening();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void btnDictEdit_Pressed();
    void btnPrint_Pressed();
    void lblClose_MouseDown();
    void Timer1_Action();
    void dlgDictClose();

private:
    static bool RunsOnWindows();

    QString m_mfld;
    QString m_HTMLCode;
    bool m_bShowCloseButton = true;

    QFrame* m_rectangle1;
    HtmlViewer* m_html;
    QLabel* m_lblExplanation;
    QPushButton* m_btnDictEdit;
    qlnMouseLabel* m_lblClose;
    QPushButton* m_btnPrint;
    QTimer* m_timer1;
};
