#include "wAvatarDevelopment.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "MainScreen.h"
#include "ctAvatar.h"
#include "ctHTML.h"
#include "wNarrativeDevice.h"
#include "wPOP.h"


namespace {

void whiteBackground(QWidget* w) { SetWhiteBackground(w); }

const ControlSpec kControls[] = {
    {.name = "ctAvatar1", .make = Make<ctAvatar>, .rect = {20, 20, 764, 680},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = whiteBackground},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {796, 20, 465, 680}, .anchors = AnchorAll, .tabIndex = 1,
     .init = whiteBackground},
};

} // namespace

wAvatarDevelopment::wAvatarDevelopment(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wAvatarDevelopment"));
    // A resizable document window with close, minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quillnest: Avatar Development"));
    SetWhiteBackground(this);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_ctAvatar1 = Control<ctAvatar>(this, QStringLiteral("ctAvatar1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    // The form's key of the layout is given before the handlers listen.
    m_ctAvatar1->setFld(QString());
    setHelpSource(m_ctAvatar1);
    connect(m_ctAvatar1, &ctAvatar::CallWindow, this, &wAvatarDevelopment::ctAvatar1_CallWindow);
    m_ctHTML1->setBShowCloseButton(true);
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);

    // The chooser, the list and the popups fill themselves before the
    // writer sees the window.
    FormBuilder::RunOpening(this);
}

void wAvatarDevelopment::ctAvatar1_CallWindow(const QString& item)
{
    QWidget* other = nullptr;
    if (item == QLatin1String("POP")) {
        other = new wPOP();
    } else if (item == QLatin1String("ND")) {
        other = new wNarrativeDevice();
    } else {
        MsgBox(QStringLiteral("Ooops - I don't know this item: ") + item);
        return;
    }
    // A new window each time, working on the program's current idea.
    other->show();
    // This window closes once the form's button has returned: nothing of
    // it is destroyed under the handler that asked.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}
