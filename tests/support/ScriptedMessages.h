#pragma once
// Answers message boxes from a script and records every box shown, so tests
// can assert on the exact texts. Installs itself for its lifetime.

#include "core/platform/MessageBox.h"
#include "QtPrinters.h"

#include <QString>
#include <deque>
#include <vector>

struct ShownMessage
{
    QString text;
    QString caption;
    MsgIcon icon;
    MsgButtons buttons;
};

class ScriptedMessages : public MessageSink
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // The next box is answered with `answer`; boxes beyond the script get the
    // default answer (Ok, Cancel when offered, else No).
    void Answer(MsgAnswer answer) { m_script.push_back(answer); }

    const std::vector<ShownMessage>& Shown() const { return m_shown; }
    QStringList Texts() const;
    void Clear() { m_shown.clear(); m_script.clear(); }

    MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon,
                   MsgButtons buttons) override;

private:
    std::deque<MsgAnswer> m_script;
    std::vector<ShownMessage> m_shown;
};
