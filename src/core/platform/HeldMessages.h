#pragma once
// Holds the messages of work done before any message box can be shown (Qt is
// not set up yet, or the work runs on a thread of its own) and shows them
// later, in their order, through the sink installed then. While messages are
// held, every message is told, none asked: a caller that needs an answer
// must wait until the boxes can be shown.

#include "core/platform/MessageBox.h"

#include <vector>

class HeldMessages : public MessageSink
{
public:
    HeldMessages() = default;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    // Holds the messages of the thread that makes it, until its end.
    class Holding
    {
    public:
        explicit Holding(HeldMessages& held) { SetThreadMessageSink(&held); }
        ~Holding() { SetThreadMessageSink(nullptr); }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
    };

    // Holds the message and gives the default answer (DefaultAnswer).
    MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons) override;

    // Shows the held messages through the sink installed now and forgets
    // them; called once the thread that held them is done.
    void ShowHeld();

private:
    struct Message
    {
        QString text;
        QString caption;
        MsgIcon icon;
        MsgButtons buttons;
    };

    std::vector<Message> m_held;
};
