#pragma once
// Small pieces every editing dialog builds from: named edits and buttons,
// read-only edits that leave the tab order, the OK/Abbrechen row, and lists
// that choose by the id in their item data.

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// An edit named `name`.
QLineEdit* MakeEdit(QWidget* parent, const char* name);
// A read-only edit that only shows a text (see SetEditable).
QLineEdit* MakeDisplay(QWidget* parent, const char* name);
QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name);
// Makes an edit read-only and out of the tab order, or editable and in it.
// A read-only edit shows the window's background, so it does not look as if
// it took input, and still takes a click, so its text can be copied.
void SetEditable(QLineEdit* edit, bool editable);

// "OK" (the default button, named "ok", accepting through `accept`) and
// "Abbrechen" ("cancel", rejecting), right-aligned in a row of the layout.
// Returns the OK button.
QPushButton* AddOkCancel(QDialog* dialog, QBoxLayout* layout);

// Chains the tab order through the widgets in the given order.
void SetTabOrder(std::initializer_list<QWidget*> widgets);

// Selects the entry whose item data is id; none (-1) when no entry has it.
void SelectById(QComboBox* combo, int id);
// The item data of the selected entry; -1 without a selection.
int SelectedId(QComboBox* combo);
// Orders the entries by their text, letter case ignored, keeping the
// selected entry selected.
void SortEntries(QComboBox* combo);
