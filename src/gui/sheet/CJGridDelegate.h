#pragma once
// The in-place editor of a grid cell: a line edit on one line. Enter commits
// and asks the grid to move one row down; Tab and Shift+Tab commit and ask it
// to leave the grid (the grid is one stop in its window's tab order). An
// edit that typing started takes the arrow keys as moves, as in a sheet
// where values are typed cell by cell: the arrow commits and asks the grid
// to move to the next cell that way; F2 or a double click opens an edit in
// which the arrows move the text cursor (Ctrl and an arrow moves the cell).
// Ctrl+U is the grid's fill-down key also while a cell is open: the editor
// never sees it (a line edit on X11 would empty itself), the grid takes the
// cell and fills.

#include <QStyledItemDelegate>

class QKeyEvent;

// Ctrl+U: the grid's "fill down".
bool IsFillDownKey(const QKeyEvent& event);

class CJGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // The editor holds a value that committing it would write into the
    // cell: its text differs from the cell's.
    virtual bool EditorChangesCell(const QWidget& editor, const QModelIndex& index) const;

    // The next editor is opened by a typed character (true) or by F2 or a
    // double click (false).
    void SetTypingStartsEdit(bool typed) { m_bTyped = typed; }

signals:
    void MoveDownRequested();
    void LeaveRequested(bool forward);
    // An arrow key (Qt::Key_Left, _Right, _Up, _Down) ended the edit.
    void MoveRequested(int key);
    // Ctrl+U in an open editor, which keeps its text for the grid to take.
    void FillDownKeyPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool m_bTyped = false;
};
