#pragma once
// A clock that says what the test sets; installs itself for its lifetime.

#include "core/platform/Clock.h"

class FixedClock : public Clock
{
public:
    explicit FixedClock(qint64 now) : m_now(now) { SetClock(this); }
    ~FixedClock() override { SetClock(nullptr); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    qint64 Now() const override { return m_now; }
    void Set(qint64 now) { m_now = now; }

private:
    qint64 m_now;
};
