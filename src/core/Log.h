#pragma once

// The system debug log. Start-up writes its steps here. Tests install a
// sink to read the lines. Nothing secret is ever passed to it.

#include <QString>

#include <functional>

void SystemLog(const QString& line);

// Replaces where the lines go (nullptr restores the debug log); returns the
// previous sink.
using LogSink = std::function<void(const QString&)>;
LogSink setLogSink(LogSink sink);
