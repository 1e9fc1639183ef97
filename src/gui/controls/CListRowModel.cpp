/*
 * Holds the rows and column table behind a record list as a flat Qt table model. SetRows replaces
 * the rows under a model reset. Sort reorders them in place inside a layout change and remaps
 * persistent indexes. data and headerData serve texts, alignment and the row id from the stored
 * vectors.
 */
#include "gui/controls/CListRowModel.h"

CListRowModel::CListRowModel(std::vector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void CListRowModel::SetColumnWidths(const std::vector<ListColumn>& columns)
{
    // Only the widths are taken, over the length of the shorter table; columns beyond it keep
    // their widths.
    for (size_t c = 0; c < m_columns.size() && c < columns.size(); ++c)
        m_columns[c].width = columns[c].width;
}

void CListRowModel::SetRows(std::vector<ListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void CListRowModel::Clear()
{
    SetRows({});
}

void CListRowModel::Sort(int column, bool ascending)
{
    // order[i] is the old index of the row that moves to position i.
    const std::vector<int> order = SortedRowOrder(m_rows, m_columns, column, ascending);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(m_rows.size());
    std::vector<ListRow> sorted;
    sorted.reserve(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // newRowOf inverts order: with order {2,0,1}, old row 2 becomes row 0, old row 0 becomes
        // row 1, and old row 1 becomes row 2.
        newRowOf[static_cast<size_t>(order[i])] = static_cast<int>(i);
        sorted.push_back(std::move(m_rows[static_cast<size_t>(order[i])]));
    }
    m_rows = std::move(sorted);
    // Persistent indexes are remapped after the rows move and before layoutChanged, so the
    // selection and the current index stay on the same records.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newRowOf[static_cast<size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CListRowModel::IdAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return -1;
    return m_rows[static_cast<size_t>(row)].id;
}

int CListRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CListRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CListRowModel::data(const QModelIndex& index, int role) const
{
    // Invalid indexes and indexes under a parent get no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ListRow& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // A row with fewer texts than columns shows empty cells in the rest.
        return index.column() < row.texts.size() ? row.texts[index.column()] : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[static_cast<size_t>(index.column())].alignment
                                   | Qt::AlignVCenter);
    case Qt::UserRole:
        return row.id;
    default:
        return {};
    }
}

QVariant CListRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0
        || section >= static_cast<int>(m_columns.size()))
        return {};
    const ListColumn& column = m_columns[static_cast<size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.header;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}
