#pragma once

// The HTML viewer of the print preview and of the explanation panel. It
// shows a page handed over as text and fetches nothing for it but the
// pictures of the one picture folder (PictureFolder): a picture, a style
// sheet or a frame named by any other address on the network or by a file
// or by any path, absolute or relative, gives nothing; only the program's
// own resources (qrc:) load, and what the page carries in itself (data:).
//
// A picture of the folder is asked for through the program's HTTP client
// on a thread of its own, within the folder's time-outs and size cap; the
// page shows an empty space in its place until it arrives and then shows
// it. A picture that does not come (no reply, another status than 200, too
// large, not a picture) leaves the space empty and is not asked for again
// until the viewer loads a page anew.
//
// A link that the writer clicks opens in the system's browser through
// OpenInBrowser (http, https and mailto only); the viewer itself never
// follows it.

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextBrowser>

#include <map>
#include <memory>
#include <optional>

class HttpBackgroundRequest;
struct HttpResponse;

class HtmlViewer : public QTextBrowser {
    Q_OBJECT

public:
    explicit HtmlViewer(QWidget* parent = nullptr);
    // Ends the pictures' transfers and waits for their threads.
    ~HtmlViewer() override;

    // Shows the page, at once.
    void LoadPage(const QString& page);

    QVariant loadResource(int type, const QUrl& name) override;

    // True while a picture of the folder is on its way.
    bool picturesLoading() const { return !m_fetches.empty(); }

private:
    void OpenLink(const QUrl& url);
    // The folder's picture of the address once it has arrived; none before
    // (its transfer starts now) and for any other address.
    std::optional<QImage> FolderPicture(const QUrl& name);
    void PictureArrived(const QString& address, const HttpResponse& response);
    void CancelPictures();

    std::map<QString, std::unique_ptr<HttpBackgroundRequest>> m_fetches;
    QHash<QString, QImage> m_arrived;
    QSet<QString> m_failed;
};
