/*
 * Keeps previews and prints in two lists in the order they were asked for; a scoped recorder swaps
 * itself in as the print service and restores the previous one at the end.
 */
#include "RecordingPrintService.h"

#include "ShowPrintPreview.h"

#include <QTextDocument>

void RecordingPrintService::showPrintPreview(const QString& title, const QString& page)
{
    m_previews.append({title, page});
    if (m_openWindows)
        OpenPrintPreviewWindow(title, page);
}

void RecordingPrintService::printDocument(const QTextDocument& document, QWidget* window)
{
    // The content is copied out now, as the document is only borrowed for the call.
    m_prints.append({document.toHtml(), document.toPlainText(), window});
}

void RecordingPrintService::clear()
{
    m_previews.clear();
    m_prints.clear();
}

ScopedPrintRecorder::ScopedPrintRecorder()
{
    auto recorder = std::make_unique<RecordingPrintService>();
    m_recorder = recorder.get();
    m_previous = setPrintService(std::move(recorder));
}

ScopedPrintRecorder::~ScopedPrintRecorder() { setPrintService(std::move(m_previous)); }
