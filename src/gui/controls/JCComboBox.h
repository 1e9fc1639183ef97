#pragma once
// A combo box that value-list fillers add rows to: a text with its record id
// as item data in Qt::UserRole.

#include <QComboBox>

class JCComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // Appends the text with the integer as item data.
    void AddItem(const QString& text, int data);
};
