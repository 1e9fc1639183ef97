#pragma once
// The one way the program tells the user in the status bar what an action
// did (an export or an import). The main window installs the sink that
// shows the text; tests install one that records it. Without a sink the
// text goes nowhere.

#include <QString>

#include <functional>

using StatusSink = std::function<void(const QString& text)>;

// Installs the sink every text goes to; an empty one removes it.
void SetStatusSink(StatusSink sink);

void ShowStatusText(const QString& text);
