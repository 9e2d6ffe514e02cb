#pragma once

// Every print of the program goes through this one service: opening a
// print preview with a title and a page, and printing a shown page through
// the system's print dialog. The program uses the Qt implementation
// (QtPrintService); tests install a recorder that keeps titles and pages.

#include <QString>

#include <memory>

class QTextDocument;
class QWidget;

class PrintService {
public:
    virtual ~PrintService() = default;
    // Opens a new print preview window with the title in its caption and
    // the page (a whole HTML document) in its viewer; returns at once.
    virtual void showPrintPreview(const QString& title, const QString& page) = 0;
    // Asks the writer through the system's print dialog (printer, options,
    // or a PDF file) and prints the document; nothing when he cancels. The
    // window is the dialog's parent.
    virtual void printDocument(const QTextDocument& document, QWidget* window) = 0;
};

// The installed service (the Qt one unless a test replaced it).
PrintService& Printing();
// Installs a service and returns the one it replaces (nullptr for the
// built-in Qt one); nullptr puts the Qt one back.
std::unique_ptr<PrintService> setPrintService(std::unique_ptr<PrintService> service);
