#include "HtmlViewer.h"

#include "Errors.h"
#include "HttpBackgroundRequest.h"
#include "PictureFolder.h"
#include "UrlOpener.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>

#include <functional>

namespace {

// A picture of the folder larger than this is not shown: its file is small
// (the size cap) but it would take this many pixels of memory.
constexpr qint64 kMaxPicturePixels = 4096 * 4096;
// Pictures kept for the pages to come: the folder holds a few dozen; should
// a viewer gather more, it starts afresh.
constexpr int kMaxKeptPictures = 64;

QImage DecodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    return reader.read();
}

bool HasScheme(const QUrl& name, QLatin1String scheme)
{
    return name.scheme().compare(scheme, Qt::CaseInsensitive) == 0;
}

// The viewer's document. Qt's own document reads a file by itself when the
// viewer gives nothing for a name (a file: address, or a name it resolves
// against the working folder), and its picture handler then tries the name
// as a path once more. This one lets only the program's own resources
// (qrc:, through the viewer), what the page carries in itself (data:) and
// the pictures of the folder that have arrived through; any other picture
// is answered with an empty one, so that no one goes looking for the file.
// What it answers it does not keep, so a picture of the folder that
// arrives later is asked for again at the next layout. A print takes a
// copy of the document, which asks it in turn.
class PageDocument : public QTextDocument {
public:
    using FolderPictures = std::function<std::optional<QImage>(const QUrl&)>;

    PageDocument(QObject* parent, FolderPictures folderPictures)
        : QTextDocument(parent)
        , m_folderPictures(std::move(folderPictures))
    {
        // Nothing else may answer for a name the document refuses.
        setResourceProvider([](const QUrl&) { return QVariant(); });
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (HasScheme(name, QLatin1String("qrc")) || HasScheme(name, QLatin1String("data")))
            return QTextDocument::loadResource(type, name);
        if (type == ImageResource) {
            if (std::optional<QImage> picture = m_folderPictures(name))
                return *picture;
            QImage nothing(1, 1, QImage::Format_ARGB32);
            nothing.fill(Qt::transparent);
            return nothing;
        }
        return {};
    }

private:
    FolderPictures m_folderPictures;
};

} // namespace

HtmlViewer::HtmlViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setDocument(new PageDocument(this, [this](const QUrl& name) { return FolderPicture(name); }));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlViewer::OpenLink);
    // No transfer may outlive the application object it reports through.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &HtmlViewer::CancelPictures);
}

HtmlViewer::~HtmlViewer() { CancelPictures(); }

void HtmlViewer::LoadPage(const QString& page)
{
    // A picture that did not come is asked for once more by a new page.
    m_failed.clear();
    setHtml(page);
}

std::optional<QImage> HtmlViewer::FolderPicture(const QUrl& name)
{
    const std::optional<HttpRequest> request = PictureFolder::Current().request(name);
    if (!request)
        return std::nullopt;
    const QString address = request->url;
    if (const auto arrived = m_arrived.constFind(address); arrived != m_arrived.constEnd())
        return *arrived;
    if (m_fetches.count(address) || m_failed.contains(address))
        return std::nullopt;

    auto fetch = std::make_unique<HttpBackgroundRequest>();
    try {
        fetch->start(*request, this,
                     [this, address](const HttpResponse& response) { PictureArrived(address, response); });
    } catch (const ProgramError&) {
        // Not on the user-interface thread (a print's copy of the page on
        // another thread): the picture is left out.
        m_failed.insert(address);
        return std::nullopt;
    }
    m_fetches.emplace(address, std::move(fetch));
    return std::nullopt;
}

void HtmlViewer::PictureArrived(const QString& address, const HttpResponse& response)
{
    // The transfer has ended: its thread is joined here.
    m_fetches.erase(address);
    const QImage picture = response.completed() && response.status == 200 ? DecodePicture(response.body) : QImage();
    if (picture.isNull()) {
        m_failed.insert(address);
        return;
    }
    if (m_arrived.size() >= kMaxKeptPictures)
        m_arrived.clear();
    m_arrived.insert(address, picture);
    // Laid out anew, the page asks for the picture again and gets it.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

void HtmlViewer::CancelPictures()
{
    for (auto& [address, fetch] : m_fetches)
        fetch->cancel();
    // Each destructor waits for its thread, which the cancel has woken.
    m_fetches.clear();
}

QVariant HtmlViewer::loadResource(int type, const QUrl& name)
{
    // A page's own text is all it shows: a relative name would resolve to a
    // file of the working folder, so only an explicit qrc: address loads.
    if (HasScheme(name, QLatin1String("qrc")))
        return QTextBrowser::loadResource(type, name);
    return {};
}

void HtmlViewer::OpenLink(const QUrl& url) { OpenInBrowser(url); }
