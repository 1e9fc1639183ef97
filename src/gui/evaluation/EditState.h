#pragma once
// Read-only edits of the evaluation dialogs leave the tab order: the user
// tabs only through what can be typed into. They still take a click, so
// their text can be selected and copied, and they show the window's
// background (SetEditable, shared with the editing dialogs).

#include "gui/dialogs/DialogWidgets.h"

#include <QLineEdit>

// A read-only field for a figure the dialog computes.
inline QLineEdit* MakeValueField(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    SetEditable(edit, false);
    return edit;
}
