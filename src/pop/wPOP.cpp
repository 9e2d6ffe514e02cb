#include "wPOP.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctHTML.h"
#include "ctPOP.h"

#include <QLabel>

namespace {

// The explanation panel is made first and comes first in the tab order.
const ControlSpec kControls[] = {
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {796, 20, 465, 676}, .anchors = AnchorAll, .tabIndex = 0,
     .init = SetWhiteBackground},
    {.name = "ctPOP1", .make = Make<ctPOP>, .rect = {13, 20, 764, 676},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 1, .init = SetWhiteBackground},
};

} // namespace

wPOP::wPOP(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wPOP"));
    SetUpToolWindow(QStringLiteral("Quillnest: Proposition Of Possibility POP"));
    // Resizable, but with a close button only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctPOP1 = Control<ctPOP>(this, QStringLiteral("ctPOP1"));
    // Each panel takes its empty key before the relay listens.
    m_ctHTML1->setBShowCloseButton(true);
    m_ctHTML1->setFld(QString());
    setHelpPanel(m_ctHTML1);
    connect(m_ctHTML1, &ctHTML::Opening, this, &wPOP::ctHTML1_Opening);
    m_ctPOP1->setFld(QString());
    setHelpSource(m_ctPOP1);

    CentreOnMainScreen(this);

    // The chooser loads the current idea and the POP definition shows
    // before the writer sees the window.
    FormBuilder::RunOpening(this);
}

void wPOP::ctHTML1_Opening()
{
    if (auto* panel = qobject_cast<ctHTML*>(sender()))
        panel->lblExplanation()->setText(QStringLiteral("For explanations move your mouse over the fields."));
}
