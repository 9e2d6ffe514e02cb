#pragma once

// The Foolscap form: the plan of a whole story on one page. For the idea it
// shows (its record context, which its idea chooser sets) it holds the
// external and internal content genre with the value at stake of each and
// the choice of the global genre, the global genre's conventions and
// obligatory moments, four point-of-view choices, want and need, the
// controlling idea, and a grid of twenty one-line scenes: five commandments
// in each of the four quadrants. Cell e is quadrant e / 5 + 1 and
// commandment e % 5 + 1.
//
// Every answer is stored when it is entered: want, need, the controlling
// idea and the point-of-view popups by their binding, the genre popups and
// global-genre boxes by the form's handlers, each grid line as the idea's
// Foolscap scene of its cell. Loading an idea (the form's opening, a choice
// in the chooser) stores nothing.
//
// Help keys: a group box gives its own name when the mouse enters it, a
// grid line its quadrant's key ("Q1FC" to "Q4FC") when it gets the focus.
// The form hands each key to the canvas that carries it (a qlnCanvas, whose
// GetHelp the window answers); it raises no GetHelp of its own. Its print
// button asks that canvas to raise Print.
//
// The window embeds it in its canvas and runs the Opening pass: the genre
// popups fill themselves, the chooser selects the current idea, which loads
// the form, and the form's own opening fills the grid last.

#include "Database.h"
#include "qlnContainer.h"

#include <QList>
#include <QString>
#include <QVariant>

class DbRow;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class HeaderPicture;
class ctChooseIdea;
class dlgChooseGenre;
class fcGenrePopup;
class fcGlobalGenreBox;
class fcSceneField;
class qlnButton;
class qlnMouseLabel;
class qlnPopup;
class qlnTextArea;

class ctFoolscap : public qlnContainer {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)

public:
    explicit ctFoolscap(QWidget* parent = nullptr);

    // The form's help key. Setting it stores the key and, when the form sits
    // in a qlnCanvas, sets the canvas's key, which raises the canvas's
    // GetHelp; anywhere else the key is only stored.
    QString fld() const { return mfld; }
    void setFld(const QString& key);

    // True from the form's creation until its opening has filled the grid,
    // and again while the grid is refilled for another idea: no grid change
    // is stored then, and a genre choice gives no reminder.
    bool isStartUp() const { return m_isStartUp; }
    // When true, the Beginning Hook box leaves the help key as it is.
    bool HelpTextFixed() const { return m_helpTextFixed; }
    void setHelpTextFixed(bool fixed) { m_helpTextFixed = fixed; }
    // The value at stake of the genre last chosen in popGenre(i).
    QString GenreGlobalValue(int i) const;

    // The idea the form works on (0: none).
    qint64 ideaId();

    // --- Controls -------------------------------------------------------------
    // Index 0 of the genre arrays is the external, 1 the internal genre.
    fcGenrePopup* popGenre(int i) const;
    fcGlobalGenreBox* cbGenreGlobal(int i) const;
    QLabel* lblCoreValue(int i) const;
    QPlainTextEdit* taGenreObligatoryScenes() const { return m_taGenreObligatoryScenes; }
    QPlainTextEdit* taGenreConventions() const { return m_taGenreConventions; }
    qlnPopup* povIDPerson() const { return m_pov[0]; }
    qlnPopup* povIDTense() const { return m_pov[1]; }
    qlnPopup* povIDMode() const { return m_pov[2]; }
    qlnPopup* povIDViewpoint() const { return m_pov[3]; }
    qlnButton* btnWant() const { return m_btnWant; }
    qlnButton* btnNeed() const { return m_btnNeed; }
    qlnButton* btnTheme() const { return m_btnTheme; }
    qlnTextArea* oodWant() const { return m_oodWant; }
    qlnTextArea* oodNeed() const { return m_oodNeed; }
    qlnTextArea* GenreTheme() const { return m_GenreTheme; }
    ctChooseIdea* ctChooseIdea1() const { return m_ctChooseIdea1; }
    HeaderPicture* cnvIcon() const { return m_cnvIcon; }
    // The grid: cells 0 to 19, and the labels at the right end of their rows.
    fcSceneField* FCFC(int e) const;
    qlnMouseLabel* FCFCHelper(int e) const;
    QPushButton* Button1() const { return m_Button1; }
    QPushButton* btnSkeleton() const { return m_btnSkeleton; }
    QPushButton* Button2() const { return m_Button2; }
    QGroupBox* groupBox(const QString& name) const;

    // --- Behaviour ------------------------------------------------------------

    // Fills the grid from the idea's Foolscap scenes, then ends the start-up.
    void Event_Opening() override;
    // Writes the captions of the idea's Foolscap scenes into their cells.
    void PopulateFCFC();
    // Stores the text as the caption of the idea's Foolscap scene of the
    // cell: one lookup and one write, in one transaction; a new scene gets
    // its own key as its origin. False when nothing was stored (reported).
    bool StoreCell(int cell, const QString& text);

    // The closing handlers of the genre dialog: store the twenty lines as
    // the chosen genre's skeleton scenes (one transaction), or make the grid
    // the chosen genre's skeleton and store it as the idea's Foolscap
    // scenes. Nothing when the dialog returned no genre.
    void SaveSkeletonScenes(dlgChooseGenre* dialog);
    void LoadSkeletonScenes(dlgChooseGenre* dialog);

signals:
    // Declared for the tool forms' shape; the form hands its keys to its
    // canvas instead and never raises it.
    void GetHelp(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GroupBox_MouseEnter(QGroupBox* box);
    void BeginningHook_MouseEnter();
    void popGenre_Opening(fcGenrePopup* popup);
    void popGenre_SelectionChanged(fcGenrePopup* popup);
    void cbGenreGlobal_Opening(fcGlobalGenreBox* box);
    void cbGenreGlobal_ValueChanged(fcGlobalGenreBox* box);
    void btnWant_Pressed();
    void btnNeed_Pressed();
    void btnTheme_Pressed();
    void ctChooseIdea1_SelectionChanged();
    void FCFCHelper_MouseEnter(qlnMouseLabel* label);
    void Button1_Pressed();
    void FCFC_TextChanged(fcSceneField* field);
    void FCFC_FocusReceived(fcSceneField* field);
    void btnSkeleton_Pressed();
    void Button2_Pressed();
    // Opens the genre dialog in the mode, with the handler on its closing.
    void ChooseGenre(qint64 mode, void (ctFoolscap::*closed)(dlgChooseGenre*));
    // The store of one cell: lookup and write in one transaction. Raises
    // DbError, or an error of its own for a failed lookup.
    void WriteCell(int cell, const QString& text);

    void PopulatePOV();
    void PopulateGenre(const QString& category, fcGenrePopup* popup);
    QString GetCoreValue(qint64 id);
    void SetGenre(const QString& category, qint64 id);
    void SetPOV(const qint64 (&ids)[4]);
    void GetQFC(qint64 cell);

    // The conventions, obligatory moments and theme template of the genre
    // of the ticked box (none: empty), and the want and need templates of
    // the chosen genres (none: empty), after an idea is loaded.
    void ShowLoadedGenres();
    // The global genre's conventions, obligatory moments and theme template.
    void ShowGlobalGenre(const DbRow& genre);
    // Copies a template into its field; an empty template leaves the field.
    static void CopyTemplate(const qlnButton* button, qlnTextArea* field);
    // The grid and the two skeleton buttons take input only while there is
    // an idea.
    void EnableGrid();
    // A choice's UPDATE of the idea's row: false when it failed or found
    // the idea deleted (told either way).
    bool storeChoice(const QString& sql, const QList<QVariant>& values);

    QString mfld;
    bool m_isStartUp = true;
    bool m_helpTextFixed = false;
    // True while an idea is loaded into the form: the genre and
    // global-genre handlers then show what the idea holds and store nothing.
    bool m_loading = false;
    // The last choice's store failed or found no idea.
    bool m_choiceRefused = false;
    QString m_genreGlobalValue[2];

    QPlainTextEdit* m_taGenreObligatoryScenes;
    QPlainTextEdit* m_taGenreConventions;
    qlnPopup* m_pov[4];
    qlnButton* m_btnWant;
    qlnButton* m_btnNeed;
    qlnButton* m_btnTheme;
    qlnTextArea* m_oodWant;
    qlnTextArea* m_oodNeed;
    qlnTextArea* m_GenreTheme;
    ctChooseIdea* m_ctChooseIdea1;
    HeaderPicture* m_cnvIcon;
    QPushButton* m_Button1;
    QPushButton* m_btnSkeleton;
    QPushButton* m_Button2;
    QGroupBox* m_beginningHook;
};
