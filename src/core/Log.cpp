/*
 * Hands each log line to one process-wide sink, or to qDebug while that sink is empty.
 */
#include "Log.h"

#include <QDebug>

namespace {
LogSink& sink()
{
    static LogSink s;
    return s;
}
} // namespace

void SystemLog(const QString& line)
{
    if (sink())
        sink()(line);
    else
        qDebug().noquote() << line;
}

LogSink setLogSink(LogSink s)
{
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}
