/*
 * Passes previews on to OpenPrintPreviewWindow and prints documents on a QPrinter set up by the
 * print dialog.
 */
#include "QtPrintService.h"

#include "ShowPrintPreview.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

void QtPrintService::showPrintPreview(const QString& title, const QString& page) { OpenPrintPreviewWindow(title, page); }

void QtPrintService::printDocument(const QTextDocument& document, QWidget* window)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window);
    // The dialog writes the choices into the printer it was given, so printing must wait for its
    // acceptance.
    if (dialog.exec() == QDialog::Accepted)
        document.print(&printer);
}
