/*
 * CurrentTime asks the installed clock, or else the system clock.
 */
#include "core/platform/Clock.h"

#include <QDateTime>

namespace {
const Clock* g_clock = nullptr;
}

void SetClock(const Clock* clock)
{
    g_clock = clock;
}

qint64 CurrentTime()
{
    if (g_clock)
        return g_clock->Now();
    return QDateTime::currentSecsSinceEpoch();
}
