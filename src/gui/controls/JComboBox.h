#pragma once
// A combo box whose entries carry an integer (a record id) as item data in
// Qt::UserRole, with an add that returns the new entry's index and a read of
// the current entry's integer.

#include <QComboBox>

class JComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // Appends the text with the integer as item data; the new entry's index.
    int AddItem(const QString& text, int data);
    // The integer of the selected entry; -1 without a selection.
    int GetCurSelData() const;
};
