#pragma once

// The program's own failures besides DbError, and the call stack that the
// last-resort report shows.

#include <QString>
#include <QStringList>

#include <stdexcept>

// The call stack of the caller, one frame an entry, innermost first.
QStringList CurrentStack(int skipFrames = 0);

// A failure that records the call stack where it was raised.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const QString& message);
    QString message() const { return m_message; }
    const QStringList& stack() const { return m_stack; }

private:
    QString m_message;
    QStringList m_stack;
};

// A folder, file, control or other object that should be there and is not.
class MissingObject : public ProgramError {
public:
    explicit MissingObject(const QString& what);
};

// Raised to end the program in an orderly way (after its message has been
// shown); the application catches it and quits with the exit code.
class QuitRequest {
public:
    explicit QuitRequest(int exitCode)
        : m_exitCode(exitCode)
    {
    }
    int exitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};
