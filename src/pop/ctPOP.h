#pragma once

// The Proposition of Possibility form: for the idea chosen in its idea
// chooser, the alternate world (reality and antagonism), the inciting
// incident with the core needs it determines, the protagonist with the
// double-factor problem, and the goal states (want, need and desire).
//
// Its twelve answers are bound controls of the idea's Idea row, each stored
// at every change. Their row is the form's record context, which the
// chooser sets: a form goes on writing to the idea it shows when another
// window makes another idea current. Five empty answers show a starting
// template (POPTemplates), shown but not stored until the writer changes
// it; two of them name the idea's genres as the application state holds
// them when the chooser reloads the form.
//
// Help keys: "POPDefinition" when the form opens and whenever the mouse
// enters the tab panel, "POPTrinityPlanes" when it enters the want question.
// "Print POP" prints the proposition (POPReport).

#include "qlnHelpForm.h"

class HeaderPicture;
class QLabel;
class QPushButton;
class QTabWidget;
class ctChooseIdea;
class qlnButtonEnlargeTA;
class qlnMouseLabel;
class qlnRadioGroup;
class qlnTextArea;
class qlnTextfield;

class ctPOP : public qlnHelpForm {
    Q_OBJECT

public:
    explicit ctPOP(QWidget* parent = nullptr);

    HeaderPicture* cnvIcon() const { return m_cnvIcon; }
    QTabWidget* tpPOP() const { return m_tpPOP; }
    ctChooseIdea* ctChooseIdea1() const { return m_ctChooseIdea1; }
    QPushButton* Button1() const { return m_Button1; }
    qlnMouseLabel* Label12() const { return m_Label12; }

    qlnTextArea* popReality() const { return m_popReality; }
    qlnTextArea* popAntagonism() const { return m_popAntagonism; }
    qlnTextArea* fcOrphanIncitingIncident() const { return m_fcOrphanIncitingIncident; }
    qlnTextArea* popIncitingIncidentExpl() const { return m_popIncitingIncidentExpl; }
    qlnTextArea* popCoreNeedsDetermined() const { return m_popCoreNeedsDetermined; }
    qlnRadioGroup* popProtagonistOrigin() const { return m_popProtagonistOrigin; }
    qlnTextArea* popProtagonistDescription() const { return m_popProtagonistDescription; }
    qlnTextfield* popDFPQuestion() const { return m_popDFPQuestion; }
    qlnTextArea* popDoubleFactorProblem() const { return m_popDoubleFactorProblem; }
    qlnTextArea* popOTSWant() const { return m_popOTSWant; }
    qlnTextArea* popATSNeed() const { return m_popATSNeed; }
    qlnTextArea* popBTSDesire() const { return m_popBTSDesire; }

    // The "..." button of each of the six long answers: Button2 to Button7.
    qlnButtonEnlargeTA* enlargeButton(int number) const;

    // The opening shows the POP definition.
    void Event_Opening() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tpPOP_MouseEnter();
    void Label12_MouseEnter();
    void popReality_NoData();
    void popAntagonism_NoData();
    void popCoreNeedsDetermined_NoData();
    void popProtagonistDescription_NoData();
    void popDoubleFactorProblem_NoData();
    void ctChooseIdea1_SelectionChanged();
    void Button1_Pressed();

    // Shows the text in the empty area without storing it.
    static void showTemplate(qlnTextArea* area, const QString& text);

    HeaderPicture* m_cnvIcon;
    QTabWidget* m_tpPOP;
    ctChooseIdea* m_ctChooseIdea1;
    QPushButton* m_Button1;
    qlnMouseLabel* m_Label12;
    qlnTextArea* m_popReality;
    qlnTextArea* m_popAntagonism;
    qlnTextArea* m_fcOrphanIncitingIncident;
    qlnTextArea* m_popIncitingIncidentExpl;
    qlnTextArea* m_popCoreNeedsDetermined;
    qlnRadioGroup* m_popProtagonistOrigin;
    qlnTextArea* m_popProtagonistDescription;
    qlnTextfield* m_popDFPQuestion;
    qlnTextArea* m_popDoubleFactorProblem;
    qlnTextArea* m_popOTSWant;
    qlnTextArea* m_popATSNeed;
    qlnTextArea* m_popBTSDesire;
};
