/*
 * Moves values between combo boxes and integer fields in the direction chosen by saveAndValidate,
 * and shows, hides, enables or disables dialog children found by object name; a null combo or
 * dialog, or an unknown name, does nothing.
 */
#include "controls/DialogDataHelpers.h"

#include <QComboBox>
#include <QWidget>

namespace {

QWidget* FindItem(QWidget* dialog, const QString& name)
{
    return dialog ? dialog->findChild<QWidget*>(name) : nullptr;
}

} // namespace

void DDX_CBItemData(bool saveAndValidate, QComboBox* combo, int& value)
{
    if (!combo)
        return;
    if (saveAndValidate) {
        const int selected = combo->currentIndex();
        // With no selection (index -1) the value keeps what it held.
        if (selected >= 0)
            value = combo->itemData(selected).toInt();
        return;
    }
    // Loading selects the first entry whose item data equals the value; when none matches, the
    // selection stays as it was.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void DDX_CBItemDataShort(bool saveAndValidate, QComboBox* combo, int16_t& value)
{
    int wide = value;
    DDX_CBItemData(saveAndValidate, combo, wide);
    // The round trip through uint16_t keeps the low 16 bits, so item data of 65535 reads back as
    // -1.
    value = static_cast<int16_t>(static_cast<uint16_t>(wide));
}

void DDX_CBIndex(bool saveAndValidate, QComboBox* combo, int& index)
{
    if (!combo)
        return;
    if (saveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

void ShowDlgItem(QWidget* dialog, const QString& name, bool show)
{
    if (QWidget* item = FindItem(dialog, name))
        item->setVisible(show);
}

void EnableDlgItem(QWidget* dialog, const QString& name, bool enable)
{
    // Qt leaves disabled widgets out of the tab order by itself.
    if (QWidget* item = FindItem(dialog, name))
        item->setEnabled(enable);
}
