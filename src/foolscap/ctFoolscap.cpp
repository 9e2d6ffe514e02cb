/*
 * Runs the one-page story plan of an idea: its genres, global genre, point of view, wants and
 * needs, and a grid of twenty scene lines. Choosing an idea reads its row, sets the controls from
 * it and refills the grid. From then on a changed genre, global tick or scene line is stored at
 * once by its handler. Two flags keep the form from storing what it has just read: m_loading for
 * the genre choices and m_isStartUp for the grid. Grid cells are numbered 0 to 19, five to a
 * quadrant, while the database counts quadrants and commandments from 1.
 */
#include "ctFoolscap.h"

#include "ChangeWriteReporter.h"
#include "ControlStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "PopupRows.h"
#include "ProgramPictures.h"
#include "Quillnest.h"
#include "RecordGone.h"
#include "ctChooseIdea.h"
#include "dlgChooseGenre.h"
#include "DisplayDataGuard.h"
#include "fcBackdrop.h"
#include "fcGenrePopup.h"
#include "fcGlobalGenreBox.h"
#include "fcSceneField.h"
#include "qlnButton.h"
#include "qlnCanvas.h"
#include "qlnMouseLabel.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <optional>

namespace {

// --- Looks ----------------------------------------------------------------------

void greyLabel(QWidget* w) { SetPaletteColor(w, QPalette::WindowText, QColor(0x27, 0x27, 0x27)); }

// Works on label controls alone, because the cast to QLabel is unchecked. The table gives it to
// the FCFCHelper rows.
void helperLabel(QWidget* w)
{
    StyleFormLabel(w);
    static_cast<QLabel*>(w)->setAlignment(Qt::AlignCenter);
}

// The two areas show texts of the genre's own row, filled by ShowGlobalGenre, so the writer can
// read but not edit them. The cast is unchecked: use this on QPlainTextEdit rows alone.
void expectationArea(QWidget* w)
{
    StyleScrollingTextArea(w);
    auto* ta = static_cast<QPlainTextEdit*>(w);
    ta->setReadOnly(true);
    SetPaletteColor(ta, QPalette::Base, QColor(0xF7, 0xF7, 0xF7));
}

void header(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_Foolscap_200x200()); }

void chooser(QWidget* w) { SetWhiteBackground(w); }

// Anchoring left and right makes a scene field grow in width with its quadrant box.
constexpr unsigned kField = AnchorLeft | AnchorTop | AnchorRight;

// Form coordinates, whatever the parent; the rows in the order the form
// makes its controls (which is not the order of their indexes).
const ControlSpec kControls[] = {
    // The upper half: the backdrop and its four boxes.
    {.name = "Rectangle1", .make = Make<fcBackdrop>, .rect = {0, 112, 764, 1760}, .tabIndex = 7},
    {.name = "ContentGenre", .make = Make<QGroupBox>, .parent = "Rectangle1", .rect = {20, 287, 724, 133},
     .tabIndex = 2, .text = "Content-Genre", .init = StyleBoldCaption},
    {.name = "Label4", .make = Make<QLabel>, .parent = "ContentGenre", .rect = {40, 316, 60, 20}, .tabIndex = 6,
     .text = "External", .init = StyleBoldLabel},
    {.name = "popGenre", .make = Make<fcGenrePopup>, .parent = "ContentGenre", .rect = {112, 316, 261, 20},
     .tabIndex = 0, .index = 0},
    {.name = "cbGenreGlobal", .make = Make<fcGlobalGenreBox>, .parent = "ContentGenre", .rect = {40, 380, 333, 20},
     .tabIndex = 2, .text = "Global genre: External", .index = 0},
    {.name = "Label5", .make = Make<QLabel>, .parent = "ContentGenre", .rect = {388, 316, 60, 20}, .tabIndex = 7,
     .text = "Internal", .init = StyleBoldLabel},
    {.name = "popGenre", .make = Make<fcGenrePopup>, .parent = "ContentGenre", .rect = {460, 316, 264, 20},
     .tabIndex = 3, .index = 1},
    {.name = "lblCoreValue", .make = Make<QLabel>, .parent = "ContentGenre", .rect = {388, 348, 333, 20},
     .tabIndex = 5, .text = "Value at stake:", .index = 1, .init = StyleFormLabel},
    {.name = "cbGenreGlobal", .make = Make<fcGlobalGenreBox>, .parent = "ContentGenre", .rect = {388, 380, 336, 20},
     .tabIndex = 4, .text = "Global genre: Internal", .index = 1},
    {.name = "lblCoreValue", .make = Make<QLabel>, .parent = "ContentGenre", .rect = {40, 348, 333, 20},
     .tabIndex = 1, .text = "Value at stake:", .index = 0, .init = StyleFormLabel},
    {.name = "GenreExpectations", .make = Make<QGroupBox>, .parent = "Rectangle1", .rect = {20, 432, 724, 174},
     .tabIndex = 3, .text = "Genre expectations for the global genre", .init = StyleBoldCaption},
    {.name = "Label8", .make = Make<QLabel>, .parent = "GenreExpectations", .rect = {40, 458, 158, 20}, .tabIndex = 2,
     .text = "Conventions", .init = StyleFormLabel},
    {.name = "Label9", .make = Make<QLabel>, .parent = "GenreExpectations", .rect = {388, 458, 158, 20},
     .tabIndex = 3, .text = "Obligatory moments", .init = StyleFormLabel},
    {.name = "taGenreObligatoryScenes", .make = Make<QPlainTextEdit>, .parent = "GenreExpectations",
     .rect = {388, 490, 336, 102}, .tabIndex = 1, .init = expectationArea, .spellCheck = true, .hideSelection = true},
    {.name = "taGenreConventions", .make = Make<QPlainTextEdit>, .parent = "GenreExpectations",
     .rect = {40, 490, 336, 102}, .tabIndex = 0, .init = expectationArea, .spellCheck = true, .hideSelection = true},
    {.name = "POV", .make = Make<QGroupBox>, .parent = "Rectangle1", .rect = {20, 746, 356, 173}, .tabIndex = 6,
     .text = "Point Of View", .init = StyleBoldCaption},
    {.name = "Label12", .make = Make<QLabel>, .parent = "POV", .rect = {40, 782, 67, 20}, .tabIndex = 4,
     .text = "Person", .init = StyleFormLabel},
    {.name = "Label13", .make = Make<QLabel>, .parent = "POV", .rect = {40, 814, 67, 20}, .tabIndex = 5,
     .text = "Tense", .init = StyleFormLabel},
    {.name = "Label14", .make = Make<QLabel>, .parent = "POV", .rect = {40, 846, 67, 20}, .tabIndex = 6,
     .text = "Mode", .init = StyleFormLabel},
    {.name = "Label15", .make = Make<QLabel>, .parent = "POV", .rect = {40, 878, 67, 20}, .tabIndex = 7,
     .text = "Viewpoint", .init = StyleFormLabel},
    {.name = "povIDPerson", .make = Make<qlnPopup>, .parent = "POV", .rect = {119, 782, 237, 20}, .tabIndex = 0,
     .table = "Idea"},
    {.name = "povIDTense", .make = Make<qlnPopup>, .parent = "POV", .rect = {119, 814, 237, 20}, .tabIndex = 1,
     .table = "Idea"},
    {.name = "povIDMode", .make = Make<qlnPopup>, .parent = "POV", .rect = {119, 846, 237, 20}, .tabIndex = 2,
     .table = "Idea"},
    {.name = "povIDViewpoint", .make = Make<qlnPopup>, .parent = "POV", .rect = {119, 878, 237, 20}, .tabIndex = 3,
     .table = "Idea"},
    {.name = "WantNeed", .make = Make<QGroupBox>, .parent = "Rectangle1", .rect = {388, 746, 356, 173},
     .tabIndex = 5, .text = "Objects of Desire", .init = StyleBoldCaption},
    {.name = "Label10", .make = Make<QLabel>, .parent = "WantNeed", .rect = {408, 772, 64, 20}, .tabIndex = 0,
     .text = "Want", .init = greyLabel},
    {.name = "Label11", .make = Make<QLabel>, .parent = "WantNeed", .rect = {408, 841, 64, 20}, .tabIndex = 2,
     .text = "Need", .init = greyLabel},
    {.name = "btnWant", .make = Make<qlnButton>, .parent = "WantNeed", .rect = {549, 772, 185, 20}, .tabIndex = 4,
     .text = "Get Template from Genre"},
    {.name = "btnNeed", .make = Make<qlnButton>, .parent = "WantNeed", .rect = {549, 841, 185, 20}, .tabIndex = 5,
     .text = "Get Template from Genre"},
    {.name = "oodNeed", .make = Make<qlnTextArea>, .parent = "WantNeed", .rect = {408, 866, 326, 40}, .tabIndex = 3,
     .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},

    // Want, the controlling idea, the idea chooser, the labels at the right
    // end of the grid's rows, the header and the print button.
    {.name = "oodWant", .make = Make<qlnTextArea>, .parent = "WantNeed", .rect = {408, 797, 326, 40}, .tabIndex = 1,
     .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "ControllingIdea", .make = Make<QGroupBox>, .parent = "Rectangle1", .rect = {20, 618, 724, 116},
     .tabIndex = 8, .text = "Controlling Idea / Theme", .init = StyleBoldCaption},
    {.name = "btnTheme", .make = Make<qlnButton>, .parent = "ControllingIdea", .rect = {549, 639, 185, 20},
     .tabIndex = 1, .text = "Get Template from Genre"},
    {.name = "GenreTheme", .make = Make<qlnTextArea>, .parent = "ControllingIdea", .rect = {32, 664, 702, 60},
     .tabIndex = 0, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .parent = "Rectangle1", .rect = {20, 132, 724, 143},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 9, .init = chooser},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1100, 62, 20},
     .tabIndex = 10, .index = 3, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1132, 62, 20},
     .tabIndex = 11, .index = 4, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1068, 62, 20},
     .tabIndex = 12, .index = 2, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1036, 62, 20},
     .tabIndex = 13, .index = 1, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1004, 62, 20},
     .tabIndex = 14, .index = 0, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1253, 62, 20},
     .tabIndex = 30, .index = 6, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1221, 62, 20},
     .tabIndex = 31, .index = 5, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1285, 62, 20},
     .tabIndex = 32, .index = 7, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1317, 62, 20},
     .tabIndex = 33, .index = 8, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1349, 62, 20},
     .tabIndex = 34, .index = 9, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1433, 62, 20},
     .tabIndex = 35, .index = 10, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1465, 62, 20},
     .tabIndex = 36, .index = 11, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1497, 62, 20},
     .tabIndex = 37, .index = 12, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1529, 62, 20},
     .tabIndex = 38, .index = 13, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1561, 62, 20},
     .tabIndex = 39, .index = 14, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1651, 62, 20},
     .tabIndex = 40, .index = 15, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1683, 62, 20},
     .tabIndex = 41, .index = 16, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1715, 62, 20},
     .tabIndex = 42, .index = 17, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1747, 62, 20},
     .tabIndex = 43, .index = 18, .init = helperLabel},
    {.name = "FCFCHelper", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {702, 1779, 62, 20},
     .tabIndex = 44, .index = 19, .init = helperLabel},
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = header},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 449, 30}, .tabIndex = 1,
     .text = "The Foolscap: Your story on one page", .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 632, 58}, .tabIndex = 2,
     .text = "If you are struggling with writing your novel or you want to plan a new story, the Foolscap is a great "
             "tool to see the essential pieces of your story at a glance.",
     .init = StyleFormIntroduction},
    {.name = "Button1", .make = Make<QPushButton>, .rect = {594, 1884, 150, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 9, .text = "Print Foolscap", .init = StyleDefaultButton},

    // The scene grid: the five-commandments box and its four quadrants, each
    // with its five rows of a caption label and a scene field.
    {.name = "FiveCommandments", .make = Make<QGroupBox>, .rect = {20, 931, 724, 929}, .tabIndex = 8,
     .text = "Five Commandments in the four quadrants", .init = StyleBoldCaption},
    {.name = "BeginningHook", .make = Make<QGroupBox>, .parent = "FiveCommandments", .rect = {40, 967, 684, 204},
     .tabIndex = 0, .text = "Beginning Hook (Orphan)", .init = StyleBoldCaption},
    {.name = "Label20", .make = Make<QLabel>, .parent = "BeginningHook", .rect = {60, 1003, 115, 20}, .tabIndex = 0,
     .text = "Inciting Incident", .init = StyleFormLabel},
    {.name = "Label21", .make = Make<QLabel>, .parent = "BeginningHook", .rect = {60, 1035, 115, 20}, .tabIndex = 2,
     .text = "Turning Point", .init = StyleFormLabel},
    {.name = "Label22", .make = Make<QLabel>, .parent = "BeginningHook", .rect = {60, 1067, 115, 20}, .tabIndex = 4,
     .text = "Crisis", .init = StyleFormLabel},
    {.name = "Label23", .make = Make<QLabel>, .parent = "BeginningHook", .rect = {60, 1101, 115, 20}, .tabIndex = 6,
     .text = "Climax", .init = StyleFormLabel},
    {.name = "Label24", .make = Make<QLabel>, .parent = "BeginningHook", .rect = {60, 1133, 115, 20}, .tabIndex = 8,
     .text = "Resolution", .init = StyleFormLabel},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "BeginningHook", .rect = {180, 1003, 524, 22},
     .anchors = kField, .tabIndex = 1, .index = 0, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "BeginningHook", .rect = {180, 1035, 524, 22},
     .anchors = kField, .tabIndex = 3, .index = 1, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "BeginningHook", .rect = {180, 1067, 524, 22},
     .anchors = kField, .tabIndex = 5, .index = 2, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "BeginningHook", .rect = {180, 1101, 524, 22},
     .anchors = kField, .tabIndex = 7, .index = 3, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "BeginningHook", .rect = {180, 1133, 524, 22},
     .anchors = kField, .tabIndex = 9, .index = 4, .init = StyleFormTextField},
    {.name = "MiddleBuildUp", .make = Make<QGroupBox>, .parent = "FiveCommandments", .rect = {40, 1183, 684, 204},
     .tabIndex = 1, .text = "Middle Build-Up (Wanderer)", .init = StyleBoldCaption},
    {.name = "Label25", .make = Make<QLabel>, .parent = "MiddleBuildUp", .rect = {60, 1219, 115, 20}, .tabIndex = 0,
     .text = "Inciting Incident", .init = StyleFormLabel},
    {.name = "Label26", .make = Make<QLabel>, .parent = "MiddleBuildUp", .rect = {60, 1251, 115, 20}, .tabIndex = 2,
     .text = "Turning Point", .init = StyleFormLabel},
    {.name = "Label27", .make = Make<QLabel>, .parent = "MiddleBuildUp", .rect = {60, 1283, 115, 20}, .tabIndex = 4,
     .text = "Crisis", .init = StyleFormLabel},
    {.name = "Label28", .make = Make<QLabel>, .parent = "MiddleBuildUp", .rect = {60, 1317, 115, 20}, .tabIndex = 6,
     .text = "Climax", .init = StyleFormLabel},
    {.name = "Label29", .make = Make<QLabel>, .parent = "MiddleBuildUp", .rect = {60, 1349, 115, 20}, .tabIndex = 8,
     .text = "Resolution", .init = StyleFormLabel},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBuildUp", .rect = {180, 1219, 524, 22},
     .anchors = kField, .tabIndex = 1, .index = 5, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBuildUp", .rect = {180, 1251, 524, 22},
     .anchors = kField, .tabIndex = 3, .index = 6, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBuildUp", .rect = {180, 1283, 524, 22},
     .anchors = kField, .tabIndex = 5, .index = 7, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBuildUp", .rect = {180, 1317, 524, 22},
     .anchors = kField, .tabIndex = 7, .index = 8, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBuildUp", .rect = {180, 1349, 524, 22},
     .anchors = kField, .tabIndex = 9, .index = 9, .init = StyleFormTextField},
    {.name = "MiddleBreakDown", .make = Make<QGroupBox>, .parent = "FiveCommandments", .rect = {40, 1399, 684, 204},
     .tabIndex = 2, .text = "Middle Break-Down (Warrior)", .init = StyleBoldCaption},
    {.name = "Label30", .make = Make<QLabel>, .parent = "MiddleBreakDown", .rect = {60, 1435, 115, 20},
     .tabIndex = 0, .text = "Inciting Incident", .init = StyleFormLabel},
    {.name = "Label31", .make = Make<QLabel>, .parent = "MiddleBreakDown", .rect = {60, 1467, 115, 20},
     .tabIndex = 2, .text = "Turning Point", .init = StyleFormLabel},
    {.name = "Label32", .make = Make<QLabel>, .parent = "MiddleBreakDown", .rect = {60, 1499, 115, 20},
     .tabIndex = 4, .text = "Crisis", .init = StyleFormLabel},
    {.name = "Label33", .make = Make<QLabel>, .parent = "MiddleBreakDown", .rect = {60, 1533, 115, 20},
     .tabIndex = 6, .text = "Climax", .init = StyleFormLabel},
    {.name = "Label34", .make = Make<QLabel>, .parent = "MiddleBreakDown", .rect = {60, 1565, 115, 20},
     .tabIndex = 8, .text = "Resolution", .init = StyleFormLabel},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBreakDown", .rect = {180, 1435, 524, 22},
     .anchors = kField, .tabIndex = 1, .index = 10, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBreakDown", .rect = {180, 1467, 524, 22},
     .anchors = kField, .tabIndex = 3, .index = 11, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBreakDown", .rect = {180, 1499, 524, 22},
     .anchors = kField, .tabIndex = 5, .index = 12, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBreakDown", .rect = {180, 1533, 524, 22},
     .anchors = kField, .tabIndex = 7, .index = 13, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "MiddleBreakDown", .rect = {180, 1565, 524, 22},
     .anchors = kField, .tabIndex = 9, .index = 14, .init = StyleFormTextField},
    {.name = "EndingPayOff", .make = Make<QGroupBox>, .parent = "FiveCommandments", .rect = {40, 1615, 684, 204},
     .tabIndex = 3, .text = "Ending Pay Off (Martyr)", .init = StyleBoldCaption},
    {.name = "Label35", .make = Make<QLabel>, .parent = "EndingPayOff", .rect = {60, 1651, 115, 20}, .tabIndex = 0,
     .text = "Inciting Incident", .init = StyleFormLabel},
    {.name = "Label36", .make = Make<QLabel>, .parent = "EndingPayOff", .rect = {60, 1683, 115, 20}, .tabIndex = 2,
     .text = "Turning Point", .init = StyleFormLabel},
    {.name = "Label37", .make = Make<QLabel>, .parent = "EndingPayOff", .rect = {60, 1715, 115, 20}, .tabIndex = 4,
     .text = "Crisis", .init = StyleFormLabel},
    {.name = "Label38", .make = Make<QLabel>, .parent = "EndingPayOff", .rect = {60, 1749, 115, 20}, .tabIndex = 6,
     .text = "Climax", .init = StyleFormLabel},
    {.name = "Label39", .make = Make<QLabel>, .parent = "EndingPayOff", .rect = {60, 1781, 115, 20}, .tabIndex = 8,
     .text = "Resolution", .init = StyleFormLabel},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "EndingPayOff", .rect = {180, 1651, 524, 22},
     .anchors = kField, .tabIndex = 1, .index = 15, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "EndingPayOff", .rect = {180, 1683, 524, 22},
     .anchors = kField, .tabIndex = 3, .index = 16, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "EndingPayOff", .rect = {180, 1715, 524, 22},
     .anchors = kField, .tabIndex = 5, .index = 17, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "EndingPayOff", .rect = {180, 1749, 524, 22},
     .anchors = kField, .tabIndex = 7, .index = 18, .init = StyleFormTextField},
    {.name = "FCFC", .make = Make<fcSceneField>, .parent = "EndingPayOff", .rect = {180, 1781, 524, 22},
     .anchors = kField, .tabIndex = 9, .index = 19, .init = StyleFormTextField},
    {.name = "btnSkeleton", .make = Make<QPushButton>, .parent = "FiveCommandments", .rect = {411, 955, 310, 20},
     .tabIndex = 4, .text = "Load skeletal scenes for genre ..."},
    {.name = "Button2", .make = Make<QPushButton>, .parent = "FiveCommandments", .rect = {415, 1832, 310, 20},
     .tabIndex = 5, .text = "Save scenes as skeleton scenes for genre ..."},
};

// The group boxes whose names are their help keys.
const char* const kHelpBoxes[] = {"ContentGenre",    "GenreExpectations", "POV",           "WantNeed",
                                  "ControllingIdea", "FiveCommandments",  "BeginningHook", "MiddleBuildUp",
                                  "MiddleBreakDown", "EndingPayOff"};

// The values looked for in the Item column of POV. Their order must match m_pov and
// IdeaChoices::pov, since PopulatePOV and SetPOV go through these by the same position.
const char* const kPovItems[] = {"Person", "Tense", "Mode", "Viewpoint"};

// Gives the text stored in ContentGenre's category column for a genre index. Any index but 0
// counts as internal, so handlers check for 0 or 1 before they call it.
QString category(int i) { return i == 0 ? QStringLiteral("External") : QStringLiteral("Internal"); }

// What the form loads of its idea's row.
struct IdeaChoices {
    // Row ids of the external and the internal genre, in that order; 0 stands for no genre.
    qint64 genre[2] = {0, 0};
    // Index of the genre that is the global one: 0 external, 1 internal, -1 neither.
    qint64 global = -1;
    // POV row ids in the order of kPovItems; 0 stands for no choice.
    qint64 pov[4] = {0, 0, 0, 0};
};

// Starts from "nothing chosen" and overwrites that with the idea's row. When no row has the id, or
// the query fails, the starting values go back, so the form then shows an idea without choices
// instead of those of the idea before.
IdeaChoices readChoices(qint64 idea)
{
    IdeaChoices c;
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=?"), {idea})) {
            c.genre[0] = r.int64("GenreIDExternal");
            c.genre[1] = r.int64("GenreIDInternal");
            // 0 is a real choice here, the external genre, so a NULL has to be told apart and
            // becomes -1.
            c.global = r.isNull("GenreGlobal") ? -1 : r.int64("GenreGlobal");
            c.pov[0] = r.int64("povIDPerson");
            c.pov[1] = r.int64("povIDTense");
            c.pov[2] = r.int64("povIDMode");
            c.pov[3] = r.int64("povIDViewpoint");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    return c;
}

// The content genre's row; none when no row has the id or the read failed
// ("Error: " shown).
std::optional<DbRow> readGenre(qint64 id)
{
    try {
        const DbRowSet rows = db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre WHERE id=?"), {id});
        if (!rows.isEmpty())
            return rows.first();
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    // Reached when no row was found and after a failed read. Callers can't tell the two apart and
    // needn't: the failure has been shown already.
    return std::nullopt;
}

// Sets a flag for its scope, also when the code under it throws.
class FlagScope {
public:
    // Takes the flag by reference, so the flag has to outlive the scope. The value found is kept
    // before the new one is set.
    FlagScope(bool& flag, bool value)
        : m_flag(flag)
        , m_previous(flag)
    {
        m_flag = value;
    }
    // Puts back the earlier value instead of plain false, so a scope opened inside another one
    // doesn't lower the flag too soon.
    ~FlagScope() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

// The order matters: the controls are built from the table, then looked up by name, then
// connected, and the grid is switched on or off last. A lookup before the build would find no
// control, and a connection made earlier would let the building run the handlers.
ctFoolscap::ctFoolscap(QWidget* parent)
    : qlnContainer(parent)
{
    setObjectName(QStringLiteral("ctFoolscap"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    // Rows that share a name, such as popGenre or FCFC, are told apart by their index. That index
    // is what the lookups below and the handlers work with.
    FormBuilder::Build(this, {764, 1916}, kControls);

    // Only the captions of the boxes are bold: what a box holds keeps the
    // form's font unless its row made it bold.
    for (const char* name : kHelpBoxes)
        for (QObject* o : groupBox(QString::fromLatin1(name))->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QGroupBox*>(w)
                                                     && w->objectName() != QLatin1String("Label4")
                                                     && w->objectName() != QLatin1String("Label5"))
                SetFontBold(w, false);

    // Controls that appear once are looked up here and kept as pointers. Indexed controls are
    // fetched by name and index at each use.
    m_taGenreObligatoryScenes = Control<QPlainTextEdit>(this, QStringLiteral("taGenreObligatoryScenes"));
    m_taGenreConventions = Control<QPlainTextEdit>(this, QStringLiteral("taGenreConventions"));
    m_pov[0] = Control<qlnPopup>(this, QStringLiteral("povIDPerson"));
    m_pov[1] = Control<qlnPopup>(this, QStringLiteral("povIDTense"));
    m_pov[2] = Control<qlnPopup>(this, QStringLiteral("povIDMode"));
    m_pov[3] = Control<qlnPopup>(this, QStringLiteral("povIDViewpoint"));
    m_btnWant = Control<qlnButton>(this, QStringLiteral("btnWant"));
    m_btnNeed = Control<qlnButton>(this, QStringLiteral("btnNeed"));
    m_btnTheme = Control<qlnButton>(this, QStringLiteral("btnTheme"));
    m_oodWant = Control<qlnTextArea>(this, QStringLiteral("oodWant"));
    m_oodNeed = Control<qlnTextArea>(this, QStringLiteral("oodNeed"));
    m_GenreTheme = Control<qlnTextArea>(this, QStringLiteral("GenreTheme"));
    m_ctChooseIdea1 = Control<ctChooseIdea>(this, QStringLiteral("ctChooseIdea1"));
    m_cnvIcon = Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
    m_Button1 = Control<QPushButton>(this, QStringLiteral("Button1"));
    m_btnSkeleton = Control<QPushButton>(this, QStringLiteral("btnSkeleton"));
    m_Button2 = Control<QPushButton>(this, QStringLiteral("Button2"));
    m_beginningHook = groupBox(QStringLiteral("BeginningHook"));

    // The handlers come last, so that making the controls ran none of them.
    for (const char* name : kHelpBoxes)
        groupBox(QString::fromLatin1(name))->installEventFilter(this);
    // The same two indexes serve the genre popup, its tick box and its value label, so each
    // handler finds its partner controls from its own index.
    for (int i : {0, 1}) {
        fcGenrePopup* popup = popGenre(i);
        connect(popup, &fcGenrePopup::Opening, this, [this, popup] { popGenre_Opening(popup); });
        // The row number the signal carries is dropped; the handler asks the popup for its current
        // row.
        connect(popup, &QComboBox::currentIndexChanged, this, [this, popup] { popGenre_SelectionChanged(popup); });
        fcGlobalGenreBox* box = cbGenreGlobal(i);
        connect(box, &fcGlobalGenreBox::Opening, this, [this, box] { cbGenreGlobal_Opening(box); });
        connect(box, &QCheckBox::toggled, this, [this, box] { cbGenreGlobal_ValueChanged(box); });
    }
    connect(m_btnWant, &QPushButton::clicked, this, &ctFoolscap::btnWant_Pressed);
    connect(m_btnNeed, &QPushButton::clicked, this, &ctFoolscap::btnNeed_Pressed);
    connect(m_btnTheme, &QPushButton::clicked, this, &ctFoolscap::btnTheme_Pressed);
    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this, &ctFoolscap::ctChooseIdea1_SelectionChanged);
    connect(m_Button1, &QPushButton::clicked, this, &ctFoolscap::Button1_Pressed);
    connect(m_btnSkeleton, &QPushButton::clicked, this, &ctFoolscap::btnSkeleton_Pressed);
    connect(m_Button2, &QPushButton::clicked, this, &ctFoolscap::Button2_Pressed);
    // One pass per grid cell. The label and the field of a row carry the same index, 0 to 19.
    for (int e = 0; e < 20; ++e) {
        qlnMouseLabel* label = FCFCHelper(e);
        connect(label, &qlnMouseLabel::MouseEnter, this, [this, label] { FCFCHelper_MouseEnter(label); });
        fcSceneField* field = FCFC(e);
        // textChanged also fires when the program sets the text, not just when the writer types.
        // Code that fills a field must therefore raise m_isStartUp or block the field's signals,
        // or each filled line is stored again.
        connect(field, &QLineEdit::textChanged, this, [this, field] { FCFC_TextChanged(field); });
        connect(field, &fcSceneField::FocusReceived, this, [this, field] { FCFC_FocusReceived(field); });
        // The print button is the form's default button: Return in a scene
        // line presses it.
        connect(field, &QLineEdit::returnPressed, m_Button1, &QPushButton::click);
    }
    // Until an idea is loaded there is nothing for the grid to store into.
    EnableGrid();
}

// --- Properties and controls --------------------------------------------------------

void ctFoolscap::setFld(const QString& key)
{
    // The key is kept in the form and also handed to the canvas when the form lies directly in
    // one. Under any other parent it stays in the form.
    mfld = key;
    if (auto* canvas = qobject_cast<qlnCanvas*>(parentWidget()))
        canvas->setFld(key);
}

// Gives the core value last read for genre 0 or 1; other indexes give an empty text instead of
// reading past the two entries.
QString ctFoolscap::GenreGlobalValue(int i) const { return (i == 0 || i == 1) ? m_genreGlobalValue[i] : QString(); }

// The idea is asked of the form's record context at each call and not stored in a member, so
// handlers work on the idea that is current when they run. 0 means that no idea is chosen.
qint64 ctFoolscap::ideaId() { return recordContext().CurrentProjectID; }

// Here i is 0 for the external popup and 1 for the internal one.
fcGenrePopup* ctFoolscap::popGenre(int i) const { return Control<fcGenrePopup>(this, QStringLiteral("popGenre"), i); }

fcGlobalGenreBox* ctFoolscap::cbGenreGlobal(int i) const
{
    return Control<fcGlobalGenreBox>(this, QStringLiteral("cbGenreGlobal"), i);
}

QLabel* ctFoolscap::lblCoreValue(int i) const { return Control<QLabel>(this, QStringLiteral("lblCoreValue"), i); }

// Here e is the cell number: 0 to 4 Beginning Hook, 5 to 9 Middle Build-Up, 10 to 14 Middle
// Break-Down, 15 to 19 Ending Pay Off.
fcSceneField* ctFoolscap::FCFC(int e) const { return Control<fcSceneField>(this, QStringLiteral("FCFC"), e); }

qlnMouseLabel* ctFoolscap::FCFCHelper(int e) const
{
    return Control<qlnMouseLabel>(this, QStringLiteral("FCFCHelper"), e);
}

QGroupBox* ctFoolscap::groupBox(const QString& name) const { return Control<QGroupBox>(this, name); }

// --- Help keys and the print relay --------------------------------------------------

bool ctFoolscap::eventFilter(QObject* watched, QEvent* event)
{
    // Watches the help boxes for the mouse coming in. The event is passed on afterwards in every
    // case, so the boxes still get it.
    if (event->type() == QEvent::Enter) {
        // Tested before the general case because this box is a group box too. The general branch
        // would set its key without looking at m_helpTextFixed.
        if (watched == m_beginningHook)
            BeginningHook_MouseEnter();
        else if (auto* box = qobject_cast<QGroupBox*>(watched))
            GroupBox_MouseEnter(box);
    }
    return qlnContainer::eventFilter(watched, event);
}

// The object name given in kControls serves as the key, so renaming a box also changes the help
// text that is asked for.
void ctFoolscap::GroupBox_MouseEnter(QGroupBox* box) { setFld(box->objectName()); }

void ctFoolscap::BeginningHook_MouseEnter()
{
    // While the help text is fixed, moving the mouse over this box leaves the current key alone.
    if (!m_helpTextFixed)
        setFld(QStringLiteral("BeginningHook"));
}

void ctFoolscap::FCFCHelper_MouseEnter(qlnMouseLabel*)
{
    // The label at the end of a row shows nothing and gives no key: the
    // quadrant's explanation comes with the focus of the row's field.
}

// Moving into a scene line by key or by mouse brings up the help for its quadrant, the same for
// its five rows.
void ctFoolscap::FCFC_FocusReceived(fcSceneField* field) { GetQFC(field->index()); }

// Maps a grid cell to the help key of its quadrant. Cell 12 fails the tests for 5 and 10 and
// passes the one for 15, which gives Q3FC. From 20 on the key stays as it was.
void ctFoolscap::GetQFC(qint64 cell)
{
    if (cell < 5)
        setFld(QStringLiteral("Q1FC"));
    else if (cell < 10)
        setFld(QStringLiteral("Q2FC"));
    else if (cell < 15)
        setFld(QStringLiteral("Q3FC"));
    else if (cell < 20)
        setFld(QStringLiteral("Q4FC"));
}

void ctFoolscap::Button1_Pressed()
{
    // Printing is the canvas's work; the form just finds it as its direct parent. Without a canvas
    // there the press does nothing.
    if (auto* canvas = qobject_cast<qlnCanvas*>(parentWidget()))
        canvas->PrintContainer();
}

// --- Opening and loading an idea ------------------------------------------------------

void ctFoolscap::popGenre_Opening(fcGenrePopup* popup)
{
    // Each popup is filled when it reports its own opening, with the genres of its category.
    const int i = popup->index();
    if (i == 0 || i == 1)
        PopulateGenre(category(i), popup);
}

void ctFoolscap::PopulateGenre(const QString& category, fcGenrePopup* popup)
{
    // Rows are added behind those the popup already holds; nothing is removed first. Each row
    // carries the genre's id as its tag, which SetGenre and the change handler use to get from row
    // to id and back. After a failed query the writer sees the error and the popup keeps what it
    // has.
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre WHERE category=?"), {category}))
            AddPopupRow(popup, r.text("caption"), r.int64("id"));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
}

void ctFoolscap::cbGenreGlobal_Opening(fcGlobalGenreBox* box)
{
    // A genre can be marked global only when one is chosen in the popup of the same index.
    // popGenre_SelectionChanged keeps this up to date later on.
    const int i = box->index();
    if (i == 0 || i == 1)
        box->setEnabled(popGenre(i)->currentIndex() >= 0);
}

// Brings the whole form over to the chosen idea. It relies on the record context holding that idea
// already, since both the read here and the grid's refill ask ideaId().
void ctFoolscap::ctChooseIdea1_SelectionChanged()
{
    const qint64 idea = ideaId();
    // The row is read in full before any control changes, so the handlers set off below can't
    // alter what is being loaded.
    const IdeaChoices choices = readChoices(idea);
    {
        // The selections below show what the idea holds; none of them is
        // the writer's, so none is stored.
        const FlagScope loading(m_loading, true);
        // The popups need their rows before SetPOV below can find the stored ids in them.
        PopulatePOV();
        // Genres come before the global tick: the tick's handler reads the popup of its index to
        // show the genre's expectations, and with an empty popup it would show a message instead.
        SetGenre(category(0), choices.genre[0]);
        SetGenre(category(1), choices.genre[1]);
        // Ticking one box is enough for 0 and 1, because the handler of the ticked box unticks the
        // other. For -1 both have to be cleared here.
        switch (choices.global) {
        case 0:
            cbGenreGlobal(0)->setChecked(true);
            break;
        case 1:
            cbGenreGlobal(1)->setChecked(true);
            break;
        case -1:
            cbGenreGlobal(0)->setChecked(false);
            cbGenreGlobal(1)->setChecked(false);
            break;
        default:
            break;
        }
        SetPOV(choices.pov);
        // Qt sends a change signal only when a value really changes, so some handlers may not have
        // run. This call settles the texts and templates from the final state of the controls.
        ShowLoadedGenres();
    }
    DisplayQLNData();

    // While the form is still opening, Event_Opening fills the grid itself, so this refill is left
    // out then.
    if (!m_isStartUp) {
        // With the flag raised, FCFC_TextChanged returns at once. Otherwise clearing the fields
        // would store twenty empty lines for the idea just chosen.
        const FlagScope startUp(m_isStartUp, true);
        // PopulateFCFC writes just those cells that have a stored scene. Without this clearing,
        // the remaining cells would keep the lines of the idea before.
        for (int e = 0; e < 20; ++e)
            FCFC(e)->clear();
        PopulateFCFC();
    }
    // The fields open for input or close depending on whether there is an idea now.
    EnableGrid();
}

// Rebuilds the four popups from the POV table, one query per item, in the order of nr. It runs at
// every idea choice, so each popup is emptied first or its rows would pile up. The selection is
// left to SetPOV.
void ctFoolscap::PopulatePOV()
{
    for (int p = 0; p < 4; ++p) {
        qlnPopup* popup = m_pov[p];
        RemoveAllPopupRows(popup);
        try {
            for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM POV WHERE Item=? ORDER BY nr"),
                                               {QString::fromLatin1(kPovItems[p])}))
                AddPopupRow(popup, r.text("Content"), r.int64("id"));
        } catch (const DbError& e) {
            // This item's popup keeps what it got; the next item is filled.
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
    }
}

// Selects the genre with this id in the popup of the category; 0 selects none. The change handler
// still runs when the selection changes, so the caller raises m_loading to keep it from storing.
void ctFoolscap::SetGenre(const QString& category, qint64 id)
{
    fcGenrePopup* popup = popGenre(category == QLatin1String("External") ? 0 : 1);
    // An id that no row carries selects none, so that no genre of the idea
    // shown before stays in the popup.
    popup->setCurrentIndex(id == 0 ? -1 : int(PopupIndexOfRowTag(popup, id)));
}

// Takes a reference to an array of exactly four ids, so an array of another length doesn't
// compile. The ids are in the order of m_pov.
void ctFoolscap::SetPOV(const qint64 (&ids)[4])
{
    for (int p = 0; p < 4; ++p) {
        qlnPopup* popup = m_pov[p];
        // The popup's own storing would write back the value just read.
        DisplayDataGuard guard(*popup);
        // An id of 0 or less means no choice was stored, so the popup is emptied. The guard
        // belongs to this pass of the loop and is also released on the way through continue.
        if (ids[p] <= 0) {
            popup->setCurrentIndex(-1);
            continue;
        }
        const qint64 row = PopupIndexOfRowTag(popup, ids[p]);
        if (row >= 0)
            popup->setCurrentIndex(int(row));
    }
}

// Removes what the idea shown before may have left behind. popGenre_SelectionChanged sets a
// button's template when a genre is chosen but doesn't clear it when none is, so the empty case is
// dealt with here.
void ctFoolscap::ShowLoadedGenres()
{
    if (popGenre(0)->currentIndex() < 0)
        m_btnWant->setGenreTemplate(QString());
    // An empty template makes CopyTemplate leave the writer's text alone, so the button has no
    // effect until a genre is chosen.
    if (popGenre(1)->currentIndex() < 0)
        m_btnNeed->setGenreTemplate(QString());

    // The ticked box as an index: 0 external, 1 internal, -1 for neither.
    const int ticked = cbGenreGlobal(0)->isChecked() ? 0 : (cbGenreGlobal(1)->isChecked() ? 1 : -1);
    const fcGenrePopup* popup = ticked < 0 ? nullptr : popGenre(ticked);
    // Expectations and theme template belong to the global genre. Without a tick, or with a tick
    // but no genre in its popup, there is none, and all three are emptied.
    if (!popup || popup->currentIndex() < 0) {
        m_taGenreConventions->clear();
        m_taGenreObligatoryScenes->clear();
        m_btnTheme->setGenreTemplate(QString());
        return;
    }
    // The ticked genre is read again by its row tag, so the texts are right even if neither the
    // popup nor the box changed during the load.
    if (const std::optional<DbRow> genre = readGenre(PopupRowTag(popup, popup->currentIndex())))
        ShowGlobalGenre(*genre);
}

// Puts one genre row into the three places that depend on the global genre: the conventions, the
// obligatory moments and the template behind the theme button. The controlling idea itself isn't
// touched until the writer presses that button.
void ctFoolscap::ShowGlobalGenre(const DbRow& genre)
{
    m_taGenreConventions->setPlainText(genre.text("conventions"));
    m_taGenreObligatoryScenes->setPlainText(genre.text("obligatorymoments"));
    m_btnTheme->setGenreTemplate(genre.text("controllingidea"));
}

void ctFoolscap::Event_Opening()
{
    // Must come before the flag is lowered: every setText in it sets off FCFC_TextChanged, which
    // would write each line straight back.
    PopulateFCFC();
    // From here on a change in a scene line counts as the writer's and is stored.
    m_isStartUp = false;
    qlnContainer::Event_Opening();
}

// Switches the grid and its two skeleton buttons on or off together. It runs at the end of the
// constructor and after each idea choice, so the controls follow the record context.
void ctFoolscap::EnableGrid()
{
    const bool idea = ideaId() != 0;
    for (int e = 0; e < 20; ++e)
        FCFC(e)->setEnabled(idea);
    m_btnSkeleton->setEnabled(idea);
    // Without an idea the grid is empty: saved, it would overwrite a
    // genre's skeleton with twenty empty lines.
    m_Button2->setEnabled(idea);
}

// --- Genres, global genre and templates -----------------------------------------------

QString ctFoolscap::GetCoreValue(qint64 id)
{
    // Gives an empty text both for a genre that isn't there and for a failed read.
    const std::optional<DbRow> genre = readGenre(id);
    return genre ? genre->text("value") : QString();
}

// Updates everything that hangs on the genre of one side: its global box, its core value, its
// template button and, if it is the global genre, the expectations. Then it stores the choice,
// unless an idea is being loaded. With no row selected it just switches off the global box and
// stores nothing.
void ctFoolscap::popGenre_SelectionChanged(fcGenrePopup* popup)
{
    // The index addresses arrays of two entries below, so any other value ends here.
    const int i = popup->index();
    if (i != 0 && i != 1)
        return;
    fcGlobalGenreBox* box = cbGenreGlobal(i);
    const bool chosen = popup->currentIndex() >= 0;
    box->setEnabled(chosen);
    if (chosen) {
        // The tag is the genre's row id; the row number itself is never stored.
        const qint64 id = PopupRowTag(popup, popup->currentIndex());
        m_genreGlobalValue[i] = GetCoreValue(id);
        lblCoreValue(i)->setText(QStringLiteral("Value at stake: ") + m_genreGlobalValue[i]);
        // The external genre feeds the template for Want, the internal one that for Need. When the
        // row can't be read, the earlier template stays.
        if (const std::optional<DbRow> genre = readGenre(id)) {
            (i == 0 ? m_btnWant : m_btnNeed)->setGenreTemplate(genre->text("need"));
            // The expectations are those of the global genre, also when the
            // genre of its box changes.
            if (box->isChecked())
                ShowGlobalGenre(*genre);
        }
        // During a load the test stops at m_loading and no statement runs. Otherwise the index
        // picks the column: index 1 with genre 7 sets GenreIDInternal to 7 in the idea's row. If
        // the store is refused the handler leaves, so neither the new state nor the message below
        // follows.
        if (!m_loading
            && !storeChoice(QStringLiteral("UPDATE Idea SET ")
                                + (i == 0 ? QStringLiteral("GenreIDExternal") : QStringLiteral("GenreIDInternal"))
                                + QStringLiteral("=? WHERE id=?"),
                            {id, ideaId()}))
            return;
    }
    // The state follows the row just written.
    if (!m_loading)
        AppState = std::make_shared<Quillnest>();
    // Held back while the form opens. It depends on m_isStartUp and not on m_loading, so a genre
    // that changes through a later idea choice sends the message too.
    if (!m_isStartUp)
        AppState->MsgPOPChanged(QStringLiteral("Please check [Inciting Incident] at the POP."),
                                QStringLiteral("The determination of the core needs might have changed, so you may "
                                               "want to update them."),
                                QStringLiteral("popCoreNeedsDetermined"), ideaId());
}

// Keeps at most one global box ticked and stores its index. Switching from external to internal
// runs it twice: box 1 is ticked and unticks box 0, whose nested run stores -1; then the outer run
// goes on and stores 1. The stored value is therefore that of the box the writer pressed.
void ctFoolscap::cbGenreGlobal_ValueChanged(fcGlobalGenreBox* box)
{
    const int i = box->index();
    if (i != 0 && i != 1)
        return;
    // An unticked box stores "no global genre"; the branch for a ticked one replaces this with its
    // index.
    qint64 global = -1;
    if (box->isChecked()) {
        global = i;
        const fcGenrePopup* popup = popGenre(i);
        if (popup->currentIndex() < 0) {
            MsgBox(QStringLiteral("Ooops: No genre selected (\?\?\?)"));
        } else if (const std::optional<DbRow> genre = readGenre(PopupRowTag(popup, popup->currentIndex()))) {
            // The new genre's texts are shown before the other box is unticked. The nested run
            // finds this box ticked and leaves them alone.
            ShowGlobalGenre(*genre);
        }
        // The two boxes exclude each other; the other box's own run (which
        // stores -1) ends before this run stores its index. Where it could
        // not store, it has told why, and this run stores nothing either.
        if (fcGlobalGenreBox* other = cbGenreGlobal(1 - i); other->isChecked()) {
            // Reset first, because an earlier refused choice would otherwise be taken for one of
            // the nested run. storeChoice sets it during the call below.
            m_choiceRefused = false;
            other->setChecked(false);
            if (m_choiceRefused && !m_loading)
                return;
        }
    } else if (!cbGenreGlobal(0)->isChecked() && !cbGenreGlobal(1)->isChecked()) {
        // Reached when the last tick is gone. In a switch between the boxes the newly ticked one
        // is already on, so the texts stay.
        m_taGenreConventions->clear();
        m_taGenreObligatoryScenes->clear();
    }
    // During a load the tick comes from the database, so there is nothing to write back.
    if (m_loading)
        return;
    if (!storeChoice(QStringLiteral("UPDATE Idea SET GenreGlobal=? WHERE id=?"), {global, ideaId()}))
        return;
    // The new state is made after the row was written, and not at all when the store was refused,
    // so it never runs ahead of the stored choice.
    AppState = std::make_shared<Quillnest>();
}

// Runs one UPDATE on the idea's row and tells whether it took the choice. The result is returned
// and also kept in m_choiceRefused, because the outer run of cbGenreGlobal_ValueChanged can't see
// the return value of the nested one. The last value in the list has to be the idea's id.
bool ctFoolscap::storeChoice(const QString& sql, const QList<QVariant>& values)
{
    // An idea deleted in another window takes no choice, and says so.
    m_choiceRefused = !RecordGone::Update(RecordContext::Table::Idea, sql, values,
                                          QStringLiteral("Your choice was not stored."));
    return !m_choiceRefused;
}

// Replaces the whole content of the field with the template held by the button; what the writer
// had there isn't merged in.
void ctFoolscap::CopyTemplate(const qlnButton* button, qlnTextArea* field)
{
    // With no template yet (no genre chosen since the form opened) the
    // writer's text stays: an empty copy would only wipe it.
    if (!button->GenreTemplate().isEmpty())
        field->setPlainText(button->GenreTemplate());
}

// The template comes from the external genre, as popGenre_SelectionChanged set it.
void ctFoolscap::btnWant_Pressed() { CopyTemplate(m_btnWant, m_oodWant); }
// The template comes from the internal genre.
void ctFoolscap::btnNeed_Pressed() { CopyTemplate(m_btnNeed, m_oodNeed); }
// The template comes from the global genre, set by ShowGlobalGenre and emptied by ShowLoadedGenres
// when there is none.
void ctFoolscap::btnTheme_Pressed() { CopyTemplate(m_btnTheme, m_GenreTheme); }

// --- The scene grid -------------------------------------------------------------------

void ctFoolscap::PopulateFCFC()
{
    // Fills the cells that have a stored scene and leaves the others as they are, so callers that
    // replace an earlier grid clear it first. They also need m_isStartUp raised, or every line set
    // here would be stored again. After an error the cells filled so far stay.
    try {
        // With two Foolscap scenes in one cell (old data) the one of the
        // highest id comes last and stays, as the grid's write picks it.
        const DbRowSet rows = db.SelectSQL(QStringLiteral("SELECT * FROM Scenes WHERE Idea_id=? AND isFoolscap=1 "
                                                          "ORDER BY Quadrants_id, FiveCommandments_id, id"),
                                           {ideaId()});
        for (const DbRow& r : rows) {
            const qint64 q = r.int64("Quadrants_id");
            const qint64 c = r.int64("FiveCommandments_id");
            // A row that these forms did not write may lie outside the grid.
            if (q < 1 || q > 4 || c < 1 || c > 5)
                continue;
            // Turns the stored pair, counted from 1, into a cell counted from 0. Quadrant 3 with
            // commandment 2 gives 2 * 5 + 1 = 11, the Turning Point row of the Middle Break-Down.
            FCFC(int((q - 1) * 5 + (c - 1)))->setText(r.text("caption"));
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
}

void ctFoolscap::FCFC_TextChanged(fcSceneField* field)
{
    // While the flag is up the text comes from the program, which is showing stored lines or
    // clearing the grid.
    if (m_isStartUp)
        return;
    const int cell = field->index();
    // Without an idea the grid takes no input (EnableGrid); nothing may be
    // stored as a scene of no idea.
    if (cell < 0 || cell > 19 || ideaId() == 0)
        return;
    // The result isn't needed here: StoreCell has told the writer about a failure, and the typed
    // text stays in the field.
    StoreCell(cell, field->text());
}

namespace {
// A failed lookup of a cell's scene: told as "Error: ", not as a failed write.
struct CellLookupFailed {
    // Carries the database error inside another type, so that a handler for DbError doesn't take
    // it for a failed write.
    DbError error;
};
// The idea was deleted in another window: no scene is stored for it.
struct IdeaGone {};

// Shared by the two ways of storing a line, typing it and loading a skeleton.
const QString kSceneNotStored = QStringLiteral("Your scene was not stored.");
} // namespace

// Stores one line as the idea's Foolscap scene of its cell, updating the scene that is there or
// inserting one. It shows no message itself: it throws IdeaGone, CellLookupFailed or DbError and
// leaves the telling to the caller. An emptied line is stored as an empty caption and the scene
// stays.
void ctFoolscap::WriteCell(int cell, const QString& text)
{
    const qint64 idea = ideaId();
    // The reverse of the sum in PopulateFCFC. Cell 13 gives 13 / 5 + 1 = 3 and 13 % 5 + 1 = 4, the
    // Climax row of the third quadrant.
    const qint64 quadrant = cell / 5 + 1;
    const qint64 commandment = cell % 5 + 1;
    // Left without its commit when something below throws. LoadSkeletonScenes calls this with a
    // transaction of its own open, so the two are nested there.
    Transaction tx(db);
    // Stays 0 when the cell has no scene yet, which leads to the insert below.
    qint64 scene = 0;
    try {
        // Looked for inside the transaction: a scene of a deleted idea
        // would be stored where no list shows it.
        if (!RecordGone::Exists(RecordContext::Table::Idea, idea))
            throw IdeaGone{};
        // The rows come by ascending id and each one replaces the last, so the highest id is the
        // one that gets updated. That is also the scene the grid shows.
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id FROM Scenes WHERE Idea_id=? AND Quadrants_id=? "
                                                          "AND FiveCommandments_id=? AND isFoolscap=1 ORDER BY id"),
                                           {idea, quadrant, commandment}))
            scene = r.int64("id");
    } catch (const DbError& e) {
        // Without the lookup an insert could put a second Foolscap scene
        // into the cell: nothing is written.
        throw CellLookupFailed{e};
    }
    if (scene >= 1) {
        // Changes the caption alone; whatever else the scene holds stays.
        db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET caption=? WHERE id=?"), {text, scene});
    } else {
        // The NULL leaves the choice of the key to the database. LastRowID has to be asked right
        // after this insert, before another one replaces the value.
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (id, caption, Idea_id, Quadrants_id, FiveCommandments_id, "
                                     "isFoolscap) VALUES (NULL, ?, ?, ?, ?, 1)"),
                      {text, idea, quadrant, commandment});
        // Its own key as its origin: the idea export and import relink its
        // plot turns by it.
        const qint64 id = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET idOrigin=? WHERE id=?"), {id, id});
    }
    // The insert and its idOrigin take effect together, so no scene is left without its origin.
    tx.commit();
}

// Stores a typed line and turns each kind of failure into its own message. It returns false when
// nothing was stored.
bool ctFoolscap::StoreCell(int cell, const QString& text)
{
    // Each keystroke stores the whole line again, so a run of failures is
    // told once, a failed lookup as one of them.
    try {
        WriteCell(cell, text);
    } catch (const IdeaGone&) {
        // The line keeps what was typed; the message comes once a run.
        ChangeWriteReporter::Gone(this, RecordGone::Message(RecordContext::Table::Idea),
                                  RecordGone::Explanation(kSceneNotStored));
        return false;
    } catch (const CellLookupFailed& failed) {
        // The prefix marks an error in looking up the scene. A failed write goes to the reporter
        // without it.
        ChangeWriteReporter::Failed(this, failed.error, QStringLiteral("Error: "));
        return false;
    } catch (const DbError& e) {
        ChangeWriteReporter::Failed(this, e);
        return false;
    }
    // Ends a run of failures, so that the next failure is told again.
    ChangeWriteReporter::Succeeded();
    return true;
}

// --- Skeleton scenes ------------------------------------------------------------------

void ctFoolscap::btnSkeleton_Pressed() { ChooseGenre(2, &ctFoolscap::LoadSkeletonScenes); }

// The number tells the dialog what the genre is chosen for: 1 for saving the grid as a skeleton, 2
// for loading one into it.
void ctFoolscap::Button2_Pressed() { ChooseGenre(1, &ctFoolscap::SaveSkeletonScenes); }

// Shows the genre dialog and lets the given member function do the work when it closes. The dialog
// is a local object and exec waits for it, so it must not be kept by that function beyond its run.
void ctFoolscap::ChooseGenre(qint64 mode, void (ctFoolscap::*closed)(dlgChooseGenre*))
{
    dlgChooseGenre dialog;
    // Connected before exec, as the signal comes while exec is still running. The handler gets the
    // dialog itself and reads the chosen genre from it.
    connect(&dialog, &dlgChooseGenre::Closing, this, [this, closed](dlgChooseGenre* d) { (this->*closed)(d); });
    dialog.setWhat(mode);
    dialog.exec();
}

// Writes the twenty lines as the skeleton of the chosen genre, including empty ones, so a saved
// skeleton mirrors the grid exactly. It reads the fields, not the stored scenes.
void ctFoolscap::SaveSkeletonScenes(dlgChooseGenre* dialog)
{
    // 0 means that the dialog closed without a genre to act on, and nothing happens.
    const qint64 genre = dialog->Action();
    if (genre == 0)
        return;
    // All twenty cells or none: a failure takes back the cells saved before,
    // and is told once they are, so that nothing another window writes
    // while the box is open lands in this transaction.
    QString failure;
    try {
        Transaction tx(db);
        for (int cell = 0; cell < 20; ++cell) {
            const qint64 quadrant = cell / 5 + 1;
            const qint64 commandment = cell % 5 + 1;
            bool exists = false;
            try {
                // Decides between update and insert for this cell, so that saving to the same
                // genre again replaces its lines instead of adding a second set.
                exists = db.SelectSQL(QStringLiteral("SELECT * FROM FCSkeletons WHERE ContentGenre_id=? AND "
                                                     "Quadrants_id=? AND FiveCommandments_id=?"),
                                      {genre, quadrant, commandment})
                             .rowCount()
                    != 0;
            } catch (const DbError& e) {
                // A failed lookup is noted and not shown yet. The break leaves the loop, and the
                // failure text then keeps the commit below from running.
                failure = QStringLiteral("Error: ") + e.message();
                break;
            }
            // Both statements take their values in this order: caption, genre, quadrant,
            // commandment. That is why one list serves the UPDATE and the INSERT; reordering the
            // columns in one of them would break this.
            const QList<QVariant> values = {FCFC(cell)->text(), genre, quadrant, commandment};
            if (exists)
                db.ExecuteSQL(QStringLiteral("UPDATE FCSkeletons SET caption=? WHERE ContentGenre_id=? AND "
                                             "Quadrants_id=? AND FiveCommandments_id=?"),
                              values);
            else
                db.ExecuteSQL(QStringLiteral("INSERT INTO FCSkeletons (caption, ContentGenre_id, Quadrants_id, "
                                             "FiveCommandments_id) VALUES (?, ?, ?, ?)"),
                              values);
        }
        if (failure.isEmpty())
            tx.commit();
    } catch (const DbError& e) {
        // A failed write or commit ends up here. The transaction was left on the way, before any
        // box opens.
        failure = QStringLiteral("DB Error: ") + e.message();
    }
    if (!failure.isEmpty()) {
        MsgBox(failure);
        return;
    }
    ShowCautionMessage(QStringLiteral("Skeleton scenes have been saved!"),
                       QStringLiteral("You can use them whenever you want to write in the content genre '")
                           + dialog->GenreItem() + QStringLiteral("'"));
}

// Replaces the grid and the idea's stored scenes with the skeleton of the chosen genre. It goes in
// stages: check the idea, ask before overwriting, read the whole skeleton into memory, then change
// and store the lines in one transaction. Until the last stage nothing on the form or in the
// database has changed.
void ctFoolscap::LoadSkeletonScenes(dlgChooseGenre* dialog)
{
    const qint64 genre = dialog->Action();
    if (genre == 0)
        return;
    if (ideaId() == 0) {
        ShowCautionMessage(QStringLiteral("Please choose an idea first!"),
                           QStringLiteral("Skeleton scenes are loaded into the Foolscap of the idea chosen above."));
        return;
    }
    // Looks for the first filled line. Finding one, it asks once and then leaves the loop; an
    // empty grid loses nothing, so it is filled without a question.
    for (int cell = 0; cell < 20; ++cell) {
        if (FCFC(cell)->text().isEmpty())
            continue;
        if (!AskConfirmation(QStringLiteral("Overwrite and save foolscap scenes with skeleton scenes?"),
                             QStringLiteral("This can't be undone! Are you sure?"), QStringLiteral("Yes")))
            return;
        break;
    }

    // The grid becomes the skeleton: every cell empty, then each row in its
    // own cell, whatever the order or the number of the rows.
    QString lines[20];
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT FCSkeletons.* FROM FCSkeletons WHERE ( "
                                                          "FCSkeletons.ContentGenre_id = ? ) ORDER BY "
                                                          "FCSkeletons.Quadrants_id, FCSkeletons.FiveCommandments_id"),
                                           {genre})) {
            // Counted from 1 as in Scenes. A row outside the grid is skipped, since it would point
            // past the twenty lines.
            const qint64 q = r.int64("Quadrants_id");
            const qint64 c = r.int64("FiveCommandments_id");
            if (q < 1 || q > 4 || c < 1 || c > 5)
                continue;
            // Quadrant 4 with commandment 5 gives 3 * 5 + 4 = 19, the last cell. Cells without a
            // row keep their empty text and so empty the field later.
            lines[(q - 1) * 5 + (c - 1)] = r.text("caption");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        // The grid still shows the writer's lines here, so leaving needs no repair.
        return;
    }

    // Each changed line is stored as the idea's Foolscap scene of its cell,
    // all of them or, after a failure, none.
    QString failure;
    // Kept apart from the failure text, because a deleted idea is told in its own way and the
    // stored grid isn't read again for it.
    bool gone = false;
    try {
        Transaction tx(db);
        // Checked before any line changes: the grid of a deleted idea keeps
        // what it shows.
        gone = !RecordGone::Exists(RecordContext::Table::Idea, ideaId());
        for (int cell = 0; cell < 20 && !gone; ++cell) {
            fcSceneField* field = FCFC(cell);
            // A line that already matches needs no write. This also keeps cells that are empty on
            // both sides from getting an empty scene in the database.
            if (field->text() == lines[cell])
                continue;
            {
                // The store below is this line's only write.
                const QSignalBlocker blocker(field);
                // With its signals blocked the field doesn't set off FCFC_TextChanged, which would
                // store the line a second time and report errors on its own.
                field->setText(lines[cell]);
            }
            // Called directly and not through StoreCell: its exceptions have to leave the loop so
            // that the transaction ends without a commit.
            WriteCell(cell, lines[cell]);
        }
        if (!gone)
            tx.commit();
    } catch (const IdeaGone&) {
        // WriteCell makes its own check for the idea before each line, and its answer is treated
        // like that of the check above.
        gone = true;
    } catch (const CellLookupFailed& failed) {
        failure = QStringLiteral("Error: ") + failed.error.message();
    } catch (const DbError& e) {
        failure = QStringLiteral("DB Error: ") + e.message();
    }
    // Told after the try block, when the transaction is over, so no box waits while it is open.
    if (gone) {
        RecordGone::Tell(RecordContext::Table::Idea, kSceneNotStored);
        return;
    }
    if (!failure.isEmpty()) {
        MsgBox(failure);
        // The grid shows what is stored.
        const FlagScope startUp(m_isStartUp, true);
        // The fields were changed while the loop ran, but the transaction wasn't committed.
        // Clearing and reading again brings back the lines the database still holds; the raised
        // flag keeps both steps from storing anything.
        for (int cell = 0; cell < 20; ++cell)
            FCFC(cell)->clear();
        PopulateFCFC();
        return;
    }
    // Reached after the commit, so the message stands for lines that are stored.
    ShowCautionMessage(QStringLiteral("Skeleton scenes have been loaded from genre '") + dialog->GenreItem()
                           + QStringLiteral("'"),
                       QStringLiteral("You can customize them for your idea."));
}
