#pragma once

// The base of the forms of the two scene tools (five commandments, scene
// event synthesis). Such a form works on one scene of its idea at a time:
// an idea chooser picks the idea, a scene list (ctScenes) picks the scene,
// and a scene editor (ctSceneData) beside it adds, changes and deletes
// scenes; the form's own bound fields show and store the columns of that
// scene. The base joins the three pieces and holds the form's scene mode,
// so that both tools behave as one.
//
// A derived form
//   1. places in its control table, anywhere (on a tab page too):
//        "ctChooseIdea1" (ctChooseIdea), "ctScenes1" (ctScenes),
//        "ctSceneData1" (ctSceneData) and "bntPrintSES" (a QPushButton);
//   2. calls JoinScenePieces() right after FormBuilder::Build;
//   3. may override LoadSceneRow (its own columns of the scene row being
//      loaded, after the editor's) and SceneLoaded (what follows the row;
//      the default runs DisplayQLNData, an override calls it itself);
//   4. when it overrides Event_Opening, runs its own steps and then
//      ctScenePanel::Event_Opening().
//
// What the base does:
// - id() / setId(v), the scene mode: id and the form's current scene (its
//   record context, and AppState) become v. A scene (v not 0): the editor
//   shows "Update!". No scene (0): the editor is emptied (caption, both
//   popups on "-- Please select --", the box unticked) and shows "Add!",
//   and ClearQLNFields empties the form's bound fields without writing.
//   Either way the editor's "Delete" and "bntPrintSES" are enabled exactly
//   when v > 0. A new form is in the no-scene state: its own context names
//   no scene, whatever scene AppState names.
// - The idea change, on every SelectionChanged of the chooser (also its
//   selection of the current idea while it opens): the editor's
//   isFoolscapScene is cleared, id becomes 0 and the list is refilled for
//   the form's idea, with no row selected.
// - The scene load, on the list's SceneSelected: isFoolscapScene is
//   cleared, id becomes the chosen scene, and its Scenes row goes into the
//   editor (caption, the popup rows whose tags are the quadrant and the
//   commandment, none where no row has the tag, the box ticked and
//   isFoolscapScene set when isFoolscap is 1), then LoadSceneRow(row); a
//   failed query shows "Error: " and the load goes on; then SceneLoaded().
//   No input of the writer reaches the form until the load has ended (the
//   bound fields' fill yields to the event loop). The same holds for the
//   idea change and for setId.
// - The editor's SetID(id) sets id; the editor's Opening gives it this
//   form's scene list.
// - The mouse entering the list raises GetHelp("SES_Scenes") at once,
//   without passing through fld.
// - fld / setFld / GetHelp are qlnHelpForm's: every set raises GetHelp.
// - Opening (Event_Opening): DisplayQLNData, then the Opening signal.

#include "qlnHelpForm.h"

class DbRow;
class QPushButton;
class ctChooseIdea;
class ctSceneData;
class ctScenes;

class ctScenePanel : public qlnHelpForm {
    Q_OBJECT
    Q_PROPERTY(qint64 id READ id WRITE setId)

public:
    // The scene loaded in the form; 0 for none.
    qint64 id() const { return mid; }
    void setId(qint64 v);

    ctChooseIdea* ctChooseIdea1() const { return m_ctChooseIdea1; }
    ctScenes* ctScenes1() const { return m_ctScenes1; }
    ctSceneData* ctSceneData1() const { return m_ctSceneData1; }
    QPushButton* bntPrintSES() const { return m_bntPrintSES; }

    void Event_Opening() override;

protected:
    explicit ctScenePanel(QWidget* parent = nullptr);

    // Finds the four pieces of the form's table and joins them. Raises
    // MissingObject when one is missing.
    void JoinScenePieces();

    // The form's own columns of the scene row being loaded.
    virtual void LoadSceneRow(const DbRow& row);
    // After the scene row: DisplayQLNData.
    virtual void SceneLoaded();

    // "Please add or select a scene before entering informations": the
    // caution of a step that needs a scene while none is loaded.
    static void ShowNoSceneCaution();

private:
    void ctChooseIdea1_SelectionChanged();
    void ctScenes1_SceneSelected();
    void ctScenes1_MouseEnter();
    void ctSceneData1_Opening();
    void ctSceneData1_SetID(qint64 id);

    qint64 mid = 0;
    ctChooseIdea* m_ctChooseIdea1 = nullptr;
    ctScenes* m_ctScenes1 = nullptr;
    ctSceneData* m_ctSceneData1 = nullptr;
    QPushButton* m_bntPrintSES = nullptr;
};
