/*
 * Runs the avatar page: it builds the controls from one table, loads the avatar picked in the
 * list, stores, copies, deletes and prints it, and keeps score, archetypes and help key up to
 * date. setAvatarID is the hub: it empties the form, then shows the current avatar or stays
 * without one. Queries on an avatar use recordContext().CurrentAvatarID, which has to be set
 * before a positive id is passed in. The archetype popups form a chain from methodology over core
 * desire and category to characteristic, and selectChooserRow calls each link's handler
 * explicitly. Adding, updating and deleting end with a refill of the avatar list.
 */
#include "ctAvatar.h"

#include "ArchetypePage.h"
#include "AvatarReport.h"
#include "ControlStyle.h"
#include "ListBoxStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "PopupRows.h"
#include "ProgramPictures.h"
#include "RecordGone.h"
#include "ReportTemplate.h"
#include "ShowPrintPreview.h"
#include "ctAvatarList.h"
#include "ctChooseIdea.h"
#include "dlgChooseIdea.h"
#include "popValence.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnLabel.h"
#include "qlnTextArea.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The captions double as state: btnAction_Pressed decides between insert and update by comparing
// the button's text with these two constants. The text of btnAction in kControls has to equal
// kAddAvatar, or a press before the first change of the caption would end in the message for an
// unknown one.
const QString kAddAvatar = QStringLiteral("Add avatar!");
const QString kUpdateAvatar = QStringLiteral("Update avatar!");
// The same scheme for the archetype button: its caption tells btnSetArchetype_Pressed whether to
// insert or to change an assignment, and kControls starts it with the text of kAddArchetype.
const QString kAddArchetype = QStringLiteral("Add!");
const QString kUpdateArchetype = QStringLiteral("Update!");
const QString kArchetypeTaken = QStringLiteral("Archetype is already selected for the avatar!");
// Appended to a methodology's id to form its help key; the methodology with the id 1 gives
// 1||CharacterMethodology.
const QString kMethodologyPage = QStringLiteral("||CharacterMethodology");
// Each number with its word: "1 point", "0 points", "6 points".
const QString kScoreLine = QStringLiteral("Score: Enlivening @enl, Depleting @depl");

QString Points(qint64 n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" point") : QStringLiteral(" points"));
}

// The categories of the Jungian methodology, in the chooser's order. Each
// is also the column of CharacterArchetype that holds the archetype's text
// for it: the characteristics' query names the column from this list only.
const QStringList& JungianCategories()
{
    // These names go into the SQL text by concatenation in ATFillCharacteristic and are also the
    // visible rows of popCategory, so an entry cannot be reworded or translated without its column
    // in CharacterArchetype. The list is built at the first call and shared afterwards.
    static const QStringList categories{QStringLiteral("Desire"), QStringLiteral("Gift"),
                                        QStringLiteral("Strategy"), QStringLiteral("Action"),
                                        QStringLiteral("Fear"), QStringLiteral("Trap"),
                                        QStringLiteral("Shadow")};
    return categories;
}

// The keys of the Build Up sub-tabs, in their order.
const char* const kBuildUpKeys[] = {"BuildUpValence", "BuildUpExternalSubsource", "BuildUpInternalSubsource",
                                    "BuildUpTime", "BuildUpDegree"};

// An archetype's name as the list and the chooser's label show it.
QString ArchetypeName(const DbRow& row)
{
    // With the caption Sage and the alternate Scholar the result is "Sage (Scholar)"; without an
    // alternate the caption stands alone, without empty brackets.
    const QString alternate = row.text("captionalternate");
    return alternate.isEmpty() ? row.text("caption")
                               : row.text("caption") + QStringLiteral(" (") + alternate + QStringLiteral(")");
}

// --- Looks and settings of the controls -----------------------------------------

void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_AvatarDevelopment_200x200()); }

void setFontStyle(QWidget* w, bool bold, bool italic)
{
    QFont f = w->font();
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}

void setUpBoldLabel(QWidget* w)
{
    StyleFormLabel(w);
    setFontStyle(w, true, false);
}

void setUpItalicLabel(QWidget* w)
{
    StyleFormLabel(w);
    setFontStyle(w, false, true);
}

// The SAM line holds the writer's text: shown as it is, never as HTML.
void setUpSamLabel(QWidget* w)
{
    setUpItalicLabel(w);
    // QLabel's default is Qt::AutoText, which switches to rich text when the content looks like
    // markup. GetSam puts ndSAMSpecific into this label, and with plain text the angle brackets in
    // it stay visible as typed.
    static_cast<QLabel*>(w)->setTextFormat(Qt::PlainText);
}

// The name of the archetype chosen: grey italics, shown once one is chosen.
void setUpArchetypeLabel(QWidget* w)
{
    SetPaletteColor(w, QPalette::WindowText, QColor(0x79, 0x79, 0x79));
    QFont f = w->font();
    f.setItalic(true);
    f.setPixelSize(16);
    w->setFont(f);
    w->setVisible(false);
}

void setUpChooser(QWidget* w) { SetWhiteBackground(w); }

void setUpDisabledButton(QWidget* w) { w->setEnabled(false); }

void setUpDisabledDefaultButton(QWidget* w)
{
    StyleDefaultButton(w);
    setUpDisabledButton(w);
}

// A popup's layout rows are in; its layout selection raises nothing.
void selectLayoutRow(QWidget* w, int row)
{
    auto* popup = static_cast<QComboBox*>(w);
    const QSignalBlocker blocker(popup);
    popup->setCurrentIndex(row);
}
void setUpHeaderRowPopup(QWidget* w) { selectLayoutRow(w, 0); }
// Row 1 is the Jungian entry of the layout text. popATMethodology_Opening later replaces both rows
// with the methodologies of the database and again selects row 1 if there is one.
void setUpMethodologyPopup(QWidget* w) { selectLayoutRow(w, 1); }

void setUpArchetypeList(QWidget* w)
{
    StyleListBox(w, {QStringLiteral("Archetype"), QStringLiteral("Core desire"), QStringLiteral("Examples")});
    auto* list = static_cast<QTreeWidget*>(w);
    // The three columns share the width equally; the writer cannot resize them.
    list->header()->setSectionsMovable(false);
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
}

// The rating arrays: the weight of the two valence arrays in the score
// (2 on the top row, -1 below), and the item tables of the break-down
// arrays (the others rate with BeatsValenceItems).
void valenceTop(QWidget* w) { static_cast<popValence*>(w)->setFactor(2); }
// The sign decides the side: CalcValence adds positive products to Enlivening and negative ones to
// Depleting. A tag of 3 thus counts 6 points of enlivening on a top row and 3 points of depletion
// on a lower row.
void valenceLower(QWidget* w) { static_cast<popValence*>(w)->setFactor(-1); }
void reactionTime(QWidget* w) { static_cast<popValence*>(w)->setTableItemValues(QStringLiteral("BreakDownReactionTime")); }
void dwellTime(QWidget* w) { static_cast<popValence*>(w)->setTableItemValues(QStringLiteral("BreakDownDwellTime")); }

constexpr unsigned kLeftBottom = AnchorLeft | AnchorBottom;
constexpr unsigned kLeftTopBottom = AnchorLeft | AnchorTop | AnchorBottom;

// The 104 controls in the order they are made, which is also the order in
// which the form fills its bound controls; the tab pages of the two tab
// panels come right after their panel. Form coordinates, whatever the
// parent. The members of an array share its name and carry their index;
// each names its own column.
const ControlSpec kControls[] = {
    // Header, chooser, list and the outer tab panel.
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 590, 30}, .tabIndex = 1, .text = "Avatar Development",
     .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 610, 58}, .tabIndex = 2,
     .text = "Your story lives from the avatars that act in it. Use Build Up and Break Down beats as default modes "
             "for your avatars and create avatars who are realer than real. ",
     .init = StyleFormIntroduction},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 112, 764, 144},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 3, .init = setUpChooser},
    {.name = "ctAvatarList1", .make = Make<ctAvatarList>, .rect = {0, 268, 764, 121}, .anchors = kLeftTopBottom,
     .tabIndex = 4},
    {.name = "tpAvatarDev", .make = Make<QTabWidget>, .rect = {0, 401, 764, 239}, .anchors = kLeftBottom,
     .tabIndex = 5},
    {.name = "tabAvatar", .make = Make<QWidget>, .parent = "tpAvatarDev", .text = "Avatar"},
    {.name = "tabBuildUp", .make = Make<QWidget>, .parent = "tpAvatarDev", .text = "Build Up"},
    {.name = "tabBreakDown", .make = Make<QWidget>, .parent = "tpAvatarDev", .text = "Break Down"},
    {.name = "tabSAM", .make = Make<QWidget>, .parent = "tpAvatarDev", .text = "SAM's learnings"},
    {.name = "tabArchetype", .make = Make<QWidget>, .parent = "tpAvatarDev", .text = "Archetype"},
    {.name = "tabNotes", .make = Make<QWidget>, .parent = "tpAvatarDev", .text = "Notes"},
    {.name = "btnAction", .make = Make<QPushButton>, .parent = "tabAvatar", .rect = {614, 609, 130, 20},
     .anchors = kLeftBottom, .tabIndex = 8, .text = "Add avatar!", .init = StyleDefaultButton},
    {.name = "btnDelete", .make = Make<QPushButton>, .parent = "tabAvatar", .rect = {522, 609, 80, 20},
     .anchors = kLeftBottom, .tabIndex = 9, .text = "Delete", .init = setUpDisabledButton},

    // Build Up: the inner tab panel and its five pages.
    {.name = "tpBuildUp", .make = Make<QTabWidget>, .parent = "tabBuildUp", .rect = {20, 434, 724, 190},
     .anchors = kLeftTopBottom, .tabIndex = 0},
    {.name = "tabValence", .make = Make<QWidget>, .parent = "tpBuildUp", .text = "Valence"},
    {.name = "tabExternalSubsource", .make = Make<QWidget>, .parent = "tpBuildUp", .text = "External Subsource"},
    {.name = "tabInternalSubsource", .make = Make<QWidget>, .parent = "tpBuildUp", .text = "Internal Subsource"},
    {.name = "tabTime", .make = Make<QWidget>, .parent = "tpBuildUp", .text = "Time"},
    {.name = "tabDegree", .make = Make<QWidget>, .parent = "tpBuildUp", .text = "Degree"},

    {.name = "GroupBox1", .make = Make<QGroupBox>, .parent = "tabValence", .rect = {40, 473, 336, 117},
     .tabIndex = 0, .text = "External Source: Goal of interacting with others"},
    {.name = "Label11", .make = Make<QLabel>, .parent = "GroupBox1", .rect = {60, 503, 148, 20}, .tabIndex = 3,
     .text = "Enabling Agency", .init = StyleFormLabel},
    {.name = "Label12", .make = Make<QLabel>, .parent = "GroupBox1", .rect = {60, 533, 148, 20}, .tabIndex = 4,
     .text = "Redirecting Agency", .init = StyleFormLabel},
    {.name = "Label13", .make = Make<QLabel>, .parent = "GroupBox1", .rect = {60, 562, 148, 20}, .tabIndex = 5,
     .text = "Defeating Agency", .init = StyleFormLabel},
    {.name = "ExternalSource", .make = Make<popValence>, .parent = "GroupBox1", .rect = {220, 503, 136, 20},
     .tabIndex = 1, .table = "Avatar", .field = "ExternalSourceEnabling", .index = 0, .init = valenceTop},
    {.name = "ExternalSource", .make = Make<popValence>, .parent = "GroupBox1", .rect = {220, 533, 136, 20},
     .tabIndex = 2, .table = "Avatar", .field = "ExternalSourceRedirecting", .index = 1, .init = valenceLower},
    {.name = "ExternalSource", .make = Make<popValence>, .parent = "GroupBox1", .rect = {220, 562, 136, 20},
     .tabIndex = 3, .table = "Avatar", .field = "ExternalSourceDefeating", .index = 2, .init = valenceLower},

    {.name = "GroupBox4", .make = Make<QGroupBox>, .parent = "tabValence", .rect = {388, 473, 336, 117},
     .tabIndex = 1, .text = "Internal Source: Viewing angle when interacting"},
    {.name = "Label16", .make = Make<QLabel>, .parent = "GroupBox4", .rect = {408, 562, 161, 20}, .tabIndex = 0,
     .text = "Participatory Chaos", .init = StyleFormLabel},
    {.name = "Label15", .make = Make<QLabel>, .parent = "GroupBox4", .rect = {408, 533, 161, 20}, .tabIndex = 1,
     .text = "Propositional Order", .init = StyleFormLabel},
    {.name = "Label14", .make = Make<QLabel>, .parent = "GroupBox4", .rect = {408, 503, 161, 20}, .tabIndex = 2,
     .text = "Perspectival Complexity", .init = StyleFormLabel},
    {.name = "InternalSource", .make = Make<popValence>, .parent = "GroupBox4", .rect = {568, 503, 136, 20},
     .tabIndex = 3, .table = "Avatar", .field = "InternalSourcePerspectival", .index = 0, .init = valenceTop},
    {.name = "InternalSource", .make = Make<popValence>, .parent = "GroupBox4", .rect = {568, 533, 136, 20},
     .tabIndex = 4, .table = "Avatar", .field = "InternalSourcePropositional", .index = 1, .init = valenceLower},
    {.name = "InternalSource", .make = Make<popValence>, .parent = "GroupBox4", .rect = {568, 562, 136, 20},
     .tabIndex = 5, .table = "Avatar", .field = "InternalSourceParticipatory", .index = 2, .init = valenceLower},
    {.name = "lblScoreValence", .make = Make<QLabel>, .parent = "tabValence", .rect = {40, 595, 684, 20},
     .tabIndex = 2, .text = "Score: Enlivening 0 points, Depleting 0 points", .align = Qt::AlignCenter,
     .init = StyleFormLabel},

    {.name = "GroupBox5", .make = Make<QGroupBox>, .parent = "tabExternalSubsource", .rect = {40, 472, 684, 132},
     .tabIndex = 0, .text = "How is the avatar trying to achieve their goal in interactions with others?"},
    {.name = "Label17", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {60, 508, 398, 20}, .tabIndex = 0,
     .text = "Pointing out similarities: Luminary. \"We are on the same team.\"", .init = StyleFormLabel},
    {.name = "Label18", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {60, 540, 446, 20}, .tabIndex = 1,
     .text = "Pointing out differences: Shadow. \"We are in different teams.\"", .init = StyleFormLabel},
    {.name = "Label19", .make = Make<QLabel>, .parent = "GroupBox5", .rect = {60, 572, 503, 20}, .tabIndex = 2,
     .text = "Balance similarities and differences: Sovereign. \"We have something in common.\"",
     .init = StyleFormLabel},
    {.name = "popExtSubSource", .make = Make<popValence>, .parent = "GroupBox5", .rect = {568, 508, 136, 20},
     .tabIndex = 3, .table = "Avatar", .field = "ExternalSubsourceLuminary", .index = 0},
    {.name = "popExtSubSource", .make = Make<popValence>, .parent = "GroupBox5", .rect = {568, 540, 136, 20},
     .tabIndex = 4, .table = "Avatar", .field = "ExternalSubsourceShadow", .index = 1},
    {.name = "popExtSubSource", .make = Make<popValence>, .parent = "GroupBox5", .rect = {568, 572, 136, 20},
     .tabIndex = 5, .table = "Avatar", .field = "ExternalSubsourceSovereign", .index = 2},

    {.name = "GroupBox6", .make = Make<QGroupBox>, .parent = "tabInternalSubsource", .rect = {40, 472, 684, 132},
     .tabIndex = 0, .text = "Why is the avatar pursuing their goal?"},
    {.name = "Label20", .make = Make<QLabel>, .parent = "GroupBox6", .rect = {60, 508, 465, 20}, .tabIndex = 0,
     .text = "Egoic: Making points. An attempt to get an external benefit for oneself.", .init = StyleFormLabel},
    {.name = "Label21", .make = Make<QLabel>, .parent = "GroupBox6", .rect = {60, 540, 496, 20}, .tabIndex = 1,
     .text = "self: An attempt to do what is best for the entire system.", .init = StyleFormLabel},
    {.name = "Label22", .make = Make<QLabel>, .parent = "GroupBox6", .rect = {60, 572, 454, 20}, .tabIndex = 2,
     .text = "Soul: An attempt to make the world conform to one's own internal belief.", .init = StyleFormLabel},
    {.name = "popIntSubSource", .make = Make<popValence>, .parent = "GroupBox6", .rect = {568, 508, 136, 20},
     .tabIndex = 3, .table = "Avatar", .field = "InternalSubsourceEgoic", .index = 0},
    {.name = "popIntSubSource", .make = Make<popValence>, .parent = "GroupBox6", .rect = {568, 540, 136, 20},
     .tabIndex = 4, .table = "Avatar", .field = "InternalSubsourceSelf", .index = 1},
    {.name = "popIntSubSource", .make = Make<popValence>, .parent = "GroupBox6", .rect = {568, 572, 136, 20},
     .tabIndex = 5, .table = "Avatar", .field = "InternalSubsourceSoul", .index = 2},

    {.name = "GroupBox7", .make = Make<QGroupBox>, .parent = "tabTime", .rect = {40, 472, 684, 132}, .tabIndex = 0,
     .text = "How immediate are the actions and the behavior of the avatar?"},
    {.name = "Label23", .make = Make<QLabel>, .parent = "GroupBox7", .rect = {60, 508, 470, 20}, .tabIndex = 0,
     .text = "Potential: Non-verbal communications (gesturing, etc.)", .init = StyleFormLabel},
    {.name = "Label24", .make = Make<QLabel>, .parent = "GroupBox7", .rect = {60, 540, 470, 20}, .tabIndex = 1,
     .text = "Possibility: Verbal communications (speaking, writing, etc.)", .init = StyleFormLabel},
    {.name = "Label25", .make = Make<QLabel>, .parent = "GroupBox7", .rect = {60, 572, 461, 20}, .tabIndex = 2,
     .text = "Actuality: Physical impact (hitting, hugging, etc.) or transfer of resources", .init = StyleFormLabel},
    {.name = "popTime", .make = Make<popValence>, .parent = "GroupBox7", .rect = {568, 508, 136, 20}, .tabIndex = 3,
     .table = "Avatar", .field = "TimePotential", .index = 0},
    {.name = "popTime", .make = Make<popValence>, .parent = "GroupBox7", .rect = {568, 540, 136, 20}, .tabIndex = 4,
     .table = "Avatar", .field = "TimePossibility", .index = 1},
    {.name = "popTime", .make = Make<popValence>, .parent = "GroupBox7", .rect = {568, 572, 136, 20}, .tabIndex = 5,
     .table = "Avatar", .field = "TimeActuality", .index = 2},

    {.name = "GroupBox8", .make = Make<QGroupBox>, .parent = "tabDegree", .rect = {40, 472, 684, 132},
     .tabIndex = 0, .text = "How does the avatar experience the Now?"},
    {.name = "Label26", .make = Make<QLabel>, .parent = "GroupBox8", .rect = {60, 508, 470, 20}, .tabIndex = 0,
     .text = "Micro: The avatar lives in the moment.", .init = StyleFormLabel},
    {.name = "Label27", .make = Make<QLabel>, .parent = "GroupBox8", .rect = {60, 540, 470, 20}, .tabIndex = 1,
     .text = "Macro: The avatar is constantly planning for the future.", .init = StyleFormLabel},
    {.name = "Label28", .make = Make<QLabel>, .parent = "GroupBox8", .rect = {60, 572, 504, 20}, .tabIndex = 2,
     .text = "Meta: The avatar enjoys the moment and also won't forget to plan for the future.",
     .init = StyleFormLabel},
    {.name = "popDegree", .make = Make<popValence>, .parent = "GroupBox8", .rect = {568, 508, 136, 20},
     .tabIndex = 3, .table = "Avatar", .field = "DegreeMicro", .index = 0},
    {.name = "popDegree", .make = Make<popValence>, .parent = "GroupBox8", .rect = {568, 540, 136, 20},
     .tabIndex = 4, .table = "Avatar", .field = "DegreeMacro", .index = 1},
    {.name = "popDegree", .make = Make<popValence>, .parent = "GroupBox8", .rect = {568, 572, 136, 20},
     .tabIndex = 5, .table = "Avatar", .field = "DegreeMeta", .index = 2},

    // Notes, then the avatar's data on the first page.
    {.name = "AvatarNotes", .make = Make<qlnTextArea>, .parent = "tabNotes", .rect = {20, 439, 724, 181},
     .tabIndex = 0, .hint = "Notes about your avatar: What did you learn while developing them?", .table = "Avatar",
     .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "GroupBox9", .make = Make<QGroupBox>, .parent = "tabAvatar", .rect = {20, 439, 724, 160},
     .tabIndex = 16, .text = "Avatar data"},
    {.name = "AvatarAge", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {680, 470, 44, 22}, .tabIndex = 4,
     .init = StyleFormTextField},
    {.name = "Label5", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {651, 470, 29, 20}, .tabIndex = 1,
     .text = "Age", .init = StyleFormLabel},
    {.name = "AvatarSex_id", .make = Make<QComboBox>, .parent = "GroupBox9", .rect = {532, 470, 107, 20},
     .tabIndex = 3},
    {.name = "Label4", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {495, 470, 41, 20}, .tabIndex = 3,
     .text = "Sex", .init = StyleFormLabel},
    {.name = "AvatarRole_id", .make = Make<QComboBox>, .parent = "GroupBox9", .rect = {325, 470, 158, 20},
     .tabIndex = 2},
    {.name = "Label6", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {290, 470, 36, 20}, .tabIndex = 5,
     .text = "Role", .init = StyleFormLabel},
    {.name = "AvatarName", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {95, 470, 183, 22},
     .tabIndex = 1, .init = StyleFormTextField},
    {.name = "Label3", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {40, 470, 51, 20}, .tabIndex = 7,
     .text = "Name", .init = StyleFormLabel},
    {.name = "AvatarNeed", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {95, 533, 629, 22},
     .tabIndex = 6, .init = StyleFormTextField},
    {.name = "Label8", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {40, 533, 51, 20}, .tabIndex = 9,
     .text = "Need", .init = StyleFormLabel},
    {.name = "AvatarWant", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {95, 501, 629, 22},
     .tabIndex = 5, .init = StyleFormTextField},
    {.name = "Label7", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {40, 501, 51, 20}, .tabIndex = 11,
     .text = "Want", .init = StyleFormLabel},
    {.name = "AvatarDesire", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {95, 564, 629, 22},
     .tabIndex = 7, .init = StyleFormTextField},
    {.name = "Label9", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {40, 564, 51, 20}, .tabIndex = 13,
     .text = "Desire", .init = StyleFormLabel},
    {.name = "btnCopyAvatar", .make = Make<QPushButton>, .parent = "tabAvatar", .rect = {20, 609, 150, 20},
     .tabIndex = 10, .text = "Copy to project ...", .init = setUpDisabledButton},

    // Break Down: each array from its bottom row up.
    {.name = "gbBreakDown", .make = Make<QGroupBox>, .parent = "tabBreakDown", .rect = {20, 439, 724, 181},
     .tabIndex = 0, .text = "Default Break Down Mode"},
    {.name = "GroupBox10", .make = Make<QGroupBox>, .parent = "gbBreakDown", .rect = {40, 475, 336, 134},
     .tabIndex = 0, .text = "Reaction time: How fast does the avatar react?"},
    {.name = "BreakDownRT", .make = Make<popValence>, .parent = "GroupBox10", .rect = {212, 575, 144, 20},
     .tabIndex = 0, .table = "Avatar", .field = "BDRTFlightFight", .index = 2, .init = reactionTime},
    {.name = "Label31", .make = Make<QLabel>, .parent = "GroupBox10", .rect = {52, 575, 157, 20}, .tabIndex = 1,
     .text = "From Flight to Fight", .init = StyleFormLabel},
    {.name = "BreakDownRT", .make = Make<popValence>, .parent = "GroupBox10", .rect = {212, 543, 144, 20},
     .tabIndex = 2, .table = "Avatar", .field = "BDRTFreezeFlight", .index = 1, .init = reactionTime},
    {.name = "Label30", .make = Make<QLabel>, .parent = "GroupBox10", .rect = {52, 543, 157, 20}, .tabIndex = 3,
     .text = "From Freeze to Flight", .init = StyleFormLabel},
    {.name = "BreakDownRT", .make = Make<popValence>, .parent = "GroupBox10", .rect = {212, 511, 144, 20},
     .tabIndex = 4, .table = "Avatar", .field = "BDRTNovFreeze", .index = 0, .init = reactionTime},
    {.name = "Label29", .make = Make<QLabel>, .parent = "GroupBox10", .rect = {52, 511, 157, 20}, .tabIndex = 5,
     .text = "From Novelty to Freeze", .init = StyleFormLabel},
    {.name = "GroupBox11", .make = Make<QGroupBox>, .parent = "gbBreakDown", .rect = {388, 475, 336, 134},
     .tabIndex = 1, .text = "Dwell time: How long will the avatar stay in the mode?"},
    {.name = "BreakDownDT", .make = Make<popValence>, .parent = "GroupBox11", .rect = {483, 575, 221, 20},
     .tabIndex = 0, .table = "Avatar", .field = "BDDTFlightFight", .index = 2, .init = dwellTime},
    {.name = "Label36", .make = Make<QLabel>, .parent = "GroupBox11", .rect = {408, 575, 63, 20}, .tabIndex = 1,
     .text = "Fight", .init = StyleFormLabel},
    {.name = "BreakDownDT", .make = Make<popValence>, .parent = "GroupBox11", .rect = {483, 543, 221, 20},
     .tabIndex = 2, .table = "Avatar", .field = "BDDTFreezeFlight", .index = 1, .init = dwellTime},
    {.name = "Label35", .make = Make<QLabel>, .parent = "GroupBox11", .rect = {408, 543, 63, 20}, .tabIndex = 3,
     .text = "Flight", .init = StyleFormLabel},
    {.name = "BreakDownDT", .make = Make<popValence>, .parent = "GroupBox11", .rect = {483, 511, 221, 20},
     .tabIndex = 4, .table = "Avatar", .field = "BDDTNovFreeze", .index = 0, .init = dwellTime},
    {.name = "Label34", .make = Make<QLabel>, .parent = "GroupBox11", .rect = {408, 511, 63, 20}, .tabIndex = 5,
     .text = "Freeze", .init = StyleFormLabel},

    // SAM's learnings.
    {.name = "GroupBox12", .make = Make<QGroupBox>, .parent = "tabSAM", .rect = {20, 439, 724, 181}, .tabIndex = 0},
    {.name = "Label39", .make = Make<QLabel>, .parent = "GroupBox12", .rect = {40, 561, 696, 20}, .tabIndex = 6,
     .text = "Describe what SAM learns from the avatar's actions that are related to the Double Factor Problem:",
     .init = setUpBoldLabel},
    {.name = "Button2", .make = Make<QPushButton>, .parent = "GroupBox12", .rect = {594, 505, 130, 20},
     .tabIndex = 8, .text = "Narrative Device"},
    {.name = "lblSAMCaption", .make = Make<QLabel>, .parent = "GroupBox12", .rect = {40, 505, 515, 20},
     .tabIndex = 10, .text = "In the Narrative Device you described SAM, the Single Audience Member:",
     .init = StyleFormLabel},
    {.name = "Button1", .make = Make<QPushButton>, .parent = "GroupBox12", .rect = {594, 449, 130, 20},
     .tabIndex = 11, .text = "POP"},
    {.name = "lblDFPCaption", .make = Make<QLabel>, .parent = "GroupBox12", .rect = {40, 449, 552, 20},
     .tabIndex = 13, .text = "In the POP Proposition Of Possibility you defined the Double Factor Problem:",
     .init = StyleFormLabel},
    {.name = "popDFPQuestion", .make = Make<qlnLabel>, .parent = "GroupBox12", .rect = {40, 473, 684, 20},
     .tabIndex = 14, .text = "DFP", .table = "Idea", .init = setUpItalicLabel},
    {.name = "lblSAM", .make = Make<QLabel>, .parent = "GroupBox12", .rect = {40, 529, 684, 20}, .tabIndex = 15,
     .text = "SAM", .init = setUpSamLabel},
    {.name = "Button3", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox12", .rect = {694, 588, 30, 20},
     .tabIndex = 16, .text = "..."},
    {.name = "SAMExperience", .make = Make<qlnTextArea>, .parent = "GroupBox12", .rect = {40, 588, 642, 20},
     .tabIndex = 17, .table = "Avatar", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},

    // Archetype: the chooser's box, then the list above it.
    {.name = "GroupBox14", .make = Make<QGroupBox>, .parent = "tabArchetype", .rect = {20, 520, 724, 105},
     .anchors = kLeftBottom, .tabIndex = 4},
    {.name = "popCoreDesire", .make = Make<QComboBox>, .parent = "GroupBox14", .rect = {198, 531, 526, 20},
     .tabIndex = 3, .text = "-- Core desire --", .init = setUpHeaderRowPopup},
    {.name = "popCategory", .make = Make<QComboBox>, .parent = "GroupBox14", .rect = {40, 563, 146, 20},
     .tabIndex = 4, .text = "-- Category --", .init = setUpHeaderRowPopup},
    {.name = "popCharacteristic", .make = Make<QComboBox>, .parent = "GroupBox14", .rect = {198, 563, 526, 20},
     .tabIndex = 5, .text = "-- Characteristic for the selected category --", .init = setUpHeaderRowPopup},
    {.name = "btnSetArchetype", .make = Make<QPushButton>, .parent = "GroupBox14", .rect = {624, 595, 100, 20},
     .tabIndex = 6, .text = "Add!", .init = StyleDefaultButton},
    {.name = "btnDelArchetype", .make = Make<QPushButton>, .parent = "GroupBox14", .rect = {532, 595, 80, 20},
     .tabIndex = 7, .text = "Delete", .init = setUpDisabledButton},
    {.name = "lblArchetype", .make = Make<QLabel>, .parent = "GroupBox14", .rect = {40, 595, 480, 20},
     .tabIndex = 8, .text = "Selected Archetype (Examples)", .init = setUpArchetypeLabel},
    {.name = "popATMethodology", .make = Make<QComboBox>, .parent = "GroupBox14", .rect = {40, 531, 146, 20},
     .tabIndex = 9, .text = "-- Methodology --\nJungian", .init = setUpMethodologyPopup},
    {.name = "lbArchetypes", .make = Make<QTreeWidget>, .parent = "tabArchetype", .rect = {20, 440, 724, 68},
     .anchors = kLeftTopBottom, .tabIndex = 5, .init = setUpArchetypeList},

    {.name = "btnPrintAvatar", .make = Make<QPushButton>, .rect = {522, 652, 240, 20}, .anchors = kLeftBottom,
     .tabIndex = 6, .text = "Print Avatar Characterization", .init = setUpDisabledDefaultButton},
};

} // namespace

ctAvatar::ctAvatar(QWidget* parent)
    : qlnHelpForm(parent)
{
    setObjectName(QStringLiteral("ctAvatar"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    // Build makes the controls from kControls and returns the widgets, which enterNoAvatarState
    // later walks through. The pair 764 by 680 is the design size that the rectangles in the table
    // refer to.
    m_controls = FormBuilder::Build(this, {764, 680}, kControls);

    // The pointers are looked up once, by the names in kControls and with the types the controls
    // are made with there, so a control that is renamed or gets another class has to change in
    // both places.
    m_ctChooseIdea1 = Control<ctChooseIdea>(this, QStringLiteral("ctChooseIdea1"));
    m_ctAvatarList1 = Control<ctAvatarList>(this, QStringLiteral("ctAvatarList1"));
    m_tpAvatarDev = Control<QTabWidget>(this, QStringLiteral("tpAvatarDev"));
    m_tpBuildUp = Control<QTabWidget>(this, QStringLiteral("tpBuildUp"));
    m_btnAction = Control<QPushButton>(this, QStringLiteral("btnAction"));
    m_btnDelete = Control<QPushButton>(this, QStringLiteral("btnDelete"));
    m_btnCopyAvatar = Control<QPushButton>(this, QStringLiteral("btnCopyAvatar"));
    m_btnPrintAvatar = Control<QPushButton>(this, QStringLiteral("btnPrintAvatar"));
    m_AvatarName = Control<QLineEdit>(this, QStringLiteral("AvatarName"));
    m_AvatarRole_id = Control<QComboBox>(this, QStringLiteral("AvatarRole_id"));
    m_AvatarSex_id = Control<QComboBox>(this, QStringLiteral("AvatarSex_id"));
    m_AvatarAge = Control<QLineEdit>(this, QStringLiteral("AvatarAge"));
    m_AvatarWant = Control<QLineEdit>(this, QStringLiteral("AvatarWant"));
    m_AvatarNeed = Control<QLineEdit>(this, QStringLiteral("AvatarNeed"));
    m_AvatarDesire = Control<QLineEdit>(this, QStringLiteral("AvatarDesire"));
    m_popATMethodology = Control<QComboBox>(this, QStringLiteral("popATMethodology"));
    m_popCoreDesire = Control<QComboBox>(this, QStringLiteral("popCoreDesire"));
    m_popCategory = Control<QComboBox>(this, QStringLiteral("popCategory"));
    m_popCharacteristic = Control<QComboBox>(this, QStringLiteral("popCharacteristic"));
    m_lblArchetype = Control<QLabel>(this, QStringLiteral("lblArchetype"));
    m_btnSetArchetype = Control<QPushButton>(this, QStringLiteral("btnSetArchetype"));
    m_btnDelArchetype = Control<QPushButton>(this, QStringLiteral("btnDelArchetype"));
    m_lbArchetypes = Control<QTreeWidget>(this, QStringLiteral("lbArchetypes"));
    m_lblScoreValence = Control<QLabel>(this, QStringLiteral("lblScoreValence"));
    m_popDFPQuestion = Control<qlnLabel>(this, QStringLiteral("popDFPQuestion"));
    m_lblSAM = Control<QLabel>(this, QStringLiteral("lblSAM"));
    m_SAMExperience = Control<qlnTextArea>(this, QStringLiteral("SAMExperience"));
    m_AvatarNotes = Control<qlnTextArea>(this, QStringLiteral("AvatarNotes"));
    m_Button1 = Control<QPushButton>(this, QStringLiteral("Button1"));
    m_Button2 = Control<QPushButton>(this, QStringLiteral("Button2"));
    m_Button3 = Control<qlnButtonEnlargeTA>(this, QStringLiteral("Button3"));
    // Both source arrays are kept by index, so that position 0 is the row with factor 2 and
    // positions 1 and 2 are the rows with factor -1. The other rating arrays need no member: this
    // form reaches them through m_controls and the report finds them by name.
    for (int index = 0; index < 3; ++index) {
        m_ExternalSource << Control<popValence>(this, QStringLiteral("ExternalSource"), index);
        m_InternalSource << Control<popValence>(this, QStringLiteral("InternalSource"), index);
    }

    // The signals are connected only after Build, so pages added to the tab panels and rows
    // selected during the layout cannot reach a handler whose pointers are still unset.
    // QTabWidget, for one, reports currentChanged when its first page is added.
    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this, &ctAvatar::ctChooseIdea1_SelectionChanged);
    connect(m_ctAvatarList1, &ctAvatarList::AvatarSelected, this, &ctAvatar::ctAvatarList1_AvatarSelected);
    connect(m_tpAvatarDev, &QTabWidget::currentChanged, this, &ctAvatar::tpAvatarDev_PanelChanged);
    connect(m_btnAction, &QPushButton::clicked, this, &ctAvatar::btnAction_Pressed);
    connect(m_btnDelete, &QPushButton::clicked, this, &ctAvatar::btnDelete_Pressed);
    connect(m_tpBuildUp, &QTabWidget::currentChanged, this, &ctAvatar::tpBuildUp_PanelChanged);
    // Each source member's own choice recomputes the score; the other
    // rating arrays take no part in it.
    for (const popValence* member : std::as_const(m_ExternalSource))
        connect(member, &qlnPopup::SelectionChanged, this, [this, member] { ExternalSource_SelectionChanged(member); });
    for (const popValence* member : std::as_const(m_InternalSource))
        connect(member, &qlnPopup::SelectionChanged, this, [this, member] { InternalSource_SelectionChanged(member); });
    connect(m_btnCopyAvatar, &QPushButton::clicked, this, &ctAvatar::btnCopyAvatar_Pressed);
    connect(m_Button2, &QPushButton::clicked, this, &ctAvatar::Button2_Pressed);
    connect(m_Button1, &QPushButton::clicked, this, &ctAvatar::Button1_Pressed);
    connect(m_popDFPQuestion, &qlnLabel::NoData, this, &ctAvatar::popDFPQuestion_NoData);
    connect(m_Button3, &QPushButton::clicked, this, &ctAvatar::Button3_Pressed);
    // The writer's choices in the chooser; the program's own selections
    // run the handlers explicitly (selectChooserRow).
    connect(m_popCoreDesire, &QComboBox::currentIndexChanged, this, &ctAvatar::popCoreDesire_SelectionChanged);
    connect(m_popCategory, &QComboBox::currentIndexChanged, this, &ctAvatar::popCategory_SelectionChanged);
    connect(m_popCharacteristic, &QComboBox::currentIndexChanged, this,
            &ctAvatar::popCharacteristic_SelectionChanged);
    connect(m_btnSetArchetype, &QPushButton::clicked, this, &ctAvatar::btnSetArchetype_Pressed);
    connect(m_btnDelArchetype, &QPushButton::clicked, this, &ctAvatar::btnDelArchetype_Pressed);
    connect(m_popATMethodology, &QComboBox::currentIndexChanged, this,
            &ctAvatar::popATMethodology_SelectionChanged);
    connect(m_lbArchetypes, &QTreeWidget::itemSelectionChanged, this, &ctAvatar::lbArchetypes_SelectionChanged);
    connect(m_btnPrintAvatar, &QPushButton::clicked, this, &ctAvatar::btnPrintAvatar_Pressed);
    // The Enter events of these three widgets drive the help key; QTabWidget and QComboBox have no
    // signal for the mouse entering them.
    m_tpAvatarDev->installEventFilter(this);
    m_tpBuildUp->installEventFilter(this);
    m_AvatarRole_id->installEventFilter(this);
    // "Add avatar!" / "Update avatar!" is the data page's default button.
    for (QLineEdit* field : {m_AvatarName, m_AvatarAge, m_AvatarWant, m_AvatarNeed, m_AvatarDesire})
        connect(field, &QLineEdit::returnPressed, m_btnAction, &QPushButton::click);
    // kControls does not disable btnSetArchetype, so its first state is set here.
    updateSetArchetypeButton();
}

void ctAvatar::Event_Opening()
{
    // The popups get their rows before the base class opens the form, because ShowAvatar can find
    // a stored role or sex only among rows that already exist. popATMethodology_Opening also
    // starts the chooser's chain, so the popups below the methodology begin with rows that match
    // it.
    AvatarSex_id_Opening();
    AvatarRole_id_Opening();
    popATMethodology_Opening();
    qlnHelpForm::Event_Opening();
}

bool ctAvatar::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches: it sets the help key and then leaves the event to the base class,
    // whose answer decides whether the widget gets it.
    if (event->type() == QEvent::Enter) {
        if (watched == m_tpAvatarDev)
            tpAvatarDev_MouseEnter();
        else if (watched == m_tpBuildUp)
            tpBuildUp_MouseEnter();
        else if (watched == m_AvatarRole_id)
            AvatarRole_id_MouseEnter();
    }
    return qlnHelpForm::eventFilter(watched, event);
}

// --- Handlers -------------------------------------------------------------------

void ctAvatar::ctChooseIdea1_SelectionChanged(int)
{
    // The chooser has made the chosen idea the form's idea.
    setAvatarID(0);
    // An avatar belongs to one idea, so the old one is dropped before the list is refilled for the
    // new idea; a row that the list selects then loads into an empty form.
    m_ctAvatarList1->ShowAvatars();
}

// The id comes from the record context and not from the signal, so the value passed on is by
// construction the one that setAvatarID requires for a positive id.
void ctAvatar::ctAvatarList1_AvatarSelected() { setAvatarID(recordContext().CurrentAvatarID); }

void ctAvatar::btnAction_Pressed()
{
    // Applies to both captions, so an update cannot empty a required field either.
    if (!CheckFields()) {
        ShowCautionMessage(QStringLiteral("Ooops - missing data!"),
                           QStringLiteral("Please fill at least Name, Role, Sex, Age and Want."));
        return;
    }
    const QString caption = m_btnAction->text();
    // Only an insert needs the idea: its id goes into Idea_id, while an update keys on the avatar
    // and leaves Idea_id alone.
    if (caption == kAddAvatar && recordContext().CurrentProjectID == 0) {
        // An avatar of no idea would be stored where no list ever shows it.
        ShowCautionMessage(QStringLiteral("Ooops - no current project id!"), QStringLiteral("Please select an idea!"));
        return;
    }
    if (caption == kAddAvatar)
        dbAddAvatar();
    else if (caption == kUpdateAvatar)
        dbUpdateAvatar();
    else
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + caption);
}

void ctAvatar::btnDelete_Pressed()
{
    if (AskConfirmation(QStringLiteral("Do you really want to delete the avatar?"),
                        QStringLiteral("This can't be undone."), QStringLiteral("Delete")))
        dbDeleteAvatar();
}

void ctAvatar::AvatarSex_id_Opening() { fillLookup(m_AvatarSex_id, QStringLiteral("AvatarSex")); }

void ctAvatar::AvatarRole_id_Opening() { fillLookup(m_AvatarRole_id, QStringLiteral("AvatarRole")); }

void ctAvatar::fillLookup(QComboBox* popup, const QString& table)
{
    // A table name cannot be bound as a parameter, so it is concatenated. If the table cannot be
    // read, the message is shown and the popup has no row to choose; its index is then -1, and
    // CheckFields refuses to store an avatar.
    try {
        // The table is one of the two names above.
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY id")))
            AddPopupRow(popup, row.text("caption"), row.int64("id"));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
}

// --- Records --------------------------------------------------------------------

void ctAvatar::setAvatarID(qint64 value)
{
    // A positive value must equal recordContext().CurrentAvatarID, because ShowAvatar and
    // ShowArchetypes read their id from there and not from the argument. mAvatarID is the form's
    // own copy; tpAvatarDev_PanelChanged uses it to tell whether the writer's entries have a
    // record to go to.
    mAvatarID = value;
    // Runs for a positive id too, so that nothing of the previous avatar remains if the new one
    // has no archetypes or its row cannot be read.
    ClearFields();
    if (value > 0) {
        ShowAvatar();
    } else {
        setCurrentAvatarID(0);
        // The score follows the popups, which stand on "-- Select --".
        CalcValence();
        // ClearFields has already set this button, but while the record context still held the
        // previous id.
        updateSetArchetypeButton();
    }
}

void ctAvatar::ClearFields()
{
    for (QLineEdit* field : {m_AvatarName, m_AvatarAge, m_AvatarWant, m_AvatarNeed, m_AvatarDesire})
        field->clear();
    // Role and sex have no placeholder row, so no choice is index -1, which CheckFields tests for;
    // the chooser popups use row 0 for that.
    m_AvatarSex_id->setCurrentIndex(-1);
    m_AvatarRole_id->setCurrentIndex(-1);
    enterNoAvatarState();
}

// The state without an avatar, apart from the data page's own fields. It is separate from
// ClearFields because dbUpdateAvatar needs it alone when the record has vanished and the typed
// texts, the role and the sex must survive.
void ctAvatar::enterNoAvatarState()
{
    m_btnAction->setText(kAddAvatar);
    m_btnDelete->setEnabled(false);
    m_btnCopyAvatar->setEnabled(false);
    m_btnPrintAvatar->setEnabled(false);
    ClearQLNFields();
    // Each selection of the chooser runs its handlers; the ratings take
    // row 0 without writing.
    for (QWidget* w : m_controls) {
        // The popValence test comes first: the ratings go back to row 0 through ClearField and
        // must not fall through to the chooser branch. Of the remaining popups, role and sex are
        // excluded, which leaves the four of the archetype chooser.
        if (auto* valence = qobject_cast<popValence*>(w))
            valence->ClearField(0);
        else if (auto* popup = qobject_cast<QComboBox*>(w); popup && popup != m_AvatarSex_id
                 && popup != m_AvatarRole_id)
            selectChooserRow(popup, 0);
    }
    // The loop has left the methodology on its placeholder, and that disables the core desire. Row
    // 1, the methodology with the lowest id, refills categories and core desires and enables the
    // popup again. If there is no methodology, Qt leaves the popup without a current row, and the
    // handler treats -1 like the placeholder.
    selectChooserRow(m_popATMethodology, 1);
    clearArchetypeList();
    updateSetArchetypeButton();
}

// Fills the emptied form for the current avatar in three stages: the data fields straight from the
// row, the bound fields through DisplayQLNData, and last what is computed or kept in another
// table, the score and the archetypes.
void ctAvatar::ShowAvatar()
{
    // Two flags keep a failed read apart from a missing row: only a query that ran and returned
    // nothing may be reported as a deleted avatar.
    bool found = false;
    bool read = true;
    try {
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM Avatar WHERE id=?"),
                                             {recordContext().CurrentAvatarID})) {
            found = true;
            m_AvatarName->setText(row.text("AvatarName"));
            // The stored value is the id of a lookup row and not a position; PopupIndexOfRowTag
            // looks for the row that fillLookup tagged with it.
            m_AvatarRole_id->setCurrentIndex(int(PopupIndexOfRowTag(m_AvatarRole_id, row.int64("AvatarRole_id"))));
            m_AvatarSex_id->setCurrentIndex(int(PopupIndexOfRowTag(m_AvatarSex_id, row.int64("AvatarSex_id"))));
            m_AvatarAge->setText(row.text("AvatarAge"));
            m_AvatarWant->setText(row.text("AvatarWant"));
            m_AvatarNeed->setText(row.text("AvatarNeed"));
            m_AvatarDesire->setText(row.text("AvatarDesire"));
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        read = false;
    }
    if (read && !found) {
        // Picked from a list not refilled since another window deleted it:
        // the form takes no input for it, and the list no longer offers it.
        RecordGone::Tell(RecordContext::Table::Avatar);
        // Calls back into the method that called this one, but with 0, so it takes the other
        // branch and the recursion ends there.
        setAvatarID(0);
        m_ctAvatarList1->ShowAvatars();
        return;
    }
    // The handlers of the source ratings skip the score as long as displayData() is set, which is
    // why CalcValence is called below, once the bound popups have their rows.
    DisplayQLNData();
    m_btnAction->setText(kUpdateAvatar);
    m_btnDelete->setEnabled(true);
    m_btnCopyAvatar->setEnabled(true);
    m_btnPrintAvatar->setEnabled(true);
    // The score once, from the filled popups, then the archetypes.
    CalcValence();
    ShowArchetypes();
    updateSetArchetypeButton();
}

// Need and Desire are optional, and Age counts as text, so "about forty" is accepted. The fields
// tested are the ones named in the caution of btnAction_Pressed; both have to change together.
bool ctAvatar::CheckFields() const
{
    if (m_AvatarName->text().isEmpty())
        return false;
    if (m_AvatarRole_id->currentIndex() < 0)
        return false;
    if (m_AvatarSex_id->currentIndex() < 0)
        return false;
    if (m_AvatarAge->text().isEmpty())
        return false;
    return !m_AvatarWant->text().isEmpty();
}

QList<QVariant> ctAvatar::dataValues() const
{
    // The order is a contract with two statements: the INSERT in dbAddAvatar and the UPDATE in
    // dbUpdateAvatar name the same seven columns in this order. Each caller appends its own eighth
    // value, the idea's id for Idea_id or the avatar's id for the WHERE condition.
    return {m_AvatarName->text(),
            PopupRowTag(m_AvatarRole_id, m_AvatarRole_id->currentIndex()),
            PopupRowTag(m_AvatarSex_id, m_AvatarSex_id->currentIndex()),
            m_AvatarAge->text(),
            m_AvatarWant->text(),
            m_AvatarNeed->text(),
            m_AvatarDesire->text()};
}

void ctAvatar::dbAddAvatar()
{
    QList<QVariant> values = dataValues();
    values << recordContext().CurrentProjectID;
    qint64 id = 0;
    bool ideaGone = false;
    try {
        // The row and its idOrigin, or nothing: a row without it would be
        // made again by the next press. An idea deleted in another window
        // meanwhile takes no avatar.
        Transaction transaction(db);
        // Checked inside the transaction, together with the insert. The result is kept in a
        // variable declared outside, so the message about the missing idea waits until the
        // transaction has ended and no box is open while it runs.
        ideaGone = !RecordGone::Exists(RecordContext::Table::Idea, recordContext().CurrentProjectID);
        if (!ideaGone) {
            db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (AvatarName, AvatarRole_id, AvatarSex_id, AvatarAge, "
                                         "AvatarWant, AvatarNeed, AvatarDesire, Idea_id) VALUES (?, ?, ?, ?, ?, ?, "
                                         "?, ?)"),
                          values);
            // Has to be read before another insert on this connection replaces it. The id exists
            // only now, so idOrigin takes a second statement; a new avatar is its own origin, for
            // example id 12 with idOrigin 12.
            id = db.LastRowID();
            db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET idOrigin=? WHERE id=?"), {id, id});
            // The one way to keep the two writes; leaving the block by another path, a DbError
            // included, undoes them.
            transaction.commit();
        }
    } catch (const DbError& e) {
        // No avatar became current: no bound field keys on a row that is gone.
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    if (ideaGone) {
        // The entries stay, for an idea that exists.
        RecordGone::Tell(RecordContext::Table::Idea, QStringLiteral("Your avatar was not stored."));
        return;
    }
    // The id must be current before the list is refilled, since that is how the list knows the new
    // row. mAvatarID is not touched here: it follows through AvatarSelected,
    // ctAvatarList1_AvatarSelected and setAvatarID.
    setCurrentAvatarID(id);
    // The list selects the new row, which shows it.
    m_ctAvatarList1->ShowAvatars();
}

void ctAvatar::dbUpdateAvatar()
{
    QList<QVariant> values = dataValues();
    values << recordContext().CurrentAvatarID;
    // Tells whether the avatar was still there: 0 after the statement means that no row had this
    // id.
    int changed = 0;
    try {
        changed = db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET AvatarName=?, AvatarRole_id=?, AvatarSex_id=?, "
                                               "AvatarAge=?, AvatarWant=?, AvatarNeed=?, AvatarDesire=? WHERE id=?"),
                                values);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    if (changed == 0) {
        // Deleted in another window: nothing was saved. The texts stay, in
        // the no-avatar state, so that "Add avatar!" keeps them; the list
        // selects nothing, so nothing clears them.
        ShowCautionMessage(QStringLiteral("Ooops - this avatar no longer exists!"),
                           QStringLiteral("It may have been deleted in another window. Your texts were not saved: "
                                          "press \"Add avatar!\" to save them as a new avatar."));
        // setAvatarID(0) would do all this but also run ClearFields, which empties the texts, so
        // its other steps are taken one by one. Both ids are dropped first, and enterNoAvatarState
        // then sets the archetype button for the state without an avatar.
        mAvatarID = 0;
        setCurrentAvatarID(0);
        enterNoAvatarState();
        CalcValence();
        m_ctAvatarList1->ShowAvatars();
        return;
    }
    // After a stored update the form goes back to the state without an avatar, so the next "Add
    // avatar!" starts from empty fields.
    setAvatarID(0);
    m_ctAvatarList1->ShowAvatars();
}

void ctAvatar::dbDeleteAvatar()
{
    try {
        // The cascade removes the avatar's archetypes; the guard switches
        // foreign keys off again whether the delete succeeds or not.
        ForeignKeysOn foreignKeys(db);
        db.ExecuteSQL(QStringLiteral("DELETE FROM Avatar WHERE id=?"), {recordContext().CurrentAvatarID});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    setAvatarID(0);
    m_ctAvatarList1->ShowAvatars();
}

// --- Help keys, SAM and the other tools -----------------------------------------

void ctAvatar::tpAvatarDev_PanelChanged(int index)
{
    SelectHelptext();
    // Page 0 holds the data that creates an avatar, so it needs no warning. On the other pages the
    // entries have no record to go to while mAvatarID is 0; the page is still shown, the message
    // only explains.
    if (index > 0 && mAvatarID <= 0)
        ShowCautionMessage(QStringLiteral("Please add or select an avatar before entering informations"),
                           QStringLiteral("If you enter data now, it will not be saved."));
}

void ctAvatar::tpAvatarDev_MouseEnter() { SelectHelptext(); }

void ctAvatar::tpBuildUp_PanelChanged() { SelectHelptext(); }

void ctAvatar::tpBuildUp_MouseEnter() { SelectHelptext(); }

void ctAvatar::AvatarRole_id_MouseEnter() { setFld(QStringLiteral("AvatarRoles")); }

void ctAvatar::SelectHelptext()
{
    // The case numbers are the positions of the pages under tpAvatarDev in kControls, and
    // kBuildUpKeys follows the pages of tpBuildUp in the same way. Moving, adding or removing a
    // page means changing the numbers or the keys too. The method runs on each page change and
    // each time the mouse enters a tab panel, so it has to bear being repeated.
    switch (m_tpAvatarDev->currentIndex()) {
    case 0:
        setFld(QStringLiteral("AvatarData"));
        break;
    case 1:
        // currentIndex() is -1 for a panel without pages; the test keeps that, and a page without
        // a key, from reading outside the array.
        if (const int page = m_tpBuildUp->currentIndex(); page >= 0 && page < int(std::size(kBuildUpKeys)))
            setFld(QString::fromLatin1(kBuildUpKeys[page]));
        break;
    case 2:
        setFld(QStringLiteral("BreakDown"));
        break;
    case 3:
        // The summary is current when its explanation shows.
        GetSam();
        setFld(QStringLiteral("AvatarSAMExperience"));
        break;
    case 4:
        // A chosen archetype keeps its page; else the methodology's (0 for
        // the placeholder or no row: an empty page).
        if (m_popCharacteristic->currentIndex() < 1)
            setFld(QString::number(PopupRowTag(m_popATMethodology, m_popATMethodology->currentIndex()))
                   + kMethodologyPage);
        break;
    case 5:
        setFld(QStringLiteral("AvatarNotes"));
        break;
    default:
        break;
    }
}

// Writes the SAM line of the current idea into lblSAM, where both the SAM page and the report take
// it from. A missing idea, a failed read and an empty ndSAMSpecific all end in the same request to
// visit the Narrative Device.
void ctAvatar::GetSam()
{
    qint64 origin = 0;
    QString specific;
    try {
        for (const DbRow& row :
             db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=?"), {recordContext().CurrentProjectID})) {
            origin = row.int64("ndSAMOrigin");
            specific = row.text("ndSAMSpecific");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    QString summary = QStringLiteral("No informations about SAM. Please visit Narrative Device.");
    // An origin of 1 with the text "a lonely sailor" gives "Fish out of water a lonely sailor". A
    // number above 1 raises the message box and the text is used without a prefix, while a
    // negative origin counts as not described.
    if (origin > -1 && !specific.isEmpty()) {
        QString prefix;
        if (origin == 0)
            prefix = QStringLiteral("Member of the pond ");
        else if (origin == 1)
            prefix = QStringLiteral("Fish out of water ");
        else
            MsgBox(QStringLiteral("Ooops - I dont know this: sWhat = ") + QString::number(origin));
        summary = prefix + specific;
    }
    m_lblSAM->setText(summary);
}

void ctAvatar::Button1_Pressed() { emit CallWindow(QStringLiteral("POP")); }

void ctAvatar::Button2_Pressed() { emit CallWindow(QStringLiteral("ND")); }

void ctAvatar::Button3_Pressed() { m_Button3->ShowDlgEnlargedTxt(m_SAMExperience); }

void ctAvatar::popDFPQuestion_NoData()
{
    // The report prints this label's text, so the sentence also appears there in place of the
    // Double Factor Problem.
    m_popDFPQuestion->setText(QStringLiteral("No Double Factor Problem defined. Please visit POP."));
}

// --- Valence score --------------------------------------------------------------

void ctAvatar::ExternalSource_SelectionChanged(const popValence* member)
{
    // displayData() marks a change that comes from showing a record and not from the writer. A
    // score from a half-filled set would be replaced at once, so ShowAvatar computes it a single
    // time when all six ratings are in.
    if (!member->displayData())
        CalcValence();
}

void ctAvatar::InternalSource_SelectionChanged(const popValence* member)
{
    if (!member->displayData())
        CalcValence();
}

// Sums tag times factor over the six source ratings and keeps the signs apart. With the tags 3 and
// 1 on the top rows and 2 and 1 on two lower rows, the products are 6, 2, -2 and -1, so the label
// reads "Score: Enlivening 8 points, Depleting 3 points". The two sums are not set off against
// each other.
void ctAvatar::CalcValence()
{
    qint64 enlivening = 0;
    qint64 depleting = 0;
    for (int index = 0; index < 3; ++index)
        for (const popValence* member : {m_ExternalSource.at(index), m_InternalSource.at(index)}) {
            // A product of 0 goes to the else branch, where subtracting it changes nothing; a
            // negative product is subtracted there and so makes depleting grow.
            const qint64 product = member->SelectedTag() * member->Factor();
            if (product > 0)
                enlivening += product;
            else
                depleting -= product;
        }
    m_lblScoreValence->setText(FillTemplate(kScoreLine, {{QStringLiteral("enl"), Points(enlivening)},
                                                         {QStringLiteral("depl"), Points(depleting)}}));
}

// --- Archetype chooser ----------------------------------------------------------

void ctAvatar::selectChooserRow(QComboBox* popup, int row, ChooserRun run)
{
    // The popup's own signal is blocked and the handler called directly, for two reasons:
    // currentIndexChanged stays silent when the index does not change, as after a refill that ends
    // on row 0 again, and with the signal open a real change would run the handler twice. With
    // ChooserRun::OnChange the handler is skipped if the row was already the current one, which is
    // why the old index is read first.
    const int before = popup->currentIndex();
    {
        const QSignalBlocker blocker(popup);
        popup->setCurrentIndex(row);
    }
    if (run == ChooserRun::Always || popup->currentIndex() != before)
        chooserRowChanged(popup);
}

// The chain runs in one direction, which is why it ends: methodology acts on core desire and
// category, core desire on category and characteristic, category on characteristic, and
// characteristic on none of the popups. A handler that selected something further up could end up
// calling itself.
void ctAvatar::chooserRowChanged(const QComboBox* popup)
{
    if (popup == m_popATMethodology)
        popATMethodology_SelectionChanged();
    else if (popup == m_popCoreDesire)
        popCoreDesire_SelectionChanged();
    else if (popup == m_popCategory)
        popCategory_SelectionChanged();
    else if (popup == m_popCharacteristic)
        popCharacteristic_SelectionChanged();
}

// Leaves the popup with the placeholder as row 0 and the records from row 1 on, which is what the
// tests for an index below 1 rely on. The caller has to select a row afterwards; that selection is
// what runs the handlers for the new content.
void ctAvatar::refillChooserPopup(QComboBox* popup, const QString& placeholder, const QString& sql,
                                  const QList<QVariant>& values, const QString& textColumn)
{
    RemoveAllPopupRows(popup);
    // An empty statement is allowed and leaves just the placeholder; ATFillCharacteristic passes
    // one for a category it has no column for.
    if (!sql.isEmpty()) {
        try {
            for (const DbRow& row : db.SelectSQL(sql, values))
                AddPopupRow(popup, row.text(textColumn), row.int64("id"));
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
    }
    // Inserted after the read and outside the try block, so that row 0 exists after an error too.
    InsertPopupRow(popup, 0, placeholder, 0);
}

void ctAvatar::popATMethodology_Opening()
{
    refillChooserPopup(m_popATMethodology, QStringLiteral("-- Methodology --"),
                       QStringLiteral("SELECT * FROM CharacterMethodology ORDER BY id"), {}, QStringLiteral("caption"));
    // The methodology of the lowest id; with none, the placeholder.
    selectChooserRow(m_popATMethodology, m_popATMethodology->count() > 1 ? 1 : 0);
}

void ctAvatar::ATFillCategory()
{
    RemoveAllPopupRows(m_popCategory);
    if (const int row = m_popATMethodology->currentIndex(); row >= 1) {
        // The categories are fixed in the program and not read from a table, so each methodology
        // needs its own branch here. A caption other than Jungian, upper and lower case aside,
        // raises the message and leaves the popup with the placeholder alone.
        if (m_popATMethodology->itemText(row).compare(QLatin1String("Jungian"), Qt::CaseInsensitive) == 0) {
            // The tag is 0 for each category: a category is recognised by its text, both in the
            // row stored for an assignment and when that assignment is shown again.
            for (const QString& category : JungianCategories())
                AddPopupRow(m_popCategory, category, 0);
        } else {
            MsgBox(QStringLiteral("Ooops - I don't know this Archetype!"));
        }
    }
    InsertPopupRow(m_popCategory, 0, QStringLiteral("-- Category --"), 0);
    selectChooserRow(m_popCategory, 0);
}

void ctAvatar::ATFillCoreDesire()
{
    // Does nothing on the placeholder; in that case popATMethodology_SelectionChanged resets and
    // disables the popup instead.
    const int methodology = m_popATMethodology->currentIndex();
    if (methodology < 1)
        return;
    refillChooserPopup(m_popCoreDesire, QStringLiteral("-- Core desire --"),
                       QStringLiteral("SELECT * FROM CharacterGoal WHERE CharacterMethodology_id=? ORDER BY id"),
                       {PopupRowTag(m_popATMethodology, methodology)}, QStringLiteral("caption"));
    selectChooserRow(m_popCoreDesire, 0);
}

// Lists the archetypes of the chosen goal and methodology, worded by the chosen category. For Fear
// the statement begins with SELECT id, Fear AS item, so each row shows the text of that column but
// carries the archetype's id as its tag. What gets assigned is therefore the archetype, whichever
// category led to it.
void ctAvatar::ATFillCharacteristic()
{
    const int category = m_popCategory->currentIndex();
    if (category < 1)
        return;
    // The column is the program's own name of the category shown.
    QString column;
    for (const QString& name : JungianCategories())
        if (name.compare(m_popCategory->itemText(category), Qt::CaseInsensitive) == 0)
            column = name;
    const QString sql = column.isEmpty()
        ? QString()
        : QStringLiteral("SELECT id, ") + column
            + QStringLiteral(" AS item FROM CharacterArchetype WHERE CharacterGoal_id = ? AND "
                             "CharacterMethodology_id = ? ORDER BY CharacterArchetype.id");
    // The values follow the order of the question marks: first the goal from the core desire, then
    // the methodology.
    refillChooserPopup(m_popCharacteristic, QStringLiteral("-- Characteristic for the selected category --"), sql,
                       {PopupRowTag(m_popCoreDesire, m_popCoreDesire->currentIndex()),
                        PopupRowTag(m_popATMethodology, m_popATMethodology->currentIndex())},
                       QStringLiteral("item"));
    selectChooserRow(m_popCharacteristic, 0);
}

void ctAvatar::popATMethodology_SelectionChanged()
{
    const int row = m_popATMethodology->currentIndex();
    if (row < 1) {
        // Reset before it is disabled: when the core desire leaves its row, category and
        // characteristic go back to their placeholders as well.
        selectChooserRow(m_popCoreDesire, 0, ChooserRun::OnChange);
        m_popCoreDesire->setEnabled(false);
        setFld(QString());
        return;
    }
    m_popCoreDesire->setEnabled(true);
    // Categories come first. Filling the core desires ends on their placeholder, whose handler
    // disables the category popup, so the writer has to pick a core desire before a category.
    ATFillCategory();
    ATFillCoreDesire();
    // Last, so that the methodology's page is what the panel shows.
    setFld(QString::number(PopupRowTag(m_popATMethodology, row)) + kMethodologyPage);
}

void ctAvatar::popCoreDesire_SelectionChanged()
{
    // A category that is already chosen stays when another core desire is picked, and its
    // characteristics are read again for the new goal. On the category's placeholder
    // ATFillCharacteristic returns at once.
    if (m_popCoreDesire->currentIndex() >= 1) {
        m_popCategory->setEnabled(true);
        ATFillCharacteristic();
    } else {
        m_popCategory->setEnabled(false);
        // OnChange is enough for a reset: if the category already stands on its placeholder, the
        // characteristic was reset when it got there.
        selectChooserRow(m_popCategory, 0, ChooserRun::OnChange);
    }
}

void ctAvatar::popCategory_SelectionChanged()
{
    if (m_popCategory->currentIndex() >= 1) {
        ATFillCharacteristic();
        m_popCharacteristic->setEnabled(true);
    } else {
        selectChooserRow(m_popCharacteristic, 0, ChooserRun::OnChange);
        m_popCharacteristic->setEnabled(false);
    }
}

// The end of the chain. A chosen characteristic shows the archetype's name under the popups and
// passes its page to setFld; going back to the placeholder hides the name and lets SelectHelptext
// restore the key of the open tab.
void ctAvatar::popCharacteristic_SelectionChanged()
{
    const int row = m_popCharacteristic->currentIndex();
    if (row >= 1) {
        const qint64 id = PopupRowTag(m_popCharacteristic, row);
        QString name;
        try {
            for (const DbRow& archetype : db.SelectSQL(QStringLiteral("SELECT * FROM CharacterArchetype WHERE id=?"), {id}))
                name = ArchetypeName(archetype);
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
        m_lblArchetype->setText(name);
        m_lblArchetype->setVisible(true);
        setFld(QStringLiteral("html||") + HTMLArchetype(id));
    } else {
        m_lblArchetype->setVisible(false);
        SelectHelptext();
    }
    updateSetArchetypeButton();
}

QString ctAvatar::HTMLArchetype(qint64 id) const { return ArchetypePage(id); }

// --- The avatar's archetypes ----------------------------------------------------

void ctAvatar::updateSetArchetypeButton()
{
    // It takes both an avatar to assign to and an archetype to assign. The button does not follow
    // either by itself, so code that changes the current avatar or the characteristic's row calls
    // this afterwards.
    m_btnSetArchetype->setEnabled(recordContext().CurrentAvatarID > 0 && m_popCharacteristic->currentIndex() >= 1);
}

QTreeWidgetItem* ctAvatar::selectedArchetypeRow() const
{
    const QList<QTreeWidgetItem*> rows = m_lbArchetypes->selectedItems();
    // Callers get a null pointer for no selection and have to test for it. The item belongs to the
    // list and is gone after its next clear().
    return rows.isEmpty() ? nullptr : rows.first();
}

void ctAvatar::clearArchetypeList()
{
    // Read before clear(), which removes the rows and the selection with them. With the signal
    // blocked the handler runs at most once, when the list is already empty, and so takes its
    // branch for no selection: the chooser is reset and the button reads "Add!" again.
    const bool hadSelection = selectedArchetypeRow() != nullptr;
    {
        const QSignalBlocker blocker(m_lbArchetypes);
        m_lbArchetypes->clear();
    }
    if (hadSelection)
        lbArchetypes_SelectionChanged();
}

void ctAvatar::ShowArchetypes()
{
    // Comes before the query, so a failed read leaves an empty list and not the rows of another
    // avatar.
    clearArchetypeList();
    try {
        // One row per assignment, in the order of the assignments' ids; the inner join leaves out
        // an assignment whose archetype is not in CharacterArchetype.
        const DbRowSet rows = db.SelectSQL(
            QStringLiteral("SELECT AvatarArchetype.id, AvatarArchetype.CharacterArchetype_id, CharacterArchetype.caption, "
                           "CharacterArchetype.captionalternate, CharacterArchetype.coredesire, "
                           "CharacterArchetype.examples FROM CharacterArchetype INNER JOIN AvatarArchetype ON "
                           "CharacterArchetype.id = AvatarArchetype.CharacterArchetype_id WHERE ( "
                           "AvatarArchetype.Avatar_id = ? ) ORDER BY AvatarArchetype.id"),
            {recordContext().CurrentAvatarID});
        const QSignalBlocker blocker(m_lbArchetypes);
        for (const DbRow& row : rows) {
            auto* item =
                new QTreeWidgetItem(QStringList{ArchetypeName(row), row.text("coredesire"), row.text("examples")});
            // Each item carries two ids: the archetype's, for the duplicate tests and for finding
            // it in the chooser, and the assignment's own, for changing or deleting exactly this
            // row. The tree owns the items once they are added.
            item->setData(0, RowTagRole, row.int64("CharacterArchetype_id"));
            item->setData(0, AssignmentRole, row.int64("id"));
            m_lbArchetypes->addTopLevelItem(item);
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
}

bool ctAvatar::dbAddArchetype()
{
    // True is returned only if a row was written; on false the caller leaves the chooser as it is,
    // so the writer can choose another archetype.
    const qint64 archetype = PopupRowTag(m_popCharacteristic, m_popCharacteristic->currentIndex());
    // The quick test against the rows on display; the statement below repeats it against the
    // table.
    for (int i = 0; i < m_lbArchetypes->topLevelItemCount(); ++i)
        if (m_lbArchetypes->topLevelItem(i)->data(0, RowTagRole).toLongLong() == archetype) {
            MsgBox(kArchetypeTaken);
            return false;
        }
    const qint64 avatar = recordContext().CurrentAvatarID;
    if (avatar <= 0 || archetype <= 0)
        return false;
    int inserted = 0;
    try {
        // Once per avatar, also when another window added it meanwhile.
        inserted = db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, "
                                                "category) SELECT ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM "
                                                "AvatarArchetype WHERE Avatar_id=? AND CharacterArchetype_id=?)"),
                                 {avatar, archetype, m_popCategory->currentText(), avatar, archetype});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
    // No row and no error means that the NOT EXISTS condition did not hold: the table already had
    // this pair of avatar and archetype.
    if (inserted == 0) {
        MsgBox(kArchetypeTaken);
        return false;
    }
    return true;
}

// Turns the selected assignment into the chosen archetype and category while its AvatarArchetype
// row keeps its id. False is returned only when another row of the list already holds the
// archetype.
bool ctAvatar::dbUpdateArchetype()
{
    const QTreeWidgetItem* selected = selectedArchetypeRow();
    if (!selected)
        return true;
    const qint64 archetype = PopupRowTag(m_popCharacteristic, m_popCharacteristic->currentIndex());
    for (int i = 0; i < m_lbArchetypes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_lbArchetypes->topLevelItem(i);
        // The selected row is left out of the test, so the same archetype can be stored again
        // under another category. The last condition of the statement makes the same exception for
        // the assignment's own id.
        if (row != selected && row->data(0, RowTagRole).toLongLong() == archetype) {
            MsgBox(kArchetypeTaken);
            return false;
        }
    }
    const qint64 avatar = recordContext().CurrentAvatarID;
    const qint64 assignment = selected->data(0, AssignmentRole).toLongLong();
    try {
        // This assignment only, and never into a second one of the archetype.
        db.ExecuteSQL(QStringLiteral("UPDATE AvatarArchetype SET CharacterArchetype_id=?, category=? WHERE id=? AND "
                                     "Avatar_id=? AND NOT EXISTS (SELECT 1 FROM AvatarArchetype WHERE Avatar_id=? "
                                     "AND CharacterArchetype_id=? AND id<>?)"),
                      {archetype, m_popCategory->currentText(), assignment, avatar, avatar, archetype, assignment});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
    }
    return true;
}

void ctAvatar::dbDeleteArchetype()
{
    const QTreeWidgetItem* selected = selectedArchetypeRow();
    if (!selected)
        return;
    try {
        // Goes by the assignment's id and not the archetype's; the avatar's id is an extra
        // condition, so the statement removes nothing that belongs to another avatar.
        db.ExecuteSQL(QStringLiteral("DELETE FROM AvatarArchetype WHERE id=? AND Avatar_id=?"),
                      {selected->data(0, AssignmentRole).toLongLong(), recordContext().CurrentAvatarID});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
    }
}

void ctAvatar::btnSetArchetype_Pressed()
{
    const QString caption = m_btnSetArchetype->text();
    if (caption == kAddArchetype) {
        if (!dbAddArchetype())
            return;
    } else if (caption == kUpdateArchetype) {
        if (!dbUpdateArchetype())
            return;
    } else {
        return;
    }
    // One reset clears the rest: the core desire's handler puts category and characteristic back
    // on their placeholders, which disables the button again. The methodology keeps its row, ready
    // for the next archetype.
    selectChooserRow(m_popCoreDesire, 0);
    m_btnSetArchetype->setText(kAddArchetype);
    ShowArchetypes();
}

void ctAvatar::btnDelArchetype_Pressed()
{
    // Has to come first: it takes the assignment from the selected row, and ShowArchetypes removes
    // that row together with the selection.
    dbDeleteArchetype();
    selectChooserRow(m_popCoreDesire, 0);
    m_btnSetArchetype->setText(kAddArchetype);
    ShowArchetypes();
    m_btnDelArchetype->setEnabled(false);
}

// Loads the selected assignment into the chooser, so that the four popups show how it was chosen
// and the button changes it instead of adding one. Without a selection the chooser goes back to
// adding, and there is nothing to delete.
void ctAvatar::lbArchetypes_SelectionChanged()
{
    const QTreeWidgetItem* selected = selectedArchetypeRow();
    if (!selected) {
        selectChooserRow(m_popCoreDesire, 0);
        m_btnSetArchetype->setText(kAddArchetype);
        m_btnDelArchetype->setEnabled(false);
        return;
    }
    qint64 methodology = 0;
    qint64 goal = 0;
    qint64 id = 0;
    QString category;
    try {
        // The category is read from AvatarArchetype, because CharacterArchetype has one column per
        // category and cannot tell which of them the writer came through.
        for (const DbRow& row : db.SelectSQL(
                 QStringLiteral("SELECT CharacterArchetype.*, AvatarArchetype.category FROM CharacterArchetype "
                                "INNER JOIN AvatarArchetype ON CharacterArchetype.id = "
                                "AvatarArchetype.CharacterArchetype_id WHERE CharacterArchetype.id = ? AND "
                                "AvatarArchetype.Avatar_id = ? AND AvatarArchetype.id = ?"),
                 {selected->data(0, RowTagRole).toLongLong(), recordContext().CurrentAvatarID,
                  selected->data(0, AssignmentRole).toLongLong()})) {
            methodology = row.int64("CharacterMethodology_id");
            goal = row.int64("CharacterGoal_id");
            id = row.int64("id");
            category = row.text("category");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    // From the top down: each step refills the popups below it first.
    selectChooserRow(m_popATMethodology, int(PopupIndexOfRowTag(m_popATMethodology, methodology)));
    selectChooserRow(m_popCoreDesire, int(PopupIndexOfRowTag(m_popCoreDesire, goal)));
    // The search starts behind the placeholder and goes by text, since all categories carry the
    // tag 0. Selecting the row fills the characteristics for the goal and the methodology, which
    // the two steps above have set.
    for (int row = 1; row < m_popCategory->count(); ++row)
        if (m_popCategory->itemText(row).compare(category, Qt::CaseInsensitive) == 0) {
            selectChooserRow(m_popCategory, row);
            break;
        }
    // The tag of a characteristic is its archetype's id, so the lookup does not depend on the
    // category's wording. The handler then shows the archetype's name and page again.
    selectChooserRow(m_popCharacteristic, int(PopupIndexOfRowTag(m_popCharacteristic, id)));
    m_btnSetArchetype->setText(kUpdateArchetype);
    m_btnDelArchetype->setEnabled(true);
}

// --- Copy and report ------------------------------------------------------------

void ctAvatar::btnCopyAvatar_Pressed()
{
    // The dialog lives on the stack and exec() waits until it is closed, so dbCopyAvatar, called
    // through the Closing signal, can still ask it for the chosen idea.
    dlgChooseIdea dialog;
    connect(&dialog, &dlgChooseIdea::Closing, this, &ctAvatar::dbCopyAvatar);
    dialog.exec();
}

namespace {

// Inserts a copy of the avatar's row into the idea: every column but its
// key and its idea. Raises DbError.
void insertCopy(const DbRow& row, qint64 idea)
{
    // Columns, marks and values grow in step, so the value at a position belongs to the column at
    // the same position. Because the list comes from the row itself, a column added to Avatar is
    // copied without a change here.
    QStringList columns;
    QStringList marks;
    QList<QVariant> values;
    for (int column = 0; column < row.columnCount(); ++column) {
        // The names are the table's own, as the database reports them.
        const QString name = row.columnName(column);
        // id is left to the database, which gives the copy a key of its own. idOrigin is not
        // skipped: a copy of avatar 12, whose origin is 12, keeps the 12 even when its own id is
        // 40.
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("Idea_id"), Qt::CaseInsensitive) == 0)
            continue;
        columns << name;
        values << row.value(column);
    }
    columns << QStringLiteral("Idea_id");
    values << idea;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (") + columns.join(QStringLiteral(", "))
                      + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                  values);
}

} // namespace

void ctAvatar::dbCopyAvatar(dlgChooseIdea* dialog)
{
    // After this the dialog cannot start a second copy with another Closing signal.
    disconnect(dialog, nullptr, this, nullptr);
    const qint64 idea = dialog->IdeaID();
    // 0 stands for no idea chosen; the method then ends without a message.
    if (idea == 0)
        return;
    const QString title = dialog->popIdea()->currentText();

    // The row is read and its copy written in one transaction: the copy is
    // of the row as it stands. What went wrong is told once the transaction
    // is rolled back, so that nothing another window writes while the box
    // is open lands in it.
    QString failure;
    {
        // The optional lets the transaction begin inside the try block, where a failure to open it
        // is caught, and still live until the end of the outer block, across both the read and the
        // write.
        std::optional<Transaction> transaction;
        DbRowSet source;
        try {
            transaction.emplace(db);
            source =
                db.SelectSQL(QStringLiteral("SELECT * FROM Avatar WHERE id=?"), {recordContext().CurrentAvatarID});
            // A failure text that is not empty also serves as the sign to skip the copy, so
            // first() is only reached with a row in hand.
            if (source.isEmpty())
                failure = QStringLiteral("The avatar was not copied: it no longer exists.");
        } catch (const DbError& e) {
            failure = QStringLiteral("Error: ") + e.message();
        }
        if (failure.isEmpty()) {
            try {
                insertCopy(source.first(), idea);
                // Without this the transaction ends with the block and the copy is rolled back.
                // Only the Avatar row is copied; the assignments in AvatarArchetype stay with the
                // original.
                transaction->commit();
            } catch (const DbError& e) {
                failure = QStringLiteral("DB Error: ") + e.message();
            }
        }
    }
    if (!failure.isEmpty()) {
        MsgBox(failure);
        return;
    }
    MsgBox(QStringLiteral("The avatar was successfully copied to '") + title + QStringLiteral("'."));
}

void ctAvatar::btnPrintAvatar_Pressed() { PrintAvatar(); }

void ctAvatar::PrintAvatar()
{
    // The page shows the SAM line of the idea it prints.
    GetSam();
    // AvatarReportPage takes the SAM line from lblSAM, which otherwise holds whatever the last
    // visit to the SAM page left there, so this call has to stay behind GetSam.
    ShowPrintPreview(QStringLiteral("Print Avatar Development"), AvatarReportPage(this));
}
