#pragma once

// Which operating system the program runs on, as the HTML viewers need to
// know it: on Windows a page given to a viewer is loaded a second later
// (the explanation panel and the genre tool wait for a single-shot timer),
// elsewhere at once. The answer is read from the operating system's
// version text at every call, the running system's unless a test names
// another.

#include <QString>

#include <functional>

using VersionTextSource = std::function<QString()>;

// Installs the source of the version text and returns the previous one;
// nullptr restores the running system's (Quillnest::SystemDescription).
VersionTextSource SetVersionTextSource(VersionTextSource source);

// The version text the source gives now.
QString OperatingSystemVersionText();

// The version text names Windows, in any letter case.
bool RunsOnWindows();
