#include "wSceneEventSynthesis.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctHTML.h"
#include "ctSceneEventSynthesis.h"

namespace {

// The panel is made after the form, so it lies above it where they meet.
const ControlSpec kControls[] = {
    {.name = "ctSceneEventSynthesis1", .make = Make<ctSceneEventSynthesis>, .rect = {20, 20, 764, 680},
     .anchors = AnchorAll, .tabIndex = 0, .init = SetWhiteBackground},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {796, 20, 465, 680}, .anchors = AnchorAll, .tabIndex = 1,
     .init = SetWhiteBackground},
};

} // namespace

wSceneEventSynthesis::wSceneEventSynthesis(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wSceneEventSynthesis"));
    SetUpToolWindow(QStringLiteral("Quillnest: Scene Event Synthesis"));

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctSceneEventSynthesis1 = Control<ctSceneEventSynthesis>(this, QStringLiteral("ctSceneEventSynthesis1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctHTML1->setBShowCloseButton(true);
    m_ctHTML1->raise();
    // Joined after placing, so that the two empty keys reach nobody.
    setHelpSource(m_ctSceneEventSynthesis1);
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);
    // The form lists the idea's scenes and shows the formula kept
    // program-wide before the writer sees the window.
    FormBuilder::RunOpening(this);
}
