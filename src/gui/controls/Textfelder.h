#pragma once
// The one check a form runs before it takes its texts: the program's files
// (archive, CSV, configuration) are Windows-1252, so a text field may hold
// only characters they can hold. A typed or pasted text with another
// character is refused naming the field and the character, before anything
// is stored.

#include <QString>

#include <vector>

class QWidget;

// The form's text fields the user can type into, in tab order: line edits
// (also those of numbers and dates), multi-line edits and editable combo
// boxes that are enabled, not read-only and not hidden in the form. The cell
// editors of item views and the edits inside combo and spin boxes are not
// fields of their own.
std::vector<QWidget*> Textfelder(QWidget& form);

// How a message names the field: its accessible name, else the text of the
// label whose buddy it is (without the "&" of a shortcut and a closing
// ":"); empty when it has neither.
QString Feldname(const QWidget& feld);

// At the first of the form's text fields whose text holds a character the
// program's files cannot hold: shows the refusal naming the field and the
// character (exclamation), gives the field the focus and returns false.
// True when every text can be written.
bool TexteSchreibbar(QWidget& form);
