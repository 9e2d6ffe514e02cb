#pragma once

// The HTML viewer of the print preview and of the explanation panel. It
// shows a page handed over as text and never fetches anything for it: a
// picture, a style sheet or a frame named by an address on the network or
// by a file or by any path, absolute or relative, gives nothing; only the
// program's own resources (qrc:) load, and what the page carries in itself
// (data:). A link that the writer clicks opens in the system's browser
// through OpenInBrowser (http, https and mailto only); the viewer itself
// never follows it.

#include <QTextBrowser>

class HtmlViewer : public QTextBrowser {
    Q_OBJECT

public:
    explicit HtmlViewer(QWidget* parent = nullptr);

    // Shows the page, at once.
    void LoadPage(const QString& page);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void OpenLink(const QUrl& url);
};
