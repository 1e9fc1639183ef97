/*
 * Appends a text with an integer as its item data.
 */
#include "gui/controls/JCComboBox.h"

void JCComboBox::AddItem(const QString& text, int data)
{
    addItem(text, data);
}
