#include "core/platform/HeldMessages.h"

HeldMessages::~HeldMessages()
{
    Release();
}

MsgAnswer HeldMessages::Show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons)
{
    m_held.push_back({text, caption, icon, buttons});
    return DefaultAnswer(buttons);
}

void HeldMessages::Hold()
{
    if (m_installed)
        return;
    m_before = CurrentMessageSink();
    m_installed = true;
    SetMessageSink(this);
}

void HeldMessages::Release()
{
    if (!m_installed)
        return;
    m_installed = false;
    if (CurrentMessageSink() == this)
        SetMessageSink(m_before);
}

void HeldMessages::ShowHeld()
{
    std::vector<Message> held;
    held.swap(m_held);
    for (const Message& message : held)
        ShowMessageCaption(message.text, message.caption, message.icon, message.buttons);
}
