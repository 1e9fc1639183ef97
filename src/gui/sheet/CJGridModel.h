#pragma once
// The cells of an editable grid as an item model for CJGridCtrl. The grid is
// addressed as the user sees it, header rows and the fixed first column
// included; the model shows the rows below the fixed rows and the columns
// right of the first, the first column as the vertical header and the fixed
// rows as the lines of the horizontal header. GridIndex and the Grid*
// functions are the one place where grid and model indexes meet.
//
// Every changed cell text and every inserted or removed row makes the grid
// modified; BecameModified is sent once when it turns modified. Changes
// made inside a Batch are announced as one change of the rows they touched.

#include "core/sheet/GridCells.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <map>

class CJGridModel : public QAbstractTableModel, public GridAccess
{
    Q_OBJECT

public:
    // The header line of a fixed row (0, 1, 2...) in headerData.
    static constexpr int kHeaderLineRole = Qt::UserRole + 1;

    static const QColor& DefaultBkColor();  // RGB(255,255,224)
    static const QColor& ReadOnlyBkColor(); // RGB(220,220,190)
    static const QColor& MarkedBkColor();   // RGB(255,0,0)

    explicit CJGridModel(QObject* parent = nullptr);

    // Grid coordinates of a model index and back; the index is invalid for a
    // fixed cell or one outside the grid.
    QModelIndex GridIndex(int gridRow, int gridColumn) const;
    int GridRowOf(const QModelIndex& index) const;
    static int GridColumnOf(const QModelIndex& index);

    // All cells at once, in one model reset; the grid is then not modified.
    void ResetCells(GridCells cells);
    const GridCells& Cells() const { return m_cells; }

    // Cells of a list column take their text from a drop-down list of these
    // entries: editable through the list even where they are read-only.
    void SetListColumn(int gridColumn, const QStringList& entries);
    // The entries of the column's list; empty for other columns.
    QStringList ListEntries(int gridColumn) const;
    // How the texts of a column stand in their cells (left and centred
    // vertically unless set).
    void SetColumnAlignment(int gridColumn, Qt::Alignment alignment);

    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified);

    // Row operations (grid rows). A new row's cells are given; removed and
    // appended rows keep the row count where the caller wants it.
    void InsertGridRow(int gridRow, GridRow cells) override;
    void RemoveGridRow(int gridRow) override;
    void AppendGridRows(int count);

    // Collects the changes of its lifetime into one announcement.
    class Batch
    {
    public:
        explicit Batch(CJGridModel& model);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CJGridModel& m_model;
    };

    // GridAccess, in grid coordinates; writes repaint what they change.
    int GetRowCount() const override { return m_cells.GetRowCount(); }
    int GetColumnCount() const override { return m_cells.GetColumnCount(); }
    int GetFixedRowCount() const override { return m_cells.GetFixedRowCount(); }
    const QString& GetItemText(int row, int column) const override;
    const QString& GetItemStoredText(int row, int column) const override;
    bool IsItemReadOnly(int row, int column) const override;
    bool IsItemMarked(int row, int column) const override;
    bool IsRowPlanned(int row) const override { return m_cells.IsRowPlanned(row); }
    bool SetItemTextMarked(int row, int column, const QString& text) override;
    void SetItemStoredText(int row, int column, const QString& text) override;
    bool SetItemEditable(int row, int column, bool editable) override;
    void SetItemMarked(int row, int column, bool marked) override;

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A user's edit: writes the text and, when it changed, sends CellEdited.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void BecameModified();
    // The user changed the text of a cell (grid coordinates).
    void CellEdited(int gridRow, int gridColumn);

private:
    // A valid index of this model that names a cell.
    bool IsCellIndex(const QModelIndex& index) const;
    void Changed(int gridRow, int gridColumn);
    void Flush();

    GridCells m_cells;
    std::map<int, QStringList> m_listColumns;
    std::map<int, Qt::Alignment> m_alignments;
    bool m_bModified = false;
    int m_nBatch = 0;
    // The rows and columns changed within the batch; first > last when none.
    int m_nFirstRow = 0;
    int m_nLastRow = -1;
    int m_nFirstColumn = 0;
    int m_nLastColumn = -1;
};
