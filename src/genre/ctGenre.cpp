/*
 * Builds the genre form from a table of controls and keeps it in step with the current idea. The
 * constructor builds the controls, looks them up by name, connects them and reads the idea's
 * stored choices; the opening steps run later, from the controls themselves. When the idea chooser
 * reports a change, the choices are read again and replayed into the controls, whose own change
 * handlers then run. A startup flag is set during that replay and keeps the tabs after the first
 * from setting help keys and pages. Pages pass through setHTMLCode, which loads them at once or,
 * on Windows, after a delay.
 */
#include "ctGenre.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GenreLists.h"
#include "GlobalRoutines.h"
#include "HeaderPicture.h"
#include "HtmlViewer.h"
#include "ListBoxStyle.h"
#include "OpeningStep.h"
#include "OperatingSystem.h"
#include "ProgramPictures.h"
#include "RadioGroup.h"
#include "ReportTemplate.h"
#include "ctChooseIdea.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The casts in these init functions are unchecked: a function may stand only in a table row whose
// .make creates the class it casts to or one derived from it, as WithOpening is from its base.
void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_Genre_200x200()); }

// These buttons start disabled, since nothing is chosen when the form is built.
// ctChooseIdea1_SelectionChanged, for one, enables btnContent once both lists have a selected row
// and there is an idea.
void setUpDisabledButton(QWidget* w)
{
    auto* b = static_cast<QPushButton*>(w);
    // In a dialog an auto-default button becomes the default one while it has the focus, and would
    // take Return away from the print button.
    b->setAutoDefault(false);
    b->setEnabled(false);
}

void setUpPrintButton(QWidget* w)
{
    // Return presses it where no other control takes the key (keyPressEvent).
    auto* b = static_cast<QPushButton*>(w);
    b->setAutoDefault(false);
    b->setDefault(true);
}

void setUpList(QAbstractItemView* list, bool focusRing)
{
    // SelectedRow returns the first selected item only, which is the whole selection as long as a
    // list allows no more than one.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setDragEnabled(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Has an effect on macOS only.
    list->setAttribute(Qt::WA_MacShowFocusRect, focusRing);
}

void setUpValueList(QWidget* w) { setUpList(static_cast<QListWidget*>(w), false); }
void setUpMediumList(QWidget* w) { setUpList(static_cast<QListWidget*>(w), true); }

void setUpGenreList(QWidget* w)
{
    // Two columns, so a row added to this list brings two cells; its tag sits in column 0, where
    // ListRowTag looks for it.
    StyleListBox(w, {QStringLiteral("Content-Genre"), QStringLiteral("Scope")});
    static_cast<QTreeWidget*>(w)->setDragEnabled(false);
    w->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void setUpSubGenreField(QWidget* w)
{
    auto* field = static_cast<qlnTextfield*>(w);
    // Stops typing only: code can still put a sub-genre's text into the field.
    field->setReadOnly(true);
    field->setToolTip(QStringLiteral("Sub-genre"));
    SetPaletteColor(field, QPalette::Text, Qt::black);
    SetPaletteColor(field, QPalette::Base, Qt::white);
}

void setUpTextArea(QWidget* w)
{
    StyleLongTextArea(w);
    static_cast<QPlainTextEdit*>(w)->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The two buttons stand side by side, as the 22 points of height in the table leave room for one
// line.
void setUpStyleCategory(QWidget* w) { static_cast<RadioGroup*>(w)->setOrientation(Qt::Horizontal); }

// Rectangles are in the form's coordinates, for nested controls too: GroupBox9 starts at y 481
// though its parent GroupBox1 is only 366 high, and so lies 481 - 313 = 168 below that parent's
// top. A parent's row stands above those of its children. The opening steps follow the order of
// the rows, which is why ctChooseIdea1 comes after the controls it restores, while the Tab key
// follows tabIndex. The order of the five pages gives the indexes that tpGenre_PanelChanged
// switches on.
const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 590, 30}, .tabIndex = 1, .text = "Genre",
     .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 622, 58}, .tabIndex = 2,
     .text = "Five dimensions of genre that tell your audience what to expect from your story. Choosing the genre "
             "is the foundation for your work.",
     .init = StyleFormIntroduction},
    {.name = "tpGenre", .make = Make<WithOpening<QTabWidget>>, .rect = {0, 265, 356, 421},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 4},
    {.name = "pgContent", .make = Make<QWidget>, .parent = "tpGenre", .text = "Content"},
    {.name = "pgTime", .make = Make<QWidget>, .parent = "tpGenre", .text = "Time"},
    {.name = "pgStructure", .make = Make<QWidget>, .parent = "tpGenre", .text = "Structure"},
    {.name = "pgStyle", .make = Make<QWidget>, .parent = "tpGenre", .text = "Style"},
    {.name = "pgReality", .make = Make<QWidget>, .parent = "tpGenre", .text = "Reality"},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .parent = "pgContent", .rect = {16, 313, 323, 366},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 4},
    {.name = "GroupBox8", .make = Make<QGroupBox>, .parent = "GroupBox1", .rect = {36, 328, 283, 141},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 6, .text = "Spectrum of the Core Value at stake"},
    {.name = "lbCoreValue", .make = Make<QListWidget>, .parent = "GroupBox8", .rect = {51, 357, 253, 100},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = setUpValueList},
    {.name = "GroupBox9", .make = Make<QGroupBox>, .parent = "GroupBox1", .rect = {36, 481, 283, 155},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 7, .text = "Global Content- and Sub Genre"},
    {.name = "lbContentGenre", .make = Make<QTreeWidget>, .parent = "GroupBox9", .rect = {51, 512, 253, 82},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 0, .init = setUpGenreList},
    {.name = "GenreGlobalSub", .make = Make<qlnTextfield>, .parent = "GroupBox9", .rect = {51, 603, 211, 22},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 2, .hint = "Sub genre", .table = "Idea",
     .init = setUpSubGenreField},
    {.name = "btnSubGenre", .make = Make<QPushButton>, .parent = "GroupBox9", .rect = {274, 603, 30, 20},
     .tabIndex = 3, .text = "...", .init = setUpDisabledButton},
    {.name = "btnContent", .make = Make<QPushButton>, .parent = "GroupBox1", .rect = {36, 648, 283, 20},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 8, .text = "Set global content genre",
     .init = setUpDisabledButton},
    {.name = "GroupBox3", .make = Make<QGroupBox>, .parent = "pgTime", .rect = {20, 303, 316, 167}, .tabIndex = 1,
     .text = "Audience experience"},
    {.name = "rgTime", .make = Make<WithOpening<RadioGroup>>, .parent = "GroupBox3", .rect = {40, 328, 283, 135},
     .tabIndex = 0,
     .text = "Flash Fiction (Less than 1.000 words)\nShort Story (up to 7,500 words)\nNovelette (7,500 \u2013 17,500 "
             "words)\nNovella (17,500 \u2013 40,000 words)\nNovel (40,000 - 100,000 words)\nEpic Novel (> 100,000 "
             "words)"},
    {.name = "Label6", .make = Make<QLabel>, .parent = "pgStructure", .rect = {20, 313, 316, 20}, .tabIndex = 0,
     .text = "What structure are you planning for your story?", .init = StyleFormLabel},
    {.name = "gbStructure", .make = Make<QGroupBox>, .parent = "pgStructure", .rect = {20, 345, 316, 115},
     .tabIndex = 1, .text = "Structure"},
    {.name = "rgStructure", .make = Make<WithOpening<RadioGroup>>, .parent = "gbStructure",
     .rect = {40, 376, 265, 71}, .tabIndex = 0, .text = "Archplot\nMiniplot\nAntiplot"},
    {.name = "Label7", .make = Make<QLabel>, .parent = "pgStyle", .rect = {20, 313, 316, 20}, .tabIndex = 0,
     .text = "What is the Style Genre for your story?", .init = StyleFormLabel},
    {.name = "GroupBox5", .make = Make<QGroupBox>, .parent = "pgStyle", .rect = {20, 345, 316, 289},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 1, .text = "Style"},
    {.name = "rgStyleCategory", .make = Make<WithOpening<RadioGroup>>, .parent = "GroupBox5",
     .rect = {40, 408, 159, 22}, .tabIndex = 0, .text = "Drama\nComedy", .init = setUpStyleCategory},
    {.name = "Label8", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {40, 381, 68, 20}, .tabIndex = 1,
     .text = "Category", .init = StyleBoldLabel},
    {.name = "lbStyleMedium", .make = Make<WithOpening<QListWidget>>, .parent = "GroupBox5",
     .rect = {40, 467, 276, 147}, .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 2,
     .init = setUpMediumList},
    {.name = "Label12", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {40, 442, 100, 20}, .tabIndex = 3,
     .text = "Medium", .init = StyleBoldLabel},
    {.name = "Label9", .make = Make<QLabel>, .parent = "pgReality", .rect = {20, 313, 316, 20}, .tabIndex = 0,
     .text = "How realistic will your story be?", .init = StyleFormLabel},
    {.name = "GroupBox6", .make = Make<QGroupBox>, .parent = "pgReality", .rect = {20, 345, 316, 224},
     .tabIndex = 1, .text = "Reality"},
    {.name = "rgReality", .make = Make<WithOpening<RadioGroup>>, .parent = "GroupBox6", .rect = {40, 373, 276, 89},
     .tabIndex = 0, .text = "Absurdism\nFactualism\nRealism\nFantasy"},
    {.name = "GenreRealityComment", .make = Make<qlnTextArea>, .parent = "GroupBox6", .rect = {40, 474, 276, 79},
     .tabIndex = 1, .hint = "Your comment", .table = "Idea", .init = setUpTextArea, .spellCheck = true},
    {.name = "btnTime", .make = Make<QPushButton>, .parent = "pgTime", .rect = {20, 606, 316, 20}, .tabIndex = 4,
     .text = "Set time genre", .init = setUpDisabledButton},
    {.name = "btnStructure", .make = Make<QPushButton>, .parent = "pgStructure", .rect = {20, 472, 316, 20},
     .tabIndex = 2, .text = "Set structure genre", .init = setUpDisabledButton},
    {.name = "btnStyle", .make = Make<QPushButton>, .parent = "pgStyle", .rect = {20, 646, 316, 20},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 2, .text = "Set style genre", .init = setUpDisabledButton},
    {.name = "btnReality", .make = Make<QPushButton>, .parent = "pgReality", .rect = {20, 581, 316, 20},
     .tabIndex = 2, .text = "Set reality genre", .init = setUpDisabledButton},
    {.name = "GroupBox7", .make = Make<QGroupBox>, .parent = "pgTime", .rect = {20, 482, 316, 112}, .tabIndex = 5,
     .text = "Duration: Time for avatars in the story"},
    {.name = "taTimeAvatar", .make = Make<QPlainTextEdit>, .parent = "GroupBox7", .rect = {40, 514, 276, 65},
     .tabIndex = 0, .init = setUpTextArea, .spellCheck = true},
    {.name = "GroupBox2", .make = Make<QGroupBox>, .rect = {368, 265, 412, 421}, .anchors = AnchorAll, .tabIndex = 5,
     .text = "Genre frame"},
    {.name = "html", .make = Make<HtmlViewer>, .parent = "GroupBox2", .rect = {388, 301, 372, 365},
     .anchors = AnchorAll, .tabIndex = 0},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 112, 780, 141},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 3},
    {.name = "btnPrintFCL", .make = Make<QPushButton>, .rect = {0, 697, 356, 20},
     .anchors = AnchorLeft | AnchorBottom, .tabIndex = 6, .text = "Print Five Leaf Genre Clover for your story",
     .init = setUpPrintButton},
};

// Group boxes show their captions in bold; what they hold keeps the
// form's own font, but for the labels that are bold themselves.
void boldCaptionsOnly(QWidget* form)
{
    // A child with no font of its own takes over its parent's, so a bold box would turn its whole
    // content bold; the second pass takes that back.
    for (QGroupBox* box : form->findChildren<QGroupBox*>())
        StyleBoldCaption(box);
    for (QGroupBox* box : form->findChildren<QGroupBox*>())
        for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A nested box keeps the bold caption from the first pass. What it holds is treated
            // when the outer loop reaches that box itself, as with lbCoreValue in GroupBox8, which
            // lies in GroupBox1.
            if (qobject_cast<QGroupBox*>(w) || w->objectName() == QLatin1String("Label8")
                || w->objectName() == QLatin1String("Label12"))
                continue;
            StyleNotBold(w);
        }
}

} // namespace

ctGenre::ctGenre(QWidget* parent)
    : qlnHelpForm(parent)
{
    setObjectName(QStringLiteral("ctGenre"));
    // The form itself stays out of the Tab ring; its controls take the focus.
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    FormBuilder::Build(this, {780, 720}, kControls);
    boldCaptionsOnly(this);

    // Control finds a control by the name its table row gave it, so these lines must come after
    // Build, and a renamed row has to be renamed here as well.
    m_cnvIcon = Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
    m_tpGenre = Control<QTabWidget>(this, QStringLiteral("tpGenre"));
    m_GroupBox1 = Control<QGroupBox>(this, QStringLiteral("GroupBox1"));
    m_lbCoreValue = Control<QListWidget>(this, QStringLiteral("lbCoreValue"));
    m_lbContentGenre = Control<QTreeWidget>(this, QStringLiteral("lbContentGenre"));
    m_GenreGlobalSub = Control<qlnTextfield>(this, QStringLiteral("GenreGlobalSub"));
    m_btnSubGenre = Control<QPushButton>(this, QStringLiteral("btnSubGenre"));
    m_btnContent = Control<QPushButton>(this, QStringLiteral("btnContent"));
    m_GroupBox3 = Control<QGroupBox>(this, QStringLiteral("GroupBox3"));
    m_rgTime = Control<RadioGroup>(this, QStringLiteral("rgTime"));
    m_gbStructure = Control<QGroupBox>(this, QStringLiteral("gbStructure"));
    m_rgStructure = Control<RadioGroup>(this, QStringLiteral("rgStructure"));
    m_GroupBox5 = Control<QGroupBox>(this, QStringLiteral("GroupBox5"));
    m_rgStyleCategory = Control<RadioGroup>(this, QStringLiteral("rgStyleCategory"));
    m_lbStyleMedium = Control<QListWidget>(this, QStringLiteral("lbStyleMedium"));
    m_GroupBox6 = Control<QGroupBox>(this, QStringLiteral("GroupBox6"));
    m_rgReality = Control<RadioGroup>(this, QStringLiteral("rgReality"));
    m_GenreRealityComment = Control<qlnTextArea>(this, QStringLiteral("GenreRealityComment"));
    m_btnTime = Control<QPushButton>(this, QStringLiteral("btnTime"));
    m_btnStructure = Control<QPushButton>(this, QStringLiteral("btnStructure"));
    m_btnStyle = Control<QPushButton>(this, QStringLiteral("btnStyle"));
    m_btnReality = Control<QPushButton>(this, QStringLiteral("btnReality"));
    m_taTimeAvatar = Control<QPlainTextEdit>(this, QStringLiteral("taTimeAvatar"));
    m_html = Control<HtmlViewer>(this, QStringLiteral("html"));
    m_ctChooseIdea1 = Control<ctChooseIdea>(this, QStringLiteral("ctChooseIdea1"));
    m_btnPrintFCL = Control<QPushButton>(this, QStringLiteral("btnPrintFCL"));

    m_TimerHTML = new QTimer(this);
    m_TimerHTML->setObjectName(QStringLiteral("TimerHTML"));
    m_TimerHTML->setInterval(1000);
    // One start gives one load; without this the page would be loaded again every second.
    m_TimerHTML->setSingleShot(true);

    for (QWidget* w : {static_cast<QWidget*>(m_GroupBox1), static_cast<QWidget*>(m_lbContentGenre),
                       static_cast<QWidget*>(m_lbCoreValue), static_cast<QWidget*>(m_GroupBox3),
                       static_cast<QWidget*>(m_taTimeAvatar), static_cast<QWidget*>(m_gbStructure),
                       static_cast<QWidget*>(m_GroupBox5), static_cast<QWidget*>(m_GroupBox6)})
        w->installEventFilter(this);

    // OnOpening casts to a reference, so a control whose table row does not use WithOpening would
    // throw std::bad_cast here. The order of these six lines does not matter, as they only store
    // the steps.
    OnOpening(m_tpGenre, [this] { tpGenre_Opening(); });
    OnOpening(m_rgTime, [this] { rgTime_Opening(); });
    OnOpening(m_rgStructure, [this] { rgStructure_Opening(); });
    OnOpening(m_rgStyleCategory, [this] { rgStyleCategory_Opening(); });
    OnOpening(m_lbStyleMedium, [this] { lbStyleMedium_Opening(); });
    OnOpening(m_rgReality, [this] { rgReality_Opening(); });

    // Connected after the build, so a panel change raised while the pages are being added does not
    // run a handler on a half-made form.
    connect(m_tpGenre, &QTabWidget::currentChanged, this, &ctGenre::tpGenre_PanelChanged);
    connect(m_lbCoreValue, &QListWidget::itemSelectionChanged, this, &ctGenre::lbCoreValue_SelectionChanged);
    connect(m_lbContentGenre, &QTreeWidget::itemSelectionChanged, this, &ctGenre::lbContentGenre_SelectionChanged);
    connect(m_btnSubGenre, &QPushButton::clicked, this, &ctGenre::btnSubGenre_Pressed);
    connect(m_btnContent, &QPushButton::clicked, this, &ctGenre::btnContent_Pressed);
    connect(m_rgTime, &RadioGroup::SelectionChanged, this, &ctGenre::rgTime_SelectionChanged);
    connect(m_rgStructure, &RadioGroup::SelectionChanged, this, &ctGenre::rgStructure_SelectionChanged);
    connect(m_rgStyleCategory, &RadioGroup::SelectionChanged, this, &ctGenre::rgStyleCategory_SelectionChanged);
    connect(m_lbStyleMedium, &QListWidget::itemSelectionChanged, this, &ctGenre::lbStyleMedium_SelectionChanged);
    connect(m_rgReality, &RadioGroup::SelectionChanged, this, &ctGenre::rgReality_SelectionChanged);
    connect(m_btnTime, &QPushButton::clicked, this, &ctGenre::btnTime_Pressed);
    connect(m_btnStructure, &QPushButton::clicked, this, &ctGenre::btnStructure_Pressed);
    connect(m_btnStyle, &QPushButton::clicked, this, &ctGenre::btnStyle_Pressed);
    connect(m_btnReality, &QPushButton::clicked, this, &ctGenre::btnReality_Pressed);
    // textChanged also comes from setPlainText, so restoring the stored text runs this handler
    // just as typing does.
    connect(m_taTimeAvatar, &QPlainTextEdit::textChanged, this, &ctGenre::taTimeAvatar_TextChanged);
    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this, &ctGenre::ctChooseIdea1_SelectionChanged);
    connect(m_btnPrintFCL, &QPushButton::clicked, this, &ctGenre::btnPrintFCL_Pressed);
    connect(m_TimerHTML, &QTimer::timeout, this, &ctGenre::TimerHTML_Action);

    // Read already here because the opening steps run before the chooser's first selection, which
    // reads the choices again.
    m_stored = GenreChoices::OfIdea(ideaId());
}

// These accessors search by name at each call instead of holding a pointer; the name must match
// the .name of the table row.
QLabel* ctGenre::Label1() const { return Control<QLabel>(this, QStringLiteral("Label1")); }
QLabel* ctGenre::Label2() const { return Control<QLabel>(this, QStringLiteral("Label2")); }
QGroupBox* ctGenre::GroupBox8() const { return Control<QGroupBox>(this, QStringLiteral("GroupBox8")); }
QGroupBox* ctGenre::GroupBox9() const { return Control<QGroupBox>(this, QStringLiteral("GroupBox9")); }
QLabel* ctGenre::Label6() const { return Control<QLabel>(this, QStringLiteral("Label6")); }
QLabel* ctGenre::Label7() const { return Control<QLabel>(this, QStringLiteral("Label7")); }
QLabel* ctGenre::Label8() const { return Control<QLabel>(this, QStringLiteral("Label8")); }
QLabel* ctGenre::Label12() const { return Control<QLabel>(this, QStringLiteral("Label12")); }
QLabel* ctGenre::Label9() const { return Control<QLabel>(this, QStringLiteral("Label9")); }
QGroupBox* ctGenre::GroupBox7() const { return Control<QGroupBox>(this, QStringLiteral("GroupBox7")); }
QGroupBox* ctGenre::GroupBox2() const { return Control<QGroupBox>(this, QStringLiteral("GroupBox2")); }

// The form's record context holds the id. Anything below 1 means no idea: OfIdea then gives no
// choices and the content button stays disabled.
qint64 ctGenre::ideaId() { return recordContext().CurrentProjectID; }

bool ctGenre::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        // Qt sends Enter when the pointer comes into a widget from outside, not when it returns
        // from one of its children. Going from lbCoreValue straight to lbContentGenre therefore
        // gives GroupBox1 no new Enter, and the genre list has to be watched itself to bring the
        // ContentGenre key back. In the same way taTimeAvatar is watched because it lies in
        // GroupBox7, outside GroupBox3.
        if (watched == m_GroupBox1 || watched == m_lbContentGenre)
            GroupBox1_MouseEnter();
        else if (watched == m_lbCoreValue)
            lbCoreValue_MouseEnter();
        else if (watched == m_GroupBox3 || watched == m_taTimeAvatar)
            GroupBox3_MouseEnter();
        else if (watched == m_gbStructure)
            gbStructure_MouseEnter();
        else if (watched == m_GroupBox5)
            GroupBox5_MouseEnter();
        else if (watched == m_GroupBox6)
            GroupBox6_MouseEnter();
    }
    // The filter only looks on: the event goes to the base class whether or not a key was set.
    return qlnHelpForm::eventFilter(watched, event);
}

void ctGenre::keyPressEvent(QKeyEvent* event)
{
    // The print button is the form's default button: Return and Enter press
    // it when no control took the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_btnPrintFCL->isEnabled()) {
        // click() raises clicked, so the key takes the same way to btnPrintFCL_Pressed as the
        // mouse does.
        m_btnPrintFCL->click();
        event->accept();
        return;
    }
    // Also reached by Return and Enter while the print button is disabled.
    qlnHelpForm::keyPressEvent(event);
}

// --- Help keys and the tab panel ----------------------------------------------------

void ctGenre::GroupBox1_MouseEnter() { setFld(QStringLiteral("ContentGenre")); }
void ctGenre::lbCoreValue_MouseEnter() { setFld(QStringLiteral("FCFCoreValue")); }
void ctGenre::GroupBox3_MouseEnter() { setFld(QStringLiteral("TimeGenre")); }
void ctGenre::gbStructure_MouseEnter() { setFld(QStringLiteral("StructureGenre")); }
void ctGenre::GroupBox5_MouseEnter() { setFld(QStringLiteral("StyleGenre")); }
void ctGenre::GroupBox6_MouseEnter() { setFld(QStringLiteral("RealityGenre")); }

void ctGenre::tpGenre_Opening()
{
    // The Content tab is in front already when the window opens, so no panel change sets its key;
    // this step does it instead.
    DisplayQLNData();
    setFld(QStringLiteral("ContentGenre"));
}

void ctGenre::tpGenre_PanelChanged(int index)
{
    // While the stored choices are put back only the Content tab explains
    // itself; the key goes first, then the page of what the tab shows.
    switch (index) {
    // Not held back by the startup flag, because restoreKinds ends by switching to this tab while
    // the flag is set. If the tab was in front before, the switch raises no signal and this case
    // does not run.
    case 0:
        setFld(QStringLiteral("ContentGenre"));
        setHTMLCode(HTMLGenreContent());
        break;
    case 1:
        // During a restore neither the key nor the page is touched, so the work of building a page
        // that would be replaced at once is spared.
        if (!isStartup()) {
            setFld(QStringLiteral("TimeGenre"));
            setHTMLCode(HTMLGenreTime());
        }
        break;
    case 2:
        if (!isStartup()) {
            setFld(QStringLiteral("StructureGenre"));
            setHTMLCode(HTMLGenreStructure());
        }
        break;
    case 3:
        if (!isStartup()) {
            // The style page needs both halves of the choice. With Comedy chosen and no medium
            // selected, SelectedRow gives -1 and the page is not built.
            if (m_rgStyleCategory->SelectedIndex() >= 0 && SelectedRow(m_lbStyleMedium) >= 0) {
                setFld(QStringLiteral("StyleGenre"));
                setHTMLCode(HTMLGenreStyle());
            } else {
                // The key is emptied so that the explanation of the tab left before does not stay;
                // the page area keeps the page it had.
                setFld(QString());
            }
        }
        break;
    case 4:
        if (!isStartup()) {
            setFld(QStringLiteral("RealityGenre"));
            setHTMLCode(HTMLGenreReality());
        }
        break;
    // QTabWidget reports -1 when it has no page left, which needs no action.
    default:
        break;
    }
}

// --- The page area ----------------------------------------------------------------

void ctGenre::setHTMLCode(const QString& page)
{
    // Stored before the load is asked for, so that a delayed load finds the newest text. On
    // Windows, writes at 0, 400 and 800 ms lead to a single load at about 1800 ms, with the third
    // text.
    m_mHTMLCode = page;
    // Asked at every write. On Windows the page shows when the timer fires,
    // with the text held then; a write while it waits starts the wait anew.
    if (RunsOnWindows())
        m_TimerHTML->start();
    else
        LoadHTML();
}

void ctGenre::TimerHTML_Action() { LoadHTML(); }


// --- The idea change and the restore ------------------------------------------------

void ctGenre::setIsStartup(bool value)
{
    // Set before the replay, since the handlers it sets off ask isStartup(). Passing true does
    // more than set the flag: it replays m_stored, which must therefore hold the right idea's
    // choices by then. Passing false only clears the flag.
    m_misStartup = value;
    if (value)
        restoreKinds(m_stored);
}

// Puts back the time, structure, style and reality choices; the content genre is left to the list
// fills in ctChooseIdea1_SelectionChanged. Stored ids count from 1 in the order of the captions in
// the table: a GenreTimeID of 5 becomes button 4, "Novel", and 0 becomes -1, no button. Reordering
// the captions would thus change what stored ideas show. The medium is found by its row tag
// instead, so its list has to be filled before this runs.
void ctGenre::restoreKinds(const GenreChoices& stored)
{
    // Each change runs the control's own change handling, as a choice of
    // the writer's would: pages and button states follow.
    m_rgTime->setSelectedIndex(GenreChoices::ButtonOf(stored.GenreTimeID));
    // Replaces the text even when the stored one is empty, so nothing of the previous idea's text
    // stays in the area.
    m_taTimeAvatar->setPlainText(stored.GenreTimeAvatar);
    m_rgStructure->setSelectedIndex(GenreChoices::ButtonOf(stored.GenreStructureID));
    m_rgStyleCategory->setSelectedIndex(GenreChoices::ButtonOf(stored.GenreStyleCategoryID));
    // No match keeps the medium selected before.
    for (int row = 0; row < m_lbStyleMedium->count(); ++row)
        if (ListRowTag(m_lbStyleMedium, row) == stored.GenreStyleMediumID)
            SelectListRow(m_lbStyleMedium, row);
    m_rgReality->setSelectedIndex(GenreChoices::ButtonOf(stored.GenreRealityID));
    // Comes last, so that the writer starts on the Content tab whichever tab was in front for the
    // idea before.
    m_tpGenre->setCurrentIndex(0);
}

void ctGenre::ctChooseIdea1_SelectionChanged()
{
    // The chooser has made its idea the form's (and the program's): the
    // form now shows that idea's stored choices.
    m_stored = GenreChoices::OfIdea(ideaId());
    // A copy, so that the ids used further down stay those read from the row even if a change
    // handler run on the way writes to m_stored.
    const GenreChoices stored = m_stored;
    const PendingSubGenre storedSub = StoredSubGenre(stored);
    m_storedSub = storedSub;
    DisplayQLNData();
    // Set here for the refill of the lists and once more after it, in case a selection change in
    // between replaces it.
    setPendingSubGenre(storedSub);
    // Needs the m_stored assigned above: this call replays it into the controls. The flag then
    // stays set while both lists are refilled.
    setIsStartup(true);
    populateLBValue(m_lbCoreValue, false);
    populateLBGenre(m_lbContentGenre, false);
    // The id of the external genre for GenreGlobal 0 and of the internal one for 1. It is 0 when
    // no genre leads, but also when the leading side has no genre stored.
    const qint64 global = stored.GenreIDGlobal();
    // Without a leading genre there is no page to show, and the one of the idea before must not
    // remain.
    if (global == 0)
        setHTMLCode(QString());
    // Has to be reached on every path: with the flag left set, the Time, Structure, Style and
    // Reality tabs would set neither their key nor their page. It is cleared before the selection
    // below, which so counts as a choice made outside the restore.
    setIsStartup(false);
    // Acts only when the fill left no row selected, so a selection it did make is not repeated.
    if (global > 0 && SelectedRow(m_lbContentGenre) < 0) {
        // The fill's selection was taken as choosing the leading genre
        // again (it was the genre selected before the change).
        const qint64 row = ListBoxIndexOfRowTag(m_lbContentGenre, global);
        // The leading genre may have no row in the list; then nothing is highlighted and the
        // button below ends up disabled.
        if (row >= 0)
            SelectListRow(m_lbContentGenre, int(row));
    }
    // The field ends on the sub-genre stored with the idea, as long as it
    // belongs to the genre highlighted.
    setPendingSubGenre(storedSub);
    // Read anew, as the selection just above may have changed it. With -1 there is no genre to
    // compare with, and the pending sub-genre stays as it was set.
    const int highlighted = SelectedRow(m_lbContentGenre);
    if (highlighted >= 0)
        keepPendingFor(ListRowTag(m_lbContentGenre, highlighted));
    // The set button left by the idea before does not outlive the change:
    // it follows what the lists now hold.
    m_btnContent->setEnabled(highlighted >= 0 && SelectedRow(m_lbCoreValue) >= 0 && ideaId() >= 1);
}
