/*
 * Builds the narrative-device form from a table of control specs and wires its controls to
 * handlers. Choosing another idea refills the bound controls through DisplayQLNData; an
 * implication area whose column is empty answers with NoData, and its handler then shows a
 * template filled from AppState. Mouse entries into the tab panel and the archetype group come in
 * through an event filter and change the help key with setFld. The print button, or Return, turns
 * the present state of the controls into an HTML page for the preview. The constructor has to
 * build the controls first, then look them up by name, then connect them.
 */
#include "ctNarrativeDevice.h"

#include "ControlStyle.h"
#include "DisplayDataGuard.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "NarrativeDeviceReport.h"
#include "ProgramPictures.h"
#include "Quillnest.h"
#include "ReportTemplate.h"
#include "ShowPrintPreview.h"
#include "ctChooseIdea.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The starting texts of the two genre-implication areas.
const char* const kGlobalGenreTemplate =
    "Global Genre: @globalgenre\n"
    "Core Need: @ggCoreNeed\n"
    "\n"
    "Verbs of the Specific Problem (see POP) and resulting challenges for the Core Need of the Global Genre:\n"
    "\n"
    "[Fill in Verb 1]: [Describe the challenges for the Core Need]\n"
    "\n"
    "[Fill in Verb 2]: [Describe the challenges for the Core Need]";

// The placeholders have other names than in the global template, so ndDFPSupportiveGenre_NoData
// must pass exactly "supportivegenre" and "sgCoreNeed". Rename a placeholder here and its handler
// has to change with it.
const char* const kSupportiveGenreTemplate =
    "Supportive Genre: @supportivegenre\n"
    "Core Need: @sgCoreNeed\n"
    "\n"
    "Verbs of the Specific Problem (see POP) and resulting challenges for the Core Need of the Supportive Genre:\n"
    "\n"
    "[Fill in Verb 1]: [Describe the challenges for the Core Need]\n"
    "\n"
    "[Fill in Verb 2]: [Describe the challenges for the Core Need]";

// The cast is unchecked: it holds only because the "cnvIcon" entry, the one that uses this
// function, makes a HeaderPicture. Do not put it on an entry with another type.
void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_NarrativeDevice_200x200()); }

// For the two "..." buttons, which sit in the upper right corner of their group. Button1 spans 694
// to 724 in a group that ends at 744, which leaves 20 at the right; its text area ends at 40 + 642
// = 682, 12 before the button.
constexpr unsigned kTopRight = AnchorTop | AnchorRight;

// Form coordinates, whatever the parent. The choices are stored as 0-based
// indexes: their order is part of the data (the point-of-view summary and
// the avatar tool read it).
const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 590, 30}, .tabIndex = 1,
     .text = "The Narrative Device", .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 610, 58}, .tabIndex = 2,
     .text = "A meeting at a coffee table: How the Author tries to shed light on the problem of the Single Audience "
             "Member SAM",
     .init = StyleFormIntroduction},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 112, 764, 122}, .anchors = AnchorAll,
     .tabIndex = 3},
    {.name = "tpNarrativeDevice", .make = Make<QTabWidget>, .rect = {0, 246, 764, 420},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 4},
    {.name = "tabAuthor", .make = Make<QWidget>, .parent = "tpNarrativeDevice", .text = "Author"},
    {.name = "tabSAM", .make = Make<QWidget>, .parent = "tpNarrativeDevice", .text = "SAM"},
    {.name = "tabSAMProblem", .make = Make<QWidget>, .parent = "tpNarrativeDevice", .text = "SAM's problem"},

    // The Author.
    {.name = "Label3", .make = Make<QLabel>, .parent = "tabAuthor", .rect = {20, 284, 493, 20}, .tabIndex = 0,
     .text = "Who is the Author?", .init = StyleBoldLabel},
    {.name = "Label4", .make = Make<QLabel>, .parent = "tabAuthor", .rect = {20, 316, 724, 40}, .tabIndex = 1,
     .text = "The Author is someone who is capable of telling the POP as a story to shed light on SAM’s specific "
             "problem. To identify the author, ask yourself: Who is this person in the context of the story and what "
             "kind of role does he or she play?",
     .init = StyleFormWrappingLabel},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .parent = "tabAuthor", .rect = {20, 368, 724, 103}, .tabIndex = 2,
     .text = "Archetype"},
    {.name = "ndAuthorRole", .make = Make<qlnRadioGroup>, .parent = "GroupBox1", .rect = {40, 395, 684, 71},
     .tabIndex = 0,
     .text = "A Herald, who warns and helps SAM to identify the problem\n"
             "A Mentor who empowers and helps SAM to formulate and solve the problem\n"
             "A Threshold Guardian, who tests and illuminates the solution",
     .table = "Idea"},
    {.name = "GroupBox2", .make = Make<QGroupBox>, .parent = "tabAuthor", .rect = {20, 483, 724, 80}, .tabIndex = 3,
     .text = "Someone who does things as if ..."},
    {.name = "ndAuthorAsIf", .make = Make<qlnTextArea>, .parent = "GroupBox2", .rect = {40, 513, 684, 40},
     .tabIndex = 0,
     .hint = "e. g. \"As if an etherealist channels energy and information from the ship's core crystal and passes "
             "on the knowledge.\"",
     .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "GroupBox3", .make = Make<QGroupBox>, .parent = "tabAuthor", .rect = {20, 575, 724, 81}, .tabIndex = 4,
     .text = "Someone like an avatar in the story:"},
    {.name = "ndAuthorAvatar", .make = Make<qlnTextArea>, .parent = "GroupBox3", .rect = {40, 605, 684, 40},
     .tabIndex = 0, .hint = "e. g. \"Someone like Master Ferus.\"", .table = "Idea", .init = StyleScrollingTextArea,
     .spellCheck = true, .hideSelection = true},

    // SAM.
    {.name = "Label5", .make = Make<QLabel>, .parent = "tabSAM", .rect = {20, 284, 724, 20}, .tabIndex = 0,
     .text = "Who is your Single Audience Member SAM?", .init = StyleBoldLabel},
    {.name = "Label6", .make = Make<QLabel>, .parent = "tabSAM", .rect = {20, 316, 724, 40}, .tabIndex = 1,
     .text = "The Author needs to consider how much SAM knows, what SAM believes, what SAM's skills are so that he "
             "can decide what SAM needs to identify, formulate, or solve the problem.",
     .init = StyleFormWrappingLabel},
    {.name = "GroupBox4", .make = Make<QGroupBox>, .parent = "tabSAM", .rect = {20, 368, 724, 98}, .tabIndex = 2,
     .text = "SAM is ..."},
    {.name = "ndSAMOrigin", .make = Make<qlnRadioGroup>, .parent = "GroupBox4", .rect = {40, 404, 205, 45},
     .tabIndex = 0, .text = "... a member of the pond ...\n... a fish out of water ...", .table = "Idea"},
    {.name = "Label7", .make = Make<QLabel>, .parent = "GroupBox4", .rect = {257, 404, 467, 20}, .tabIndex = 1,
     .text = "... who has been / tries to ...", .init = StyleFormLabel},
    {.name = "ndSAMSpecific", .make = Make<qlnTextfield>, .parent = "GroupBox4", .rect = {257, 424, 467, 22},
     .tabIndex = 2, .hint = "e. g. \"... who has been a victim of covert action.\"", .table = "Idea",
     .init = StyleFormTextField},
    {.name = "GroupBox5", .make = Make<QGroupBox>, .parent = "tabSAM", .rect = {20, 478, 724, 96}, .tabIndex = 3,
     .text = "Connect SAM with the Protagonist of your story"},
    {.name = "Label8", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {40, 511, 694, 20}, .tabIndex = 0,
     .text = "Describe the status, orphanhood, and background of the protagonist whose actions will help SAM with "
             "his problem:",
     .init = StyleFormLabel},
    {.name = "ndSAMHow", .make = Make<qlnTextfield>, .parent = "GroupBox5", .rect = {40, 538, 684, 22},
     .tabIndex = 1, .hint = "e. g. \"Leader disgraced by failure to play covert game.\"", .table = "Idea",
     .init = StyleFormTextField},
    {.name = "GroupBox6", .make = Make<QGroupBox>, .parent = "tabSAM", .rect = {20, 584, 724, 72}, .tabIndex = 4,
     .text = "What role does the protagonist play on the surface of your story?"},
    {.name = "ndSAMRole", .make = Make<qlnTextfield>, .parent = "GroupBox6", .rect = {40, 620, 684, 22},
     .tabIndex = 0, .hint = "e. g. \"An aeronaut responsible for the lives of other people.\"", .table = "Idea",
     .init = StyleFormTextField},

    // SAM's problem.
    {.name = "Label9", .make = Make<QLabel>, .parent = "tabSAMProblem", .rect = {20, 284, 724, 20}, .tabIndex = 0,
     .text = "SAM has the same problem like the protagonist of your story.", .init = StyleFormLabel},
    {.name = "GroupBox7", .make = Make<QGroupBox>, .parent = "tabSAMProblem", .rect = {20, 316, 724, 76},
     .tabIndex = 1, .text = "The specific problem of the protagonist that you developed in the POP:"},
    {.name = "popDFPQuestion", .make = Make<qlnTextfield>, .parent = "GroupBox7", .rect = {40, 352, 684, 22},
     .tabIndex = 0, .hint = "e. g. \"When is the right time to act / wait?\"", .table = "Idea",
     .init = StyleFormTextField},
    {.name = "GroupBox8", .make = Make<QGroupBox>, .parent = "tabSAMProblem", .rect = {20, 404, 724, 120},
     .tabIndex = 2, .text = "Implications for the Core Need of your Global Genre:"},
    {.name = "ndDFPGlobalGenre", .make = Make<qlnTextArea>, .parent = "GroupBox8", .rect = {40, 440, 642, 68},
     .tabIndex = 0, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "Button1", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox8", .rect = {694, 440, 30, 20},
     .anchors = kTopRight, .tabIndex = 1, .text = "..."},
    {.name = "GroupBox9", .make = Make<QGroupBox>, .parent = "tabSAMProblem", .rect = {20, 542, 724, 120},
     .tabIndex = 3, .text = "Implications for the Core Need of your Supportive Genre"},
    {.name = "ndDFPSupportiveGenre", .make = Make<qlnTextArea>, .parent = "GroupBox9", .rect = {40, 578, 642, 68},
     .tabIndex = 0, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "Button2", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox9", .rect = {694, 578, 30, 20},
     .anchors = kTopRight, .tabIndex = 1, .text = "..."},

    {.name = "btnPrintND", .make = Make<QPushButton>, .rect = {584, 678, 180, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 5, .text = "Print Narrative Device",
     .init = StyleDefaultButton},
};

// Shows the template with the two values in an area whose column is
// empty, without storing it: the writer's first change stores it whole.
void offerTemplate(qlnTextArea* area, const char* templateText, const QString& captionName, const QString& caption,
                   const QString& needName, const QString& need)
{
    // The names are passed without the "@" that marks them in the template: the pair named
    // "globalgenre" belongs to "@globalgenre". The template goes through fromUtf8 because it is a
    // plain char array.
    const QString text = FillTemplate(QString::fromUtf8(templateText), {{captionName, caption}, {needName, need}});
    // The guard must exist before the text is set and lasts to the end of the function. It marks
    // the change as display only; without it the template would count as the writer's edit and be
    // stored in the idea just by being shown.
    DisplayDataGuard guard(*area);
    // Replaces whatever the area held, so call this only for an area whose column is empty, as the
    // two NoData handlers do.
    area->setPlainText(text);
}

} // namespace

// Every control comes from kControls; the members are only shortcuts to controls that Build has
// made, and the class has no delete for them. To add a control, add its table entry first, then a
// lookup here if a handler or an accessor needs it.
ctNarrativeDevice::ctNarrativeDevice(QWidget* parent)
    : qlnHelpForm(parent)
{
    setObjectName(QStringLiteral("ctNarrativeDevice"));
    // The form itself takes no focus by Tab or click, so the focus stays with its controls. Keys
    // still reach keyPressEvent, because Qt hands a key that the focused control ignores on to its
    // parents.
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    // The size is the one the coordinates in kControls are drawn for: the tab panel ends at 246 +
    // 420 = 666, and the print button at 678 + 20 = 698, just inside the height of 700. Before
    // this call there is nothing for the lookups below to find.
    FormBuilder::Build(this, {764, 700}, kControls);

    // The strings must match the .name entries in kControls, and the template type must match the
    // type given to Make there. The compiler checks neither, so a renamed control has to be
    // changed in both places.
    m_ctChooseIdea1 = Control<ctChooseIdea>(this, QStringLiteral("ctChooseIdea1"));
    m_tpNarrativeDevice = Control<QTabWidget>(this, QStringLiteral("tpNarrativeDevice"));
    m_GroupBox1 = Control<QGroupBox>(this, QStringLiteral("GroupBox1"));
    m_ndAuthorRole = Control<qlnRadioGroup>(this, QStringLiteral("ndAuthorRole"));
    m_ndAuthorAsIf = Control<qlnTextArea>(this, QStringLiteral("ndAuthorAsIf"));
    m_ndAuthorAvatar = Control<qlnTextArea>(this, QStringLiteral("ndAuthorAvatar"));
    m_ndSAMOrigin = Control<qlnRadioGroup>(this, QStringLiteral("ndSAMOrigin"));
    m_ndSAMSpecific = Control<qlnTextfield>(this, QStringLiteral("ndSAMSpecific"));
    m_ndSAMHow = Control<qlnTextfield>(this, QStringLiteral("ndSAMHow"));
    m_ndSAMRole = Control<qlnTextfield>(this, QStringLiteral("ndSAMRole"));
    m_popDFPQuestion = Control<qlnTextfield>(this, QStringLiteral("popDFPQuestion"));
    m_ndDFPGlobalGenre = Control<qlnTextArea>(this, QStringLiteral("ndDFPGlobalGenre"));
    m_Button1 = Control<qlnButtonEnlargeTA>(this, QStringLiteral("Button1"));
    m_ndDFPSupportiveGenre = Control<qlnTextArea>(this, QStringLiteral("ndDFPSupportiveGenre"));
    m_Button2 = Control<qlnButtonEnlargeTA>(this, QStringLiteral("Button2"));
    m_btnPrintND = Control<QPushButton>(this, QStringLiteral("btnPrintND"));

    // The tab panel and the group box receive their Enter events themselves; the form sees them
    // only through a filter. The filters come after the lookups, so eventFilter does not compare
    // against members that are still unset.
    m_tpNarrativeDevice->installEventFilter(this);
    m_GroupBox1->installEventFilter(this);
    // Only the chooser starts a refill from here; the form does not look for a change of idea by
    // itself.
    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this,
            &ctNarrativeDevice::ctChooseIdea1_SelectionChanged);
    // Both NoData signals are connected in the constructor, so a later fill that meets an empty
    // column finds the template handlers in place.
    connect(m_ndDFPGlobalGenre, &qlnTextArea::NoData, this, &ctNarrativeDevice::ndDFPGlobalGenre_NoData);
    connect(m_Button1, &QPushButton::clicked, this, &ctNarrativeDevice::Button1_Pressed);
    connect(m_ndDFPSupportiveGenre, &qlnTextArea::NoData, this, &ctNarrativeDevice::ndDFPSupportiveGenre_NoData);
    connect(m_Button2, &QPushButton::clicked, this, &ctNarrativeDevice::Button2_Pressed);
    // The button is the one way to the preview: keyPressEvent clicks it too instead of calling the
    // handler, so both routes end in the same slot.
    connect(m_btnPrintND, &QPushButton::clicked, this, &ctNarrativeDevice::btnPrintND_Pressed);
}

// Looked up by name at each call, as is Label2, since no handler in this class uses either of
// them. The controls the class works with are kept as members instead.
HeaderPicture* ctNarrativeDevice::cnvIcon() const { return Control<HeaderPicture>(this, QStringLiteral("cnvIcon")); }
QLabel* ctNarrativeDevice::Label2() const { return Control<QLabel>(this, QStringLiteral("Label2")); }

void ctNarrativeDevice::Event_Opening()
{
    // The key is set before the base class raises Opening, so whoever handles Opening finds the
    // form's key already in place.
    setFld(QStringLiteral("NarrativeDevice"));
    qlnHelpForm::Event_Opening();
}

// Turns Enter events of the two watched widgets into help keys. It only listens: the event goes on
// to the base class, whose answer decides whether the widget still gets it.
bool ctNarrativeDevice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        // GroupBox1 lies inside the tab panel. When the mouse comes from outside straight into the
        // group, Qt sends Enter to the outer widget first, so "NarrativeDevice" is set and then
        // "AuthorArchetypes". Going from the group back to the page around it is no new entry into
        // the panel, so the archetype key stays until the mouse has left the panel and come back.
        if (watched == m_tpNarrativeDevice)
            tpNarrativeDevice_MouseEnter();
        else if (watched == m_GroupBox1)
            GroupBox1_MouseEnter();
    }
    // Passing the event on matters: returning true here would keep Enter from the tab panel and
    // the group box, and skip any filtering the base class does.
    return qlnHelpForm::eventFilter(watched, event);
}

void ctNarrativeDevice::keyPressEvent(QKeyEvent* event)
{
    // Qt tells the main Return key (Key_Return) from the one on the number pad (Key_Enter); both
    // print. A control that uses Return itself, such as an area that starts a new line with it,
    // keeps the key, and it does not arrive here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() behaves like a press by the mouse: it emits clicked, and does nothing while the
        // button is disabled.
        m_btnPrintND->click();
        // Leaving without the base call keeps the event accepted, so the same key press does not
        // travel on to the window around the form.
        return;
    }
    qlnHelpForm::keyPressEvent(event);
}

// --- Handlers -------------------------------------------------------------------

void ctNarrativeDevice::ctChooseIdea1_SelectionChanged() { DisplayQLNData(); }

// The same key as in Event_Opening, so entering the panel from outside brings back the general
// explanation after the archetype one.
void ctNarrativeDevice::tpNarrativeDevice_MouseEnter() { setFld(QStringLiteral("NarrativeDevice")); }

// The key lasts until another setFld; leaving the group does not reset it.
void ctNarrativeDevice::GroupBox1_MouseEnter() { setFld(QStringLiteral("AuthorArchetypes")); }

// Answers the global area's report that its column is empty. Without an AppState both values are
// empty strings, and the template is still offered with its headings and the lines to fill in.
void ctNarrativeDevice::ndDFPGlobalGenre_NoData()
{
    // The state is the one of the idea just chosen: the chooser renews it
    // before the fill.
    offerTemplate(m_ndDFPGlobalGenre, kGlobalGenreTemplate, QStringLiteral("globalgenre"),
                  AppState ? AppState->GenreCaptionGlobal : QString(), QStringLiteral("ggCoreNeed"),
                  AppState ? AppState->GenreNeedGlobal : QString());
}

// The counterpart for the supportive genre, with its own template, names and state fields. The
// pairs must stay together, since offerTemplate does not check that a name occurs in the template
// it is given.
void ctNarrativeDevice::ndDFPSupportiveGenre_NoData()
{
    // AppState is read at each NoData, so an area that is still empty gets the caption and need
    // valid at that fill. A text already stored is not renewed when the genre changes, because its
    // column is no longer empty.
    offerTemplate(m_ndDFPSupportiveGenre, kSupportiveGenreTemplate, QStringLiteral("supportivegenre"),
                  AppState ? AppState->GenreCaptionSupportive : QString(), QStringLiteral("sgCoreNeed"),
                  AppState ? AppState->GenreNeedSupportive : QString());
}

// The button is told its area here and nowhere else in this class; the pairing with the area
// beside it is made by hand. If the areas change places, Button1_Pressed and Button2_Pressed must
// follow.
void ctNarrativeDevice::Button1_Pressed() { m_Button1->ShowDlgEnlargedTxt(m_ndDFPGlobalGenre); }

void ctNarrativeDevice::Button2_Pressed() { m_Button2->ShowDlgEnlargedTxt(m_ndDFPSupportiveGenre); }

void ctNarrativeDevice::btnPrintND_Pressed()
{
    // The page is complete before the preview starts, because it is passed as an argument. It
    // holds what the controls show at that moment, so later edits need another press to appear in
    // print.
    ShowPrintPreview(QStringLiteral("Print Narrative Device"), NarrativeDevicePage(this));
}
