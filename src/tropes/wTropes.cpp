#include "wTropes.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctHTML.h"
#include "ctTropes.h"


namespace {

void whiteBackground(QWidget* w) { SetWhiteBackground(w); }

const ControlSpec kControls[] = {
    {.name = "ctTropes1", .make = Make<ctTropes>, .rect = {20, 20, 764, 680},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = whiteBackground},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {796, 20, 465, 680}, .anchors = AnchorAll, .tabIndex = 1,
     .init = whiteBackground},
};

} // namespace

wTropes::wTropes(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wTropes"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_DeleteOnClose);
    SetWhiteBackground(this);
    setWindowTitle(QStringLiteral("Quillnest: Tropes"));
    setMinimumSize(1280, 720);
    setMaximumSize(32000, 32000);

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctTropes1 = Control<ctTropes>(this, QStringLiteral("ctTropes1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    // Each panel takes its first key before the relay listens.
    m_ctTropes1->setFld(QString());
    setHelpSource(m_ctTropes1);
    m_ctHTML1->setBShowCloseButton(true);
    m_ctHTML1->setFld(QString());
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);

    // Both panels exist and are joined: now the scene list fills itself.
    FormBuilder::RunOpening(this);
}
