#include "HtmlViewer.h"

#include "UrlOpener.h"

HtmlViewer::HtmlViewer(QWidget* parent)
    : QTextBrowser(parent)
{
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
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QTextBrowser::loadResource(type, name);
    return {};
}

void HtmlViewer::OpenLink(const QUrl& url) { OpenInBrowser(url); }
