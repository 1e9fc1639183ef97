#pragma once
// Message boxes on the screen, through QMessageBox; a text too tall for the
// screen in a dialog of the same kind whose text scrolls (LangeMeldung).

#include "core/platform/MessageBox.h"

class QWidget;

class QtMessageBox : public MessageSink
{
public:
    // parentProvider gives the window the boxes are modal to (may return nullptr).
    explicit QtMessageBox(QWidget* (*parentProvider)() = nullptr);
    MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon,
                   MsgButtons buttons) override;

private:
    static MsgAnswer Ask(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                         QWidget* parent);

    QWidget* (*m_parentProvider)();
};
