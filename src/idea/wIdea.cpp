/*
 * Builds the idea window from two controls and connects them: the form supplies the help, the
 * panel shows it. The constructor places both, wires them, centres the window and then runs their
 * openings.
 */
#include "wIdea.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctHTML.h"
#include "ctIdea.h"

#include <QLabel>

namespace {

void whiteBackground(QWidget* w) { SetWhiteBackground(w); }

// The form ends at 20 + 764 = 784, 12 pixels before the panel. When the window widens only the
// panel grows, since the form isn't anchored on the right.
const ControlSpec kControls[] = {
    {.name = "ctIdea1", .make = Make<ctIdea>, .rect = {20, 20, 764, 680},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 8, .init = whiteBackground},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {796, 20, 465, 676}, .anchors = AnchorAll, .tabIndex = 9,
     .init = whiteBackground},
};

} // namespace

wIdea::wIdea(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wIdea"));
    // A document window with a close button only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The window must be made with new, because closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quillnest: Idea"));
    SetWhiteBackground(this);
    setMinimumSize(1280, 720);
    setMaximumSize(32000, 32000);

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctIdea1 = Control<ctIdea>(this, QStringLiteral("ctIdea1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctHTML1->setBShowCloseButton(true);
    setHelpSource(m_ctIdea1);
    setHelpPanel(m_ctHTML1);
    // Connected before RunOpening below, so that an Opening raised there already finds its
    // handler.
    connect(m_ctHTML1, &ctHTML::Opening, this, &wIdea::ctHTML1_Opening);

    CentreOnMainScreen(this);

    // The list fills itself and the Plot explanation shows before the
    // writer sees the window.
    FormBuilder::RunOpening(this);
}

void wIdea::ctHTML1_Opening()
{
    if (auto* panel = qobject_cast<ctHTML*>(sender()))
        panel->lblExplanation()->setText(QStringLiteral("For explanations move your mouse over the fields."));
}
