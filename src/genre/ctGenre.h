#pragma once

// The genre form: the five genre kinds of the idea the form shows. The
// content genre is reached from its core value or its name (two lists that
// narrow each other), with a sub-genre chosen in a dialog; the time genre
// with the avatars' time, the structure, the style category and medium and
// the reality genre with a comment. Choosing only shows: every choice puts
// the chosen genre's page into the page area "Genre frame"; each kind is
// stored by its own button, into the row of the idea the form shows (its
// record context) and, once stored, into a new AppState read from the
// database. The form shows the idea's stored choices when it opens and
// whenever its idea chooser chooses an idea, and it prints the idea's genre
// summary.
//
// The sub-genre chosen in the dialog is pending, held by the form with its
// name, until "Set global content genre" stores it with the genre; the
// sub-genre field only shows it (or the stored one) and never writes by
// itself. A pending sub-genre of another genre than the one highlighted is
// dropped, so the stored sub-genre always belongs to the stored genre.
//
// Help keys: the mouse over the content lists' group, the time, structure,
// style or reality group and the tab changes give the key of the kind
// (qlnHelpForm raises GetHelp).

#include "Database.h"
#include "GenreChoices.h"
#include "ReportTemplate.h"
#include "Settings.h"
#include "qlnHelpForm.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class HeaderPicture;
class HtmlViewer;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class RadioGroup;
class ctChooseIdea;
class dlgResult;
class qlnTextArea;
class qlnTextfield;

class ctGenre : public qlnHelpForm {
    Q_OBJECT
    Q_PROPERTY(QString HTMLCode READ HTMLCode WRITE setHTMLCode)
    Q_PROPERTY(bool isStartup READ isStartup WRITE setIsStartup)

public:
    explicit ctGenre(QWidget* parent = nullptr);

    // --- The form's state --------------------------------------------------

    // The ContentGenre id of the genre under selection, 0 for none.
    qint64 idGenreSelected() const { return m_idGenreSelected; }
    // The core value chosen while the core-value list leads, else empty.
    QString ValueSelected() const { return m_ValueSelected; }
    // Which content list leads the narrowing: "CoreValue", "Genre" or "".
    QString SelectionLB() const { return m_SelectionLB; }

    // The page of the page area. Setting it shows the page: at once, or on
    // Windows when TimerHTML fires a second later, with the text held then.
    QString HTMLCode() const { return m_mHTMLCode; }
    void setHTMLCode(const QString& page);

    // True while the stored choices of the form's idea are put back into
    // its controls. Setting True puts the stored time, structure, style and
    // reality choices back and shows the Content tab.
    bool isStartup() const { return m_misStartup; }
    void setIsStartup(bool value);

    // The pending sub-genre: the ContentGenreSub id (0 none) and its name.
    qint64 pendingSubGenreId() const { return m_pendingSub.id; }
    QString pendingSubGenreName() const { return m_pendingSub.name; }

    // The idea the form works on (its record context), 0 for none.
    qint64 ideaId();

    // --- Controls ----------------------------------------------------------

    HeaderPicture* cnvIcon() const { return m_cnvIcon; }
    QLabel* Label1() const;
    QLabel* Label2() const;
    QTabWidget* tpGenre() const { return m_tpGenre; }
    QGroupBox* GroupBox1() const { return m_GroupBox1; }
    QGroupBox* GroupBox8() const;
    QListWidget* lbCoreValue() const { return m_lbCoreValue; }
    QGroupBox* GroupBox9() const;
    QTreeWidget* lbContentGenre() const { return m_lbContentGenre; }
    qlnTextfield* GenreGlobalSub() const { return m_GenreGlobalSub; }
    QPushButton* btnSubGenre() const { return m_btnSubGenre; }
    QPushButton* btnContent() const { return m_btnContent; }
    QGroupBox* GroupBox3() const { return m_GroupBox3; }
    RadioGroup* rgTime() const { return m_rgTime; }
    QLabel* Label6() const;
    QGroupBox* gbStructure() const { return m_gbStructure; }
    RadioGroup* rgStructure() const { return m_rgStructure; }
    QLabel* Label7() const;
    QGroupBox* GroupBox5() const { return m_GroupBox5; }
    RadioGroup* rgStyleCategory() const { return m_rgStyleCategory; }
    QLabel* Label8() const;
    QListWidget* lbStyleMedium() const { return m_lbStyleMedium; }
    QLabel* Label12() const;
    QLabel* Label9() const;
    QGroupBox* GroupBox6() const { return m_GroupBox6; }
    RadioGroup* rgReality() const { return m_rgReality; }
    qlnTextArea* GenreRealityComment() const { return m_GenreRealityComment; }
    QPushButton* btnTime() const { return m_btnTime; }
    QPushButton* btnStructure() const { return m_btnStructure; }
    QPushButton* btnStyle() const { return m_btnStyle; }
    QPushButton* btnReality() const { return m_btnReality; }
    QGroupBox* GroupBox7() const;
    QPlainTextEdit* taTimeAvatar() const { return m_taTimeAvatar; }
    QGroupBox* GroupBox2() const;
    HtmlViewer* html() const { return m_html; }
    ctChooseIdea* ctChooseIdea1() const { return m_ctChooseIdea1; }
    QPushButton* btnPrintFCL() const { return m_btnPrintFCL; }
    QTimer* TimerHTML() const { return m_TimerHTML; }

    // --- Content genre -----------------------------------------------------

    // Fills the genre list with every genre, or with the genres of
    // ValueSelected; while isStartup the stored global genre is selected.
    // Ends with populateSubGenre.
    void populateLBGenre(QTreeWidget* listBox, bool filtered);
    // Fills the core-value list with every value, or with the value of the
    // genre selected in the genre list (nothing happens when none is).
    void populateLBValue(QListWidget* listBox, bool filtered);
    // Looks the pending sub-genre's name up by its id and shows it.
    void populateSubGenre();

    // --- Pages and the report -----------------------------------------------

    // The page of the content genre idGenreSelected, with the four cores.
    QString HTMLGenreContent();
    // The pages of the time, structure, style and reality chosen in the
    // form's controls; "" when nothing of the kind is chosen (for the
    // style: neither a category nor a medium).
    QString HTMLGenreTime();
    QString HTMLGenreStructure();
    QString HTMLGenreStyle();
    QString HTMLGenreReality();
    // The genre summary of the idea the form shows, after the Content tab
    // is brought back to the idea's stored genre and sub-genre.
    QString HTMLGenre();
    // Shows the page held in HTMLCode in the page area (the empty page for
    // the empty text).
    void LoadHTML();

    // A core's name ("Core Value", ...) to the method's text of it, its
    // line ends as breaks. A failed read is shown; what was read stays.
    using FourCoreTexts = QHash<QString, QString>;
    static FourCoreTexts LoadFourCoreTexts();
    // The values of the content-genre block of a page or of the report
    // from the genre's row ("[No data]" throughout without one).
    static QList<TemplateValue> PrepareGenreContent(const DbRowSet& rows, const FourCoreTexts& cores);
    // The values of the report's sub-genre block: the idea's stored
    // sub-genre, its category named when it is not the global genre's.
    static QList<TemplateValue> PrepareGenreContentSub(const DbRowSet& rows, const QString& globalCaption);
    // The values of the report's section of each genre kind from the
    // kind's row (its no-row texts without one); the time section also
    // takes the avatars' time as the form shows it.
    QList<TemplateValue> PrepareGenreTime(const DbRowSet& rows);
    static QList<TemplateValue> PrepareGenreStructure(const DbRowSet& rows);
    static QList<TemplateValue> PrepareGenreStyleCategory(const DbRowSet& rows);
    static QList<TemplateValue> PrepareGenreStyleMedium(const DbRowSet& rows);
    static QList<TemplateValue> PrepareGenreReality(const DbRowSet& rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The sub-genre that "Set global content genre" stores. With id 0 and a
    // genre, the writer chose no sub-genre for that genre; with both 0, no
    // choice is made.
    struct PendingSubGenre {
        qint64 id = 0;
        QString name;
        qint64 genre = 0; // the ContentGenre id it belongs to
    };

    // Help keys and the tab panel.
    void tpGenre_PanelChanged(int index);
    void tpGenre_Opening();
    void GroupBox1_MouseEnter();
    void lbCoreValue_MouseEnter();
    void GroupBox3_MouseEnter();
    void gbStructure_MouseEnter();
    void GroupBox5_MouseEnter();
    void GroupBox6_MouseEnter();
    void TimerHTML_Action();

    // Content genre and sub-genre.
    void lbCoreValue_SelectionChanged();
    void lbContentGenre_SelectionChanged();
    void btnContent_Pressed();
    void btnPrintFCL_Pressed();
    void btnSubGenre_Pressed();
    void ahSubGenre(dlgResult* dialog);
    // The refresh that ends both selection handlers.
    void refreshContent();
    // The pending sub-genre becomes this one and the field shows its name.
    void setPendingSubGenre(const PendingSubGenre& pending);
    // Drops the pending sub-genre (or the choice of none) unless it
    // belongs to the genre; with no choice made for the genre, the
    // sub-genre stored with it comes back.
    void keepPendingFor(qint64 genre);
    void showSubGenreName(const QString& name);
    // The sub-genre stored with the idea, with the genre it belongs to.
    static PendingSubGenre StoredSubGenre(const GenreChoices& stored);

    // Time, structure, style and reality.
    void rgTime_Opening();
    void rgStructure_Opening();
    void rgStyleCategory_Opening();
    void lbStyleMedium_Opening();
    void rgReality_Opening();
    void rgTime_SelectionChanged();
    void taTimeAvatar_TextChanged();
    void rgStructure_SelectionChanged();
    void rgStyleCategory_SelectionChanged();
    void lbStyleMedium_SelectionChanged();
    void rgReality_SelectionChanged();
    void btnTime_Pressed();
    void btnStructure_Pressed();
    void btnStyle_Pressed();
    void btnReality_Pressed();
    void enableTime();
    void enableStyle();

    // The idea change and the restore.
    void ctChooseIdea1_SelectionChanged();
    void restoreKinds(const GenreChoices& stored);

    // The page of the radio group's chosen row of the table.
    static QString kindPage(const RadioGroup* group, const QString& table, const QString& section,
                            const Settings::SourceLink& source);

    // Runs the UPDATE of a store button on the form's idea. True when it
    // changed the row; then AppState is made anew from the database. A
    // failure is reported ("DB Error: ", or the idea gone) and changes
    // nothing.
    bool storeChoice(const QString& sql, const QList<QVariant>& values);

    qint64 m_idGenreSelected = 0;
    QString m_ValueSelected;
    QString m_SelectionLB;
    bool m_misStartup = true;
    QString m_mHTMLCode;
    PendingSubGenre m_pendingSub;
    // The sub-genre stored with the idea, with the genre it belongs to.
    PendingSubGenre m_storedSub;
    // The choices stored with the form's idea, read when the form is made
    // and at every idea change: what the opening and the restore show.
    GenreChoices m_stored;

    HeaderPicture* m_cnvIcon;
    QTabWidget* m_tpGenre;
    QGroupBox* m_GroupBox1;
    QListWidget* m_lbCoreValue;
    QTreeWidget* m_lbContentGenre;
    qlnTextfield* m_GenreGlobalSub;
    QPushButton* m_btnSubGenre;
    QPushButton* m_btnContent;
    QGroupBox* m_GroupBox3;
    RadioGroup* m_rgTime;
    QGroupBox* m_gbStructure;
    RadioGroup* m_rgStructure;
    QGroupBox* m_GroupBox5;
    RadioGroup* m_rgStyleCategory;
    QListWidget* m_lbStyleMedium;
    QGroupBox* m_GroupBox6;
    RadioGroup* m_rgReality;
    qlnTextArea* m_GenreRealityComment;
    QPushButton* m_btnTime;
    QPushButton* m_btnStructure;
    QPushButton* m_btnStyle;
    QPushButton* m_btnReality;
    QPlainTextEdit* m_taTimeAvatar;
    HtmlViewer* m_html;
    ctChooseIdea* m_ctChooseIdea1;
    QPushButton* m_btnPrintFCL;
    QTimer* m_TimerHTML;
};
