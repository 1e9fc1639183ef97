#pragma once
// An editable grid on CJGridModel: fixed header rows shown as a multi-line
// header, the fixed first column as the row header, cell editing by typing,
// Enter (then one row down) and F2, arrows that move on from a typed value,
// Delete, which empties the selected cells the user may edit, and the
// program's row operations: insert,
// duplicate, delete, copy and paste of whole rows as TAB/line-feed text
// (each inserting or removing rows so that the rows it does not touch keep
// the station of column 1, AufmassZeilenStationen),
// copy and paste of a block of cells (Ctrl+C, Ctrl+V), and Ctrl+U, which asks
// the owner to fill down (a cell being typed in is taken first). Rows and columns are grid coordinates throughout.
//
// A cell being typed in holds its text in the editor until the edit ends;
// an owner that reads the cells or runs a command first ends it through
// CommitOpenEdit, as Enter would, and HasPendingEdit tells whether the
// editor holds a text the cell does not.
//
// Colours: cells RGB(255,255,224), read-only cells RGB(220,220,190), marked
// cells RGB(255,0,0), grid lines RGB(192,192,192). Texts stay on one line,
// cut with "..." at the end, the whole text as the tooltip.

#include "gui/sheet/CJGridModel.h"

#include <QStringList>
#include <QTableView>

#include <functional>
#include <span>
#include <vector>

class CJGridDelegate;
class CJGridHeader;
class QLabel;

class CJGridCtrl : public QTableView
{
    Q_OBJECT

public:
    struct SelectionBounds
    {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
    };

    struct RowRange
    {
        int first = 0;
        int count = 0;
    };

    explicit CJGridCtrl(QWidget* parent = nullptr);

    CJGridModel& Model() const { return *m_pModel; }

    // An empty grid of these counts with one fixed column; not modified.
    void InitGrid(int columns, int rows, int fixedRows);
    // Widths of the columns in order, the row header first; a column is at
    // least as wide as its header lines. Merge header cells first.
    void SetColumnWidths(const std::vector<int>& widths);
    // Widens the column, where needed, so that each of the texts fits in it
    // (texts a header line will show later).
    void FitColumnToTexts(int column, const QStringList& texts);
    // Widens the row header, where needed, so that the number of every row
    // made so far fits in it (an inserted point's has decimals: 12.9375).
    void FitRowNumbers();
    // Shows the cells of a header row over the columns first..last as one.
    void MergeHeaderCells(int headerRow, int firstColumn, int lastColumn);
    // The column's cells are picked from a drop-down list of the entries.
    void SetListColumn(int column, const QStringList& entries);

    void SetCurrentCell(int row, int column);
    // The grid cell of the cursor; (-1, -1) without one.
    std::pair<int, int> GetCurrentCell() const;
    // Selects the rectangle of cells (grid coordinates) and makes its top
    // left cell the current one.
    void SelectCells(int top, int left, int bottom, int right);

    // Writes the text of an open cell editor into its cell and closes the
    // editor, as Enter does but without moving on; nothing without one.
    void CommitOpenEdit();
    // A cell editor is open and holds what its cell does not.
    bool HasPendingEdit() const;

    // The first selected cell from the top left gives top and left; the
    // selected cells to its right and below it give right and bottom. False
    // when nothing is selected.
    bool GetSelectionBounds(SelectionBounds& bounds) const;
    // The first selected cell's row and the number of selected cells below
    // it in its column; without a selection the context row and 1.
    RowRange GetSelectedRowRange() const;

    // A row before `row` taking the states of the row it pushes down, with
    // `copy` also its texts. Only a blank last row drops out at the end; a
    // row with content stays and the grid grows. Gives the new row's index.
    int InsertRowAt(int row, bool copy);
    // As many copies of the first selected row above it as rows are selected
    // (needs a context row).
    void DuplicateRows();
    // Removes the selected rows of the first selected cell's column and
    // appends as many blank rows (needs a context row).
    void DeleteSelectedRows();
    // Header row 0 and the rows whose station cell is selected (else the
    // context row) as text lines to the clipboard.
    void CopyRows();
    // Writes a pasted line into the cells of a new row (which has the
    // states of the row it pushes down); the owner knows what its columns
    // take.
    using RowReader = std::function<void(const QString& line, std::span<GridCell> cells)>;

    // Inserts the clipboard's rows at the context row, each line written
    // by `read`: lines split at line feeds (one carriage return before each
    // dropped); a first line equal to header row 0 is skipped; an empty or
    // short line ends the paste. Gives the rows written.
    RowRange PasteRows(const RowReader& read);

    // The texts of the row's columns from 1 on, joined by TAB.
    QString GetRowText(int row) const;
    // The line has a field for every column from 1 on.
    bool IsRowTextComplete(const QString& line) const;

    // The selected block of cells as TAB/line-feed text to the clipboard.
    void CopySelection() const;
    // The clipboard's block from the current cell on, into the cells the
    // user may edit; gives the rows written.
    RowRange PasteBlock();
    // Empties the selected cells the user may edit; gives the rows from the
    // first to the last selected one.
    RowRange ClearSelectedCells();

    // The row on which the owner opened its row menu; -1 when none.
    int m_nContextRow = -1;
    // The row header's width for five-digit running numbers at least.
    int m_nRowHeaderWidth = 0;

signals:
    void FillDownRequested();
    // Right click or the menu key on a data row.
    void ContextMenuRequested(int row, const QPoint& globalPos);
    void CellEdited(int row, int column);
    void BlockPasted(int firstRow, int count);
    void CellsCleared(int firstRow, int count);
    // A cell editor opened, closed or changed its text (see HasPendingEdit).
    void PendingEditChanged();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void updateGeometries() override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The width a header cell needs for the text.
    int HeaderTextWidth(const QString& text) const;
    bool IsSelected(int row, int column) const;
    // The cells of a row put before `row`: the states of the row it pushes
    // down, with `copy` also its texts.
    GridRow NewRowAt(int row, bool copy) const;
    // A new row for `row` with the line written by `read`.
    GridRow RowFromText(int row, const QString& line, const RowReader& read) const;
    // Inserts the row through the sheet's station rule; a blank last row
    // drops out. Gives the row's index.
    int InsertRow(int row, GridRow cells);
    void MoveDown();
    // One cell on in the direction of the arrow key, within the data cells.
    void MoveByArrow(int key);
    void ConnectDelegate(CJGridDelegate* delegate);
    // The editor of the current cell; nullptr when none is open.
    QWidget* OpenEditor() const;
    // Tells the owner of every change of the editor's text.
    void WatchEditor(QWidget* editor);
    // Selects every cell of the row, as a click on its header does.
    void SelectWholeRow(int row);
    // The row menu of a right click on a row header.
    void OnRowHeaderMenu(const QPoint& pos);

    CJGridModel* m_pModel;
    CJGridHeader* m_pHeader;
    QLabel* m_pCorner;
};
