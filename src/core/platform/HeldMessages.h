#pragma once
// Holds the messages of work done before any message box can be shown (Qt is
// not set up yet) and shows them later, in their order, through the sink
// installed then. While it is installed, every message is told, none asked:
// a caller that needs an answer must wait until the boxes can be shown.

#include "core/platform/MessageBox.h"

#include <vector>

class HeldMessages : public MessageSink
{
public:
    HeldMessages() = default;
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    // Holds the message and gives the default answer (DefaultAnswer).
    MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons) override;

    // Installs this as the sink until Release or its end, whichever comes
    // first; the sink installed before comes back then.
    void Hold();
    void Release();
    // Shows the held messages through the sink installed now and forgets them.
    void ShowHeld();

private:
    struct Message
    {
        QString text;
        QString caption;
        MsgIcon icon;
        MsgButtons buttons;
    };

    MessageSink* m_before = nullptr;
    bool m_installed = false;
    std::vector<Message> m_held;
};
