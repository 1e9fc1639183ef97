/*
 * Keeps one StatusSink; ShowStatusText calls it only when it is not empty.
 */
#include "core/platform/StatusText.h"

namespace {
StatusSink& Sink()
{
    static StatusSink sink;
    return sink;
}
} // namespace

void SetStatusSink(StatusSink sink)
{
    Sink() = std::move(sink);
}

void ShowStatusText(const QString& text)
{
    if (Sink())
        Sink()(text);
}
