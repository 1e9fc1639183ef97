#pragma once
// The in-place editor of a grid cell: a line edit on one line. Enter commits
// and asks the grid to move one row down; Tab and Shift+Tab commit and ask it
// to leave the grid (the grid is one stop in its window's tab order).

#include <QStyledItemDelegate>

class CJGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

signals:
    void MoveDownRequested();
    void LeaveRequested(bool forward);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
