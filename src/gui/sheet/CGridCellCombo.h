#pragma once
// The editor of a grid cell that takes one of a list of texts (the
// positions of the measurement sheet): a drop-down list of the entries the
// grid's model gives for the cell's column.

#include "gui/sheet/CJGridDelegate.h"

class CGridCellCombo : public CJGridDelegate
{
    Q_OBJECT

public:
    using CJGridDelegate::CJGridDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // Only an entry chosen from the list is written.
    bool EditorChangesCell(const QWidget& editor, const QModelIndex& index) const override;
};
