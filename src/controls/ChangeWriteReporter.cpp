#include "ChangeWriteReporter.h"

#include "Database.h"
#include "GlobalRoutines.h"

namespace {
// True from a failure that has been told until a write stores again.
bool failing = false;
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

void Failed(const DbError& e) { Failed(e, QStringLiteral("DB Error: ")); }

void Failed(const DbError& e, const QString& prefix)
{
    if (failing)
        return;
    // Set before the box opens: the box runs its own event loop, and a write
    // that fails while it is open must not open a second one.
    failing = true;
    MsgBox(prefix + e.message());
}

void Succeeded() { failing = false; }

} // namespace ChangeWriteReporter
