/*
 * Sends preview requests to the installed print service, and builds the preview window when the Qt
 * service calls back into OpenPrintPreviewWindow.
 */
#include "ShowPrintPreview.h"

#include "Errors.h"
#include "Globals.h"
#include "PrintService.h"
#include "Quillnest.h"
#include "ctPrint.h"
#include "wPrint.h"
#include "wPrintMac.h"

#include <QLabel>

void ShowPrintPreview(const QString& title, const QString& page) { Printing().showPrintPreview(title, page); }

wPrint* OpenPrintPreviewWindow(const QString& title, const QString& page)
{
    if (!AppState)
        throw MissingObject(QStringLiteral("AppState"));
    // Made without a parent; the window deletes itself on close, so the returned pointer is good
    // only until then.
    wPrint* window = AppState->VersionSystem == QLatin1String("macOS") ? new wPrintMac() : new wPrint();
    window->lblPrintCaption()->setText(title);
    window->ctPrint1()->setHtml(page);
    return window;
}
