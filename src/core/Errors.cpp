/*
 * Turns the current call stack into readable text and keeps it in the program's own exceptions.
 * The ProgramError constructor takes the stack through CurrentStack, which sends each raw frame
 * through readableFrame. MissingObject builds on that constructor, so its stack is recorded the
 * same way.
 */
#include "Errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace {

// Turns "binary(mangled+0x12) [0x...]" into "demangled +0x12 (binary)".
QString readableFrame(const char* symbol)
{
    const QString raw = QString::fromLocal8Bit(symbol);
    const int open = raw.indexOf(QLatin1Char('('));
    const int plus = raw.indexOf(QLatin1Char('+'), open);
    const int close = raw.indexOf(QLatin1Char(')'), open);
    // For "prog(_Z3foov+0x12) [0x1]" the positions are 4, 12 and 17, and the result is "foo()
    // +0x12 (prog)". A frame of another shape is returned as it came.
    if (open < 0 || plus < 0 || close < plus)
        return raw;
    const QByteArray mangled = raw.mid(open + 1, plus - open - 1).toLocal8Bit();
    if (mangled.isEmpty())
        return raw;
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status), std::free);
    const QString name = (status == 0 && demangled) ? QString::fromLocal8Bit(demangled.get())
                                                    : QString::fromLocal8Bit(mangled);
    return name + QLatin1Char(' ') + raw.mid(plus, close - plus) + QStringLiteral(" (") + raw.left(open)
        + QLatin1Char(')');
}

} // namespace

QStringList CurrentStack(int skipFrames)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    QStringList stack;
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return stack;
    // Frame 0 is this function itself.
    for (int i = 1 + skipFrames; i < count; ++i)
        stack << readableFrame(symbols[i]);
    // The strings lie in the same block as the array, so this one call releases them too.
    std::free(symbols);
    return stack;
}

ProgramError::ProgramError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_stack(CurrentStack(1))
{
}

MissingObject::MissingObject(const QString& what)
    : ProgramError(QStringLiteral("Missing object: ") + what)
{
}
