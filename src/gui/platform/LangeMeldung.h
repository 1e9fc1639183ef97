#pragma once
// A message box whose text the screen cannot hold: the same caption, icon
// and buttons, its text in a read-only area that scrolls, the whole window
// within the screen, so its buttons are always in reach. QtMessageBox shows
// it in place of a QMessageBox that would grow past the screen.

#include "core/platform/MessageBox.h"

#include <QDialog>
#include <QMessageBox>

class QFont;
class QPlainTextEdit;
class QSize;

class LangeMeldung : public QDialog
{
public:
    LangeMeldung(const QString& text, const QString& caption, QMessageBox::Icon icon, MsgButtons buttons,
                 QWidget* parent = nullptr);

    // The button the user chose; Escape and the close box give what a
    // message box gives them (Cancel where there is one, No, or OK).
    MsgAnswer Antwort() const { return m_antwort; }

    // Whether a message box shows `text` whole in `schrift` on a screen
    // whose free area is `frei`: its lines broken as QMessageBox breaks
    // them, with room for the icon, the buttons and a title bar.
    static bool PasstInMessageBox(const QString& text, const QFont& schrift, const QSize& frei);

private:
    // Gives the dialog the size of its text, within the screen's free area,
    // and puts it in the middle of that area.
    void Platzieren(const QPlainTextEdit& feld, const QString& text);

    MsgAnswer m_antwort;
};
