#include "HtmlViewer.h"

#include "UrlOpener.h"

#include <QImage>
#include <QTextDocument>

namespace {

bool HasScheme(const QUrl& name, QLatin1String scheme)
{
    return name.scheme().compare(scheme, Qt::CaseInsensitive) == 0;
}

// The viewer's document. Qt's own document reads a file by itself when the
// viewer gives nothing for a name (a file: address, or a name it resolves
// against the working folder), and its picture handler then tries the name
// as a path once more. This one lets only the program's own resources
// (qrc:, through the viewer) and what the page carries in itself (data:)
// through; any other picture is answered with an empty one, so that no one
// goes looking for the file. A print takes a copy of the document, which
// asks it in turn.
class PageDocument : public QTextDocument {
public:
    explicit PageDocument(QObject* parent)
        : QTextDocument(parent)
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
            QImage nothing(1, 1, QImage::Format_ARGB32);
            nothing.fill(Qt::transparent);
            return nothing;
        }
        return {};
    }
};

} // namespace

HtmlViewer::HtmlViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setDocument(new PageDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlViewer::OpenLink);
}

void HtmlViewer::LoadPage(const QString& page) { setHtml(page); }

QVariant HtmlViewer::loadResource(int type, const QUrl& name)
{
    // A page's own text is all it shows: a relative name would resolve to a
    // file of the working folder, so only an explicit qrc: address loads.
    if (HasScheme(name, QLatin1String("qrc")))
        return QTextBrowser::loadResource(type, name);
    return {};
}

void HtmlViewer::OpenLink(const QUrl& url) { OpenInBrowser(url); }
