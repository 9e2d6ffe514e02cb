/*
 * Builds a one-label link button from the control table, then turns the label's mouse signals into
 * the widget's own behaviour: a press is passed on as Pressed, and entering or leaving switches
 * the cursor. No state is kept between events, so what a press does is up to whoever connects
 * Pressed.
 */
#include "ctLblAction.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "LinkCursor.h"
#include "qlnMouseLabel.h"

namespace {
const ControlSpec kControls[] = {
    {.name = "lblAction",
     .make = Make<qlnMouseLabel>,
     .rect = {0, 0, 33, 20},
     .anchors = AnchorTop | AnchorRight,
     .text = "...",
     .align = Qt::AlignCenter},
};
} // namespace

ctLblAction::ctLblAction(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);

    // Build comes first: the lookup by name below needs the label it makes.
    FormBuilder::Build(this, {33, 20}, kControls);
    m_lblAction = Control<qlnMouseLabel>(this, QStringLiteral("lblAction"));
    SetPaletteColor(m_lblAction, QPalette::WindowText, Qt::black);

    connect(m_lblAction, &qlnMouseLabel::MouseDown, this, &ctLblAction::lblAction_MouseDown);
    connect(m_lblAction, &qlnMouseLabel::MouseEnter, this, &ctLblAction::lblAction_MouseEnter);
    connect(m_lblAction, &qlnMouseLabel::MouseExit, this, &ctLblAction::lblAction_MouseExit);
}

bool ctLblAction::lblAction_MouseDown()
{
    emit Pressed();
    return false;
}

void ctLblAction::lblAction_MouseEnter() { ShowLinkCursor(); }

void ctLblAction::lblAction_MouseExit() { ShowStandardCursor(); }
