#include "gui/controls/CEditEx.h"

#include "gui/controls/TabOrderFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

CEditEx::CEditEx(QLineEdit* edit) : QObject(edit), m_pEdit(edit), m_pLine(edit)
{
    edit->installEventFilter(this);
}

CEditEx::CEditEx(QPlainTextEdit* edit) : QObject(edit), m_pEdit(edit), m_pPlain(edit)
{
    edit->installEventFilter(this);
}

CEditEx::Selection CEditEx::CurrentSelection() const
{
    if (m_pLine) {
        const int length = static_cast<int>(m_pLine->text().size());
        if (m_pLine->hasSelectedText())
            return {m_pLine->selectionStart(), m_pLine->selectionEnd(), length};
        return {m_pLine->cursorPosition(), m_pLine->cursorPosition(), length};
    }
    const QTextCursor cursor = m_pPlain->textCursor();
    // The document always ends in one paragraph separator beyond the text.
    const int length = m_pPlain->document()->characterCount() - 1;
    return {cursor.selectionStart(), cursor.selectionEnd(), length};
}

bool CEditEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const Selection selection = CurrentSelection();
        if (key == Qt::Key_Left && selection.start == 0)
            MoveFocusAlongTabOrder(m_pEdit, false);
        else if (key == Qt::Key_Right && selection.end == selection.length)
            MoveFocusAlongTabOrder(m_pEdit, true);
    }
    // The key still reaches the edit, so within the text the caret moves.
    return QObject::eventFilter(watched, event);
}

bool CEditEx::IsReadOnly() const
{
    return m_pLine ? m_pLine->isReadOnly() : m_pPlain->isReadOnly();
}

QColor CEditEx::SetTextColor(const QColor& colour)
{
    const QColor previous = m_crText.value_or(m_pEdit->palette().color(QPalette::Text));
    m_crText = colour;
    ApplyColours();
    return previous;
}

QColor CEditEx::SetBkColor(const QColor& colour)
{
    const QColor previous = m_crBk.value_or(m_pEdit->palette().color(QPalette::Base));
    // A field the user cannot change shows the menu colour, so it reads as
    // not editable whatever colour the caller asked for.
    m_crBk = (IsReadOnly() || !m_pEdit->isEnabled())
                 ? QApplication::palette("QMenu").color(QPalette::Window)
                 : colour;
    ApplyColours();
    return previous;
}

void CEditEx::ApplyColours()
{
    // Until a background colour is set the edit keeps the palette it has.
    if (!m_crBk)
        return;
    QPalette colours = m_pEdit->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, *m_crBk);
        if (m_crText)
            colours.setColor(group, QPalette::Text, *m_crText);
    }
    m_pEdit->setPalette(colours);
}
