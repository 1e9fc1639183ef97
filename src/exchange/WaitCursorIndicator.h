#pragma once
// The desktop side of BusyIndicator: the wait cursor over every window while
// busy. Restores the cursor when destroyed busy.

#include "exchange/BusyIndicator.h"

#include <QCursor>
#include <QGuiApplication>

class WaitCursorIndicator : public BusyIndicator
{
public:
    WaitCursorIndicator() = default;
    ~WaitCursorIndicator() override { SetBusy(false); }
    WaitCursorIndicator(const WaitCursorIndicator&) = delete;
    WaitCursorIndicator& operator=(const WaitCursorIndicator&) = delete;

    void SetBusy(bool busy) override
    {
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_busy = false;
};
