#pragma once
// Message boxes on the screen, through QMessageBox.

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
    QWidget* (*m_parentProvider)();
};
