#pragma once

// The print service of the program: the print preview windows and Qt's
// print dialog.

#include "PrintService.h"

class QtPrintService : public PrintService {
public:
    // Opens wPrintMac on macOS, wPrint everywhere else (ShowPrintPreview.h).
    void showPrintPreview(const QString& title, const QString& page) override;
    // QPrintDialog, then the document printed on the chosen printer or
    // into the chosen PDF file.
    void printDocument(const QTextDocument& document, QWidget* window) override;
};
