#pragma once

// A print service for tests: it records every print preview asked for
// (title and page) and every print of a shown page, and opens no window
// and no print dialog unless told to.

#include "PrintService.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

struct RecordedPreview {
    QString title;
    QString page;
};

struct RecordedPrint {
    QString html;      // the printed document as HTML
    QString plainText; // and as its text
    QPointer<QWidget> window;
};

class RecordingPrintService : public PrintService {
public:
    void showPrintPreview(const QString& title, const QString& page) override;
    void printDocument(const QTextDocument& document, QWidget* window) override;

    // Also open the program's real preview windows for the previews (the
    // prints are still only recorded).
    void setOpenWindows(bool open) { m_openWindows = open; }

    const QList<RecordedPreview>& previews() const { return m_previews; }
    const QList<RecordedPrint>& prints() const { return m_prints; }
    void clear();

private:
    QList<RecordedPreview> m_previews;
    QList<RecordedPrint> m_prints;
    bool m_openWindows = false;
};

// Installs a recorder for the scope of a test and puts back the previous
// service afterwards.
class ScopedPrintRecorder {
public:
    ScopedPrintRecorder();
    ~ScopedPrintRecorder();
    ScopedPrintRecorder(const ScopedPrintRecorder&) = delete;
    ScopedPrintRecorder& operator=(const ScopedPrintRecorder&) = delete;
    RecordingPrintService* operator->() { return m_recorder; }
    RecordingPrintService& operator*() { return *m_recorder; }

private:
    RecordingPrintService* m_recorder;
    std::unique_ptr<PrintService> m_previous;
};
