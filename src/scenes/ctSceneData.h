#pragma once

// The scene editor of the scene tools: the caption of a scene, its quadrant
// and commandment, and whether it is the Foolscap scene of that cell. It
// stores nothing until one of its buttons is pressed:
//
// - "Add!" inserts a scene into the form's idea, makes it the form's
//   current scene, refills the scene list and selects the new row there,
//   whose SceneSelected lets the form load it;
// - "Update!" rewrites the form's current scene, refills the list and
//   raises SetID(0);
// - "Delete" deletes the current scene with its plot turns, raises
//   SetID(0) and refills the list.
//
// A save with the Foolscap box ticked makes the saved scene the only
// marked scene of its cell: the other marked scenes of that idea, quadrant
// and commandment lose the mark and keep everything else ("Foolscap scene
// was replaced."). The save and that replacement are one transaction: when
// any statement fails nothing is stored or unmarked, the form's current
// scene stays what it was and the entries stay in the editor.
//
// The editor works in the record context of the form that holds it (its
// idea and its current scene), never on a scene another window chose. The
// form sets the caption of btnAction ("Add!" / "Update!"), whether
// btnDelete is enabled and the entries when it loads a scene, and sets
// ctScenes1 when the editor opens (its Opening); see ctScenePanel.

#include "RecordContextCarrier.h"
#include "qlnEmbeddedContainer.h"
#include "qlnOpening.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class ctScenes;

class ctSceneData : public QWidget, public RecordContextCarrier, public qlnEmbeddedContainer, public qlnOpening {
    Q_OBJECT
    Q_PROPERTY(bool isFoolscapScene READ isFoolscapScene WRITE setIsFoolscapScene)

public:
    explicit ctSceneData(QWidget* parent = nullptr);

    QLineEdit* caption() const { return m_caption; }
    QComboBox* popQuadrant() const { return m_popQuadrant; }
    QComboBox* popCommandment() const { return m_popCommandment; }
    QCheckBox* cbFoolscapScene() const { return m_cbFoolscapScene; }
    QPushButton* btnAction() const { return m_btnAction; }
    QPushButton* btnDelete() const { return m_btnDelete; }

    // The sibling scene list that the buttons refill and select in.
    ctScenes* ctScenes1() const { return m_ctScenes1; }
    void setCtScenes1(ctScenes* list) { m_ctScenes1 = list; }

    // True while the scene shown is stored as its cell's Foolscap scene:
    // unticking the box then asks first. Whoever changes the box by code
    // clears it before.
    bool isFoolscapScene() const { return m_isFoolscapScene; }
    void setIsFoolscapScene(bool on) { m_isFoolscapScene = on; }

    // --- The records behind the action button ---------------------------------

    // The caption is not empty (blanks count) and both popups have a row
    // above the placeholder selected.
    bool CheckFields() const;
    // Inserts a scene of the form's idea from the entries, makes it the
    // form's current scene and writes its id into its idOrigin (by which
    // the idea export and import relink plot turns); false, with nothing
    // stored, when the idea no longer exists. Raises DbError.
    bool AddScene();
    // Rewrites caption, quadrant, commandment and mark of the form's
    // current scene; false when no row has that id. Raises DbError.
    bool UpdateScene();
    // With the box ticked: takes the mark off every other marked scene of
    // the saved scene's cell (same idea, quadrant and commandment); true
    // when there was one. Unticked: false, and nothing is read. Raises
    // DbError.
    bool CheckQComFC();
    // Selects the first row of the list whose tag is the id; leaves the
    // selection alone when none is.
    static void SelectSceneFromID(QTreeWidget* listBox, qint64 id);

    // Fills both popups, then raises Opening.
    void Event_Opening() override;

signals:
    // The editor asks its form to make the scene current (always 0 here:
    // no scene, after an update and after a delete).
    void SetID(qint64 id);
    void Opening();

private:
    void popQuadrant_Opening();
    void popCommandment_Opening();
    void cbFoolscapScene_ValueChanged();
    void btnAction_Pressed();
    void btnDelete_Pressed();

    // The add or update and the Foolscap rule, in one transaction. True
    // when stored; every failure is shown after the rollback.
    bool save(bool adding, bool& replaced);
    // Puts the entries back after the form emptied the editor.
    void restoreEntries(const QString& text, int quadrant, int commandment, bool foolscap);

    QLineEdit* m_caption;
    QComboBox* m_popQuadrant;
    QComboBox* m_popCommandment;
    QCheckBox* m_cbFoolscapScene;
    QPushButton* m_btnAction;
    QPushButton* m_btnDelete;
    QPointer<ctScenes> m_ctScenes1;
    bool m_isFoolscapScene = false;
};
