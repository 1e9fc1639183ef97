#pragma once
// Records what the program says in the status bar, for its lifetime.

#include "core/platform/StatusText.h"

#include <QStringList>

struct RecordedStatus
{
    RecordedStatus()
    {
        SetStatusSink([this](const QString& text) { texts << text; });
    }
    ~RecordedStatus() { SetStatusSink({}); }
    RecordedStatus(const RecordedStatus&) = delete;
    RecordedStatus& operator=(const RecordedStatus&) = delete;

    QStringList texts;
};
