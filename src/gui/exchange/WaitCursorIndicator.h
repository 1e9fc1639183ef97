#pragma once
// The desktop side of BusyIndicator: the wait cursor over every window while
// busy. Restores the cursor when destroyed busy.

#include "gui/app/CWaitCursor.h"
#include "core/exchange/BusyIndicator.h"

#include <optional>

class WaitCursorIndicator : public BusyIndicator
{
public:
    void SetBusy(bool busy) override
    {
        if (busy == m_cursor.has_value())
            return;
        if (busy)
            m_cursor.emplace();
        else
            m_cursor.reset();
    }

private:
    std::optional<CWaitCursor> m_cursor;
};
