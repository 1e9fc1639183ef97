/*
 * Shows the program's message boxes on the screen. Show picks the window the box is modal to and,
 * while a wait cursor is up, puts the arrow in its place for as long as the box is open. Ask then
 * chooses the dialog: a LangeMeldung when the text does not fit the available screen area in the
 * message-box font, otherwise a QMessageBox with plain text.
 */
#include "gui/platform/QtMessageBox.h"

#include "gui/platform/DeutscheKnoepfe.h"
#include "gui/platform/LangeMeldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// An icon value outside the listed cases falls through the switch and gets no icon.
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

} // namespace

QtMessageBox::QtMessageBox(QWidget* (*parentProvider)())
    : m_parentProvider(parentProvider)
{
}

MsgAnswer QtMessageBox::Show(const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons)
{
    // The provider's window if one was given, else the active window; either may be null, and then
    // the box has no parent.
    QWidget* parent = m_parentProvider ? m_parentProvider() : QApplication::activeWindow();
    // A box raised while work shows the wait cursor gets the normal one, so
    // the user sees it waits for an answer; the wait cursor comes back after.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const MsgAnswer answer = Ask(text, caption, icon, buttons, parent);
    // The cursor is restored only when one was pushed above, so the override-cursor stack ends as
    // it was found.
    if (busy)
        QApplication::restoreOverrideCursor();
    return answer;
}

MsgAnswer QtMessageBox::Ask(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                            QWidget* parent)
{
    // The screen of the parent, else the primary screen; with neither, the size check is skipped
    // and a QMessageBox is used.
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QFont font = QApplication::font("QMessageBox");
    if (screen && !LangeMeldung::PasstInMessageBox(text, font, screen->availableGeometry().size())) {
        LangeMeldung lang(text, caption, ToQtIcon(icon), buttons, parent);
        lang.exec();
        return lang.Antwort();
    }
    // The MsgButtons set is turned into Qt's button flags through Knoepfe's integer value.
    QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::StandardButtons(Knoepfe(buttons).toInt()), parent);
    // The program's texts are plain: a stored name never turns into markup.
    box.setTextFormat(Qt::PlainText);
    DeutscheKnoepfe([&box](QDialogButtonBox::StandardButton b) {
        return box.button(static_cast<QMessageBox::StandardButton>(b));
    });
    // AntwortVon turns the button code that exec returns into a MsgAnswer.
    return AntwortVon(box.exec());
}
