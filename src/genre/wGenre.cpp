#include "wGenre.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctGenre.h"
#include "ctHTML.h"

namespace {

void whiteBackground(QWidget* w) { SetWhiteBackground(w); }

// The form keeps its width of 744; all extra width goes to the panel.
const ControlSpec kControls[] = {
    {.name = "ctGenre1", .make = Make<ctGenre>, .rect = {20, 20, 744, 680},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = whiteBackground},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {776, 20, 484, 680}, .anchors = AnchorAll, .tabIndex = 1,
     .init = whiteBackground},
};

} // namespace

wGenre::wGenre(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wGenre"));
    SetUpToolWindow(QStringLiteral("Quillnest: Genre"));

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctGenre1 = Control<ctGenre>(this, QStringLiteral("ctGenre1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctHTML1->setBShowCloseButton(true);
    // The form's empty key only stores while nothing is subscribed yet.
    m_ctGenre1->setFld(QString());
    setHelpSource(m_ctGenre1);
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);

    // The form shows its idea's stored choices before the writer sees it.
    FormBuilder::RunOpening(this);
}
