/*
 * Takes date and time from one replaceable function, falling back to the system clock while it is
 * empty.
 */
#include "Clock.h"

namespace {
std::function<QDateTime()>& source()
{
    // Made on first use, so static initialisers elsewhere can already call it.
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

namespace Clock {
QDateTime now() { return source() ? source()() : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void setSource(std::function<QDateTime()> s) { source() = std::move(s); }
} // namespace Clock
