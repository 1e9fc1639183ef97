/*
 * Presents a GridCells store as a Qt table: the fixed rows become horizontal header lines and
 * column 0 becomes the vertical header. Model index (r, c) is therefore grid cell (r + fixed rows,
 * c + 1). Edits and state changes go through the store and report the touched cell to Changed. A
 * Batch widens one pending rectangle over all nested changes, and Flush announces it once, as
 * header and data changes, when the outermost Batch ends. Row inserts, removes and appends wrap
 * the store in Qt's begin/end notifications and set the modified flag; its first turn to true
 * emits BecameModified.
 */
#include "gui/sheet/CJGridModel.h"

#include <QColor>

#include <algorithm>

const QColor& CJGridModel::DefaultBkColor()
{
    static const QColor colour(255, 255, 224);
    return colour;
}

const QColor& CJGridModel::ReadOnlyBkColor()
{
    static const QColor colour(220, 220, 190);
    return colour;
}

const QColor& CJGridModel::MarkedBkColor()
{
    static const QColor colour(255, 0, 0);
    return colour;
}

CJGridModel::CJGridModel(QObject* parent) : QAbstractTableModel(parent) {}

QModelIndex CJGridModel::GridIndex(int gridRow, int gridColumn) const
{
    // With two fixed rows, grid row 5 and grid column 3 give model index (3, 2); fixed rows and
    // column 0 come out negative, and index() makes those invalid.
    return index(gridRow - GetFixedRowCount(), gridColumn - 1);
}

int CJGridModel::GridRowOf(const QModelIndex& index) const
{
    return index.row() + GetFixedRowCount();
}

int CJGridModel::GridColumnOf(const QModelIndex& index)
{
    return index.column() + 1;
}

void CJGridModel::ResetCells(GridCells cells)
{
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
    // A last row of -1 empties the pending change range, because Changed and Flush treat first >
    // last as empty.
    m_nLastRow = -1;
    m_bModified = false;
}

void CJGridModel::SetListColumn(int gridColumn, const QStringList& entries)
{
    m_listColumns[gridColumn] = entries;
}

QStringList CJGridModel::ListEntries(int gridColumn) const
{
    const auto it = m_listColumns.find(gridColumn);
    return it == m_listColumns.end() ? QStringList() : it->second;
}

void CJGridModel::SetColumnAlignment(int gridColumn, Qt::Alignment alignment)
{
    m_alignments[gridColumn] = alignment;
}

void CJGridModel::SetModified(bool modified)
{
    // Only the turn from false to true emits, so a run of edits signals once until the flag is
    // cleared.
    const bool turned = modified && !m_bModified;
    m_bModified = modified;
    if (turned)
        emit BecameModified();
}

void CJGridModel::InsertGridRow(int gridRow, GridRow cells)
{
    const int row = gridRow - GetFixedRowCount();
    // Announces the insert in model rows (grid rows less the fixed rows) before the store changes.
    beginInsertRows({}, row, row);
    m_cells.InsertRow(gridRow, std::move(cells));
    endInsertRows();
    SetModified(true);
}

void CJGridModel::RemoveGridRow(int gridRow)
{
    const int row = gridRow - GetFixedRowCount();
    beginRemoveRows({}, row, row);
    m_cells.RemoveRow(gridRow);
    endRemoveRows();
    SetModified(true);
}

void CJGridModel::AppendGridRows(int count)
{
    if (count <= 0)
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + count - 1);
    // The store grows by count rows at its end; the new model rows start at the old rowCount.
    m_cells.SetRowCount(GetRowCount() + count);
    endInsertRows();
    SetModified(true);
}

CJGridModel::Batch::Batch(CJGridModel& model) : m_model(model)
{
    // Batches nest through a counter, and only the outermost destructor flushes.
    ++m_model.m_nBatch;
}

CJGridModel::Batch::~Batch()
{
    if (--m_model.m_nBatch == 0)
        m_model.Flush();
}

void CJGridModel::Changed(int gridRow, int gridColumn)
{
    // Outside a batch, each change is announced at once as a one-cell range.
    if (m_nBatch == 0) {
        m_nFirstRow = m_nLastRow = gridRow;
        m_nFirstColumn = m_nLastColumn = gridColumn;
        Flush();
        return;
    }
    // The first change in a batch starts the range and later ones widen it: changes at (4, 2) and
    // (7, 1) give rows 4..7 and columns 1..2.
    if (m_nFirstRow > m_nLastRow) {
        m_nFirstRow = m_nLastRow = gridRow;
        m_nFirstColumn = m_nLastColumn = gridColumn;
        return;
    }
    m_nFirstRow = std::min(m_nFirstRow, gridRow);
    m_nLastRow = std::max(m_nLastRow, gridRow);
    m_nFirstColumn = std::min(m_nFirstColumn, gridColumn);
    m_nLastColumn = std::max(m_nLastColumn, gridColumn);
}

void CJGridModel::Flush()
{
    if (m_nFirstRow > m_nLastRow)
        return;
    const int fixed = GetFixedRowCount();
    // A range that reaches into the fixed rows repaints the horizontal header over its columns;
    // grid column 1 is section 0.
    if (m_nFirstRow < fixed && m_nFirstColumn >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(0, m_nFirstColumn - 1),
                               std::max(0, m_nLastColumn - 1));
    // Rows removed within the batch are no longer there to announce.
    const int firstRow = std::max(m_nFirstRow, fixed) - fixed;
    // Clamped to the rows that exist now, then turned from grid rows into model rows.
    const int lastRow = std::min(m_nLastRow, GetRowCount() - 1) - fixed;
    if (lastRow >= firstRow) {
        // Column 0 lives in the vertical header, so a range that touches it repaints those
        // sections.
        if (m_nFirstColumn == 0)
            emit headerDataChanged(Qt::Vertical, firstRow, lastRow);
        if (m_nLastColumn >= 1)
            emit dataChanged(index(firstRow, std::max(0, m_nFirstColumn - 1)),
                             index(lastRow, m_nLastColumn - 1));
    }
    // Empties the range so that the next change starts a new one.
    m_nLastRow = -1;
}

const QString& CJGridModel::GetItemText(int row, int column) const
{
    return m_cells.GetItemText(row, column);
}

const QString& CJGridModel::GetItemStoredText(int row, int column) const
{
    return m_cells.GetItemStoredText(row, column);
}

bool CJGridModel::IsItemReadOnly(int row, int column) const
{
    return m_cells.IsItemReadOnly(row, column);
}

bool CJGridModel::IsItemMarked(int row, int column) const
{
    return m_cells.IsItemMarked(row, column);
}

bool CJGridModel::SetItemTextMarked(int row, int column, const QString& text)
{
    // Only when the store reports a write is it announced and the model marked modified.
    if (!m_cells.SetItemTextMarked(row, column, text))
        return false;
    Changed(row, column);
    SetModified(true);
    return true;
}

void CJGridModel::SetItemStoredText(int row, int column, const QString& text)
{
    // No Changed and no SetModified here, so views are not told of this write.
    m_cells.SetItemStoredText(row, column, text);
}

bool CJGridModel::SetItemEditable(int row, int column, bool editable)
{
    if (!m_cells.SetItemEditable(row, column, editable))
        return false;
    Changed(row, column);
    return true;
}

void CJGridModel::SetItemMarked(int row, int column, bool marked)
{
    // Cells outside the grid, and cells already in the wanted state, are skipped without
    // announcing anything.
    if (!IsInGrid(row, column) || m_cells.IsItemMarked(row, column) == marked)
        return;
    m_cells.SetItemMarked(row, column, marked);
    Changed(row, column);
}

bool CJGridModel::IsCellIndex(const QModelIndex& index) const
{
    // Also rejects indexes of other models and positions past the current counts, such as an index
    // kept across a row removal.
    return index.isValid() && index.model() == this && index.row() < rowCount()
           && index.column() < columnCount();
}

int CJGridModel::rowCount(const QModelIndex& parent) const
{
    // Model rows leave out the fixed rows and model columns leave out column 0; the counts never
    // go below zero.
    return parent.isValid() ? 0 : std::max(0, GetRowCount() - GetFixedRowCount());
}

int CJGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(0, GetColumnCount() - 1);
}

QVariant CJGridModel::data(const QModelIndex& index, int role) const
{
    if (!IsCellIndex(index))
        return {};
    const GridCell& cell = m_cells.Cell(GridRowOf(index), GridColumnOf(index));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.text;
    case Qt::ToolTipRole:
        // An empty cell has no tooltip.
        return cell.text.isEmpty() ? QVariant() : QVariant(cell.text);
    case Qt::BackgroundRole:
        // Marking wins over read-only for the background colour.
        if (cell.marked)
            return MarkedBkColor();
        return cell.readOnly ? ReadOnlyBkColor() : DefaultBkColor();
    case Qt::TextAlignmentRole: {
        const auto it = m_alignments.find(GridColumnOf(index));
        // Columns with no set alignment align left, and every column is centred vertically.
        const Qt::Alignment horizontal = it == m_alignments.end() ? Qt::AlignLeft : it->second;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

bool CJGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Read-only cells are refused unless their column is a list column (see flags).
    if (role != Qt::EditRole || !IsCellIndex(index) || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = GridRowOf(index);
    const int column = GridColumnOf(index);
    // CellEdited is emitted only when the store reports a write, but an accepted write returns
    // true either way.
    if (SetItemTextMarked(row, column, value.toString()))
        emit CellEdited(row, column);
    return true;
}

Qt::ItemFlags CJGridModel::flags(const QModelIndex& index) const
{
    if (!IsCellIndex(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int column = GridColumnOf(index);
    // List columns stay editable even in read-only cells, so their drop-down can open.
    if (!m_cells.IsItemReadOnly(GridRowOf(index), column) || m_listColumns.contains(column))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant CJGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        const int row = section + GetFixedRowCount();
        if (section < 0 || row >= GetRowCount())
            return {};
        if (role == Qt::DisplayRole)
            return m_cells.GetItemText(row, 0);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    const int column = section + 1;
    if (section < 0 || column >= GetColumnCount())
        return {};
    if (role == Qt::DisplayRole) {
        QStringList lines;
        for (int row = 0; row < GetFixedRowCount(); ++row)
            lines.append(m_cells.GetItemText(row, column));
        // For the plain DisplayRole the header lines are joined by line feeds; CJGridHeader reads
        // them one at a time through kHeaderLineRole + line.
        return lines.join(QLatin1Char('\n'));
    }
    // kHeaderLineRole + 1, for example, gives the text of fixed row 1 in that column.
    if (role >= kHeaderLineRole && role < kHeaderLineRole + GetFixedRowCount())
        return m_cells.GetItemText(role - kHeaderLineRole, column);
    return {};
}
