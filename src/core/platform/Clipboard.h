#pragma once
// Text on the system clipboard. The application installs a QClipboard-based
// clipboard; without one (core code, tests) the text is kept in memory, so a
// copy and a paste still meet.

#include <QString>

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
};

// Installs the clipboard; nullptr restores the in-memory one. Not owned.
void SetClipboard(Clipboard* clipboard);

void SetClipboardText(const QString& text);
QString ClipboardText();
