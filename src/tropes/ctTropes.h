#pragma once

// The tropes panel, the content of the tropes window: a collection of
// scenes from books and films, each with its ordered tropes. The
// collection belongs to the whole project database, not to an idea: the
// panel has no bound control and no idea chooser and reads nothing of the
// application state. Its plain controls are filled and stored by its own
// SQL, keyed by its own current scene (id) and current trope (idTrope).
//
// Header: the tool's picture, title, subtitle and the search field. Under
// it the list of scenes (caption, source, number of tropes), then the
// group of the current scene with the pages "Scene data" (the scene
// editor) and "Tropes" (the scene's tropes and the trope editor), and the
// print button.
//
// The scene editor has two states: no current scene (id 0: "Add!",
// "Import", Delete and Print disabled) and a current scene (id > 0:
// "Update!", "Export"). Picking a row of the scene list loads that scene;
// taking the selection away empties the editor. A scene that cannot be
// loaded (its row gone, or a failed read) leaves the editor empty with no
// current scene, so "Update!" never writes one scene's texts over another.
//
// The page "Tropes" lists the scene's tropes by number; picking one loads
// it into the trope editor, whose "Add!" gives a new trope the number one
// past the highest of the scene and whose essential features are stored at
// every change while a trope is shown. Dragging a row renumbers the
// scene's tropes 1 to n in the new order. Without a scene the trope editor
// is disabled. "Print Tropes" prints the scene with its tropes; "Export"
// writes it to a file, "Import" reads such a file as a new scene.
//
// Help keys: fld is set to "TropesSceneData" when the mouse enters the
// scene caption or the page "Scene data" is shown, "TropesData" for the
// page "Tropes", "TropesDef" whenever the editor is emptied. Every set
// raises GetHelp, which the window hands to its explanation panel.

#include "OrderedJson.h"
#include "qlnOpening.h"

#include <QJsonObject>
#include <QString>
#include <QWidget>

#include <optional>

class DragReorderList;
class HeaderPicture;
class LinkLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class RadioGroup;
class ctTextareaEnlarge;
class dlgResult;

class ctTropes : public QWidget, public qlnOpening {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)

public:
    explicit ctTropes(QWidget* parent = nullptr);

    // The help key. Every set stores it and raises GetHelp, also for the
    // key already held and for the empty key.
    QString fld() const { return mfld; }
    void setFld(const QString& key);

    // The current scene, 0 for none. Setting a value above 0 loads that
    // scene; 0 or less empties the editor and sets the key "TropesDef".
    qint64 id() const { return mid; }
    void setId(qint64 value);

    // The trope shown in the trope editor, 0 for none. Setting a value
    // above 0 loads that trope; 0 or less empties the trope editor.
    qint64 idTrope() const { return midTrope; }
    void setIdTrope(qint64 value);

    // The position a trope row was dropped at, until the list's selection
    // change that ends the move; -1 while no move is pending.
    qint64 DragPosition() const { return m_DragPosition; }

    // --- Controls -----------------------------------------------------------
    HeaderPicture* cnvIcon() const { return m_cnvIcon; }
    QLabel* Label2() const { return m_Label2; }
    QTreeWidget* lbScenes() const { return m_lbScenes; }
    QLineEdit* sfSearch() const { return m_sfSearch; }
    QGroupBox* gbScene() const { return m_gbScene; }
    QTabWidget* tpSceneTropes() const { return m_tpSceneTropes; }
    DragReorderList* lbTropes() const { return m_lbTropes; }
    QGroupBox* gbTrope() const { return m_gbTrope; }
    QTabWidget* tpTrope() const { return m_tpTrope; }
    QLineEdit* trope() const { return m_trope; }
    QLineEdit* devfrom() const { return m_devfrom; }
    QLineEdit* devto() const { return m_devto; }
    RadioGroup* outcomeybna() const { return m_outcomeybna; }
    ctTextareaEnlarge* ctFeatures() const { return m_ctFeatures; }
    ctTextareaEnlarge* ctOutcome() const { return m_ctOutcome; }
    QPushButton* btnDeleteTrope() const { return m_btnDeleteTrope; }
    QPushButton* btnActionTrope() const { return m_btnActionTrope; }
    QGroupBox* GroupBox3() const { return m_GroupBox3; }
    QLineEdit* scene() const { return m_scene; }
    QLineEdit* source() const { return m_source; }
    QLabel* lblPlaceSource() const { return m_lblPlaceSource; }
    QLineEdit* place() const { return m_place; }
    QPushButton* btnLink() const { return m_btnLink; }
    QLineEdit* goal() const { return m_goal; }
    QLineEdit* tactic() const { return m_tactic; }
    RadioGroup* Sources_id() const { return m_Sources_id; }
    QPlainTextEdit* annotations() const { return m_annotations; }
    QPushButton* btnAction() const { return m_btnAction; }
    QPushButton* btnDelete() const { return m_btnDelete; }
    LinkLabel* lblLink() const { return m_lblLink; }
    QPushButton* btnImport() const { return m_btnImport; }
    QPushButton* btnPrint() const { return m_btnPrint; }

    // --- Scene records ------------------------------------------------------

    // Loads the row id into the scene editor and its tropes into the trope
    // list. False when the row is gone or could not be read (reported);
    // gone, when given, tells which.
    bool GetSceneSelected(bool* gone = nullptr);
    // The state without a current scene: the scene editor and the trope
    // list emptied, "Book", "New scene", "Add!", "Import", Delete and
    // Print disabled, no row of the scene list selected. The search text
    // stays; the two enlargeable boxes of the trope editor are left to its
    // own clearing, which runs once no trope is shown.
    void ClearFields();
    // The scene caption, the source and the place are not empty (a blank
    // counts as content).
    bool MandantoryScene() const;
    // Writes the editor as a new row ("Add": returns its id) or over the
    // row id ("Update": returns 0). 0 after a failure ("DB Error: ").
    // gone, when given, is set when "Update" found no row id.
    qint64 dbScene(const QString& mode, bool* gone = nullptr);
    // Deletes the row id with its tropes; then no current scene and a
    // refilled list. A refused delete is reported and changes nothing.
    void dbDelete();

    // --- Scene list ---------------------------------------------------------

    // Refills the scene list: every scene by caption, or, while the search
    // field holds a text, the scenes whose caption, goal, tactic or
    // annotations, or one of whose tropes' micro strategies, contain it
    // (the database's LIKE, "%" and "_" as its wildcards). Each row shows
    // the number of its tropes (the matching ones, in a search). The row
    // of selectID is selected afterwards, which loads it again; 0 selects
    // none.
    void GetScenes(qint64 selectID);

    // --- Trope list ---------------------------------------------------------

    // Refills the trope list with the tropes of the scene id in their order
    // and selects the row of the trope (0: none); the trope editor is empty
    // afterwards in any case.
    void GetTropes(qint64 select);
    // Loads the trope idTrope into the trope editor. False when the row is
    // gone or could not be read (reported).
    bool GetTropeSelected();
    // The empty trope editor: "New trope", "Add!", Delete disabled, the
    // page "Basic data", the focus in the micro strategy.
    void ClearFieldsTrope();
    // The micro strategy and the outcome are not empty (blanks count) and
    // a choice of "Yes, but", "No, and" or "N/A" is made.
    bool MandantoryTrope() const;
    // Writes the trope editor as a new trope of the scene id, numbered one
    // past the highest number of the scene ("Add": returns its id), or over
    // the trope idTrope ("Update": returns 0). 0 after a failure ("DB
    // Error: "). gone, when given, is set when "Update" found no trope.
    qint64 dbTrope(const QString& mode, bool* gone = nullptr);
    // Deletes the trope idTrope; then the refreshed scene list and trope
    // list. A refused delete is reported and changes nothing.
    void dbDeleteTrope();
    // Numbers the scene's tropes 1 to n in the list's order, all or none;
    // then the list is read again from the database with the moved trope
    // highlighted and current, and the editor empty. A failure is reported.
    // Never called while the list is inside a call of its own: the reload
    // takes every row away.
    void OrderPositionAfterDrag();

    // --- Report, export and import -----------------------------------------

    // The page of the scene as the editor shows it, with its stored tropes.
    QString ReportPage() const;
    // The two members of the export of the scene id; nothing when it
    // cannot be read completely (reported).
    std::optional<JsonStringMembers> CreateExport();
    // Writes the scene id with its tropes to a file the writer names.
    void dbExportSceneTrope();
    // Reads a file the writer chooses as a new scene with its tropes.
    void dbImportSceneTropes();
    // The parsed file has both members "TropeScenes" and "TropeTropes".
    static bool ImportIsCorrect(const QJsonObject& file);

    // --- Help keys ----------------------------------------------------------

    // The key of the page in view; the page "Tropes" without a scene first
    // cautions that nothing entered there will be saved.
    void GetHelptext();

    // The scene list fills itself when the panel opens.
    void Event_Opening() override;

signals:
    void GetHelp(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lbScenes_Opening();
    void lbScenes_SelectionChanged();
    void sfSearch_Pressed();
    void tpSceneTropes_PanelChanged();
    void lbTropes_SelectionChanged();
    bool lbTropes_DragReorderRows(qint64 position, qint64 parentRow);
    // The renumbering of a move, run from the event loop.
    void renumberAfterMove();
    void ctFeatures_TextChanged();
    void btnDeleteTrope_Pressed();
    void btnActionTrope_Pressed();
    void scene_MouseEnter();
    void btnLink_Pressed();
    void Sources_id_SelectionChanged(QRadioButton* item);
    void btnAction_Pressed();
    void btnDelete_Pressed();
    void ahGetSource(dlgResult* dialog);
    void btnImport_Pressed();
    void btnPrint_Pressed();
    // The statement of dbTrope; raises DbError. Returns the new trope's id
    // (Add), else 0; changed receives the rows the statement changed.
    qint64 writeTrope(const QString& mode, int* changed = nullptr);
    // The scene or the trope of an "Update!" was deleted in another window:
    // told, the lists refilled, and the entries kept under "Add!".
    void sceneGoneOnUpdate();
    void tropeGoneOnUpdate();

    qint64 mid = 0;
    qint64 midTrope = 0;
    qint64 m_DragPosition = -1;
    bool m_renumberQueued = false;
    bool m_loadingTrope = false;
    QString mfld;

    HeaderPicture* m_cnvIcon;
    QLabel* m_Label2;
    QTreeWidget* m_lbScenes;
    QLineEdit* m_sfSearch;
    QGroupBox* m_gbScene;
    QTabWidget* m_tpSceneTropes;
    DragReorderList* m_lbTropes;
    QGroupBox* m_gbTrope;
    QTabWidget* m_tpTrope;
    QLineEdit* m_trope;
    QLineEdit* m_devfrom;
    QLineEdit* m_devto;
    RadioGroup* m_outcomeybna;
    ctTextareaEnlarge* m_ctFeatures;
    ctTextareaEnlarge* m_ctOutcome;
    QPushButton* m_btnDeleteTrope;
    QPushButton* m_btnActionTrope;
    QGroupBox* m_GroupBox3;
    QLineEdit* m_scene;
    QLineEdit* m_source;
    QLabel* m_lblPlaceSource;
    QLineEdit* m_place;
    QPushButton* m_btnLink;
    QLineEdit* m_goal;
    QLineEdit* m_tactic;
    RadioGroup* m_Sources_id;
    QPlainTextEdit* m_annotations;
    QPushButton* m_btnAction;
    QPushButton* m_btnDelete;
    LinkLabel* m_lblLink;
    QPushButton* m_btnImport;
    QPushButton* m_btnPrint;
};
