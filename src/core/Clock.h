#pragma once

// The program's one clock. Everything that needs the current date or time
// asks it, so that tests can set the time.

#include <QDate>
#include <QDateTime>

#include <functional>

namespace Clock {
QDateTime now();
QDate today();
// Tests set a fixed source of the time; nullptr restores the system clock.
void setSource(std::function<QDateTime()> source);
} // namespace Clock
