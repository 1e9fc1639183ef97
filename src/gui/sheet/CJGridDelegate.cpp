/*
 * Line edits for grid cells are drawn without a frame and carry a property that says whether
 * typing opened them. The event filter turns Enter, Tab, Shift+Tab and Ctrl+U into a commit and a
 * request to the grid. For edits with that property, or with Ctrl held, it does the same with the
 * arrow keys. Each key it takes is consumed before the editor sees it; every other event goes to
 * the base filter.
 */
#include "gui/sheet/CJGridDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>

namespace {

// Set on a line edit that typing opened: its arrow keys move the cell.
constexpr const char* kArrowsMove = "arrowsMove";

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

bool IsFillDownKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_U && event.modifiers() == Qt::ControlModifier;
}

QWidget* CJGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setFrame(false);
        // The flag is read when the editor is made and holds for the whole edit, so
        // SetTypingStartsEdit has to be called before the editor opens.
        line->setProperty(kArrowsMove, m_bTyped);
    }
    return editor;
}

bool CJGridDelegate::EditorChangesCell(const QWidget& editor, const QModelIndex& index) const
{
    // Reads the editor's user property, such as a line edit's text, and compares it as a string
    // with the cell's edit value: an editor holding "5" over a cell holding "5" changes nothing.
    const QVariant value = editor.metaObject()->userProperty().read(&editor);
    return value.toString() != index.data(Qt::EditRole).toString();
}

bool CJGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (IsFillDownKey(*keyEvent)) {
            emit FillDownKeyPressed();
            return true;
        }
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab
            || key == Qt::Key_Backtab) {
            // The commit goes out before the close so the cell already holds the text when the
            // grid moves on; Tab and Shift+Tab commit as well rather than dropping the text.
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                emit MoveDownRequested();
            else
                emit LeaveRequested(key == Qt::Key_Tab);
            return true;
        }
        // Ctrl lets the arrows move the cell even in an edit that F2 or a double click opened;
        // without Ctrl only an edit opened by typing moves.
        const bool arrowsMove = editor->property(kArrowsMove).toBool()
                                || keyEvent->modifiers().testFlag(Qt::ControlModifier);
        if (IsArrow(key) && qobject_cast<QLineEdit*>(editor) && arrowsMove) {
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            emit MoveRequested(key);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
