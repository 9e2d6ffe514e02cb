#pragma once

// The five-commandments form: one scene of the idea at a time, with its
// inciting incident, its progressive complications and turning points,
// its crisis with two options, the climax decided between them and its
// resolution, on six tabs under the idea chooser and the scene list. The
// commandment fields are bound to the form's current scene (Scenes), the
// plot-turn event and category to its current plot turn (TPPC); both ids
// are the form's own (its record context), set with AppState wherever the
// form moves to another record.
//
// The scene spine (chooser, list, editor, scene mode) is the scene panel's
// (ctScenePanel); on top of it the form:
// - refills the plot-turn list, rebuilds the climax choice and fills its
//   bound fields when a scene is loaded;
// - keeps its plot-turn group in step with what it shows: the group is
//   cleared (ClearFieldsTPPC, no plot turn current) when the form opens,
//   at every scene choice and whenever it has no scene, and without a
//   scene the plot-turn list is empty, so that a plot turn left current
//   from before never takes the writer's keys;
// - adds, updates and deletes plot turns ("Add" / "Update", "Delete");
//   "Add" needs a scene; in "Update" mode the category keeps a category:
//   choosing "-- Please select --" stores nothing and shows the plot
//   turn's category again;
// - opens the details dialog of the plot turn's category on this form's
//   plot turn, and after a category switch inside a dialog the other
//   dialog 100 ms later (TPPCTimer);
// - shows the explanation of the tab (fld) and cautions on a tab other
//   than "Scene data" while no scene is loaded;
// - prints the scene's five commandments (FiveCommandmentsPage).

#include "ctScenePanel.h"

class HeaderPicture;
class QGroupBox;
class QLabel;
class QTabWidget;
class QTimer;
class QTreeWidget;
class dlgTPPC;
class qlnPopup;
class qlnRadioGroup;
class qlnTextArea;
class qlnTextfield;

class ctFiveCommandments : public ctScenePanel {
    Q_OBJECT

public:
    // The pages of tpFiveC, by index.
    enum Page : int { SceneDataPage, IncitingIncidentPage, TPPCPage, CrisisPage, ClimaxPage, ResolutionPage };

    explicit ctFiveCommandments(QWidget* parent = nullptr);

    HeaderPicture* cnvIcon() const;
    QLabel* Label1() const;
    QLabel* Label2() const;
    QGroupBox* GroupBox1() const;
    QTabWidget* tpFiveC() const { return m_tpFiveC; }
    qlnTextfield* fcincitingincident() const { return m_fcincitingincident; }
    qlnPopup* fcincitingincidentcategory() const { return m_fcincitingincidentcategory; }
    qlnPopup* fcincitingincidentappearance() const { return m_fcincitingincidentappearance; }
    qlnTextfield* fcincitingincidentgoal() const { return m_fcincitingincidentgoal; }
    QTreeWidget* lbTPPC() const { return m_lbTPPC; }
    qlnTextfield* tppcevent() const { return m_tppcevent; }
    qlnPopup* tppccategory() const { return m_tppccategory; }
    QPushButton* btnTPPCAction() const { return m_btnTPPCAction; }
    QPushButton* btnTPPCDelete() const { return m_btnTPPCDelete; }
    QPushButton* btnTPPCDetails() const { return m_btnTPPCDetails; }
    qlnRadioGroup* fccrisisbbcig() const { return m_fccrisisbbcig; }
    qlnTextfield* fccrisisoption1() const { return m_fccrisisoption1; }
    qlnTextfield* fccrisisoption2() const { return m_fccrisisoption2; }
    qlnTextArea* fccrisistake1() const { return m_fccrisistake1; }
    qlnTextArea* fccrisistake2() const { return m_fccrisistake2; }
    qlnPopup* fcclimax() const { return m_fcclimax; }
    qlnRadioGroup* fcclimaxtype() const { return m_fcclimaxtype; }
    qlnTextfield* fcclimaxtypehow() const { return m_fcclimaxtypehow; }
    qlnTextArea* fcclimaxcharacter() const { return m_fcclimaxcharacter; }
    qlnTextArea* fcresolution() const { return m_fcresolution; }
    qlnRadioGroup* fcresolutionvalence() const { return m_fcresolutionvalence; }
    qlnTextfield* fcresolutionvalencehow() const { return m_fcresolutionvalencehow; }
    QTimer* TPPCTimer() const { return m_TPPCTimer; }

    // The category of the details dialog that closed last (its selected
    // row: 1 progressive complication, 2 turning point); the timer opens
    // the dialog of that category.
    qint64 TPPCCategoryID() const { return m_TPPCCategoryID; }

    // Refills lbTPPC with the plot turns of the form's scene, by category,
    // then by id; empty without a scene. Selects no row. A failed query
    // shows "Error: " and keeps the rows read before it.
    void ShowTPPC();
    // Rebuilds fcclimax from the stored crisis options of the form's scene
    // and selects the stored choice as a change of its own (so a NULL
    // choice is stored as the 0 of the header row).
    void GetCrisisOptions();
    // Empties the plot-turn group without writing, back to "Add", with no
    // plot turn current and no row selected in the list.
    void ClearFieldsTPPC();

    // The explanation key of the visible tab into fld.
    void SelectHelptext();

    // The tab's explanation, the empty plot-turn group, then the scene
    // panel's opening (the bound fields' fill).
    void Event_Opening() override;

protected:
    void SceneLoaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tpFiveC_PanelChanged(int index);
    void tpFiveC_MouseEnter();
    void tpFiveC_Opening();
    void lbTPPC_SelectionChanged();
    void btnTPPCAction_Pressed();
    void btnTPPCDelete_Pressed();
    void btnTPPCDetails_Pressed();
    void tppccategory_SelectionChanged(int index);
    void bntPrintSES_Pressed();
    void TPPCTimer_Action();
    void CloseDlgPC(dlgTPPC* dialog);
    void CloseDlgTP(dlgTPPC* dialog);

    // After the idea change and the editor's update or delete: with no
    // scene, no plot turn either.
    void NoSceneShown();
    bool CheckFields() const;
    // The INSERT ("Add") or the UPDATE ("Update") of the plot turn; false
    // when nothing was stored (told to the writer).
    bool AddUpdateTPPC(const QString& caption);
    // Opens the details dialog of the category (1 or 2) on the form's plot
    // turn, modally; any other category opens nothing.
    void OpenDetails(qint64 category);
    void CloseDetails(dlgTPPC* dialog);
    // Selects the list's row of the form's plot turn; none when it is not
    // listed.
    void SelectCurrentTPPC();

    QTabWidget* m_tpFiveC;
    qlnTextfield* m_fcincitingincident;
    qlnPopup* m_fcincitingincidentcategory;
    qlnPopup* m_fcincitingincidentappearance;
    qlnTextfield* m_fcincitingincidentgoal;
    QTreeWidget* m_lbTPPC;
    qlnTextfield* m_tppcevent;
    qlnPopup* m_tppccategory;
    QPushButton* m_btnTPPCAction;
    QPushButton* m_btnTPPCDelete;
    QPushButton* m_btnTPPCDetails;
    qlnRadioGroup* m_fccrisisbbcig;
    qlnTextfield* m_fccrisisoption1;
    qlnTextfield* m_fccrisisoption2;
    qlnTextArea* m_fccrisistake1;
    qlnTextArea* m_fccrisistake2;
    qlnPopup* m_fcclimax;
    qlnRadioGroup* m_fcclimaxtype;
    qlnTextfield* m_fcclimaxtypehow;
    qlnTextArea* m_fcclimaxcharacter;
    qlnTextArea* m_fcresolution;
    qlnRadioGroup* m_fcresolutionvalence;
    qlnTextfield* m_fcresolutionvalencehow;
    QTimer* m_TPPCTimer;
    qint64 m_TPPCCategoryID = 0;
};
