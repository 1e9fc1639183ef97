#pragma once
// Arrow-key navigation and colours for an edit of a form: the left arrow with
// the selection starting at the text's start, or the right arrow with it
// ending at the text's end, moves the focus to the previous or next control
// in the tab order (wrapping) and selects all text there; within the text the
// arrows move the caret as usual. Attaches to a QLineEdit or, for multi-line
// remarks, a QPlainTextEdit, and lives as the edit's child.
//
// Use: new CEditEx(lineEdit) (owned by the edit); optionally SetBkColor and
// SetTextColor.

#include <QColor>
#include <QObject>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

class CEditEx : public QObject
{
    Q_OBJECT

public:
    explicit CEditEx(QLineEdit* edit);
    explicit CEditEx(QPlainTextEdit* edit);

    // Stores the text colour; returns the previous one (the palette's text
    // colour while none was set). It shows only once a background colour is set.
    QColor SetTextColor(const QColor& colour);
    // Stores the background colour, or the menu colour when the edit is
    // read-only or disabled at this call; returns the previous one (the
    // palette's base colour while none was set).
    QColor SetBkColor(const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selection, or the caret as an empty one, and the text's length.
    struct Selection
    {
        int start;
        int end;
        int length;
    };

    Selection CurrentSelection() const;
    bool IsReadOnly() const;
    void ApplyColours();

    QWidget* m_pEdit;
    QLineEdit* m_pLine = nullptr;
    QPlainTextEdit* m_pPlain = nullptr;
    std::optional<QColor> m_crText;
    std::optional<QColor> m_crBk;
};
