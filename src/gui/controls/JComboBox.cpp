/*
 * Adds integer-carrying entries and reads back the integer of the selected entry, or -1 when none
 * is selected.
 */
#include "gui/controls/JComboBox.h"

int JComboBox::AddItem(const QString& text, int data)
{
    addItem(text, data);
    return count() - 1;
}

int JComboBox::GetCurSelData() const
{
    const int index = currentIndex();
    if (index < 0)
        return -1;
    return itemData(index, Qt::UserRole).toInt();
}
