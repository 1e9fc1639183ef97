/*
 * Show queues each message and answers at once with DefaultAnswer; ShowHeld later replays the
 * queue in order through ShowMessageCaption.
 */
#include "core/platform/HeldMessages.h"

MsgAnswer HeldMessages::Show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons)
{
    m_held.push_back({text, caption, icon, buttons});
    return DefaultAnswer(buttons);
}

void HeldMessages::ShowHeld()
{
    std::vector<Message> held;
    // Swapped out first, so a message held again while replaying goes into the emptied member, not
    // into the vector being looped over.
    held.swap(m_held);
    for (const Message& message : held)
        ShowMessageCaption(message.text, message.caption, message.icon, message.buttons);
}
