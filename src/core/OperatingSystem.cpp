/*
 * Takes the system's version text from a replaceable process-wide source, or from
 * SystemDescription while none is set, and searches it for "Windows" at each call.
 */
#include "OperatingSystem.h"

#include "Quillnest.h"

namespace {

VersionTextSource& source()
{
    static VersionTextSource s;
    return s;
}

} // namespace

VersionTextSource SetVersionTextSource(VersionTextSource next)
{
    VersionTextSource previous = std::move(source());
    source() = std::move(next);
    return previous;
}

QString OperatingSystemVersionText() { return source() ? source()() : Quillnest::SystemDescription(); }

bool RunsOnWindows() { return OperatingSystemVersionText().contains(QLatin1String("Windows"), Qt::CaseInsensitive); }
