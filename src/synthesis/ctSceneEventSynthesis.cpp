/*
 * Builds the scene event synthesis form from a table of control rows and runs its tabs, its
 * formula popup and its print button. The constructor makes the controls, looks up by name those
 * the code needs and connects them last. LoadSceneRow() puts a scene's popup values into the form,
 * and a change of formula refits the formula tab and stores the choice program-wide in
 * SysSettings. SysFormulaModel() reads that setting back, so that a scene without a formula can
 * take it over. Switching tabs or moving the pointer onto the tabs or the formula popup selects
 * the matching help key, and printing hands the whole form to the report's page function.
 */
#include "ctSceneEventSynthesis.h"

#include "ControlStyle.h"
#include "DisplayDataGuard.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "PopupRows.h"
#include "ProgramPictures.h"
#include "SceneEventSynthesisReport.h"
#include "ShowPrintPreview.h"
#include "ctChooseIdea.h"
#include "ctSceneData.h"
#include "ctScenes.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <iterator>

namespace {

// The caption that identifies the setting in SysSettings. Writing and reading both search by it,
// and the write is an UPDATE, which adds no row, so the table needs a row with this caption before
// a choice can be kept.
const QString kFormulaSetting = QStringLiteral("SES_Formula");

// What each formula sets, by its row in sesformulaid (row 0, none chosen,
// changes nothing and has the empty key).
struct Formula {
    // Shown through fromUtf8(), as the first headline contains a typographic apostrophe.
    const char* headline;
    const char* receipt;
    // Height in form units. Together with fieldHeight it makes 100 in both entries, so a taller
    // pattern is paid for by a shorter answer field and the field's lower edge stays where it is.
    // A new entry should keep that sum.
    int receiptHeight;
    int fieldHeight;
    // Read through fromLatin1(), so the key must stay within plain Latin-1 characters.
    const char* helpKey;
};

// Entry i belongs to popup row i + 1, because row 0 is the placeholder: "Mirequay" is row 1 and
// uses entry 0, "Scene Synopsis" is row 2 and uses entry 1. The order must follow the row texts of
// sesformulaid in kControls. Entry 0 also supplies the texts the two labels start with.
const Formula kFormulas[] = {
    {"What Story Event sums up the scene’s OTS, ATS, and BTS change?",
     "[Ending Value BTS] results when [POV-avatar performs ATS Essential Tactic] by [Climax OTS] despite [Tradeoff].",
     20, 80, "SES_FormulaMQ"},
    {"Describe initial action, progressive complications, turning point and climax",
     "When the POV-Avatar has/does/wants/gets A, he experiences/tries/learns B, only to discover that C now happens; "
     "and he must respond by doing D.",
     40, 60, "SES_FormulaVZ"},
};

// The space between the pattern and the answer field.
constexpr int kFieldGap = 12;

// The help keys of the tabs before the formula tab, by tab index.
const char* const kTabKeys[] = {"SES_SceneData", "SES_OTS", "SES_ATS", "SES_BTS", "SES_Tradeoff"};
// The tab's index follows from the order of the page rows in kControls: tabSceneData is 0 and
// tabFormula is 5. It is also the number of keys in kTabKeys, so adding or moving a tab means
// changing all three together.
constexpr int kFormulaTab = 5;

// The cast is unchecked, so this may serve only rows made with Make<HeaderPicture>.
void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_EventSynthesis_200x200()); }

void setUpChooser(QWidget* w) { SetWhiteBackground(w); }
// The scene list and the editor lie on the form's white and draw no
// background of their own.
void setUpEmbedded(QWidget* w) { SetPaletteColor(w, QPalette::Window, Qt::white); }

// Used by the text area rows, which sit on tabs inside group boxes with bold captions. Qt passes a
// parent's font on to its children, so the fields ask for a normal weight themselves.
void setUpTextArea(QWidget* w)
{
    StyleScrollingTextArea(w);
    StyleNotBold(w);
}

// A popup opens on its placeholder row; putting it there is no change.
void setUpPopup(QWidget* w)
{
    // Signals are held back only until the function returns; later row changes are raised
    // normally. The cast below requires a combo box, which the qlnPopup rows are.
    const QSignalBlocker blocker(w);
    static_cast<QComboBox*>(w)->setCurrentIndex(0);
}

// The button starts disabled, so a press reaches bntPrintSES_Pressed() only after something has
// enabled it.
void setUpPrintButton(QWidget* w)
{
    StyleDefaultButton(w);
    StyleNotBold(w);
    w->setEnabled(false);
}

// Leaves the top edge free, for the group box and the answer field in it. The scene list above the
// group box is instead held at top and bottom.
constexpr unsigned kLeftBottom = AnchorLeft | AnchorBottom;

// Form coordinates, whatever the parent; the rows in the order the form
// makes its controls, which is the order its fill visits the bound ones.
// The six tab pages are made with the tab panel.
const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 590, 30}, .tabIndex = 1,
     .text = "Scene Event Synthesis", .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 610, 58}, .tabIndex = 2,
     .text = "Summing up the change: OTS On-The-Surface, ATS Above-The-Surface and BTS Beyond-The-Surface",
     .init = StyleFormIntroduction},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 112, 764, 117}, .tabIndex = 4,
     .init = setUpChooser},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {0, 384, 764, 296}, .anchors = kLeftBottom,
     .tabIndex = 6, .text = "Scene Event Synthesis", .init = StyleBoldCaption},
    {.name = "tpSES", .make = Make<QTabWidget>, .parent = "GroupBox1", .rect = {20, 415, 724, 224}, .tabIndex = 0,
     .init = StyleNotBold},
    {.name = "tabSceneData", .make = Make<QWidget>, .parent = "tpSES", .text = "Scene data"},
    {.name = "tabOTS", .make = Make<QWidget>, .parent = "tpSES", .text = "OTS On the surface"},
    {.name = "tabATS", .make = Make<QWidget>, .parent = "tpSES", .text = "ATS Above the surface"},
    {.name = "tabBTS", .make = Make<QWidget>, .parent = "tpSES", .text = "BTS Beyond the surface"},
    {.name = "tabTradeoff", .make = Make<QWidget>, .parent = "tpSES", .text = "Tradeoff"},
    {.name = "tabFormula", .make = Make<QWidget>, .parent = "tpSES", .text = "Formula"},

    {.name = "Label4", .make = Make<QLabel>, .parent = "tabATS", .rect = {40, 458, 684, 20}, .tabIndex = 0,
     .text = "What is the essential tactic of the avatars that is linked to a universal human value?",
     .init = StyleFormLabel},
    {.name = "gbProtagonist", .make = Make<QGroupBox>, .parent = "tabATS", .rect = {40, 490, 336, 137},
     .tabIndex = 1, .text = "Protagonist", .init = StyleBoldCaption},
    // The column is spelt so: no "l" after "globa".
    {.name = "atstacticglobaprot", .make = Make<qlnTextArea>, .parent = "gbProtagonist", .rect = {60, 521, 296, 43},
     .tabIndex = 0, .hint = "Global", .table = "Scenes", .init = setUpTextArea, .spellCheck = true},
    {.name = "atstacticsceneprot", .make = Make<qlnTextArea>, .parent = "gbProtagonist", .rect = {60, 573, 296, 43},
     .tabIndex = 1, .hint = "Scene", .table = "Scenes", .init = setUpTextArea, .spellCheck = true},
    {.name = "gbAntagonist", .make = Make<QGroupBox>, .parent = "tabATS", .rect = {388, 490, 336, 137},
     .tabIndex = 2, .text = "Antagonist", .init = StyleBoldCaption},
    // The antagonist's box is tabbed through from the lower field up.
    {.name = "atstacticsceneant", .make = Make<qlnTextArea>, .parent = "gbAntagonist", .rect = {408, 571, 296, 43},
     .tabIndex = 0, .hint = "Scene", .table = "Scenes", .init = setUpTextArea, .spellCheck = true},
    {.name = "atstacticglobalant", .make = Make<qlnTextArea>, .parent = "gbAntagonist", .rect = {408, 519, 296, 43},
     .tabIndex = 1, .hint = "Global", .table = "Scenes", .init = setUpTextArea, .spellCheck = true},

    {.name = "Label5", .make = Make<QLabel>, .parent = "tabBTS", .rect = {40, 458, 684, 20}, .tabIndex = 0,
     .text = "What universal human values have changed for one or more avatars in the scene?",
     .init = StyleFormLabel},
    {.name = "btsvaluechange", .make = Make<qlnTextArea>, .parent = "tabBTS", .rect = {40, 490, 684, 108},
     .tabIndex = 1, .hint = "Describe what happens in connection with the core value of your global genre.",
     .table = "Scenes", .init = setUpTextArea, .spellCheck = true},
    {.name = "btsvaluefrom", .make = Make<qlnTextfield>, .parent = "tabBTS", .rect = {84, 610, 301, 22},
     .tabIndex = 2, .hint = "Value after inciting incident", .table = "Scenes", .init = StyleFormTextField},

    {.name = "lblFormulaHeadline", .make = Make<QLabel>, .parent = "tabFormula", .rect = {40, 485, 684, 20},
     .tabIndex = 0, .text = kFormulas[0].headline, .init = StyleFormLabel},
    {.name = "lblFormulaReceipt", .make = Make<QLabel>, .parent = "tabFormula", .rect = {40, 512, 693, 20},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 1, .text = kFormulas[0].receipt,
     .init = StyleFormWrappingLabel},
    {.name = "seformula", .make = Make<qlnTextArea>, .parent = "tabFormula", .rect = {40, 544, 684, 80},
     .anchors = kLeftBottom, .tabIndex = 2, .hint = "Use the formula above to synthesize the scene event",
     .table = "Scenes", .init = setUpTextArea, .spellCheck = true},

    {.name = "Label8", .make = Make<QLabel>, .parent = "tabBTS", .rect = {40, 610, 40, 20}, .tabIndex = 3,
     .text = "From", .init = StyleFormLabel},
    {.name = "btsvalueto", .make = Make<qlnTextfield>, .parent = "tabBTS", .rect = {423, 610, 301, 22},
     .tabIndex = 4, .hint = "Value at the end of the scene", .table = "Scenes", .init = StyleFormTextField},
    {.name = "Label9", .make = Make<QLabel>, .parent = "tabBTS", .rect = {396, 610, 18, 20}, .tabIndex = 5,
     .text = "to", .init = StyleFormLabel},

    {.name = "otsaction", .make = Make<qlnTextArea>, .parent = "tabOTS", .rect = {40, 490, 684, 137}, .tabIndex = 0,
     .hint = "Describe the actions on the page", .table = "Scenes", .init = setUpTextArea, .spellCheck = true},
    {.name = "Label3", .make = Make<QLabel>, .parent = "tabOTS", .rect = {40, 458, 263, 20}, .tabIndex = 1,
     .text = " What are the avatars literally doing?", .init = StyleFormLabel},
    {.name = "btnCommandments", .make = Make<QPushButton>, .parent = "tabOTS", .rect = {564, 458, 160, 20},
     .tabIndex = 2, .text = "Five Commandments", .init = StyleDefaultButton},

    {.name = "Label13", .make = Make<QLabel>, .parent = "tabTradeoff", .rect = {40, 453, 336, 20}, .tabIndex = 0,
     .text = "Crisis options for the POV-avatar:", .init = StyleFormLabel},
    {.name = "tooptionstxt", .make = Make<qlnTextArea>, .parent = "tabTradeoff", .rect = {40, 512, 336, 107},
     .tabIndex = 2, .hint = "Describe the options", .table = "Scenes", .init = setUpTextArea, .spellCheck = true},
    {.name = "Label14", .make = Make<QLabel>, .parent = "tabTradeoff", .rect = {388, 453, 336, 20}, .tabIndex = 3,
     .text = "Essential Tactic fulfilled?", .init = StyleFormLabel},
    {.name = "toybnatxt", .make = Make<qlnTextArea>, .parent = "tabTradeoff", .rect = {388, 512, 336, 107},
     .tabIndex = 4, .hint = "Describe how the Essential Tactic was fulfilled (Yes, but) or failed (No, and)",
     .table = "Scenes", .init = setUpTextArea, .spellCheck = true},

    {.name = "ctSceneData1", .make = Make<ctSceneData>, .parent = "tabSceneData", .rect = {40, 458, 684, 166},
     .tabIndex = 0, .init = setUpEmbedded},

    {.name = "sesformulaid", .make = Make<qlnPopup>, .parent = "tabFormula", .rect = {40, 456, 264, 20},
     .tabIndex = 3, .text = "-- Please select --\nMirequay\nScene Synopsis", .table = "Scenes",
     .init = setUpPopup},
    {.name = "tooptions", .make = Make<qlnPopup>, .parent = "tabTradeoff", .rect = {40, 480, 336, 20}, .tabIndex = 1,
     .text = "-- Please select --\nBest Bad Choice\nIrreconcilable Goods", .table = "Scenes", .init = setUpPopup},
    {.name = "toybna", .make = Make<qlnPopup>, .parent = "tabTradeoff", .rect = {388, 480, 336, 20}, .tabIndex = 5,
     .text = "-- Please select --\nYes, but\nNo, and", .table = "Scenes", .init = setUpPopup},

    {.name = "bntPrintSES", .make = Make<QPushButton>, .parent = "GroupBox1", .rect = {537, 651, 207, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 1, .text = "Print Scene Event Analysis",
     .init = setUpPrintButton},
    {.name = "ctScenes1", .make = Make<ctScenes>, .rect = {0, 241, 764, 131},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 7, .init = setUpEmbedded},
};

} // namespace

// The order matters: the controls must be built before they can be looked up, and the pointers
// must be set before a signal or an event can reach a handler that uses them.
ctSceneEventSynthesis::ctSceneEventSynthesis(QWidget* parent)
    : ctScenePanel(parent)
{
    setObjectName(QStringLiteral("ctSceneEventSynthesis"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    // The size is the extent of the table's rows: GroupBox1 begins at 384 and is 296 high, which
    // gives 680, and the widest rows measure 764.
    FormBuilder::Build(this, {764, 680}, kControls);
    // Comes after Build(), since the idea chooser, the scene list and the scene data editor are
    // rows of the table and do not exist earlier.
    JoinScenePieces();

    // The names must match those in kControls and the types those given to Make, so renaming a row
    // there means renaming it here as well.
    m_tpSES = Control<QTabWidget>(this, QStringLiteral("tpSES"));
    m_btnCommandments = Control<QPushButton>(this, QStringLiteral("btnCommandments"));
    m_otsaction = Control<qlnTextArea>(this, QStringLiteral("otsaction"));
    m_atstacticglobaprot = Control<qlnTextArea>(this, QStringLiteral("atstacticglobaprot"));
    m_atstacticsceneprot = Control<qlnTextArea>(this, QStringLiteral("atstacticsceneprot"));
    m_atstacticsceneant = Control<qlnTextArea>(this, QStringLiteral("atstacticsceneant"));
    m_atstacticglobalant = Control<qlnTextArea>(this, QStringLiteral("atstacticglobalant"));
    m_btsvaluechange = Control<qlnTextArea>(this, QStringLiteral("btsvaluechange"));
    m_btsvaluefrom = Control<qlnTextfield>(this, QStringLiteral("btsvaluefrom"));
    m_btsvalueto = Control<qlnTextfield>(this, QStringLiteral("btsvalueto"));
    m_tooptions = Control<qlnPopup>(this, QStringLiteral("tooptions"));
    m_tooptionstxt = Control<qlnTextArea>(this, QStringLiteral("tooptionstxt"));
    m_toybna = Control<qlnPopup>(this, QStringLiteral("toybna"));
    m_toybnatxt = Control<qlnTextArea>(this, QStringLiteral("toybnatxt"));
    m_sesformulaid = Control<qlnPopup>(this, QStringLiteral("sesformulaid"));
    m_lblFormulaHeadline = Control<QLabel>(this, QStringLiteral("lblFormulaHeadline"));
    m_lblFormulaReceipt = Control<QLabel>(this, QStringLiteral("lblFormulaReceipt"));
    m_seformula = Control<qlnTextArea>(this, QStringLiteral("seformula"));

    // QTabWidget and QComboBox have no signal for the pointer entering them, so eventFilter()
    // watches for it on these two.
    m_tpSES->installEventFilter(this);
    m_sesformulaid->installEventFilter(this);
    // Connected only now because QTabWidget already raises currentChanged when its first page is
    // added; during Build() the handler would have met pointers not yet set.
    connect(m_tpSES, &QTabWidget::currentChanged, this, &ctSceneEventSynthesis::tpSES_PanelChanged);
    connect(m_btnCommandments, &QPushButton::clicked, this, &ctSceneEventSynthesis::btnCommandments_Pressed);
    connect(m_sesformulaid, &qlnPopup::SelectionChanged, this, &ctSceneEventSynthesis::sesformulaid_SelectionChanged);
    connect(m_sesformulaid, &qlnPopup::Opening, this, &ctSceneEventSynthesis::sesformulaid_Opening);
    connect(bntPrintSES(), &QPushButton::clicked, this, &ctSceneEventSynthesis::bntPrintSES_Pressed);
}

HeaderPicture* ctSceneEventSynthesis::cnvIcon() const
{
    return Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
}

// Only watches: the entering pointer selects a help key and the event then travels on.
bool ctSceneEventSynthesis::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == m_tpSES)
            tpSES_MouseEnter();
        else if (watched == m_sesformulaid)
            sesformulaid_MouseEnter();
    }
    // The base class gets the event in every case, also after it was handled above, so its own
    // filtering keeps working and its answer decides whether the event goes further.
    return ctScenePanel::eventFilter(watched, event);
}

// --- The scene and the tabs ----------------------------------------------------------

void ctSceneEventSynthesis::LoadSceneRow(const DbRow& row)
{
    // Selected as the writer would: a popup whose row changes writes the
    // value just read back into the scene.
    m_tooptions->setCurrentIndex(int(PopupIndexOfRowTag(m_tooptions, row.int64("tooptions"))));
    // The database holds row tags, not row numbers, so the tag is first turned into a row. A
    // negative result, for a value no row carries, leaves the popup without a choice, which the
    // report prints as its first row.
    m_toybna->setCurrentIndex(int(PopupIndexOfRowTag(m_toybna, row.int64("toybna"))));
    // Zero or less counts as "no formula": 0 is the tag of the placeholder row, so a scene saved
    // with the placeholder is treated like one never given a formula.
    const qint64 formula = row.int64("sesformulaid");
    if (formula > 0) {
        // Where this raises SelectionChanged, the handler refits the formula tab and also stores
        // the scene's formula as the program-wide one, so the setting follows the scenes being
        // loaded and not just the writer's own choices.
        m_sesformulaid->setCurrentIndex(int(PopupIndexOfRowTag(m_sesformulaid, formula)));
        return;
    }
    // A scene without a formula of its own takes the one kept program-wide,
    // written explicitly: the popup may stand on that row already and then
    // raises no change. Only a setting read and found among the rows is
    // taken, never the row the previous scene left in the popup.
    if (const std::optional<int> chosen = SysFormulaModel(); chosen && *chosen >= 0)
        m_sesformulaid->dbUpdate();
}

// Tabs 0 to 4 have a fixed key, for example tab 2 gives "SES_ATS"; the formula tab's key depends
// on the chosen formula and is left to GetFormulaHelp(). With no current tab the index is -1 and
// the key stays as it was.
void ctSceneEventSynthesis::SelectHelptext()
{
    const int tab = m_tpSES->currentIndex();
    if (tab >= 0 && tab < int(std::size(kTabKeys)))
        setFld(QString::fromLatin1(kTabKeys[tab]));
    else if (tab == kFormulaTab)
        GetFormulaHelp();
}

void ctSceneEventSynthesis::tpSES_PanelChanged(int index)
{
    // The help key is chosen before the caution appears and whether or not a scene is loaded, as
    // the help describes the tab and not its contents.
    SelectHelptext();
    // The editor's own tab needs no scene; the others store nothing
    // without one.
    if (index > 0 && id() == 0)
        ShowNoSceneCaution();
}

// Repeats the choice made at the last tab change, so that the tab's key returns with the pointer
// if another one was set in the meantime.
void ctSceneEventSynthesis::tpSES_MouseEnter() { SelectHelptext(); }

void ctSceneEventSynthesis::btnCommandments_Pressed()
{
    // An id of 0 means that no scene is loaded, the same test as in tpSES_PanelChanged().
    if (id() != 0)
        MsgBox(QStringLiteral("Coming soon!"));
    else
        ShowNoSceneCaution();
}

// --- The formula ---------------------------------------------------------------------

void ctSceneEventSynthesis::GetFormulaHelp()
{
    // Row 2 takes entry 1 of kFormulas and so gives "SES_FormulaVZ". The placeholder clears the
    // key, while -1 or a row beyond the table leaves the present key alone.
    const int row = m_sesformulaid->currentIndex();
    if (row == 0)
        setFld(QString());
    else if (row > 0 && row <= int(std::size(kFormulas)))
        setFld(QString::fromLatin1(kFormulas[row - 1].helpKey));
}

// Works in a fixed order: help key, then texts and heights, then the field's position, which
// depends on the new pattern height, and finally the setting. The database comes last, so a failed
// write still leaves the tab laid out for the chosen formula.
void ctSceneEventSynthesis::sesformulaid_SelectionChanged()
{
    GetFormulaHelp();
    const int row = m_sesformulaid->currentIndex();
    // The upper bound guards the table: a popup row added without an entry in kFormulas would
    // otherwise read past its end. For such a row, and for the placeholder, the labels and heights
    // of the formula shown before remain.
    if (row > 0 && row <= int(std::size(kFormulas))) {
        const Formula& formula = kFormulas[row - 1];
        m_lblFormulaHeadline->setText(QString::fromUtf8(formula.headline));
        m_lblFormulaReceipt->setText(QString::fromUtf8(formula.receipt));
        // Rectangles are read and set in form coordinates, as in kControls, although the label's
        // parent is the tab page. Only the height is altered, so position and width survive.
        QRect receipt = FormPlacement::FormRectOf(m_lblFormulaReceipt);
        receipt.setHeight(formula.receiptHeight);
        FormPlacement::SetFormRect(m_lblFormulaReceipt, receipt);
        // Gets its height only; the top is still that of the previous formula until it is moved
        // below.
        QRect field = FormPlacement::FormRectOf(m_seformula);
        field.setHeight(formula.fieldHeight);
        FormPlacement::SetFormRect(m_seformula, field);
    }
    // The answer field stands under the pattern, whatever is chosen.
    const QRect receipt = FormPlacement::FormRectOf(m_lblFormulaReceipt);
    QRect field = FormPlacement::FormRectOf(m_seformula);
    // With the design positions the pattern starts at 512. Entry 0 puts the field at 512 + 20 + 12
    // = 544, and with height 80 it ends at 624; entry 1 puts it at 512 + 40 + 12 = 564, and with
    // height 60 it ends at 624 too.
    field.moveTop(receipt.top() + receipt.height() + kFieldGap);
    FormPlacement::SetFormRect(m_seformula, field);

    // Without a row there is no tag to store. Row 0 passes, so choosing the placeholder is also
    // kept as the program-wide value.
    if (row < 0)
        return;
    try {
        // The tag is stored, not the row number, and SysFormulaModel() looks the row up by that
        // tag again.
        db.ExecuteSQL(QStringLiteral("UPDATE SysSettings SET value=? WHERE caption=?"),
                      {m_sesformulaid->SelectedTag(), kFormulaSetting});
    } catch (const DbError& e) {
        // Caught here because this runs as a slot, and Qt does not support exceptions leaving a
        // slot through its signal delivery. The popup keeps the new choice although the setting
        // was not written.
        MsgBox(QStringLiteral("DB Error: ") + e.message());
    }
}

void ctSceneEventSynthesis::sesformulaid_MouseEnter() { GetFormulaHelp(); }

// Gives the rows their tags, here equal to the row numbers 0, 1 and 2, and then shows the stored
// setting. The tags must come first, since the setting is matched against them.
void ctSceneEventSynthesis::sesformulaid_Opening()
{
    for (int i = 0; i < m_sesformulaid->count(); ++i)
        m_sesformulaid->setItemData(i, QVariant::fromValue<qint64>(i), RowTagRole);
    // The result is dropped, as only the popup's position is wanted; LoadSceneRow() is the caller
    // that acts on it.
    SysFormulaModel();
}

// Three outcomes are kept apart: no value when the setting has no row or could not be read, a
// negative index when its value fits no popup row, otherwise the row now shown. A caller must
// therefore test both for a value and for its sign.
std::optional<int> ctSceneEventSynthesis::SysFormulaModel()
{
    std::optional<int> selected;
    try {
        const DbRowSet rows =
            db.SelectSQL(QStringLiteral("SELECT * FROM SysSettings WHERE caption=?"), {kFormulaSetting});
        for (const DbRow& row : rows) {
            // Should several rows carry the caption, each is shown in turn and the last one read
            // is returned.
            const int index = int(PopupIndexOfRowTag(m_sesformulaid, row.int64("value")));
            // Shown, not stored: whether a scene takes it is its loader's
            // choice.
            const DisplayDataGuard guard(*m_sesformulaid);
            // The guard lives to the end of this pass of the loop, so it covers this change of row
            // and no more. A negative index clears the popup's choice.
            m_sesformulaid->setCurrentIndex(index);
            selected = index;
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    return selected;
}

// --- The report ----------------------------------------------------------------------

void ctSceneEventSynthesis::bntPrintSES_Pressed()
{
    // The page is complete before the preview is called, so it is a snapshot: what the writer
    // changes afterwards appears only at the next press.
    ShowPrintPreview(QStringLiteral("Print Scene Event Synthesis"), SceneEventSynthesisPage(this));
}
