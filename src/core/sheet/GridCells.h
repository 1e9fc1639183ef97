#pragma once
// The cells of an editable grid as plain data, addressed by grid row and
// column with the fixed header rows and the fixed first column included: per
// cell a shown text, a hidden text, a read-only state and a mark.
//
// GridAccess is the cell interface the grid rules read and write through,
// so the same rules run on a bare GridCells (building a fill, tests) and on
// the grid's item model, which repaints what they change.

#include <QString>

#include <algorithm>
#include <vector>

class GridAccess
{
public:
    virtual ~GridAccess() = default;

    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
    virtual int GetFixedRowCount() const = 0;

    // Reading outside the grid gives "" and false. A text stays valid until
    // the grid's rows change.
    virtual const QString& GetItemText(int row, int column) const = 0;
    virtual const QString& GetItemStoredText(int row, int column) const = 0;
    virtual bool IsItemReadOnly(int row, int column) const = 0;
    virtual bool IsItemMarked(int row, int column) const = 0;

    // Writes the shown text; false (and nothing written) when the cell
    // already shows exactly that text or lies outside the grid.
    virtual bool SetItemTextMarked(int row, int column, const QString& text) = 0;
    virtual void SetItemStoredText(int row, int column, const QString& text) = 0;
    // True when the state changed.
    virtual bool SetItemEditable(int row, int column, bool editable) = 0;
    virtual void SetItemMarked(int row, int column, bool marked) = 0;

    bool IsInGrid(int row, int column) const
    {
        return row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
    }
};

struct GridCell
{
    QString text;
    QString stored;
    bool readOnly = false;
    bool marked = false;
};

using GridRow = std::vector<GridCell>;

class GridCells : public GridAccess
{
public:
    GridCells() = default;
    GridCells(int columns, int rows, int fixedRows);

    int GetRowCount() const override
    {
        return m_nColumns > 0 ? static_cast<int>(m_cells.size() / Index(m_nColumns)) : 0;
    }
    int GetColumnCount() const override { return m_nColumns; }
    int GetFixedRowCount() const override { return m_nFixedRows; }

    // Rows added at the end are empty; rows beyond the count are dropped.
    void SetRowCount(int rows);
    // Room for that many rows without moving the cells again.
    void ReserveRows(int rows) { m_cells.reserve(Index(std::max(rows, 0)) * Index(m_nColumns)); }
    // An empty row of this grid's width.
    GridRow EmptyRow() const { return GridRow(static_cast<size_t>(m_nColumns)); }
    // Inserts the row before `row` (at the end for the row count).
    void InsertRow(int row, GridRow cells);
    void RemoveRow(int row);
    // Appends an empty row and gives its index.
    int AppendRow();

    // The cell (checked by the caller).
    GridCell& Cell(int row, int column) { return m_cells[At(row, column)]; }
    const GridCell& Cell(int row, int column) const { return m_cells[At(row, column)]; }

    const QString& GetItemText(int row, int column) const override;
    const QString& GetItemStoredText(int row, int column) const override;
    bool IsItemReadOnly(int row, int column) const override;
    bool IsItemMarked(int row, int column) const override;
    bool SetItemTextMarked(int row, int column, const QString& text) override;
    void SetItemStoredText(int row, int column, const QString& text) override;
    bool SetItemEditable(int row, int column, bool editable) override;
    void SetItemMarked(int row, int column, bool marked) override;

private:
    static size_t Index(int i) { return static_cast<size_t>(i); }
    size_t At(int row, int column) const { return Index(row) * Index(m_nColumns) + Index(column); }

    int m_nColumns = 0;
    int m_nFixedRows = 0;
    // Row by row in one block: a grid of thousands of rows is made and
    // freed in one piece.
    std::vector<GridCell> m_cells;
};
