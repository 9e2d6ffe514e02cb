#include "wPointOfView.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctHTML.h"
#include "ctPointOfView.h"

namespace {

const ControlSpec kControls[] = {
    {.name = "ctPointOfView1", .make = Make<ctPointOfView>, .rect = {20, 20, 764, 680},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = SetWhiteBackground},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {796, 20, 464, 680}, .anchors = AnchorAll, .tabIndex = 1,
     .init = SetWhiteBackground},
};

} // namespace

wPointOfView::wPointOfView(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wPointOfView"));
    SetUpToolWindow(QStringLiteral("Quillnest: Point of View"));

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctPointOfView1 = Control<ctPointOfView>(this, QStringLiteral("ctPointOfView1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctHTML1->setBShowCloseButton(true);
    // Joined after placing, so that the two empty keys reach nobody.
    setHelpSource(m_ctPointOfView1);
    connect(m_ctPointOfView1, &ctPointOfView::Opening, this, &wPointOfView::ctPointOfView1_Opening);
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);
    // The form fills itself and the tool's explanation shows before the
    // writer sees the window.
    FormBuilder::RunOpening(this);
}

void wPointOfView::ctPointOfView1_Opening() { m_ctHTML1->setFld(QStringLiteral("POV")); }
