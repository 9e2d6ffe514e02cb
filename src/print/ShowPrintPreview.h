#pragma once

// The one entry into the print preview. Every print button of the program
// builds its page and calls ShowPrintPreview with its title; the print
// service opens a new preview window for it (the caption shows the title,
// the viewer the page), and the window prints through the system's print
// dialog when the writer presses "Print!".

#include <QString>

class wPrint;

// Opens a print preview through the print service; returns at once. Each
// call opens a window of its own.
void ShowPrintPreview(const QString& title, const QString& page);

// What the program's print service does for it: a new wPrintMac when the
// application state names the system macOS, else a new wPrint; the caption
// set to the title, then the page shown. The window lives until the writer
// closes it. Raises MissingObject when there is no application state.
wPrint* OpenPrintPreviewWindow(const QString& title, const QString& page);
