#pragma once
// The item model under the record lists: rows read once (id, texts, sort
// keys) over a fixed column table. The id of a row is its data in
// Qt::UserRole in every column; sorting reorders the rows in place, and
// selections and other persistent indexes follow their rows.

#include "core/db/lists/ListRows.h"

#include <QAbstractTableModel>

#include <vector>

class CListRowModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CListRowModel(std::vector<ListColumn> columns, QObject* parent = nullptr);

    const std::vector<ListColumn>& Columns() const { return m_columns; }
    // A column table with the same columns, other widths (the owner widens
    // or narrows columns as the row count changes).
    void SetColumnWidths(const std::vector<ListColumn>& columns);

    // Replaces all rows (a model reset).
    void SetRows(std::vector<ListRow> rows);
    void Clear();
    // Stable sort by the column's key; a column without a key keeps the order.
    void Sort(int column, bool ascending);

    // The id of a row; -1 outside the rows.
    int IdAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ListColumn> m_columns;
    std::vector<ListRow> m_rows;
};
