#include "ChangeWriteReporter.h"

#include "Database.h"
#include "GlobalRoutines.h"

namespace {
// True from a failure that has been told until a write stores again.
bool failing = false;

// True when a failure is the first of its run, to be told. Set before the
// box opens: the box runs its own event loop, and a write that fails while
// it is open must not open a second one.
bool firstOfRun()
{
    if (failing)
        return false;
    failing = true;
    return true;
}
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
        MsgBox(prefix + e.message());
}

void Gone(const QString& message, const QString& explanation)
{
    if (firstOfRun())
        ShowCautionMessage(message, explanation);
}

void Succeeded() { failing = false; }

} // namespace ChangeWriteReporter
