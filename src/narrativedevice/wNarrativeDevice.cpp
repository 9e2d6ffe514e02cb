/*
 * Places the form and the explanation panel side by side, joins them so that the form's help keys
 * reach the panel, and only then runs the opening.
 */
#include "wNarrativeDevice.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctHTML.h"
#include "ctNarrativeDevice.h"

namespace {

// The form ends at 20 + 764 = 784 and the panel starts at 795. The panel ends at 795 + 465 = 1260,
// which leaves a margin of 20 in the width of 1280.
const ControlSpec kControls[] = {
    {.name = "ctNarrativeDevice1", .make = Make<ctNarrativeDevice>, .rect = {20, 20, 764, 680},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = SetWhiteBackground},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {795, 20, 465, 680}, .anchors = AnchorAll, .tabIndex = 1,
     .init = SetWhiteBackground},
};

} // namespace

wNarrativeDevice::wNarrativeDevice(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wNarrativeDevice"));
    SetUpToolWindow(QStringLiteral("Quillnest: Narrative Device"));

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctNarrativeDevice1 = Control<ctNarrativeDevice>(this, QStringLiteral("ctNarrativeDevice1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctHTML1->setBShowCloseButton(true);
    // Joined after placing, so that the two empty keys reach nobody, and
    // before the opening, whose key the panel shows.
    setHelpSource(m_ctNarrativeDevice1);
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);
    FormBuilder::RunOpening(this);
}
