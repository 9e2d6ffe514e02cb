/*
 * Lays out and runs the Proposition of Possibility form: a chooser on top, four tabs of answers
 * below it and a print button. A static table describes the controls; the constructor builds them
 * from it, looks them up again by name and connects their signals. A new selection in the chooser
 * refills the bound controls, and five of the text areas answer NoData by showing a worksheet from
 * POPTemplates. Pointer movements over the tab panel and one label change the help key, and the
 * print button hands the form as it stands to POPReport.
 */
#include "ctPOP.h"

#include "ControlStyle.h"
#include "DisplayDataGuard.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "POPReport.h"
#include "POPTemplates.h"
#include "ProgramPictures.h"
#include "Quillnest.h"
#include "ShowPrintPreview.h"
#include "ctChooseIdea.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnMouseLabel.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// --- Looks and settings of the controls -----------------------------------------

void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_POP_200x200()); }

// Has the signature that the table's init entries take, so chooser settings can be added here
// without touching the table.
void setUpChooser(QWidget* w) { SetWhiteBackground(w); }

// Shorthand for the anchor sets that recur in the table below; the rarer sets are written out
// there.
constexpr unsigned kLT = AnchorLeft | AnchorTop;
// Used for the "..." buttons, which stand to the right of their areas. Button2 starts at x 694, 12
// after popReality ends (40 + 642 = 682), and its box ends at 744.
constexpr unsigned kTR = AnchorTop | AnchorRight;
constexpr unsigned kLTR = AnchorLeft | AnchorTop | AnchorRight;
constexpr unsigned kLTB = AnchorLeft | AnchorTop | AnchorBottom;
// For Label10 and popDFPQuestion, which stand beneath popDoubleFactorProblem. That area is
// anchored at top and bottom (kLTB), so what lies under it has to hold to the bottom edge to keep
// clear of it. At design size the area ends at 571 and the label starts at 576.
constexpr unsigned kLB = AnchorLeft | AnchorBottom;

// The three hints appear in the empty goal-state areas and are also printed, since POPReport::Page
// reads them back through Hint(). A change of wording here therefore changes the printed page as
// well. The pieces of a literal join without a separator, so the space at the end of a piece is
// needed.
const char* const kHint1 = "What goal does your protagonist want to achieve? This is what SAM will read, the actions "
                           "on the page describe how the protagonist struggles to achieve this goal.";
// Belongs to popATSNeed. The text names the OTS-Want, the answer in the area above it.
const char* const kHint2 = "What does your protagonist need internally, what motivates him at the core? In most "
                           "cases, this will be something other than what he wants. And sometimes this Need will "
                           "show your protagonist that he needs to change his OTS-Want in order to be successful. ";
// Belongs to popBTSDesire, the last of the three goal states.
const char* const kHint3 = "What is the true belief of your protagonist? What does he desire, not only for himself, "
                           "but for the general human condition? ";

// The 41 controls in the order they are made, which is also the order in
// which the form fills its twelve bound controls; the four tab pages come
// right after their tab panel. Form coordinates, whatever the parent. Every
// bound control shows and stores the Idea column of its own name.
const ControlSpec kControls[] = {
    // Header and tab panel.
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 590, 30}, .tabIndex = 1,
     .text = "The Proposition of Possibility", .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 610, 58}, .tabIndex = 2,
     .text = "The alternate world in which your protagonist lives, who is disturbed by an inciting incident and "
             "therefore has certain goals that he wants to achieve",
     .init = StyleFormIntroduction},
    {.name = "tpPOP", .make = Make<QTabWidget>, .rect = {0, 268, 764, 378}, .anchors = AnchorAll, .tabIndex = 3},
    {.name = "tabAlternateWorld", .make = Make<QWidget>, .parent = "tpPOP", .text = "Alternate World"},
    {.name = "tabIncitingIncident", .make = Make<QWidget>, .parent = "tpPOP", .text = "Inciting Incident"},
    {.name = "tabProtagonist", .make = Make<QWidget>, .parent = "tpPOP", .text = "Protagonist"},
    {.name = "tabGoalStates", .make = Make<QWidget>, .parent = "tpPOP", .text = "Goal States"},

    // Alternate World.
    {.name = "gbContext", .make = Make<QGroupBox>, .parent = "tabAlternateWorld", .rect = {20, 306, 724, 156},
     .anchors = AnchorAll, .tabIndex = 0, .text = "Reality", .init = StyleBoldCaption},
    {.name = "popReality", .make = Make<qlnTextArea>, .parent = "gbContext", .rect = {40, 342, 642, 108},
     .anchors = AnchorAll, .tabIndex = 0, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Button2", .make = Make<qlnButtonEnlargeTA>, .parent = "gbContext", .rect = {694, 342, 30, 20},
     .anchors = kTR, .tabIndex = 1, .text = "..."},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .parent = "tabAlternateWorld", .rect = {20, 474, 724, 140},
     .anchors = AnchorLeft | AnchorRight | AnchorBottom, .tabIndex = 2, .text = "Antagonism", .init = StyleBoldCaption},
    {.name = "popAntagonism", .make = Make<qlnTextArea>, .parent = "GroupBox1", .rect = {40, 510, 642, 92},
     .anchors = AnchorAll, .tabIndex = 0, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Button3", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox1", .rect = {694, 510, 30, 20},
     .anchors = kTR, .tabIndex = 1, .text = "..."},

    // Inciting Incident.
    {.name = "GroupBox2", .make = Make<QGroupBox>, .parent = "tabIncitingIncident", .rect = {20, 306, 724, 181},
     .anchors = kLTR, .tabIndex = 3, .text = "What is inciting your protagonist?", .init = StyleBoldCaption},
    {.name = "Label6", .make = Make<QLabel>, .parent = "GroupBox2", .rect = {40, 398, 406, 20}, .tabIndex = 0,
     .text = "Refine and explain:", .init = StyleFormLabel},
    {.name = "Label5", .make = Make<QLabel>, .parent = "GroupBox2", .rect = {40, 337, 406, 20}, .tabIndex = 2,
     .text = "Inciting Incident from the Beginning Hook of your Foolscap:", .init = StyleFormLabel},
    {.name = "fcOrphanIncitingIncident", .make = Make<qlnTextArea>, .parent = "GroupBox2",
     .rect = {40, 364, 684, 22}, .anchors = kTR, .tabIndex = 1, .table = "Idea", .init = StyleScrollingTextArea,
     .spellCheck = true},
    {.name = "popIncitingIncidentExpl", .make = Make<qlnTextArea>, .parent = "GroupBox2", .rect = {40, 426, 642, 50},
     .anchors = AnchorAll, .tabIndex = 3, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Button4", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox2", .rect = {694, 426, 30, 20},
     .anchors = kTR, .tabIndex = 4, .text = "..."},
    {.name = "GroupBox3", .make = Make<QGroupBox>, .parent = "tabIncitingIncident", .rect = {20, 499, 724, 127},
     .anchors = AnchorAll, .tabIndex = 4, .text = "Core Needs", .init = StyleBoldCaption},
    {.name = "Label7", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {40, 530, 684, 20}, .tabIndex = 0,
     .text = "How does the Inciting Incident determine the Core Needs of your chosen global and supportive genre?",
     .init = StyleFormLabel},
    {.name = "popCoreNeedsDetermined", .make = Make<qlnTextArea>, .parent = "GroupBox3", .rect = {40, 559, 642, 57},
     .anchors = AnchorAll, .tabIndex = 1, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Button5", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox3", .rect = {694, 559, 30, 20},
     .anchors = kTR, .tabIndex = 2, .text = "..."},

    // Protagonist.
    {.name = "GroupBox4", .make = Make<QGroupBox>, .parent = "tabProtagonist", .rect = {20, 306, 724, 155},
     .anchors = kLT, .tabIndex = 0, .text = "Protagonist", .init = StyleBoldCaption},
    {.name = "Label8", .make = Make<QLabel>, .parent = "GroupBox4", .rect = {40, 385, 684, 20}, .tabIndex = 2,
     .text = "Describe your Protagonist:", .init = StyleFormLabel},
    {.name = "popProtagonistOrigin", .make = Make<qlnRadioGroup>, .parent = "GroupBox4", .rect = {40, 336, 684, 45},
     .anchors = kLT, .tabIndex = 0,
     .text = "Fish out of native water incited to enter a novel context\n"
             "Indigenous member of the pond incited to get an intruder to conform to their world",
     .table = "Idea"},
    {.name = "popProtagonistDescription", .make = Make<qlnTextArea>, .parent = "GroupBox4",
     .rect = {40, 411, 642, 38}, .anchors = kLTB, .tabIndex = 1, .table = "Idea", .init = StyleScrollingTextArea,
     .spellCheck = true},
    {.name = "Button6", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox4", .rect = {694, 411, 30, 20},
     .anchors = kTR, .tabIndex = 3, .text = "..."},
    {.name = "GroupBox5", .make = Make<QGroupBox>, .parent = "tabProtagonist", .rect = {20, 477, 724, 158},
     .anchors = kLTB, .tabIndex = 1, .text = "Double Factor Problem", .init = StyleBoldCaption},
    {.name = "Label9", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {40, 503, 684, 20}, .tabIndex = 0,
     .text = "Construct the Double Factor Problem:", .init = StyleFormLabel},
    {.name = "Label10", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {40, 576, 684, 20}, .anchors = kLB,
     .tabIndex = 2, .text = "The specific problem that the protagonist faces:", .init = StyleFormLabel},
    {.name = "popDFPQuestion", .make = Make<qlnTextfield>, .parent = "GroupBox5", .rect = {40, 603, 684, 22},
     .anchors = kLB, .tabIndex = 3, .hint = "e. g. \"When is the right time to intervene?\"", .table = "Idea",
     .init = StyleFormTextField},
    {.name = "popDoubleFactorProblem", .make = Make<qlnTextArea>, .parent = "GroupBox5", .rect = {40, 530, 642, 41},
     .anchors = kLTB, .tabIndex = 1, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Button7", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox5", .rect = {694, 530, 30, 20},
     .anchors = kTR, .tabIndex = 4, .text = "..."},

    // Goal States.
    {.name = "Label11", .make = Make<QLabel>, .parent = "tabGoalStates", .rect = {20, 306, 724, 22}, .tabIndex = 0,
     .text = "The goal of the protagonist is directly connected to the double-factor problem that arises from the "
             "inciting incident.",
     .init = StyleFormWrappingLabel},
    {.name = "GroupBox6", .make = Make<QGroupBox>, .parent = "tabGoalStates", .rect = {20, 340, 724, 305},
     .anchors = kLT, .tabIndex = 1, .text = "Goal States: Want, Need and Desire", .init = StyleBoldCaption},
    {.name = "Label12", .make = Make<qlnMouseLabel>, .parent = "GroupBox6", .rect = {40, 371, 684, 20},
     .tabIndex = 0, .text = "What is the On-the-surface Want of the protagonist?", .init = StyleFormLabel},
    {.name = "Label13", .make = Make<QLabel>, .parent = "GroupBox6", .rect = {40, 458, 684, 20}, .tabIndex = 2,
     .text = "What is the Above-the-surface Need of the protagonist?", .init = StyleFormLabel},
    {.name = "Label14", .make = Make<QLabel>, .parent = "GroupBox6", .rect = {40, 545, 684, 20}, .tabIndex = 4,
     .text = "What is the Beyond-the-surface Desire of the protagonist?", .init = StyleFormLabel},
    {.name = "popOTSWant", .make = Make<qlnTextArea>, .parent = "GroupBox6", .rect = {40, 398, 684, 48},
     .tabIndex = 1, .hint = kHint1, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "popATSNeed", .make = Make<qlnTextArea>, .parent = "GroupBox6", .rect = {40, 485, 684, 48},
     .tabIndex = 3, .hint = kHint2, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "popBTSDesire", .make = Make<qlnTextArea>, .parent = "GroupBox6", .rect = {40, 577, 684, 49},
     .tabIndex = 5, .hint = kHint3, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},

    // The chooser and the print button.
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 112, 764, 144}, .anchors = kLTR,
     .tabIndex = 4, .init = setUpChooser},
    {.name = "Button1", .make = Make<QPushButton>, .rect = {654, 658, 109, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 5, .text = "Print POP", .init = StyleDefaultButton},
};

// Each "..." button and the answer it enlarges.
const struct {
    // Names are stored instead of pointers because the controls do not exist yet when this table
    // is set up. Both must be spelled as in kControls; the constructor looks them up.
    const char* button;
    // Has to name a qlnTextArea, the type the constructor asks for. A new "..." button needs a row
    // here too, or the form connects nothing to its press.
    const char* area;
} kEnlargers[] = {
    {"Button2", "popReality"},
    {"Button3", "popAntagonism"},
    {"Button4", "popIncitingIncidentExpl"},
    {"Button5", "popCoreNeedsDetermined"},
    {"Button6", "popProtagonistDescription"},
    {"Button7", "popDoubleFactorProblem"},
};

// The boxes that kControls styles with StyleBoldCaption. A box added there with that style belongs
// in this list as well, so that the constructor resets the controls inside it.
const char* const kGroupBoxes[] = {"gbContext", "GroupBox1", "GroupBox2", "GroupBox3",
                                   "GroupBox4", "GroupBox5", "GroupBox6"};

} // namespace

// The order matters: the controls are built first, then restyled, then looked up, and connected
// last. A signal raised while the controls are being built reaches none of the handlers below.
ctPOP::ctPOP(QWidget* parent)
    : qlnHelpForm(parent)
{
    setObjectName(QStringLiteral("ctPOP"));
    // The form itself takes no keyboard focus; the controls in it still can.
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    // Everything after this line finds its controls by the names given in kControls, so nothing
    // that uses Control may move above it.
    FormBuilder::Build(this, {764, 680}, kControls);

    // Only the captions of the boxes are bold, not what they hold.
    for (const char* name : kGroupBoxes)
        for (QWidget* w : Control<QGroupBox>(this, QString::fromLatin1(name))->findChildren<QWidget*>()) {
            // findChildren goes down through all levels, so widgets nested inside a control are
            // reset along with the control itself. The box is not among its own children and keeps
            // its bold caption.
            StyleNotBold(w);
        }

    // The lookups ask for the type that the table's make entry creates. When a control changes its
    // type in kControls, the lookup here has to change with it.
    m_cnvIcon = Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
    m_tpPOP = Control<QTabWidget>(this, QStringLiteral("tpPOP"));
    m_ctChooseIdea1 = Control<ctChooseIdea>(this, QStringLiteral("ctChooseIdea1"));
    m_Button1 = Control<QPushButton>(this, QStringLiteral("Button1"));
    m_Label12 = Control<qlnMouseLabel>(this, QStringLiteral("Label12"));
    m_popReality = Control<qlnTextArea>(this, QStringLiteral("popReality"));
    m_popAntagonism = Control<qlnTextArea>(this, QStringLiteral("popAntagonism"));
    m_fcOrphanIncitingIncident = Control<qlnTextArea>(this, QStringLiteral("fcOrphanIncitingIncident"));
    m_popIncitingIncidentExpl = Control<qlnTextArea>(this, QStringLiteral("popIncitingIncidentExpl"));
    m_popCoreNeedsDetermined = Control<qlnTextArea>(this, QStringLiteral("popCoreNeedsDetermined"));
    m_popProtagonistOrigin = Control<qlnRadioGroup>(this, QStringLiteral("popProtagonistOrigin"));
    m_popProtagonistDescription = Control<qlnTextArea>(this, QStringLiteral("popProtagonistDescription"));
    m_popDFPQuestion = Control<qlnTextfield>(this, QStringLiteral("popDFPQuestion"));
    m_popDoubleFactorProblem = Control<qlnTextArea>(this, QStringLiteral("popDoubleFactorProblem"));
    m_popOTSWant = Control<qlnTextArea>(this, QStringLiteral("popOTSWant"));
    m_popATSNeed = Control<qlnTextArea>(this, QStringLiteral("popATSNeed"));
    m_popBTSDesire = Control<qlnTextArea>(this, QStringLiteral("popBTSDesire"));

    // QTabWidget has no signal for the pointer entering it, so the form watches the panel's events
    // in eventFilter.
    m_tpPOP->installEventFilter(this);
    // Five areas get a worksheet when they have no data. The three goal states are left out
    // because they show a hint instead, and the two inciting-incident areas simply stay empty.
    connect(m_popReality, &qlnTextArea::NoData, this, &ctPOP::popReality_NoData);
    connect(m_popAntagonism, &qlnTextArea::NoData, this, &ctPOP::popAntagonism_NoData);
    connect(m_popCoreNeedsDetermined, &qlnTextArea::NoData, this, &ctPOP::popCoreNeedsDetermined_NoData);
    connect(m_popProtagonistDescription, &qlnTextArea::NoData, this, &ctPOP::popProtagonistDescription_NoData);
    connect(m_popDoubleFactorProblem, &qlnTextArea::NoData, this, &ctPOP::popDoubleFactorProblem_NoData);
    // Connects the "..." buttons to their areas, row by row. Button1 is not among them; it prints
    // and is connected separately below.
    for (const auto& e : kEnlargers) {
        auto* button = Control<qlnButtonEnlargeTA>(this, QString::fromLatin1(e.button));
        auto* area = Control<qlnTextArea>(this, QString::fromLatin1(e.area));
        // The two pointers are captured by value because the loop's variables end with each pass.
        // Naming the form as context ends the connection when the form is destroyed.
        connect(button, &QPushButton::clicked, this, [button, area] { button->ShowDlgEnlargedTxt(area); });
    }
    // Of the three question labels in the goal states, Label12 alone is a qlnMouseLabel, so the
    // other two leave the help key unchanged.
    connect(m_Label12, &qlnMouseLabel::MouseEnter, this, &ctPOP::Label12_MouseEnter);
    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this, &ctPOP::ctChooseIdea1_SelectionChanged);
    connect(m_Button1, &QPushButton::clicked, this, &ctPOP::Button1_Pressed);
}

// The number is the one in the control's name, from 2 to 7: 4 gives "Button4", the button beside
// popIncitingIncidentExpl. 1 is outside the range, because Button1 is the print button and a plain
// QPushButton.
qlnButtonEnlargeTA* ctPOP::enlargeButton(int number) const
{
    return Control<qlnButtonEnlargeTA>(this, QStringLiteral("Button") + QString::number(number));
}

void ctPOP::Event_Opening()
{
    // Set before the base class runs, so that the form already holds its help key while the rest
    // of the opening takes place.
    setFld(QStringLiteral("POPDefinition"));
    qlnHelpForm::Event_Opening();
}

// Sees the events of the tab panel before the panel does. It reacts to the pointer entering and
// passes the event on, so the panel's own behaviour is unchanged.
bool ctPOP::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tpPOP && event->type() == QEvent::Enter)
        tpPOP_MouseEnter();
    // The base class decides whether the event stops here. Returning true instead would keep the
    // panel from receiving its events.
    return qlnHelpForm::eventFilter(watched, event);
}

// --- Handlers -------------------------------------------------------------------

void ctPOP::tpPOP_MouseEnter() { setFld(QStringLiteral("POPDefinition")); }

// Label12 lies inside the tab panel, and Qt sends no new Enter to the panel when the pointer moves
// from the label back onto it. The key set here therefore stays until the pointer leaves the panel
// and enters it again.
void ctPOP::Label12_MouseEnter() { setFld(QStringLiteral("POPTrinityPlanes")); }

// The common last step of the five NoData handlers. It puts a worksheet into the area without
// storing it as the writer's answer.
void ctPOP::showTemplate(qlnTextArea* area, const QString& text)
{
    // Has to be a named object that lives to the end of the method, so that it still holds while
    // setPlainText raises its change signals. Without it the worksheet would count as a change and
    // be stored in the idea.
    DisplayDataGuard guard(*area);
    area->setPlainText(text);
}

// Runs when the area finds its column empty. Reality() needs no application state, so unlike the
// two genre handlers this one has no case in which it shows nothing.
void ctPOP::popReality_NoData() { showTemplate(m_popReality, POPTemplates::Reality()); }

void ctPOP::popAntagonism_NoData() { showTemplate(m_popAntagonism, POPTemplates::Antagonism()); }

// Fills the description alone; the radio group popProtagonistOrigin above it has no starting
// choice set here.
void ctPOP::popProtagonistDescription_NoData()
{
    showTemplate(m_popProtagonistDescription, POPTemplates::Protagonist());
}

void ctPOP::popCoreNeedsDetermined_NoData()
{
    // One state for the whole template, even when a box shown on the way
    // lets another window put a new state in place.
    const std::shared_ptr<const Quillnest> state = AppState;
    // Without a state there are no genre ids to look up, so the area is left as it is.
    if (!state)
        return;
    // The reference passed on stays valid throughout, because the local pointer keeps the state
    // alive even if AppState is replaced in the meantime. CoreNeeds may show a message box on a
    // failed read, and the worksheet appears after that box is closed.
    showTemplate(m_popCoreNeedsDetermined, POPTemplates::CoreNeeds(*state));
}

void ctPOP::popDoubleFactorProblem_NoData()
{
    // Holds the state for the length of the call, as in the core-needs handler, so the six genre
    // texts come from one and the same state.
    const std::shared_ptr<const Quillnest> state = AppState;
    if (!state)
        return;
    // The worksheet is a snapshot. If the genres change later, the text already in the area does
    // not follow by itself; another NoData has to bring a new one.
    showTemplate(m_popDoubleFactorProblem, POPTemplates::DoubleFactor(*state));
}

// Refilling the controls is also what brings the worksheets up: an area whose column is empty for
// the new idea raises NoData, and its handler above fills it. The two genre worksheets read
// AppState at that point, so the new idea has to be current before this runs.
void ctPOP::ctChooseIdea1_SelectionChanged()
{
    // The chooser has made the idea current and named it in the form's
    // record context: the fields now show and store that idea.
    DisplayQLNData();
}

// The page is complete before the preview is called, since arguments are evaluated first. It is
// built from the widgets, so worksheets that have not been stored print too.
void ctPOP::Button1_Pressed() { ShowPrintPreview(POPReport::Title(), POPReport::Page(this)); }
