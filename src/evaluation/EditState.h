#pragma once
// Read-only edits of the evaluation dialogs leave the tab order: the user
// tabs only through what can be typed into. They still take a click, so
// their text can be selected and copied, and they show the window's
// background, so they do not look as if they took input. (The editing
// dialogs' SetEditable in dialogs/DialogWidgets.h takes no click: a name of
// its own keeps the two apart in the one library.)

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

inline void SetEditableOrSelectable(QLineEdit* edit, bool editable)
{
    edit->setReadOnly(!editable);
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette palette = edit->palette();
    const QPalette& standard = QApplication::palette(edit);
    palette.setBrush(QPalette::Base, editable ? standard.base() : standard.window());
    edit->setPalette(palette);
}

// A read-only field for a figure the dialog computes.
inline QLineEdit* MakeValueField(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    SetEditableOrSelectable(edit, false);
    return edit;
}
