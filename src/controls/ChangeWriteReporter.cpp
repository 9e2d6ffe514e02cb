#include "ChangeWriteReporter.h"

#include "Database.h"
#include "GlobalRoutines.h"

#include <QApplication>

namespace {
// True from a failure that has been told until a write stores again.
bool failing = false;

// True when a failure is the first of its run, to be told.
bool firstOfRun()
{
    if (failing)
        return false;
    failing = true;
    return true;
}

// The window the writer types in, which the message goes over.
QWidget* typingWindow() { return QApplication::activeWindow(); }
} // namespace

namespace ChangeWriteReporter {

bool Run(const std::function<void()>& write)
{
    try {
        write();
    } catch (const DbError& e) {
        Failed(e);
        return false;
    }
    Succeeded();
    return true;
}

bool RunOnRecord(const std::function<int()>& write, const QString& message, const QString& explanation)
{
    int changed = 0;
    try {
        changed = write();
    } catch (const DbError& e) {
        Failed(e);
        return false;
    }
    if (changed == 0) {
        Gone(message, explanation);
        return false;
    }
    Succeeded();
    return true;
}

void Failed(const DbError& e) { Failed(e, QStringLiteral("DB Error: ")); }

void Failed(const DbError& e, const QString& prefix)
{
    if (firstOfRun())
        MsgBoxWhileTyping(prefix + e.message(), typingWindow());
}

void Gone(const QString& message, const QString& explanation)
{
    if (firstOfRun())
        ShowCautionMessageWhileTyping(message, explanation, typingWindow());
}

void Succeeded() { failing = false; }

} // namespace ChangeWriteReporter
