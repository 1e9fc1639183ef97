/*
 * Shows a modal Qt message box built from platform-neutral icon and button choices, and turns the
 * button the user pressed back into a MsgAnswer. The three helpers in the anonymous namespace
 * translate between the enums and Qt's values. Show picks the parent window at each call, from the
 * provider given at construction or else from the application's active window.
 */
#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    // Reached only for a value outside the enum; such a box shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MsgAnswer FromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    // Every other result maps to Cancel, including the Cancel button itself.
    default: return MsgAnswer::Cancel;
    }
}

} // namespace

QtMessageBox::QtMessageBox(QWidget* (*parentProvider)())
    : m_parentProvider(parentProvider)
{
}

MsgAnswer QtMessageBox::Show(const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons)
{
    // The provider is called anew for each box, so the parent follows whatever window it returns
    // at that moment.
    QWidget* parent = m_parentProvider ? m_parentProvider() : QApplication::activeWindow();
    QMessageBox box(ToQtIcon(icon), caption, text, ToQtButtons(buttons), parent);
    // exec blocks until the box is closed and returns the pressed standard button.
    return FromQt(box.exec());
}
