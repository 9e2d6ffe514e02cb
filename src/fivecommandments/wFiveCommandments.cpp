#include "wFiveCommandments.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctFiveCommandments.h"
#include "ctHTML.h"

namespace {

// The form keeps its width and reaches the bottom edge; the panel takes
// every extra point of width.
const ControlSpec kControls[] = {
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {796, 20, 465, 680}, .anchors = AnchorAll, .tabIndex = 1,
     .init = SetWhiteBackground},
    {.name = "ctFiveCommandments1", .make = Make<ctFiveCommandments>, .rect = {20, 20, 764, 700},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 2, .init = SetWhiteBackground},
};

} // namespace

wFiveCommandments::wFiveCommandments(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wFiveCommandments"));
    SetUpToolWindow(QStringLiteral("Quillnest: Five Commandments"));

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctFiveCommandments1 = Control<ctFiveCommandments>(this, QStringLiteral("ctFiveCommandments1"));
    m_ctHTML1->setBShowCloseButton(true);
    // Joined before the form opens: the key it asks for as it opens shows.
    setHelpSource(m_ctFiveCommandments1);
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);
    FormBuilder::RunOpening(this);
}
