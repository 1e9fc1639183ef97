/*
 * Holds a grid's cells as rows with a fixed column count. Each cell carries shown text, stored
 * text, a read-only flag and a mark. The cell readers and setters check IsInGrid first: outside
 * the grid, readers give an empty string or false and setters do nothing. InsertRow and RemoveRow
 * expect a valid row index.
 */
#include "sheet/GridCells.h"

#include <iterator>

GridCells::GridCells(int columns, int rows, int fixedRows)
    : m_nColumns(columns)
    , m_nFixedRows(fixedRows)
{
    SetRowCount(rows);
}

void GridCells::SetRowCount(int rows)
{
    // A negative count is treated as zero. Growing appends EmptyRow copies and shrinking cuts rows
    // from the end.
    m_rows.resize(Index(rows < 0 ? 0 : rows), EmptyRow());
}

void GridCells::InsertRow(int row, GridRow cells)
{
    // The given cells are padded or trimmed to the column count, so every row has the same width.
    cells.resize(Index(m_nColumns));
    m_rows.insert(std::next(m_rows.begin(), row), std::move(cells));
}

void GridCells::RemoveRow(int row)
{
    m_rows.erase(std::next(m_rows.begin(), row));
}

int GridCells::AppendRow()
{
    m_rows.push_back(EmptyRow());
    // The index of the new row, which is now the last one.
    return GetRowCount() - 1;
}

QString GridCells::GetItemText(int row, int column) const
{
    return IsInGrid(row, column) ? Cell(row, column).text : QString();
}

QString GridCells::GetItemStoredText(int row, int column) const
{
    return IsInGrid(row, column) ? Cell(row, column).stored : QString();
}

bool GridCells::IsItemReadOnly(int row, int column) const
{
    return IsInGrid(row, column) && Cell(row, column).readOnly;
}

bool GridCells::IsItemMarked(int row, int column) const
{
    return IsInGrid(row, column) && Cell(row, column).marked;
}

bool GridCells::SetItemTextMarked(int row, int column, const QString& text)
{
    // Returns true only when the text actually changed, so callers can react to real edits.
    if (!IsInGrid(row, column) || Cell(row, column).text == text)
        return false;
    Cell(row, column).text = text;
    return true;
}

void GridCells::SetItemStoredText(int row, int column, const QString& text)
{
    if (IsInGrid(row, column))
        Cell(row, column).stored = text;
}

bool GridCells::SetItemEditable(int row, int column, bool editable)
{
    // Returns false when the cell is out of range or its flag already matches; returns true only
    // on a real change.
    if (!IsInGrid(row, column) || Cell(row, column).readOnly == !editable)
        return false;
    Cell(row, column).readOnly = !editable;
    return true;
}

void GridCells::SetItemMarked(int row, int column, bool marked)
{
    if (IsInGrid(row, column))
        Cell(row, column).marked = marked;
}
