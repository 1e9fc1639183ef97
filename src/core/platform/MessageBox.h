#pragma once
// The one way the program asks or tells the user something in a message box.
// Core code calls ShowMessage(); the application installs a QMessageBox-based
// sink, tests install a scripted one. Without a sink the default answer is
// given at once, so core code never blocks.

#include <QString>

enum class MsgIcon { None, Stop, Exclamation, Question, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon,
                           MsgButtons buttons) = 0;
};

// Installs the sink that answers every message box; nullptr restores the
// default (answers Ok, or Cancel when there is one, No otherwise). The sink
// is not owned.
void SetMessageSink(MessageSink* sink);
// While set, the messages of the calling thread go to `sink` instead of the
// installed one (nullptr ends that): work that runs before any message box
// can be shown holds its messages for later, whatever another thread
// installs meanwhile.
void SetThreadMessageSink(MessageSink* sink);

// What a message box with these buttons answers without a sink.
MsgAnswer DefaultAnswer(MsgButtons buttons);

// Shows a message box with the application's caption "Korvanex".
MsgAnswer ShowMessage(const QString& text, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::Ok);

// The same with a caption of the caller's.
MsgAnswer ShowMessageCaption(const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons = MsgButtons::Ok);
