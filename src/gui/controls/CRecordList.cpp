/*
 * Sets up a QTableView over an owned CListRowModel as a read-only list with single-row selection,
 * and turns its state into row ids. Selection queries go through the selection model and map rows
 * to ids with IdAt, which gives -1 for no row. SetRows also widens right-aligned columns to fit
 * their longest text. A double click, or Return on a selected current row, emits RowActivated with
 * that row's id.
 */
#include "gui/controls/CRecordList.h"

#include "gui/controls/CListRowModel.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <QStyle>

#include <algorithm>
#include <cmath>

CRecordList::CRecordList(std::vector<ListColumn> columns, QWidget* parent)
    : QTableView(parent), m_pModel(new CListRowModel(std::move(columns), this))
{
    setModel(m_pModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    // The selection is what the owner's buttons act on: it keeps its colours
    // while the focus is on a button.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    // A row is one font line plus 2 pixels high, and at least 15 pixels.
    verticalHeader()->setDefaultSectionSize(std::max(15, fontMetrics().height() + 2));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // Header clicks stay off here; a subclass that sorts turns them on.
    horizontalHeader()->setSectionsClickable(false);
    // The initial widths are scaled to the font like any later width change.
    SetColumnWidths(m_pModel->Columns());

    connect(this, &QAbstractItemView::doubleClicked, this, &CRecordList::OnDoubleClicked);
}

int CRecordList::GetItemCount() const
{
    return m_pModel->rowCount();
}

int CRecordList::GetItemData(int row) const
{
    return m_pModel->IdAt(row);
}

int CRecordList::GetSelectedIndex() const
{
    int first = -1;
    // With single selection there is at most one selected row; taking the lowest row keeps the
    // answer defined anyway.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void CRecordList::SelectItem(int row)
{
    const QModelIndex index = m_pModel->index(row, 0);
    // A row outside the list, such as -1, gives an invalid index, which only clears the selection.
    if (!index.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    scrollTo(index);
}

void CRecordList::DeleteAll()
{
    m_pModel->Clear();
}

int CRecordList::SelectedRowId() const
{
    return m_pModel->IdAt(GetSelectedIndex());
}

int CRecordList::FocusedSelectedRowId() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isRowSelected(current.row(), {}))
        return -1;
    return m_pModel->IdAt(current.row());
}

int CRecordList::ScaledWidth(int designed) const
{
    constexpr double kDesignCharWidth = 5.0;
    // The factor is at least 1, so narrower fonts never shrink the columns. With an average width
    // of 7 pixels, a designed 60 becomes lround(60 * 1.4) = 84.
    const double factor = std::max(1.0, fontMetrics().averageCharWidth() / kDesignCharWidth);
    return static_cast<int>(std::lround(designed * factor));
}

void CRecordList::SetColumnWidths(const std::vector<ListColumn>& columns)
{
    m_pModel->SetColumnWidths(columns);
    // The widths are read back from the model, so only the columns both tables share change.
    for (size_t c = 0; c < m_pModel->Columns().size(); ++c)
        setColumnWidth(static_cast<int>(c), ScaledWidth(m_pModel->Columns()[c].width));
}

void CRecordList::SetRows(std::vector<ListRow> rows)
{
    m_pModel->SetRows(std::move(rows));
    const std::vector<ListColumn>& columns = m_pModel->Columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        // Left-aligned columns keep their scaled design width.
        if (!(columns[c].alignment & Qt::AlignRight))
            continue;
        // Numbers: the longest text is the widest one.
        const int column = static_cast<int>(c);
        QString longest;
        for (int row = 0; row < m_pModel->rowCount(); ++row) {
            const QString text = m_pModel->index(row, column).data().toString();
            if (text.size() > longest.size())
                longest = text;
        }
        // The cell's text margins on both sides, as the style draws them, and
        // the grid line.
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        // For a longest text of 40 pixels and a margin of 3, the column needs 40 + 6 + 1 = 47
        // pixels, or the scaled design width if that is larger.
        const int needed = fontMetrics().horizontalAdvance(longest) + 2 * margin + 1;
        setColumnWidth(column, std::max(ScaledWidth(columns[c].width), needed));
    }
}

void CRecordList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only a row the user sees chosen; the key is then taken here, so a
        // dialog's default button does not act as well.
        const QModelIndex current = currentIndex();
        if (current.isValid() && selectionModel()->isRowSelected(current.row(), {})) {
            event->accept();
            emit RowActivated(m_pModel->IdAt(current.row()));
            return;
        }
    }
    // Other keys, and Return without a selected current row, keep the table's own handling.
    QTableView::keyPressEvent(event);
}

void CRecordList::OnDoubleClicked(const QModelIndex& index)
{
    // A double click outside any row gives an invalid index and emits nothing.
    if (index.isValid())
        emit RowActivated(m_pModel->IdAt(index.row()));
}
