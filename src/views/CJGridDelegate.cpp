/*
 * Gives the grid's cell editors no frame and intercepts Return, Enter, Tab and Backtab. For each
 * of these keys it commits the value, closes the editor, and signals the grid either to move down
 * or to leave in the given direction.
 */
#include "views/CJGridDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

QWidget* CJGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Only line edits lose their frame; any other editor from the base class is returned as it is.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setFrame(false);
    return editor;
}

bool CJGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab
            || key == Qt::Key_Backtab) {
            emit commitData(editor);
            // NoHint closes the editor without moving to another cell; the signals emitted next
            // leave that choice to the grid.
            emit closeEditor(editor, NoHint);
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                emit MoveDownRequested();
            else
                emit LeaveRequested(key == Qt::Key_Tab);
            // Consuming the key keeps the base class from handling these keys as well.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
