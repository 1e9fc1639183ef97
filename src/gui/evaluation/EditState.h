#pragma once
// Read-only edits of the evaluation dialogs leave the tab order: the user
// tabs only through what can be typed into. They still take a click, so
// their text can be selected and copied, and they show the window's
// background (SetEditable, shared with the editing dialogs). A figure field
// grows with its text (FitToText).

#include "gui/dialogs/DialogWidgets.h"

#include <QLineEdit>

// Keeps the field at least as wide as its whole text, never narrower than
// it is now: a line edit shows only the part of a longer text around its
// cursor, so a large figure would lose its leading digits unseen.
void FitToText(QLineEdit* edit);

// A read-only field for a figure the dialog computes.
inline QLineEdit* MakeValueField(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    SetEditable(edit, false);
    return edit;
}
