/*
 * Runs a write and turns its outcome into a call on the message service: a DbError or a row count
 * of zero becomes a message over the field's window, and anything else that returns normally ends
 * the run of failures.
 */
#include "ChangeWriteReporter.h"

#include "Database.h"
#include "GlobalRoutines.h"
#include "MessageService.h"

namespace ChangeWriteReporter {

bool Run(QWidget* field, const std::function<void()>& write)
{
    try {
        write();
    } catch (const DbError& e) {
        Failed(field, e);
        return false;
    }
    Succeeded();
    return true;
}

bool RunOnRecord(QWidget* field, const std::function<int()>& write, const QString& message,
                 const QString& explanation)
{
    int changed = 0;
    try {
        changed = write();
    } catch (const DbError& e) {
        Failed(field, e);
        return false;
    }
    if (changed == 0) {
        Gone(field, message, explanation);
        return false;
    }
    // Reached only with a nonzero row count, so a write that found no row leaves the run of
    // failures open.
    Succeeded();
    return true;
}

void Failed(QWidget* field, const DbError& e) { Failed(field, e, QStringLiteral("DB Error: ")); }

void Failed(QWidget* field, const DbError& e, const QString& prefix)
{
    MsgBoxWhileTyping(prefix + e.message(), field);
}

void Gone(QWidget* field, const QString& message, const QString& explanation)
{
    ShowCautionMessageWhileTyping(message, explanation, field);
}

void Succeeded() { Messages().endRunWhileTyping(); }

} // namespace ChangeWriteReporter
