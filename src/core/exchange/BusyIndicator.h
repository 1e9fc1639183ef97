#pragma once
// How the archive export and import show that they are working: the screen
// shows the wait cursor while busy. The application passes a wait-cursor
// indicator, tests a recording one; without one nothing is shown.

class BusyIndicator
{
public:
    virtual ~BusyIndicator() = default;
    virtual void SetBusy(bool busy) = 0;
};

// Busy for the lifetime of the object; a null indicator does nothing.
class BusyScope
{
public:
    explicit BusyScope(BusyIndicator* indicator) : m_indicator(indicator) { Set(true); }
    ~BusyScope() { Set(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // Not busy for the lifetime of the pause: a question is never asked
    // under the wait cursor.
    class Pause
    {
    public:
        explicit Pause(BusyScope& scope) : m_scope(scope) { m_scope.Set(false); }
        ~Pause() { m_scope.Set(true); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        BusyScope& m_scope;
    };

private:
    void Set(bool busy)
    {
        if (m_indicator)
            m_indicator->SetBusy(busy);
    }

    BusyIndicator* m_indicator;
};
