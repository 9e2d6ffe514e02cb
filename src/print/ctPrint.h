#pragma once

// The preview container of the print window: an HTML viewer that always
// fills it, showing the page last given to html. The page is shown at
// once, on every system, so that "Print!" prints the page and never an
// empty viewer.

#include "qlnEmbeddedContainer.h"

#include <QColor>
#include <QWidget>

class HtmlViewer;

class ctPrint : public QWidget, public qlnEmbeddedContainer {
    Q_OBJECT
    Q_PROPERTY(QString html READ html WRITE setHtml)

public:
    explicit ctPrint(QWidget* parent = nullptr);

    // The page last given.
    QString html() const { return m_mhtml; }
    // Stores the page and shows it; an empty text shows the empty page.
    void setHtml(const QString& page);

    HtmlViewer* htmlPrint() const { return m_htmlPrint; }

    void setBackgroundColor(const QColor& color);

private:
    void LoadHTML();

    QString m_mhtml;
    HtmlViewer* m_htmlPrint;
};
