#include "wStart.h"

#include "ControlStyle.h"
#include "Errors.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HttpBackgroundRequest.h"
#include "ImageViewer.h"
#include "FormStyle.h"
#include "Log.h"
#include "MainMenuBar.h"
#include "ProgramPictures.h"
#include "Quillnest.h"
#include "Settings.h"
#include "UrlOpener.h"
#include "VersionCheck.h"
#include "ctCopyright.h"
#include "ctSearch.h"
#include "wAvatarDevelopment.h"
#include "wFiveCommandments.h"
#include "wFoolscap.h"
#include "wGenre.h"
#include "wIdea.h"
#include "wNarrativeDevice.h"
#include "wPOP.h"
#include "wPointOfView.h"
#include "wSceneEventSynthesis.h"
#include "wSearch.h"
#include "wSearchResults.h"
#include "wTropes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QUrl>

QPointer<wStart> wStart::s_instance;

namespace {

const QSize kDesignSize(876, 768);
const QSize kMinimumSize(876, 556);

// Makes a new window of the tool and shows it with no parent; nothing keeps
// it, it lives until it is closed.
template <class Window>
void OpenWindow()
{
    auto* window = new Window();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// What each tile opens. A tile whose tool is not built yet opens nothing;
// once the tool is there its entry becomes OpenWindow<itsWindow>.
struct ToolTile {
    const char* viewer;
    void (*open)();
};

const ToolTile kTiles[] = {
    {"ImageViewer1", OpenWindow<wIdea>},
    {"ImageViewer2", OpenWindow<wGenre>},
    {"ImageViewer3", OpenWindow<wFoolscap>},
    {"ImageViewer4", OpenWindow<wPOP>},
    {"ImageViewer5", OpenWindow<wNarrativeDevice>},
    {"ImageViewer6", OpenWindow<wPointOfView>},
    {"ImageViewer7", OpenWindow<wSceneEventSynthesis>},
    {"ImageViewer8", OpenWindow<wFiveCommandments>},
    {"ImageViewer9", OpenWindow<wAvatarDevelopment>},
    {"ImageViewer11", OpenWindow<wTropes>},
};

template <const QIcon& (*Picture)()>
void ShowPicture(QWidget* viewer)
{
    static_cast<ImageViewer*>(viewer)->setImage(Picture());
}

void styleHeadline(QWidget* w, int pixelSize, bool bold)
{
    StyleLabel(w, pixelSize, bold, Qt::black);
    w->setFocusPolicy(Qt::TabFocus);
}

constexpr unsigned kLeftTop = AnchorLeft | AnchorTop;

// The controls in the order they are made, which is also the tab order.
const ControlSpec kControls[] = {
    {.name = "ImageViewer1", .make = Make<ImageViewer>, .rect = {20, 96, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 0, .init = ShowPicture<Kachel_Idea_200x200>},
    {.name = "ImageViewer2", .make = Make<ImageViewer>, .rect = {232, 96, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 1, .init = ShowPicture<Kachel_Genre_200x200>},
    {.name = "ImageViewer3", .make = Make<ImageViewer>, .rect = {444, 96, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 2, .init = ShowPicture<Kachel_Foolscap_200x200>},
    {.name = "ImageViewer4", .make = Make<ImageViewer>, .rect = {656, 96, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 3, .init = ShowPicture<Kachel_POP_200x200>},
    {.name = "ImageViewer5", .make = Make<ImageViewer>, .rect = {20, 308, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 4, .init = ShowPicture<Kachel_NarrativeDevice_200x200>},
    {.name = "ImageViewer6", .make = Make<ImageViewer>, .rect = {232, 308, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 5, .init = ShowPicture<Kachel_PointOfView_200x200>},
    {.name = "ImageViewer7", .make = Make<ImageViewer>, .rect = {444, 308, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 6, .init = ShowPicture<Kachel_EventSynthesis_200x200>},
    {.name = "ImageViewer8", .make = Make<ImageViewer>, .rect = {656, 308, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 7, .init = ShowPicture<Kachel_FiveCommandments_200x200>},
    // Its list opens downward over the tiles of the first row.
    {.name = "ctSearch1", .make = Make<ctSearch>, .rect = {656, 20, 200, 22}, .anchors = kLeftTop, .tabIndex = 8,
     .init = SetWhiteBackground},
    {.name = "lblHeadline", .make = Make<QLabel>, .rect = {82, 18, 482, 29}, .anchors = kLeftTop, .tabIndex = 9,
     .text = "Quillnest", .init = [](QWidget* w) { styleHeadline(w, 24, true); }},
    {.name = "Label1", .make = Make<QLabel>, .rect = {82, 52, 372, 20}, .anchors = kLeftTop, .tabIndex = 11,
     .text = "Your tools for story development", .init = [](QWidget* w) { styleHeadline(w, 16, false); }},
    {.name = "ctCopyright1", .make = Make<ctCopyright>, .rect = {0, 748, 876, 20},
     .anchors = AnchorLeft | AnchorRight | AnchorBottom, .tabIndex = 12},
    {.name = "ImageViewer9", .make = Make<ImageViewer>, .rect = {20, 520, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 13, .init = ShowPicture<Kachel_AvatarDevelopment_200x200>},
    // The logo: no tile, no handler.
    {.name = "ImageViewer10", .make = Make<ImageViewer>, .rect = {20, 20, 50, 50}, .anchors = kLeftTop,
     .tabIndex = 14, .init = ShowPicture<LogoQuillnest_50x50>},
    {.name = "ImageViewer11", .make = Make<ImageViewer>, .rect = {232, 520, 200, 200}, .anchors = kLeftTop,
     .tabIndex = 15, .init = ShowPicture<Kachel_Tropes_200x200>},
};

} // namespace

wStart::wStart(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("wStart"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    FormBuilder::RunOpening(m_form);
    // Quitting ends a running check before the application object goes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &wStart::CancelVersionCheck);
}

wStart::~wStart()
{
    CancelVersionCheck();
    // The menu bar outlives the window: the next start window shows it.
    if (auto* bar = qobject_cast<MainMenuBar*>(menuWidget()))
        bar->setParent(nullptr);
}

wStart* wStart::ImplicitInstance()
{
    if (!s_instance)
        s_instance = new wStart();
    return s_instance;
}

void wStart::Layout()
{
    SetPaletteColor(this, QPalette::Window, Qt::white);
    setAutoFillBackground(true);
    setMenuBar(MainMenuBar::Shared());
    setWindowTitle(QStringLiteral("Quillnest: Start"));

    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("wStartForm"));
    m_form->setMinimumSize(kMinimumSize);
    m_form->setMaximumSize(32000, 32000);
    setCentralWidget(m_form);
    // The design size is the content's: the menu bar comes on top of it.
    resize(kDesignSize.width(), kDesignSize.height() + menuBar()->sizeHint().height());
    FitOnMainScreen(this);
}

void wStart::CreateControls()
{
    FormBuilder::Build(m_form, kDesignSize, kControls);
    for (const ToolTile& tile : kTiles) {
        auto* viewer = Control<ImageViewer>(m_form, QString::fromLatin1(tile.viewer));
        connect(viewer, &ImageViewer::MouseDown, this, [this, viewer] { ImageViewer_MouseDown(viewer); });
        connect(viewer, &ImageViewer::MouseEnter, this, [this, viewer] { ImageViewer_MouseEnter(viewer); });
    }
    m_search = Control<ctSearch>(m_form, QStringLiteral("ctSearch1"));
    connect(m_search, &ctSearch::PerformSearch, this, &wStart::ctSearch1_PerformSearch);
    connect(m_search, &ctSearch::Pressed, this, &wStart::ctSearch1_Pressed);
    connect(m_search, &ctSearch::HideSearchResults, this, &wStart::ctSearch1_HideSearchResults);
}

void wStart::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Opening();
    }
}

void wStart::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // A closed start window is no longer the open one, even before it goes.
    if (event->isAccepted() && s_instance == this)
        s_instance = nullptr;
}

void wStart::Event_Opening() { CheckUpdate(); }

void wStart::ImageViewer_MouseDown(ImageViewer* tile)
{
    for (const ToolTile& t : kTiles) {
        if (tile->objectName() == QLatin1String(t.viewer)) {
            if (t.open)
                t.open();
            return;
        }
    }
}

void wStart::ImageViewer_MouseEnter(ImageViewer* tile) { tile->setCursor(Qt::PointingHandCursor); }

// --- the search box ------------------------------------------------------------------

void wStart::ctSearch1_PerformSearch()
{
    // "Create new ..." opens the entry editor modally, any other hit a new
    // dictionary window given the whole entry tag. The list stays open.
    wSearch::OpenHit(m_search->SelectedTag());
}

void wStart::ctSearch1_Pressed(const QString& term)
{
    // This window's box keeps its text and its list.
    wSearchResults::HandOver(term);
}

void wStart::ctSearch1_HideSearchResults()
{
    // The tiles under the closed list are drawn again at once.
    repaint();
}

// --- the version check ------------------------------------------------------------

void wStart::CheckUpdate()
{
    // Read here, on the user-interface thread; the transfer gets copies.
    if (!AppState)
        return;
    const QString system = AppState->VersionSystem;
    const QString versionDate = AppState->VersionDate;
    const std::optional<HttpRequest> request = VersionCheck::Request(VersionCheck::Page());
    if (!request)
        return;
    CancelVersionCheck();
    m_versionRequest = std::make_unique<HttpBackgroundRequest>();
    try {
        m_versionRequest->start(*request, this, [this, system, versionDate](const HttpResponse& response) {
            VersionReply(response, system, versionDate);
        });
    } catch (const ProgramError& e) {
        SystemLog(QStringLiteral("Version check not started: ") + e.message());
    }
}

void wStart::VersionReply(const HttpResponse& response, const QString& system, const QString& versionDate)
{
    // Whatever the status, a reply is read; no reply ends the check.
    if (!response.completed() || !isVisible())
        return;
    const QString lineEnd = PlatformLineEnd();
    const UpdateDecision decision = VersionCheck::Decide(response.text(), system, versionDate, lineEnd);
    if (!decision.newer)
        return;
    if (AskConfirmation(QStringLiteral("Update available"), VersionCheck::NoticeExplanation(decision, lineEnd),
                        QStringLiteral("Visit website")))
        OpenInBrowser(QUrl(Settings::downloadPageUrl()));
}

void wStart::CancelVersionCheck()
{
    if (m_versionRequest)
        m_versionRequest->cancelAndWait();
}

void wStart::waitForVersionCheck()
{
    if (m_versionRequest)
        m_versionRequest->wait();
}

bool wStart::versionCheckRunning() const { return m_versionRequest && m_versionRequest->isRunning(); }
