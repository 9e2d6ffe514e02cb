/*
 * Builds the scene form, runs its plot-turn editor and keeps the help text and the climax choices
 * in step with what is shown. The fields bound to Scenes are filled by ctScenePanel, while the
 * plot-turn group is steered here: CurrentTPPCId names the plot turn being edited, with 0 for
 * none, and the caption of btnTPPCAction is the mode. Selecting a row switches to "Update", and
 * ClearFieldsTPPC returns to "Add". On a change of scene the group is cleared and its list reread
 * before the base class fills the bound fields.
 */
#include "ctFiveCommandments.h"

#include "ControlStyle.h"
#include "DisplayDataGuard.h"
#include "FiveCommandmentsReport.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "ListBoxStyle.h"
#include "PopupRows.h"
#include "ProgramPictures.h"
#include "RecordGone.h"
#include "ShowPrintPreview.h"
#include "ctChooseIdea.h"
#include "ctSceneData.h"
#include "ctScenes.h"
#include "dlgPC.h"
#include "dlgTP.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

// These captions are also the state of the plot-turn group: AddUpdateTPPC, btnTPPCAction_Pressed
// and tppccategory_SelectionChanged compare the button's text with them. The starting text in the
// layout table has to equal kAdd, since any other caption is treated as an update.
const QString kAdd = QStringLiteral("Add");
const QString kUpdate = QStringLiteral("Update");

// The plot turn's category as the group edits it: its placeholder row is
// never stored, so that the group never leaves a plot turn without a
// category (the form shows the stored category again instead).
class TPPCCategoryPopup : public qlnPopup {
public:
    using qlnPopup::qlnPopup;
    void dbUpdate() override
    {
        // Leaving here makes popup and record differ for a moment; tppccategory_SelectionChanged
        // then reads the stored category back.
        if (currentIndex() == 0)
            return;
        qlnPopup::dbUpdate();
    }
};

void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_FiveCommandments_200x200()); }

void setUpPrintButton(QWidget* w)
{
    StyleNotBold(w);
    static_cast<QPushButton*>(w)->setDefault(true);
}
void setUpHidden(QWidget* w) { w->setVisible(false); }
void setUpDisabled(QWidget* w) { w->setEnabled(false); }

// A popup of the layout opens on its first row; putting it there is no
// change of the writer's.
void setUpLayoutPopup(QWidget* w)
{
    const QSignalBlocker blocker(w);
    static_cast<QComboBox*>(w)->setCurrentIndex(0);
}

void setUpChoices(QWidget* w) { static_cast<RadioGroup*>(w)->setOrientation(Qt::Horizontal); }

void setUpPlotTurnList(QWidget* w)
{
    StyleListBox(w, {QStringLiteral("Progressive Complications and Turning Point"), QStringLiteral("TP/PC")},
                 {0, 50});
    // The order of the rows comes from the query in ShowTPPC and no position is stored, so a
    // dragged row could not keep its place.
    static_cast<QTreeWidget*>(w)->setDragEnabled(false);
}

// The order of these lines is part of the logic. The row index is compared with
// dlgTPPC::NoCategory, ProgressiveComplication and TurningPoint, so a row moved or inserted here
// would select the wrong help text and the wrong details dialog.
constexpr const char* kPlotTurnCategories = "-- Please select --\nProgressive Complication\nTurning Point";

// Form coordinates, whatever the parent; the order is the order of
// creation, which the fill of the bound fields follows.
const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 590, 30}, .tabIndex = 1, .text = "Five Commandments",
     .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 610, 58}, .tabIndex = 2,
     .text = "Five commandments to rule them all: Structural components for each unit of story that work together to "
             "communicate the Controlling Idea. ",
     .init = StyleFormIntroduction},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 112, 764, 117}, .tabIndex = 4},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {0, 404, 764, 296}, .anchors = AnchorLeft | AnchorBottom,
     .tabIndex = 6, .text = "Five Commandments", .init = StyleBoldCaption},
    // The tab panel lies in the frame and moves down with it.
    {.name = "tpFiveC", .make = Make<QTabWidget>, .parent = "GroupBox1", .rect = {20, 435, 724, 224}, .tabIndex = 0,
     .init = StyleNotBold},
    {.name = "pgSceneData", .make = Make<QWidget>, .parent = "tpFiveC", .text = "Scene data"},
    {.name = "pgIncitingIncident", .make = Make<QWidget>, .parent = "tpFiveC", .text = "Inciting Incident"},
    {.name = "pgTPPC", .make = Make<QWidget>, .parent = "tpFiveC", .text = "TPPC"},
    {.name = "pgCrisis", .make = Make<QWidget>, .parent = "tpFiveC", .text = "Crisis"},
    {.name = "pgClimax", .make = Make<QWidget>, .parent = "tpFiveC", .text = "Climax"},
    {.name = "pgResolution", .make = Make<QWidget>, .parent = "tpFiveC", .text = "Resolution"},

    // "Inciting Incident"
    {.name = "Label3", .make = Make<QLabel>, .parent = "pgIncitingIncident", .rect = {40, 478, 263, 20},
     .tabIndex = 1, .text = "Caption", .init = StyleFormLabel},
    // "Scene data"
    {.name = "ctSceneData1", .make = Make<ctSceneData>, .parent = "pgSceneData", .rect = {40, 478, 684, 166},
     .tabIndex = 0},
    {.name = "fcincitingincident", .make = Make<qlnTextfield>, .parent = "pgIncitingIncident",
     .rect = {40, 505, 684, 22}, .tabIndex = 2,
     .hint = "Describe the inciting incident that knocks your protagonist out of balance", .table = "Scenes",
     .init = StyleFormTextField},
    {.name = "Label15", .make = Make<QLabel>, .parent = "pgIncitingIncident", .rect = {40, 539, 263, 20},
     .tabIndex = 3, .text = "Category", .init = StyleFormLabel},
    {.name = "Label16", .make = Make<QLabel>, .parent = "pgIncitingIncident", .rect = {388, 539, 263, 20},
     .tabIndex = 4, .text = "Appearance", .init = StyleFormLabel},
    {.name = "Label17", .make = Make<QLabel>, .parent = "pgIncitingIncident", .rect = {40, 598, 263, 20},
     .tabIndex = 7, .text = "Goal of POV-avatar", .init = StyleFormLabel},
    {.name = "fcincitingincidentgoal", .make = Make<qlnTextfield>, .parent = "pgIncitingIncident",
     .rect = {40, 625, 684, 22}, .tabIndex = 8,
     .hint = "What is the object of desire that your protagonist wants to achieve because of the inciting incident?",
     .table = "Scenes", .init = StyleFormTextField},

    // "TPPC"
    {.name = "lbTPPC", .make = Make<QTreeWidget>, .parent = "pgTPPC", .rect = {40, 473, 687, 90}, .tabIndex = 1,
     .init = setUpPlotTurnList},
    {.name = "GroupBox2", .make = Make<QGroupBox>, .parent = "pgTPPC", .rect = {40, 575, 684, 73}, .tabIndex = 2},
    {.name = "Label18", .make = Make<QLabel>, .parent = "GroupBox2", .rect = {60, 585, 71, 20}, .tabIndex = 0,
     .text = "Event", .init = StyleFormLabel},
    {.name = "Label19", .make = Make<QLabel>, .parent = "GroupBox2", .rect = {60, 617, 71, 20}, .tabIndex = 1,
     .text = "Category", .init = StyleFormLabel},
    {.name = "tppcevent", .make = Make<qlnTextfield>, .parent = "GroupBox2", .rect = {130, 585, 574, 22},
     .tabIndex = 2, .table = "TPPC", .init = StyleFormTextField},
    {.name = "btnTPPCAction", .make = Make<QPushButton>, .parent = "GroupBox2", .rect = {594, 617, 110, 20},
     .tabIndex = 4, .text = "Add", .init = StyleDefaultButton},
    {.name = "btnTPPCDelete", .make = Make<QPushButton>, .parent = "GroupBox2", .rect = {502, 617, 80, 20},
     .tabIndex = 5, .text = "Delete", .init = setUpDisabled},
    {.name = "btnTPPCDetails", .make = Make<QPushButton>, .parent = "GroupBox2", .rect = {343, 617, 80, 20},
     .tabIndex = 6, .text = "Details ...", .init = setUpHidden},
    {.name = "tppccategory", .make = Make<TPPCCategoryPopup>, .parent = "GroupBox2", .rect = {130, 617, 201, 20},
     .tabIndex = 3, .text = kPlotTurnCategories, .table = "TPPC", .init = setUpLayoutPopup},

    // "Crisis"
    {.name = "GroupBox3", .make = Make<QGroupBox>, .parent = "pgCrisis", .rect = {40, 507, 684, 141}, .tabIndex = 0,
     .text = "What two options does your POV-avatar have?"},
    {.name = "fccrisistake1", .make = Make<qlnTextArea>, .parent = "GroupBox3", .rect = {60, 595, 316, 40},
     .tabIndex = 0,
     .hint = "What is at stake in Option 1? Describe the costs, benefits, and risks for each course of action.",
     .table = "Scenes", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "fccrisisoption1", .make = Make<qlnTextfield>, .parent = "GroupBox3", .rect = {60, 561, 316, 22},
     .tabIndex = 1, .hint = "Describe option 1", .table = "Scenes", .init = StyleFormTextField},
    {.name = "fccrisisoption2", .make = Make<qlnTextfield>, .parent = "GroupBox3", .rect = {388, 561, 316, 22},
     .tabIndex = 4, .hint = "Describe option 2", .table = "Scenes", .init = StyleFormTextField},
    {.name = "fccrisistake2", .make = Make<qlnTextArea>, .parent = "GroupBox3", .rect = {388, 595, 316, 40},
     .tabIndex = 8,
     .hint = "What is at stake in Option 2? Describe the costs, benefits, and risks for each course of action.",
     .table = "Scenes", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "Label22", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {60, 532, 100, 20}, .tabIndex = 9,
     .text = "Option 1", .init = StyleFormLabel},
    {.name = "Label23", .make = Make<QLabel>, .parent = "GroupBox3", .rect = {388, 532, 100, 20}, .tabIndex = 10,
     .text = "Option 2", .init = StyleFormLabel},
    // The stored index is the button's place: the order is part of the data.
    {.name = "fccrisisbbcig", .make = Make<qlnRadioGroup>, .parent = "pgCrisis", .rect = {40, 473, 317, 22},
     .tabIndex = 1, .text = "Best Bad Choice\nIrreconcilable Goods", .table = "Scenes", .init = setUpChoices},

    // "Climax"
    {.name = "Label20", .make = Make<QLabel>, .parent = "pgClimax", .rect = {40, 473, 527, 20}, .tabIndex = 0,
     .text = "Decision of the POV-avatar based on the crisis", .init = StyleFormLabel},
    {.name = "GroupBox4", .make = Make<QGroupBox>, .parent = "pgClimax", .rect = {40, 534, 684, 61}, .tabIndex = 2,
     .text = "Type of climax"},
    {.name = "fcclimaxtype", .make = Make<qlnRadioGroup>, .parent = "GroupBox4", .rect = {60, 562, 166, 22},
     .tabIndex = 0, .text = "Heroic\nAntiheroic", .table = "Scenes", .init = setUpChoices},
    {.name = "fcclimaxtypehow", .make = Make<qlnTextfield>, .parent = "GroupBox4", .rect = {238, 562, 466, 22},
     .tabIndex = 1, .hint = "Why and how?", .table = "Scenes", .init = StyleFormTextField},
    {.name = "fcclimaxcharacter", .make = Make<qlnTextArea>, .parent = "pgClimax", .rect = {40, 607, 684, 39},
     .tabIndex = 3,
     .hint = "Describe the complications of the POV-avatar's decision and how they reveal character",
     .table = "Scenes", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},

    // "Resolution"
    {.name = "Label21", .make = Make<QLabel>, .parent = "pgResolution", .rect = {40, 473, 684, 20}, .tabIndex = 0,
     .text = "How does the Resolution pay off the Crisis?", .init = StyleFormLabel},
    {.name = "fcresolution", .make = Make<qlnTextArea>, .parent = "pgResolution", .rect = {40, 500, 684, 67},
     .tabIndex = 1, .hint = "Explain how the stakes outlined in the Crisis apply in the resolution",
     .table = "Scenes", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "GroupBox5", .make = Make<QGroupBox>, .parent = "pgResolution", .rect = {40, 579, 684, 69},
     .tabIndex = 2, .text = "Valence: Positive or negative resolution?"},
    {.name = "fcresolutionvalence", .make = Make<qlnRadioGroup>, .parent = "GroupBox5", .rect = {60, 609, 208, 22},
     .tabIndex = 0, .text = "Prescriptive\nCautionary", .table = "Scenes", .init = setUpChoices},
    {.name = "fcresolutionvalencehow", .make = Make<qlnTextfield>, .parent = "GroupBox5", .rect = {272, 609, 432, 22},
     .tabIndex = 1, .hint = "How and why?", .table = "Scenes", .init = StyleFormTextField},

    // The popups last: the climax choice is rebuilt before the fill reaches it.
    {.name = "fcincitingincidentcategory", .make = Make<qlnPopup>, .parent = "pgIncitingIncident",
     .rect = {40, 566, 336, 20}, .tabIndex = 5, .text = "-- Please select --\nCausal\nCoincidental",
     .table = "Scenes", .init = setUpLayoutPopup},
    {.name = "fcincitingincidentappearance", .make = Make<qlnPopup>, .parent = "pgIncitingIncident",
     .rect = {388, 566, 336, 20}, .tabIndex = 6, .text = "-- Please select --\nImmediate\nDelayed\nOff-page",
     .table = "Scenes", .init = setUpLayoutPopup},
    {.name = "fcclimax", .make = Make<qlnPopup>, .parent = "pgClimax", .rect = {40, 502, 684, 20}, .tabIndex = 4,
     .table = "Scenes"},
    {.name = "bntPrintSES", .make = Make<QPushButton>, .parent = "GroupBox1", .rect = {537, 671, 207, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 1, .text = "Print Five Commandments",
     .init = setUpPrintButton},
    // The scene list takes the room the form gains in height.
    {.name = "ctScenes1", .make = Make<ctScenes>, .rect = {0, 241, 764, 151},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 7},
};

} // namespace

ctFiveCommandments::ctFiveCommandments(QWidget* parent)
    : ctScenePanel(parent)
{
    setObjectName(QStringLiteral("ctFiveCommandments"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Creates every control of the table. The lookups below go by object name and can find a
    // control only after this call, and the names have to match the table exactly.
    FormBuilder::Build(this, {764, 700}, kControls);
    JoinScenePieces();

    m_tpFiveC = Control<QTabWidget>(this, QStringLiteral("tpFiveC"));
    m_fcincitingincident = Control<qlnTextfield>(this, QStringLiteral("fcincitingincident"));
    m_fcincitingincidentcategory = Control<qlnPopup>(this, QStringLiteral("fcincitingincidentcategory"));
    m_fcincitingincidentappearance = Control<qlnPopup>(this, QStringLiteral("fcincitingincidentappearance"));
    m_fcincitingincidentgoal = Control<qlnTextfield>(this, QStringLiteral("fcincitingincidentgoal"));
    m_lbTPPC = Control<QTreeWidget>(this, QStringLiteral("lbTPPC"));
    m_tppcevent = Control<qlnTextfield>(this, QStringLiteral("tppcevent"));
    m_tppccategory = Control<qlnPopup>(this, QStringLiteral("tppccategory"));
    m_btnTPPCAction = Control<QPushButton>(this, QStringLiteral("btnTPPCAction"));
    m_btnTPPCDelete = Control<QPushButton>(this, QStringLiteral("btnTPPCDelete"));
    m_btnTPPCDetails = Control<QPushButton>(this, QStringLiteral("btnTPPCDetails"));
    m_fccrisisbbcig = Control<qlnRadioGroup>(this, QStringLiteral("fccrisisbbcig"));
    m_fccrisisoption1 = Control<qlnTextfield>(this, QStringLiteral("fccrisisoption1"));
    m_fccrisisoption2 = Control<qlnTextfield>(this, QStringLiteral("fccrisisoption2"));
    m_fccrisistake1 = Control<qlnTextArea>(this, QStringLiteral("fccrisistake1"));
    m_fccrisistake2 = Control<qlnTextArea>(this, QStringLiteral("fccrisistake2"));
    m_fcclimax = Control<qlnPopup>(this, QStringLiteral("fcclimax"));
    m_fcclimaxtype = Control<qlnRadioGroup>(this, QStringLiteral("fcclimaxtype"));
    m_fcclimaxtypehow = Control<qlnTextfield>(this, QStringLiteral("fcclimaxtypehow"));
    m_fcclimaxcharacter = Control<qlnTextArea>(this, QStringLiteral("fcclimaxcharacter"));
    m_fcresolution = Control<qlnTextArea>(this, QStringLiteral("fcresolution"));
    m_fcresolutionvalence = Control<qlnRadioGroup>(this, QStringLiteral("fcresolutionvalence"));
    m_fcresolutionvalencehow = Control<qlnTextfield>(this, QStringLiteral("fcresolutionvalencehow"));

    // The one-shot timer of the dialog hand-over, beside the controls.
    m_TPPCTimer = new QTimer(this);
    m_TPPCTimer->setObjectName(QStringLiteral("TPPCTimer"));
    m_TPPCTimer->setInterval(100);
    m_TPPCTimer->setSingleShot(true);

    // QTabWidget has no signal for the mouse entering it, so the form watches its events;
    // eventFilter picks out the Enter event.
    m_tpFiveC->installEventFilter(this);
    // Connected only after the build, because a QTabWidget already emits currentChanged when its
    // first page is added. The handler would then run before the controls it reads are known.
    connect(m_tpFiveC, &QTabWidget::currentChanged, this, &ctFiveCommandments::tpFiveC_PanelChanged);
    connect(m_lbTPPC, &QTreeWidget::itemSelectionChanged, this, &ctFiveCommandments::lbTPPC_SelectionChanged);
    connect(m_btnTPPCAction, &QPushButton::clicked, this, &ctFiveCommandments::btnTPPCAction_Pressed);
    connect(m_btnTPPCDelete, &QPushButton::clicked, this, &ctFiveCommandments::btnTPPCDelete_Pressed);
    connect(m_btnTPPCDetails, &QPushButton::clicked, this, &ctFiveCommandments::btnTPPCDetails_Pressed);
    connect(m_tppccategory, &qlnPopup::SelectionChanged, this, &ctFiveCommandments::tppccategory_SelectionChanged);
    connect(bntPrintSES(), &QPushButton::clicked, this, &ctFiveCommandments::bntPrintSES_Pressed);
    connect(m_TPPCTimer, &QTimer::timeout, this, &ctFiveCommandments::TPPCTimer_Action);
    // After the scene panel's own handling: the form then has no scene.
    connect(ctChooseIdea1(), &ctChooseIdea::SelectionChanged, this, &ctFiveCommandments::NoSceneShown);
    // Qt calls slots in the order in which they were connected, and that alone puts these two
    // behind the scene panel's handling. Moving them up would let NoSceneShown look at id() too
    // early.
    connect(ctSceneData1(), &ctSceneData::SetID, this, &ctFiveCommandments::NoSceneShown);
}

// These controls are not cached in members; each call looks them up by name.
HeaderPicture* ctFiveCommandments::cnvIcon() const { return Control<HeaderPicture>(this, QStringLiteral("cnvIcon")); }
QLabel* ctFiveCommandments::Label1() const { return Control<QLabel>(this, QStringLiteral("Label1")); }
QLabel* ctFiveCommandments::Label2() const { return Control<QLabel>(this, QStringLiteral("Label2")); }
QGroupBox* ctFiveCommandments::GroupBox1() const { return Control<QGroupBox>(this, QStringLiteral("GroupBox1")); }

// --- Opening, scene and tabs ------------------------------------------------------

void ctFiveCommandments::Event_Opening()
{
    tpFiveC_Opening();
    // Whatever plot turn was current before is not this form's.
    NoSceneShown();
    // The base class opens last, so that a scene it brings in meets a plot-turn group that has
    // already been dealt with.
    ctScenePanel::Event_Opening();
}

// Sets the key of the first page directly, without asking which page is current.
void ctFiveCommandments::tpFiveC_Opening() { setFld(QStringLiteral("FiveCommandments")); }

void ctFiveCommandments::NoSceneShown()
{
    // The signals behind this slot also arrive while a scene is shown. The group then belongs to
    // that scene, and clearing it would throw away the writer's selection and entries.
    if (id() != 0)
        return;
    // Clearing comes first because it also resets the current plot turn; ShowTPPC then rereads the
    // list and leaves it empty when the context has no scene.
    ClearFieldsTPPC();
    ShowTPPC();
}

void ctFiveCommandments::SceneLoaded()
{
    // The plot turn of the scene shown before is no longer the group's.
    ClearFieldsTPPC();
    // The scene is taken from the record context, so the context must already name the new scene
    // when this method is called.
    ShowTPPC();
    // The climax rows first: the fill selects the stored choice among them.
    GetCrisisOptions();
    ctScenePanel::SceneLoaded();
}

bool ctFiveCommandments::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed. It still goes on to the base class below, so the tab panel
    // reacts to it as usual.
    if (watched == m_tpFiveC && event->type() == QEvent::Enter)
        tpFiveC_MouseEnter();
    return ctScenePanel::eventFilter(watched, event);
}

void ctFiveCommandments::tpFiveC_MouseEnter() { SelectHelptext(); }

void ctFiveCommandments::tpFiveC_PanelChanged(int index)
{
    SelectHelptext();
    // The scene data page can be used without a scene, so it needs no caution. The comparison also
    // covers -1, which Qt reports when no page is current.
    if (index <= SceneDataPage)
        return;
    // This is only a notice: the page has already changed and stays open.
    if (id() == 0)
        ShowNoSceneCaution();
    // Built anew on each visit, since the options may have been edited on the Crisis page after
    // the scene was loaded.
    if (index == ClimaxPage)
        GetCrisisOptions();
}

void ctFiveCommandments::SelectHelptext()
{
    // The page decides the help key, and on the TPPC page the category of the plot turn refines
    // it. That is why this runs on a change of page, on a change of category and when the mouse
    // enters the panel.
    switch (m_tpFiveC->currentIndex()) {
    case SceneDataPage:
        setFld(QStringLiteral("FiveCommandments"));
        break;
    case IncitingIncidentPage:
        setFld(QStringLiteral("FiveC_IncitingIncident"));
        break;
    case TPPCPage:
        switch (m_tppccategory->currentIndex()) {
        case dlgTPPC::NoCategory:
            setFld(QStringLiteral("FiveC_TPPC"));
            break;
        case dlgTPPC::ProgressiveComplication:
            setFld(QStringLiteral("FiveC_ProgressiveComplications"));
            break;
        case dlgTPPC::TurningPoint:
            setFld(QStringLiteral("FiveC_TurningPoint"));
            break;
        // With no row selected at all (index -1) the help text stays as it was.
        default:
            break;
        }
        break;
    case CrisisPage:
        setFld(QStringLiteral("FiveC_Crisis"));
        break;
    case ClimaxPage:
        setFld(QStringLiteral("FiveC_Climax"));
        break;
    case ResolutionPage:
        setFld(QStringLiteral("FiveC_Resolution"));
        break;
    default:
        break;
    }
}

// --- Crisis options and climax choice -------------------------------------------------

void ctFiveCommandments::GetCrisisOptions()
{
    // Rebuilds the climax popup from the two crisis options of the current scene as stored in the
    // database. Each option keeps its own number as row tag, so a missing one does not shift the
    // other. With option 1 empty and option 2 "Stay", the rows are the header with tag 0 and
    // "Stay" with tag 2; a stored choice of 2 then selects index 1.
    RemoveAllPopupRows(m_fcclimax);
    qint64 choice = 0;
    // Turns false when the query fails, so that an unknown choice can be told from a stored 0.
    bool read = true;
    try {
        for (const DbRow& row :
             db.SelectSQL(QStringLiteral("SELECT * FROM Scenes WHERE id=?"), {recordContext().CurrentSceneID})) {
            const QString option1 = row.text("fccrisisoption1");
            const QString option2 = row.text("fccrisisoption2");
            // The tag names the option, whatever its place.
            if (!option1.isEmpty())
                m_fcclimax->AddRow(option1, 1);
            if (!option2.isEmpty())
                m_fcclimax->AddRow(option2, 2);
            choice = row.isNull("fcclimax") ? 0 : row.int64("fcclimax");
        }
    } catch (const DbError& e) {
        read = false;
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    // Inserted last although it is the first row: until now the count covers just the options, so
    // 0 means that none has been entered and the header asks for them instead of for a choice.
    m_fcclimax->InsertRow(0,
                          m_fcclimax->count() == 0 ? QStringLiteral("-- Please enter the options in the Crisis --")
                                                   : QStringLiteral("-- Please select --"),
                          0);
    // A choice as the writer's: its tag goes back into the scene, a NULL
    // as the 0 of the header row. A choice not read is neither shown nor
    // overwritten.
    m_fcclimax->setCurrentIndex(read ? int(PopupIndexOfRowTag(m_fcclimax, choice)) : -1);
}

// --- The plot-turn list and its editing --------------------------------------------------

void ctFiveCommandments::ShowTPPC()
{
    {
        // Emptying the list is no choice of the writer's.
        const QSignalBlocker blocker(m_lbTPPC);
        // Clearing and refilling are split into two blocked stretches, and the list stays empty if
        // there is no scene.
        m_lbTPPC->clear();
        m_lbTPPC->setCurrentItem(nullptr);
    }
    const qint64 scene = recordContext().CurrentSceneID;
    if (scene == 0)
        return;
    const QSignalBlocker blocker(m_lbTPPC);
    try {
        // Sorted by category and then by id: progressive complications (1) come before turning
        // points (2), and within a category the lower id comes first. The column "what" is the
        // short form shown in the list, and the report compares it with "PC".
        const DbRowSet rows = db.SelectSQL(
            QStringLiteral("SELECT id, tppcevent, tppccategory, CASE WHEN tppccategory=1 THEN 'PC' ELSE 'TP' END AS "
                           "what FROM TPPC WHERE Scenes_id=? ORDER BY tppccategory, id"),
            {scene});
        for (const DbRow& row : rows) {
            auto* item = new QTreeWidgetItem(QStringList{row.text("tppcevent"), row.text("what")});
            // Both columns carry a number under RowTagRole: column 0 the id of the plot turn,
            // column 1 its category. lbTPPC_SelectionChanged reads them back, so it needs no query
            // of its own.
            item->setData(0, RowTagRole, row.int64("id"));
            item->setData(1, RowTagRole, row.int64("tppccategory"));
            m_lbTPPC->addTopLevelItem(item);
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    // The list ends up without a selection, but CurrentTPPCId is left alone. Callers rely on that:
    // CloseDetails selects the same plot turn again after the reload.
    m_lbTPPC->setCurrentItem(nullptr);
    m_lbTPPC->clearSelection();
}

void ctFiveCommandments::lbTPPC_SelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_lbTPPC->selectedItems();
    // Losing the selection does not clear the fields; ClearFieldsTPPC does that where it is
    // wanted. It also makes the signals raised by that method harmless.
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem* item = selected.first();
    // From here on the group edits this plot turn, and the update, the deletion and the details
    // dialogs all take their id from the context.
    setCurrentTPPCId(item->data(0, RowTagRole).toLongLong());
    {
        // The fields show the row; that stores nothing into it.
        const DisplayDataGuard eventGuard(*m_tppcevent);
        const DisplayDataGuard categoryGuard(*m_tppccategory);
        m_tppcevent->setText(item->text(0));
        m_tppccategory->setCurrentIndex(
            int(PopupIndexOfRowTag(m_tppccategory, item->data(1, RowTagRole).toLongLong())));
    }
    // These three lines are the switch to "Update"; ClearFieldsTPPC undoes each of them.
    m_btnTPPCDetails->setVisible(true);
    m_btnTPPCDelete->setEnabled(true);
    m_btnTPPCAction->setText(kUpdate);
}

bool ctFiveCommandments::CheckFields() const
{
    // An index above 0 rules out both the placeholder row and a popup without a selection (-1).
    return !m_tppcevent->text().isEmpty() && m_tppccategory->currentIndex() > 0;
}

// Stores the group as a new plot turn or into the current one, depending on the caption. It
// returns true only when something was stored. On each false the writer has already been told why,
// so the caller just stops and the entries stay in the fields.
bool ctFiveCommandments::AddUpdateTPPC(const QString& caption)
{
    const RecordContext& context = recordContext();
    bool sceneGone = false;
    int updated = 0;
    try {
        if (caption == kAdd) {
            // A plot turn of a scene deleted in another window (perhaps with
            // its idea) would be stored where no list shows it.
            Transaction transaction(db);
            // The check and the insert lie in one transaction. If the scene is gone, the block is
            // left without a commit and without a write, and the message follows after it.
            sceneGone = !RecordGone::Exists(RecordContext::Table::Scenes, context.CurrentSceneID);
            if (!sceneGone) {
                // The id is given as NULL for the database to assign; btnTPPCAction_Pressed
                // fetches it with LastRowID to select the new row.
                db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (id, tppcevent, tppccategory, Scenes_id) VALUES "
                                             "(NULL, ?, ?, ?)"),
                              {m_tppcevent->text(), m_tppccategory->SelectedTag(), context.CurrentSceneID});
                transaction.commit();
            }
        } else {
            // Keeps the number of rows changed, because updating a deleted plot turn is no error
            // to the database: it simply changes 0 rows.
            updated = db.ExecuteSQL(QStringLiteral("UPDATE TPPC SET tppcevent=?, tppccategory=? WHERE id=?"),
                                    {m_tppcevent->text(), m_tppccategory->SelectedTag(), context.CurrentTPPCId});
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
    if (sceneGone) {
        // The entries stay, for a scene that exists.
        RecordGone::Tell(RecordContext::Table::Scenes, QStringLiteral("Your plot turn was not stored."));
        return false;
    }
    // An insert has to leave here. It never sets the counter, so the test below would report a
    // plot turn just added as deleted.
    if (caption == kAdd)
        return true;
    if (updated == 0) {
        // Gone meanwhile: the list no longer offers it, the entries stay.
        ShowCautionMessage(QStringLiteral("Ooops - this plot turn no longer exists!"),
                           QStringLiteral("It has been deleted meanwhile, perhaps in another window. Your entries "
                                          "are still shown: press \"Delete\" to clear them."));
        // Only the list is reread. The fields and the "Update" caption are not reset, which is
        // what the message promises.
        ShowTPPC();
        return false;
    }
    return true;
}

void ctFiveCommandments::btnTPPCAction_Pressed()
{
    // Taken once at the start, because selecting or clearing a row further down changes the
    // button's text while the mode of this press is still needed.
    const QString caption = m_btnTPPCAction->text();
    if (!CheckFields()) {
        ShowCautionMessage(QStringLiteral("Something is missing!"),
                           QStringLiteral("Please enter the event and select the category."));
        return;
    }
    // Only adding needs a scene here; an update finds its plot turn by id.
    if (caption == kAdd && recordContext().CurrentSceneID == 0) {
        // A plot turn belongs to a scene; without one it would be lost.
        ShowNoSceneCaution();
        return;
    }
    if (!AddUpdateTPPC(caption))
        return;
    // Read right after the store, before other database work. The value has a meaning only for an
    // insert and is used only in that branch.
    const qint64 added = db.LastRowID();
    ShowTPPC();
    if (caption == kAdd) {
        // Selecting the new row runs lbTPPC_SelectionChanged, which makes it current and switches
        // to "Update". The writer can thus go straight on to "Details ...". A negative index means
        // that the row is not in the list, and then nothing is selected.
        const qint64 row = ListBoxIndexOfRowTag(m_lbTPPC, added);
        if (row >= 0)
            m_lbTPPC->setCurrentItem(m_lbTPPC->topLevelItem(int(row)));
    } else {
        // After an update the group is emptied and ready for the next new plot turn.
        ClearFieldsTPPC();
    }
}

void ctFiveCommandments::btnTPPCDelete_Pressed()
{
    if (!AskConfirmation(QStringLiteral("Do you really want to delete the TPPC?"),
                         QStringLiteral("This can't be made undone."), QStringLiteral("Delete")))
        return;
    int deleted = 0;
    try {
        // A failed deletion returns from the handler below with the selection and the fields
        // unchanged, so the writer can try again.
        deleted = db.ExecuteSQL(QStringLiteral("DELETE FROM TPPC WHERE id=?"), {recordContext().CurrentTPPCId});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    // A plot turn that was already gone is only reported. The clearing below runs in both cases,
    // which is how "Delete" removes the entries left over from a failed update.
    if (deleted == 0)
        ShowCautionMessage(QStringLiteral("Ooops - this plot turn no longer exists!"),
                           QStringLiteral("It has been deleted meanwhile, perhaps in another window."));
    ClearFieldsTPPC();
    ShowTPPC();
}

void ctFiveCommandments::ClearFieldsTPPC()
{
    // The row is still current here; the fields' guards keep it unchanged.
    m_tppcevent->ClearField();
    m_tppccategory->ClearField(0);
    m_btnTPPCDetails->setVisible(false);
    m_btnTPPCDelete->setEnabled(false);
    m_btnTPPCAction->setText(kAdd);
    // Comes after the fields are emptied and before the selection is dropped. With 0 no plot turn
    // is current, and the button is back in "Add", so the next press inserts a new row.
    setCurrentTPPCId(0);
    // Dropping the selection may call lbTPPC_SelectionChanged, which ignores an empty selection
    // and so does not refill the fields.
    m_lbTPPC->setCurrentItem(nullptr);
    m_lbTPPC->clearSelection();
}

void ctFiveCommandments::tppccategory_SelectionChanged(int index)
{
    // In "Update" the placeholder was not stored: the plot turn keeps its
    // category, and the popup shows it again.
    if (index == dlgTPPC::NoCategory && !m_tppccategory->displayData() && m_btnTPPCAction->text() == kUpdate)
        m_tppccategory->dbDisplayData();
    // Runs after a possible restore, so the help text follows the category the popup finally
    // shows. In "Add" the placeholder is a normal state and is left standing.
    SelectHelptext();
}

// --- The details dialogs ----------------------------------------------------------------

void ctFiveCommandments::btnTPPCDetails_Pressed()
{
    // The row index serves directly as the category, both in this test and in OpenDetails.
    const int category = m_tppccategory->currentIndex();
    if (category == dlgTPPC::NoCategory) {
        MsgBox(QStringLiteral("Please choose a category before entering details."));
        return;
    }
    OpenDetails(category);
}

void ctFiveCommandments::OpenDetails(qint64 category)
{
    // Held by the base type, because the category decides which dialog is made. The pointer also
    // deletes the dialog when this method ends, so nothing may keep it beyond that.
    std::unique_ptr<dlgTPPC> dialog;
    // The dialog works on this form's plot turn, whatever is current elsewhere.
    const qint64 tppc = recordContext().CurrentTPPCId;
    if (category == dlgTPPC::ProgressiveComplication) {
        dialog = std::make_unique<dlgPC>(tppc);
        connect(dialog.get(), &dlgTPPC::Closing, this, &ctFiveCommandments::CloseDlgPC);
    } else if (category == dlgTPPC::TurningPoint) {
        dialog = std::make_unique<dlgTP>(tppc);
        connect(dialog.get(), &dlgTPPC::Closing, this, &ctFiveCommandments::CloseDlgTP);
    } else {
        // The placeholder has no dialog. It can arrive here through the timer, when a dialog was
        // closed with no category chosen.
        return;
    }
    // Blocks until the dialog is closed. The Closing signal is connected before this call so that
    // CloseDetails can still read the dialog's controls.
    dialog->exec();
}

void ctFiveCommandments::CloseDlgPC(dlgTPPC* dialog) { CloseDetails(dialog); }

void ctFiveCommandments::CloseDlgTP(dlgTPPC* dialog) { CloseDetails(dialog); }

// Takes over the result of a details dialog. If the category was changed in it, the matching other
// dialog follows: opened as a progressive complication (1) and closed as a turning point (2), the
// values differ, the timer starts and TPPCTimer_Action opens a dlgTP for the same plot turn.
void ctFiveCommandments::CloseDetails(dlgTPPC* dialog)
{
    // Kept in a member, because the dialog may no longer exist when the timer fires. The
    // comparison has to precede SelectCurrentTPPC, which sets the form's popup to the new category
    // and would make the two equal. The next dialog is left to the timer since OpenDetails still
    // owns this one.
    m_TPPCCategoryID = dialog->tppccategory()->currentIndex();
    // The form's popup still shows the category the dialog opened with.
    if (m_TPPCCategoryID != m_tppccategory->currentIndex())
        m_TPPCTimer->start();
    ShowTPPC();
    // The reload dropped the selection. Selecting the row again also brings the event and
    // category, as now stored, into the fields of the group.
    SelectCurrentTPPC();
    // One dialog is handled once: a further Closing from it would no longer reach this form.
    disconnect(dialog, nullptr, this, nullptr);
}

void ctFiveCommandments::SelectCurrentTPPC()
{
    // A plot turn deleted meanwhile has no row; the list then stays without a selection.
    const qint64 row = ListBoxIndexOfRowTag(m_lbTPPC, recordContext().CurrentTPPCId);
    if (row >= 0)
        m_lbTPPC->setCurrentItem(m_lbTPPC->topLevelItem(int(row)));
}

// Uses the category remembered by CloseDetails, while OpenDetails takes the plot turn from the
// context.
void ctFiveCommandments::TPPCTimer_Action() { OpenDetails(m_TPPCCategoryID); }

// --- The report ---------------------------------------------------------------------

void ctFiveCommandments::bntPrintSES_Pressed()
{
    // The page is put together at the press and passed on as finished text, so the preview needs
    // no access to the form.
    ShowPrintPreview(QStringLiteral("Print Five Commandments"), FiveCommandmentsPage(this));
}
