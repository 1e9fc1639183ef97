#include "core/sheet/GridCells.h"

#include <iterator>

GridCells::GridCells(int columns, int rows, int fixedRows)
    : m_nColumns(columns)
    , m_nFixedRows(fixedRows)
{
    SetRowCount(rows);
}

void GridCells::SetRowCount(int rows)
{
    m_cells.resize(Index(rows < 0 ? 0 : rows) * Index(m_nColumns));
}

void GridCells::InsertRow(int row, GridRow cells)
{
    cells.resize(Index(m_nColumns));
    m_cells.insert(std::next(m_cells.begin(), static_cast<std::ptrdiff_t>(At(row, 0))),
                   std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
}

void GridCells::RemoveRow(int row)
{
    const auto first = std::next(m_cells.begin(), static_cast<std::ptrdiff_t>(At(row, 0)));
    m_cells.erase(first, std::next(first, m_nColumns));
}

int GridCells::AppendRow()
{
    m_cells.resize(m_cells.size() + Index(m_nColumns));
    return GetRowCount() - 1;
}

namespace {

const QString& NoText()
{
    static const QString none;
    return none;
}

} // namespace

const QString& GridCells::GetItemText(int row, int column) const
{
    return IsInGrid(row, column) ? Cell(row, column).text : NoText();
}

const QString& GridCells::GetItemStoredText(int row, int column) const
{
    return IsInGrid(row, column) ? Cell(row, column).stored : NoText();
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
