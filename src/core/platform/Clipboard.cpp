/*
 * Routes clipboard text to the installed clipboard or, with none, to one in-memory clipboard for
 * the whole process.
 */
#include "core/platform/Clipboard.h"

namespace {

class MemoryClipboard : public Clipboard
{
public:
    void SetText(const QString& text) override { m_text = text; }
    QString Text() const override { return m_text; }

private:
    QString m_text;
};

// The fallback keeps its text across SetClipboard calls, so installing nullptr again brings back
// what was last copied into it.
MemoryClipboard g_memory;
Clipboard* g_clipboard = nullptr;

Clipboard& Current()
{
    return g_clipboard ? *g_clipboard : static_cast<Clipboard&>(g_memory);
}

} // namespace

void SetClipboard(Clipboard* clipboard)
{
    g_clipboard = clipboard;
}

void SetClipboardText(const QString& text)
{
    Current().SetText(text);
}

QString ClipboardText()
{
    return Current().Text();
}
