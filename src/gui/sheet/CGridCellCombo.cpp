/*
 * A combo-box editor for a grid cell: its entries are the list the CJGridModel gives for the
 * cell's grid column, its current entry the cell's text, and only an entry chosen from the list is
 * written back.
 */
#include "gui/sheet/CGridCellCombo.h"

#include "gui/sheet/CJGridModel.h"

#include <QComboBox>

QWidget* CGridCellCombo::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    // With a model that is not a CJGridModel the list stays empty.
    if (const auto* model = qobject_cast<const CJGridModel*>(index.model()))
        combo->addItems(model->ListEntries(CJGridModel::GridColumnOf(index)));
    return combo;
}

void CGridCellCombo::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // A text not in the list gives findText -1, so no entry is current and setModelData writes
    // nothing.
    combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
}

void CGridCellCombo::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    const auto* combo = static_cast<QComboBox*>(editor);
    // Closing the list without a choice leaves the cell as it was.
    if (combo->currentIndex() >= 0)
        model->setData(index, combo->currentText(), Qt::EditRole);
}

bool CGridCellCombo::EditorChangesCell(const QWidget& editor, const QModelIndex& index) const
{
    const auto& combo = static_cast<const QComboBox&>(editor);
    return combo.currentIndex() >= 0 && combo.currentText() != index.data(Qt::EditRole).toString();
}
