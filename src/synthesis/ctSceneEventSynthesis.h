#pragma once

// The scene event synthesis form: for one scene of the idea at a time, on
// six tabs, the change the scene brings about on the surface (OTS), above
// it (ATS) and beyond it (BTS), the tradeoff of the point-of-view avatar
// and one sentence after a chosen formula. Every answer is a bound control
// of the scene the form shows (its record context), stored at once.
//
// The scene list, the scene editor and the idea chooser are joined by the
// scene-panel base (ctScenePanel): choosing a scene loads it, "Add!",
// "Update!" and "Delete" act on the form's own scene, another idea returns
// to no scene. While no scene is loaded nothing typed is stored, and
// choosing one of the synthesis tabs says so.
//
// The formula popup (sesformulaid) sets the question and the pattern above
// the answer field, and the pattern label's and the field's heights. The
// formula last chosen in any synthesis form is kept program-wide (the
// setting "SES_Formula"): it is shown when a form opens, without being
// written into any scene, and a scene that has no formula of its own takes
// it, by a write, when it is loaded.
//
// Help keys (fld, raising GetHelp): the key of the tab shown when the mouse
// enters the tab panel and at every change of tab ("SES_SceneData",
// "SES_OTS", "SES_ATS", "SES_BTS", "SES_Tradeoff", and on the formula tab
// the formula's key); the formula's key ("SES_FormulaMQ", "SES_FormulaVZ",
// "" for none) when the formula changes and when the mouse enters the
// popup; "SES_Scenes" from the base, when the mouse enters the scene list.

#include "ctScenePanel.h"

#include <optional>

class QLabel;
class QTabWidget;
class HeaderPicture;
class qlnPopup;
class qlnTextArea;
class qlnTextfield;

class ctSceneEventSynthesis : public ctScenePanel {
    Q_OBJECT

public:
    explicit ctSceneEventSynthesis(QWidget* parent = nullptr);

    HeaderPicture* cnvIcon() const;
    QTabWidget* tpSES() const { return m_tpSES; }
    QPushButton* btnCommandments() const { return m_btnCommandments; }
    qlnTextArea* otsaction() const { return m_otsaction; }
    qlnTextArea* atstacticglobaprot() const { return m_atstacticglobaprot; }
    qlnTextArea* atstacticsceneprot() const { return m_atstacticsceneprot; }
    qlnTextArea* atstacticsceneant() const { return m_atstacticsceneant; }
    qlnTextArea* atstacticglobalant() const { return m_atstacticglobalant; }
    qlnTextArea* btsvaluechange() const { return m_btsvaluechange; }
    qlnTextfield* btsvaluefrom() const { return m_btsvaluefrom; }
    qlnTextfield* btsvalueto() const { return m_btsvalueto; }
    qlnPopup* tooptions() const { return m_tooptions; }
    qlnTextArea* tooptionstxt() const { return m_tooptionstxt; }
    qlnPopup* toybna() const { return m_toybna; }
    qlnTextArea* toybnatxt() const { return m_toybnatxt; }
    qlnPopup* sesformulaid() const { return m_sesformulaid; }
    QLabel* lblFormulaHeadline() const { return m_lblFormulaHeadline; }
    QLabel* lblFormulaReceipt() const { return m_lblFormulaReceipt; }
    qlnTextArea* seformula() const { return m_seformula; }

    // Asks for the help key of the tab tpSES shows.
    void SelectHelptext();
    // Sets fld to the key of the formula selected: "" for none chosen
    // (row 0); nothing while no row is selected.
    void GetFormulaHelp();
    // Selects in sesformulaid the formula kept program-wide, as shown
    // formula only: the popup's own write is held, the form's handler runs
    // when the row changes. The row selected (-1 when the stored value
    // matches no row), or nothing when no setting was read (no row, or a
    // failed query, which shows "Error: ").
    std::optional<int> SysFormulaModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The form's popups of the scene row being loaded.
    void LoadSceneRow(const DbRow& row) override;

private:
    void tpSES_PanelChanged(int index);
    void tpSES_MouseEnter();
    void btnCommandments_Pressed();
    void sesformulaid_SelectionChanged();
    void sesformulaid_MouseEnter();
    void sesformulaid_Opening();
    void bntPrintSES_Pressed();

    QTabWidget* m_tpSES;
    QPushButton* m_btnCommandments;
    qlnTextArea* m_otsaction;
    qlnTextArea* m_atstacticglobaprot;
    qlnTextArea* m_atstacticsceneprot;
    qlnTextArea* m_atstacticsceneant;
    qlnTextArea* m_atstacticglobalant;
    qlnTextArea* m_btsvaluechange;
    qlnTextfield* m_btsvaluefrom;
    qlnTextfield* m_btsvalueto;
    qlnPopup* m_tooptions;
    qlnTextArea* m_tooptionstxt;
    qlnPopup* m_toybna;
    qlnTextArea* m_toybnatxt;
    qlnPopup* m_sesformulaid;
    QLabel* m_lblFormulaHeadline;
    QLabel* m_lblFormulaReceipt;
    qlnTextArea* m_seformula;
};
