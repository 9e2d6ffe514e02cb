#pragma once

// The start window, the program's main window: the logo and headline, one
// picture tile per tool (a mouse press opens a new window of that tool), the
// dictionary search box, the credits strip along the bottom edge and the
// program's menu bar. When it opens it asks the maker's web server, off the
// user-interface thread, whether a newer version exists.

#include <QMainWindow>
#include <QPointer>

#include <memory>

class HttpBackgroundRequest;
class ImageViewer;
class ctSearch;
struct HttpResponse;

class wStart : public QMainWindow {
    Q_OBJECT

public:
    explicit wStart(QWidget* parent = nullptr);
    ~wStart() override;

    // The open start window, made when none is open.
    static wStart* ImplicitInstance();

    // The version check: reads the running system and the build's version
    // from the application state and starts the transfer; the notice comes
    // when the reply has arrived, if this window is still open. Raises
    // nothing, reports nothing when it fails.
    void CheckUpdate();
    // Ends a running check at once and waits for its thread; its reply is
    // dropped. The window does it when it goes and when the program quits.
    void CancelVersionCheck();
    bool versionCheckRunning() const;
    // Waits until the check's transfer has ended; its reply, if any, is
    // then waiting in the event queue.
    void waitForVersionCheck();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void Event_Opening();
    void ImageViewer_MouseDown(ImageViewer* tile);
    void ImageViewer_MouseEnter(ImageViewer* tile);
    void ctSearch1_PerformSearch();
    void ctSearch1_Pressed(const QString& term);
    void ctSearch1_HideSearchResults();
    void VersionReply(const HttpResponse& response, const QString& system, const QString& versionDate);

    QWidget* m_form = nullptr;
    ctSearch* m_search = nullptr;
    bool m_opened = false;
    std::unique_ptr<HttpBackgroundRequest> m_versionRequest;

    static QPointer<wStart> s_instance;
};
