/*
 * Keeps made rows in blocks of kRowsPerBlock rows, each row a run of m_nColumns cells. A RowPlace
 * per grid row names either its made number or its planned index. Every cell access goes through
 * MadeRow, which turns a planned row into a made one on first touch and has the plan fill it.
 * Inserting or removing rows only edits the RowPlace list, so cells never move.
 */
#include "core/sheet/GridCells.h"

#include <iterator>

GridCells::GridCells(int columns, int rows, int fixedRows)
    : m_nColumns(columns)
    , m_nFixedRows(fixedRows)
{
    SetRowCount(rows);
}

GridCells::GridCells(const GridCells& other)
    : GridAccess(other)
    , m_nColumns(other.m_nColumns)
    , m_nFixedRows(other.m_nFixedRows)
    , m_plan(other.m_plan)
    , m_rows(other.m_rows)
{
    // The copy starts with no blocks, so made rows are numbered again from 0 in row order and get
    // copies of their cells; planned rows stay planned.
    for (RowPlace& place : m_rows) {
        if (place.made < 0)
            continue;
        const GridCell* cells = other.BlockCells(place.made);
        place.made = NewMadeRow();
        std::copy(cells, cells + m_nColumns, BlockCells(place.made));
    }
}

GridCells& GridCells::operator=(const GridCells& other)
{
    if (this != &other)
        *this = GridCells(other);
    return *this;
}

void GridCells::SetRowCount(int rows)
{
    m_rows.resize(Index(rows < 0 ? 0 : rows));
}

int32_t GridCells::NewMadeRow() const
{
    const int32_t made = m_nMade++;
    // A block is allocated whenever the made count reaches a multiple of kRowsPerBlock, so made 0
    // and made 128 each start a new block of empty cells.
    if (made % kRowsPerBlock == 0)
        m_blocks.push_back(std::make_unique<GridCell[]>(Index(kRowsPerBlock) * Index(m_nColumns)));
    return made;
}

GridCell* GridCells::BlockCells(int32_t made) const
{
    // Made 130 lies in block 1 at row 2, its cells starting at 2 * m_nColumns.
    return &m_blocks[Index(made / kRowsPerBlock)][Index(made % kRowsPerBlock) * Index(m_nColumns)];
}

GridCell* GridCells::MadeRow(int row) const
{
    RowPlace& place = m_rows[Index(row)];
    if (place.made >= 0)
        return BlockCells(place.made);
    place.made = NewMadeRow();
    GridCell* cells = BlockCells(place.made);
    // A row planned as kEmpty keeps the fresh empty cells; any other planned index needs m_plan
    // set.
    if (place.planned != kEmpty)
        m_plan->MakeRow(place.planned, std::span<GridCell>(cells, Index(m_nColumns)));
    return cells;
}

void GridCells::InsertRow(int row, GridRow cells)
{
    RowPlace place;
    place.made = NewMadeRow();
    // The place is made before it is inserted, so MadeRow below returns its block cells and does
    // not consult the plan.
    m_rows.insert(std::next(m_rows.begin(), row), place);
    // Cells are padded or cut to the grid's width first, so the move fills exactly one row.
    cells.resize(Index(m_nColumns));
    std::move(cells.begin(), cells.end(), MadeRow(row));
}

void GridCells::RemoveRow(int row)
{
    // The row's cells stay in their block until the grid is freed.
    m_rows.erase(std::next(m_rows.begin(), row));
}

int GridCells::AppendRow()
{
    RowPlace place;
    place.made = NewMadeRow();
    m_rows.push_back(place);
    return GetRowCount() - 1;
}

void GridCells::AppendPlannedRows(int index, int count)
{
    RowPlace place;
    place.planned = index;
    // All count rows share the one planned index, and a negative count appends none.
    m_rows.insert(m_rows.end(), Index(std::max(count, 0)), place);
}

bool GridCells::IsRowPlanned(int row) const
{
    return row >= 0 && row < GetRowCount() && m_rows[Index(row)].made < 0;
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
    // Reading a planned row makes it, so even a read of one cell allocates the row's cells.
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
    // Only the shown text is written; the cell's mark stays as it was.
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
    // A cell whose readOnly already equals !editable is left alone and reported as unchanged.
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
