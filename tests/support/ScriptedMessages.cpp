/*
 * Records every message box in m_shown and answers it from the FIFO script. Once the script is
 * used up it falls back to a default for the button set. The constructor and destructor install
 * and remove the object as the message sink.
 */
#include "ScriptedMessages.h"

#include <QStringList>

ScriptedMessages::ScriptedMessages()
{
    SetMessageSink(this);
}

ScriptedMessages::~ScriptedMessages()
{
    SetMessageSink(nullptr);
}

QStringList ScriptedMessages::Texts() const
{
    QStringList texts;
    for (const ShownMessage& message : m_shown)
        texts << message.text;
    return texts;
}

MsgAnswer ScriptedMessages::Show(const QString& text, const QString& caption, MsgIcon icon,
                                 MsgButtons buttons)
{
    m_shown.push_back({text, caption, icon, buttons});
    if (!m_script.empty()) {
        const MsgAnswer answer = m_script.front();
        m_script.pop_front();
        return answer;
    }
    // Without a script: Ok for Ok, No for YesNo, Cancel for any other button set.
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Cancel;
    }
}
