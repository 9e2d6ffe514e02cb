#include "ctAvatar.h"

#include "ControlStyle.h"
#include "ListBoxStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "PopupRows.h"
#include "ProgramPictures.h"
#include "ctAvatarList.h"
#include "ctChooseIdea.h"
#include "popValence.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnLabel.h"
#include "qlnTextArea.h"

#include <QComboBox>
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

const QString kAddAvatar = QStringLiteral("Add avatar!");
const QString kUpdateAvatar = QStringLiteral("Update avatar!");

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

void setUpDataField(QWidget* w)
{
    SetPaletteColor(w, QPalette::Text, Qt::black);
    SetPaletteColor(w, QPalette::Base, Qt::white);
}

void setUpTextArea(QWidget* w)
{
    StyleLongTextArea(w);
    static_cast<QPlainTextEdit*>(w)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void setUpDefaultButton(QWidget* w) { static_cast<QPushButton*>(w)->setDefault(true); }

void setUpDisabledButton(QWidget* w) { w->setEnabled(false); }

void setUpDisabledDefaultButton(QWidget* w)
{
    setUpDefaultButton(w);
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
     .anchors = kLeftBottom, .tabIndex = 8, .text = "Add avatar!", .init = setUpDefaultButton},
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
     .text = "Possibilty: Verbal communications (speaking, writing, etc.)", .init = StyleFormLabel},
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
     .init = setUpTextArea},
    {.name = "GroupBox9", .make = Make<QGroupBox>, .parent = "tabAvatar", .rect = {20, 439, 724, 160},
     .tabIndex = 16, .text = "Avatar data"},
    {.name = "AvatarAge", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {680, 470, 44, 22}, .tabIndex = 4,
     .init = setUpDataField},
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
     .tabIndex = 1, .init = setUpDataField},
    {.name = "Label3", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {40, 470, 51, 20}, .tabIndex = 7,
     .text = "Name", .init = StyleFormLabel},
    {.name = "AvatarNeed", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {95, 533, 629, 22},
     .tabIndex = 6, .init = setUpDataField},
    {.name = "Label8", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {40, 533, 51, 20}, .tabIndex = 9,
     .text = "Need", .init = StyleFormLabel},
    {.name = "AvatarWant", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {95, 501, 629, 22},
     .tabIndex = 5, .init = setUpDataField},
    {.name = "Label7", .make = Make<QLabel>, .parent = "GroupBox9", .rect = {40, 501, 51, 20}, .tabIndex = 11,
     .text = "Want", .init = StyleFormLabel},
    {.name = "AvatarDesire", .make = Make<QLineEdit>, .parent = "GroupBox9", .rect = {95, 564, 629, 22},
     .tabIndex = 7, .init = setUpDataField},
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
     .text = "SAM", .init = setUpItalicLabel},
    {.name = "Button3", .make = Make<qlnButtonEnlargeTA>, .parent = "GroupBox12", .rect = {694, 588, 30, 20},
     .tabIndex = 16, .text = "..."},
    {.name = "SAMExperience", .make = Make<qlnTextArea>, .parent = "GroupBox12", .rect = {40, 588, 642, 20},
     .tabIndex = 17, .table = "Avatar", .init = setUpTextArea},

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
     .tabIndex = 6, .text = "Add!", .init = setUpDefaultButton},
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
    m_controls = FormBuilder::Build(this, {764, 680}, kControls);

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
    m_lbArchetypes = Control<QTreeWidget>(this, QStringLiteral("lbArchetypes"));

    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this, &ctAvatar::ctChooseIdea1_SelectionChanged);
    connect(m_ctAvatarList1, &ctAvatarList::AvatarSelected, this, &ctAvatar::ctAvatarList1_AvatarSelected);
    connect(m_btnAction, &QPushButton::clicked, this, &ctAvatar::btnAction_Pressed);
    connect(m_btnDelete, &QPushButton::clicked, this, &ctAvatar::btnDelete_Pressed);
    // "Add avatar!" / "Update avatar!" is the data page's default button.
    for (QLineEdit* field : {m_AvatarName, m_AvatarAge, m_AvatarWant, m_AvatarNeed, m_AvatarDesire})
        connect(field, &QLineEdit::returnPressed, m_btnAction, &QPushButton::click);
}

void ctAvatar::Event_Opening()
{
    AvatarSex_id_Opening();
    AvatarRole_id_Opening();
    qlnHelpForm::Event_Opening();
}

// --- Handlers -------------------------------------------------------------------

void ctAvatar::ctChooseIdea1_SelectionChanged(int)
{
    // The chooser has made the chosen idea the form's idea.
    setAvatarID(0);
    m_ctAvatarList1->ShowAvatars();
}

void ctAvatar::ctAvatarList1_AvatarSelected() { setAvatarID(recordContext().CurrentAvatarID); }

void ctAvatar::btnAction_Pressed()
{
    if (!CheckFields()) {
        ShowCautionMessage(QStringLiteral("Ooops - missing data!"),
                           QStringLiteral("Please fill at least Name, Role, Sex, Age and Want."));
        return;
    }
    const QString caption = m_btnAction->text();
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
    mAvatarID = value;
    ClearFields();
    if (value > 0)
        ShowAvatar();
    else
        setCurrentAvatarID(0);
}

void ctAvatar::ClearFields()
{
    for (QLineEdit* field : {m_AvatarName, m_AvatarAge, m_AvatarWant, m_AvatarNeed, m_AvatarDesire})
        field->clear();
    m_AvatarSex_id->setCurrentIndex(-1);
    m_AvatarRole_id->setCurrentIndex(-1);
    enterNoAvatarState();
}

void ctAvatar::enterNoAvatarState()
{
    m_btnAction->setText(kAddAvatar);
    m_btnDelete->setEnabled(false);
    m_btnCopyAvatar->setEnabled(false);
    m_btnPrintAvatar->setEnabled(false);
    ClearQLNFields();
    // Each selection is a change as any other: the archetype chooser's
    // handlers follow it; the ratings take row 0 without writing.
    for (QWidget* w : m_controls) {
        if (auto* valence = qobject_cast<popValence*>(w))
            valence->ClearField(0);
        else if (auto* popup = qobject_cast<QComboBox*>(w); popup && popup != m_AvatarSex_id
                 && popup != m_AvatarRole_id)
            popup->setCurrentIndex(0);
    }
    m_popATMethodology->setCurrentIndex(1);
    m_lbArchetypes->clear();
}

void ctAvatar::ShowAvatar()
{
    try {
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM Avatar WHERE id=?"),
                                             {recordContext().CurrentAvatarID})) {
            m_AvatarName->setText(row.text("AvatarName"));
            m_AvatarRole_id->setCurrentIndex(int(PopupIndexOfRowTag(m_AvatarRole_id, row.int64("AvatarRole_id"))));
            m_AvatarSex_id->setCurrentIndex(int(PopupIndexOfRowTag(m_AvatarSex_id, row.int64("AvatarSex_id"))));
            m_AvatarAge->setText(row.text("AvatarAge"));
            m_AvatarWant->setText(row.text("AvatarWant"));
            m_AvatarNeed->setText(row.text("AvatarNeed"));
            m_AvatarDesire->setText(row.text("AvatarDesire"));
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    DisplayQLNData();
    m_btnAction->setText(kUpdateAvatar);
    m_btnDelete->setEnabled(true);
    m_btnCopyAvatar->setEnabled(true);
    m_btnPrintAvatar->setEnabled(true);
}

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
    try {
        // The row and its idOrigin, or nothing: a row without it would be
        // made again by the next press.
        Transaction transaction(db);
        db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (AvatarName, AvatarRole_id, AvatarSex_id, AvatarAge, "
                                     "AvatarWant, AvatarNeed, AvatarDesire, Idea_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      values);
        id = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET idOrigin=? WHERE id=?"), {id, id});
        transaction.commit();
    } catch (const DbError& e) {
        // No avatar became current: no bound field keys on a row that is gone.
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    setCurrentAvatarID(id);
    // The list selects the new row, which shows it.
    m_ctAvatarList1->ShowAvatars();
}

void ctAvatar::dbUpdateAvatar()
{
    QList<QVariant> values = dataValues();
    values << recordContext().CurrentAvatarID;
    try {
        db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET AvatarName=?, AvatarRole_id=?, AvatarSex_id=?, AvatarAge=?, "
                                     "AvatarWant=?, AvatarNeed=?, AvatarDesire=? WHERE id=?"),
                      values);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return;
    }
    if (db.changes() == 0) {
        // Deleted in another window: nothing was saved. The texts stay, in
        // the no-avatar state, so that "Add avatar!" keeps them; the list
        // selects nothing, so nothing clears them.
        ShowCautionMessage(QStringLiteral("Ooops - this avatar no longer exists!"),
                           QStringLiteral("It may have been deleted in another window. Your texts were not saved: "
                                          "press \"Add avatar!\" to save them as a new avatar."));
        mAvatarID = 0;
        setCurrentAvatarID(0);
        enterNoAvatarState();
        m_ctAvatarList1->ShowAvatars();
        return;
    }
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
