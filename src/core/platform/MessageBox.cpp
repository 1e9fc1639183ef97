/*
 * ShowMessageCaption sends each message to the calling thread's sink when one is set, else to the
 * global sink, and without either answers with DefaultAnswer, so core code never waits.
 */
#include "core/platform/MessageBox.h"

namespace {

MessageSink* g_sink = nullptr;
// thread_local, so a sink set by one thread's work never catches the messages of another thread.
thread_local MessageSink* t_threadSink = nullptr;

} // namespace

MsgAnswer DefaultAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::OkCancel: return MsgAnswer::Cancel;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    // Reached only for a value outside the four enumerators.
    return MsgAnswer::Cancel;
}

void SetMessageSink(MessageSink* sink)
{
    g_sink = sink;
}

void SetThreadMessageSink(MessageSink* sink)
{
    t_threadSink = sink;
}

MsgAnswer ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons)
{
    return ShowMessageCaption(text, QStringLiteral("Korvanex"), icon, buttons);
}

MsgAnswer ShowMessageCaption(const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons)
{
    if (t_threadSink)
        return t_threadSink->Show(text, caption, icon, buttons);
    if (!g_sink)
        return DefaultAnswer(buttons);
    return g_sink->Show(text, caption, icon, buttons);
}
