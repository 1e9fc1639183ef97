#pragma once
// The cells of an editable grid as plain data, addressed by grid row and
// column with the fixed header rows and the fixed first column included: per
// cell a shown text, a hidden text, a read-only state and a mark.
//
// GridAccess is the cell interface the grid rules read and write through,
// so the same rules run on a bare GridCells (building a fill, tests) and on
// the grid's item model, which repaints what they change.
//
// A row is made or planned. A made row holds its cells; a planned row is a
// number in the grid's plan (GridRowPlan) and gets its cells the first time
// it is read or written, so rows nobody looks at cost a few bytes each.

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct GridCell
{
    QString text;
    QString stored;
    bool readOnly = false;
    bool marked = false;
};

using GridRow = std::vector<GridCell>;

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
    // The row is still only planned (a row of a plan, or an empty row):
    // nothing has read or written its cells yet.
    virtual bool IsRowPlanned(int row) const = 0;

    // Writes the shown text; false (and nothing written) when the cell
    // already shows exactly that text or lies outside the grid.
    virtual bool SetItemTextMarked(int row, int column, const QString& text) = 0;
    virtual void SetItemStoredText(int row, int column, const QString& text) = 0;
    // True when the state changed.
    virtual bool SetItemEditable(int row, int column, bool editable) = 0;
    virtual void SetItemMarked(int row, int column, bool marked) = 0;

    // Inserts a row with these cells before `row` (at the end for the row
    // count) and removes a row. Row commands of the sheet go through
    // AufmassZeilenStationen, which keeps the stations of the other rows.
    virtual void InsertGridRow(int row, GridRow cells) = 0;
    virtual void RemoveGridRow(int row) = 0;

    bool IsInGrid(int row, int column) const
    {
        return row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
    }
};

// Rows described by a rule instead of cells, numbered from 0.
class GridRowPlan
{
public:
    virtual ~GridRowPlan() = default;
    // Writes planned row `index` into `cells`, one empty cell per column.
    virtual void MakeRow(int index, std::span<GridCell> cells) const = 0;
};

class GridCells : public GridAccess
{
public:
    GridCells() = default;
    GridCells(int columns, int rows, int fixedRows);
    // A copy makes its own cells of the made rows and shares the plan.
    GridCells(const GridCells& other);
    GridCells& operator=(const GridCells& other);
    GridCells(GridCells&&) noexcept = default;
    GridCells& operator=(GridCells&&) noexcept = default;

    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const override { return m_nColumns; }
    int GetFixedRowCount() const override { return m_nFixedRows; }

    // Rows added at the end are empty; rows beyond the count are dropped.
    void SetRowCount(int rows);
    // Room for that many rows without moving the row list again.
    void ReserveRows(int rows) { m_rows.reserve(Index(std::max(rows, 0))); }
    // An empty row of this grid's width.
    GridRow EmptyRow() const { return GridRow(static_cast<size_t>(m_nColumns)); }
    // Inserts the row before `row` (at the end for the row count).
    void InsertRow(int row, GridRow cells);
    void RemoveRow(int row);
    // Appends an empty made row and gives its index.
    int AppendRow();

    // The plan that AppendPlannedRows takes its rows from.
    void SetPlan(std::shared_ptr<const GridRowPlan> plan) { m_plan = std::move(plan); }
    // Appends `count` rows, each planned row `index` of the plan.
    void AppendPlannedRows(int index, int count);
    bool IsRowPlanned(int row) const override;

    // The cell (checked by the caller); a planned row is made first. A cell
    // keeps its place while other rows are made, inserted or removed.
    GridCell& Cell(int row, int column) { return MadeRow(row)[column]; }
    std::span<GridCell> Row(int row) { return {MadeRow(row), Index(m_nColumns)}; }
    const GridCell& Cell(int row, int column) const { return MadeRow(row)[column]; }

    const QString& GetItemText(int row, int column) const override;
    const QString& GetItemStoredText(int row, int column) const override;
    bool IsItemReadOnly(int row, int column) const override;
    bool IsItemMarked(int row, int column) const override;
    bool SetItemTextMarked(int row, int column, const QString& text) override;
    void SetItemStoredText(int row, int column, const QString& text) override;
    bool SetItemEditable(int row, int column, bool editable) override;
    void SetItemMarked(int row, int column, bool marked) override;
    void InsertGridRow(int row, GridRow cells) override { InsertRow(row, std::move(cells)); }
    void RemoveGridRow(int row) override { RemoveRow(row); }

private:
    // Where a row's cells are: made (their number among the made rows), or
    // planned (a row of the plan, or without one an empty row).
    struct RowPlace
    {
        int32_t made = -1;
        int32_t planned = kEmpty;
    };
    static constexpr int32_t kEmpty = -1;
    // Made rows are kept this many to a block: a block is made and freed in
    // one piece, and a row never moves.
    static constexpr int32_t kRowsPerBlock = 128;

    static size_t Index(int i) { return static_cast<size_t>(i); }
    // The cells of the row, made from its plan if it is planned.
    GridCell* MadeRow(int row) const;
    // Cells for one more made row.
    int32_t NewMadeRow() const;
    GridCell* BlockCells(int32_t made) const;

    int m_nColumns = 0;
    int m_nFixedRows = 0;
    std::shared_ptr<const GridRowPlan> m_plan;
    // Reading a planned row makes it, so these change in const reads as well.
    mutable std::vector<RowPlace> m_rows;
    mutable std::vector<std::unique_ptr<GridCell[]>> m_blocks;
    mutable int32_t m_nMade = 0;
};
