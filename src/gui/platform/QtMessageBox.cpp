#include "gui/platform/QtMessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QAbstractButton>

#include <utility>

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
    default: return MsgAnswer::Cancel;
    }
}

// The program speaks German whatever the system's language or Qt's own
// translations installed.
void GermanButtonTexts(QMessageBox& box)
{
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Abbrechen"},
        {QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nein"}};
    for (const auto& [button, text] : texts) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf8(text));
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
    QWidget* parent = m_parentProvider ? m_parentProvider() : QApplication::activeWindow();
    QMessageBox box(ToQtIcon(icon), caption, text, ToQtButtons(buttons), parent);
    GermanButtonTexts(box);
    // A box raised while work shows the wait cursor gets the normal one, so
    // the user sees it waits for an answer; the wait cursor comes back after.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    return FromQt(answer);
}
