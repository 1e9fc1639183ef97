#pragma once
// "Now" as whole seconds since 1 January 1970 (UTC). Tests install a fixed clock.

#include <QtGlobal>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 Now() const = 0;
};

// Installs the clock that CurrentTime() asks; nullptr restores the system clock.
// The clock is not owned.
void SetClock(const Clock* clock);

// Seconds since 1970 from the installed clock.
qint64 CurrentTime();
