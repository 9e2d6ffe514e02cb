/*
 * Builds the dialog from a control table and fills its popup from table Idea while it is
 * constructed, so a title changed later does not show in an open dialog. The choice travels as the
 * tag of the popup row: the button's handler copies it into IdeaID and calls done, which raises
 * Closing so that the caller can read it.
 */
#include "dlgChooseIdea.h"

#include "CloseMark.h"
#include "ControlStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MainScreen.h"
#include "PopupRows.h"
#include "qlnMouseLabel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

void closeMark(QWidget* w)
{
    StyleFormLabel(w);
    static_cast<QLabel*>(w)->setAlignment(Qt::AlignCenter);
}

void caption(QWidget* w) { StyleLabel(w, 20, true, Qt::black); }

const ControlSpec kControls[] = {
    {.name = "lblClose", .make = Make<qlnMouseLabel>, .rect = {458, 0, 30, 30}, .anchors = AnchorTop | AnchorRight,
     .tabIndex = 0, .text = "\u2715", .init = closeMark},
    {.name = "lblCaption", .make = Make<QLabel>, .rect = {20, 20, 404, 25}, .tabIndex = 1, .text = "Select your idea",
     .init = caption},
    {.name = "lblDescription", .make = Make<QLabel>, .rect = {20, 57, 448, 20}, .tabIndex = 2,
     .text = "All details of the selected avatar will be duplicated into this idea / project.",
     .init = StyleFormLabel},
    {.name = "popIdea", .make = Make<QComboBox>, .rect = {20, 89, 440, 20}, .tabIndex = 3},
    {.name = "Button1", .make = Make<QPushButton>, .rect = {330, 128, 130, 20}, .tabIndex = 4,
     .text = "Copy avatar!", .init = StyleDefaultButton},
};

} // namespace

dlgChooseIdea::dlgChooseIdea(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgChooseIdea"));
    // A modal dialog without title-bar buttons, of a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Quillnest: Choose idea"));
    setModal(true);
    FormBuilder::Build(this, {488, 161}, kControls);
    setFixedSize(488, 161);

    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));
    m_lblCaption = Control<QLabel>(this, QStringLiteral("lblCaption"));
    m_lblDescription = Control<QLabel>(this, QStringLiteral("lblDescription"));
    m_popIdea = Control<QComboBox>(this, QStringLiteral("popIdea"));
    m_Button1 = Control<QPushButton>(this, QStringLiteral("Button1"));

    // Closes the dialog with IdeaID left at 0: a choice made is dropped.
    AttachCloseMark(m_lblClose);
    connect(m_Button1, &QPushButton::clicked, this, &dlgChooseIdea::Button1_Pressed);
    // Needs m_popIdea, so it follows the control lookups.
    popIdea_Opening();
}

void dlgChooseIdea::popIdea_Opening()
{
    try {
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM Idea ORDER BY title")))
            AddPopupRow(m_popIdea, row.text("title"), row.int64("id"));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    // Outside the try, so a failed read still leaves a row to select. QComboBox makes the first
    // row added to an empty popup current, and a row put above it moves that selection to index 1,
    // hence the explicit return to 0.
    InsertPopupRow(m_popIdea, 0, QStringLiteral("-- Select --"), 0);
    m_popIdea->setCurrentIndex(0);
}

void dlgChooseIdea::Button1_Pressed()
{
    // Must precede done, because receivers of Closing read IdeaID during that call.
    m_IdeaID = PopupRowTag(m_popIdea, m_popIdea->currentIndex());
    done(QDialog::Accepted);
}

void dlgChooseIdea::done(int result)
{
    // Escape arrives here too, through reject. The flag is set before the signal, so a receiver
    // that closes the dialog again raises no second Closing; it is never reset, so one object
    // announces one closing.
    if (!m_closingRaised) {
        m_closingRaised = true;
        emit Closing(this);
    }
    QDialog::done(result);
}

void dlgChooseIdea::showEvent(QShowEvent* event)
{
    // Qt would centre a dialog without a parent on the screen under the mouse.
    if (!event->spontaneous())
        CentreOnMainScreen(this);
    // The base class positions a dialog only if nothing has moved it yet, so the centring comes
    // first.
    QDialog::showEvent(event);
}
