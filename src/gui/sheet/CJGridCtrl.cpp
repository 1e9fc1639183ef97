/*
 * A QTableView over a CJGridModel whose grid column 0 shows as the row header and whose fixed rows
 * are drawn as lines of the CJGridHeader, so data column c is view section c - 1 and row header
 * section s is grid row s plus the fixed row count. Delegates report Enter, arrows, leaving and
 * the fill-down key through signals connected here. Clipboard copy and paste work on whole rows or
 * on cell blocks; row inserts and removals go through AufmassZeilenStationen and keep the row
 * count. Pastes, clears, fill-down and context menus are handed on through signals.
 */
#include "gui/sheet/CJGridCtrl.h"

#include "gui/controls/TabOrderFocus.h"
#include "core/platform/Clipboard.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/AufmassZeilenStationen.h"
#include "gui/sheet/CGridCellCombo.h"
#include "gui/sheet/CJGridDelegate.h"
#include "gui/sheet/CJGridHeader.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProxyStyle>
#include <QScrollBar>

#include <algorithm>

namespace {

// The grid lines in the grid's own grey, whatever the style.
class GridStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_Table_GridLineColor)
            return static_cast<int>(qRgb(192, 192, 192));
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The lines of a clipboard text: split at line feeds, one carriage return
// before each dropped.
QStringList ClipboardLines(const QString& text)
{
    // "a\tb\r\nc\r\n" gives "a\tb", "c" and a last empty line.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

} // namespace

CJGridCtrl::CJGridCtrl(QWidget* parent)
    : QTableView(parent)
    , m_pModel(new CJGridModel(this))
    , m_pHeader(new CJGridHeader(this))
    , m_pCorner(new QLabel(this))
{
    auto* style = new GridStyle;
    // setStyle does not take ownership; as the grid's child the style is deleted with it.
    style->setParent(this);
    setStyle(style);
    setHorizontalHeader(m_pHeader);
    setModel(m_pModel);
    auto* delegate = new CJGridDelegate(this);
    setItemDelegate(delegate);
    // Per-column combo delegates are connected when SetListColumn makes them.
    ConnectDelegate(delegate);
    connect(m_pModel, &CJGridModel::CellEdited, this, &CJGridCtrl::CellEdited);

    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    // Tab leaves the grid for the next control instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    // The last column takes the width the others leave.
    m_pHeader->setStretchLastSection(true);

    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font height plus 6 high; the form's minimum height builds on it.
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The row header's menu is OnRowHeaderMenu's, not the cells' contextMenuEvent.
    rows->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rows, &QHeaderView::customContextMenuRequested, this, &CJGridCtrl::OnRowHeaderMenu);

    m_pCorner->setAlignment(Qt::AlignCenter);
    m_pCorner->setAutoFillBackground(true);
    m_pCorner->setBackgroundRole(QPalette::Button);
}

void CJGridCtrl::InitGrid(int columns, int rows, int fixedRows)
{
    m_pModel->ResetCells(GridCells(columns, rows, fixedRows));
    // The header draws the fixed rows as its lines.
    m_pHeader->SetLineCount(fixedRows);
}

int CJGridCtrl::HeaderTextWidth(const QString& text) const
{
    // The text and the header cell's margins.
    return fontMetrics().horizontalAdvance(text) + 12;
}

void CJGridCtrl::SetColumnWidths(const std::vector<int>& widths)
{
    // widths[0] is the row header and widths[c] is section c - 1: {40, 60, 30} sets section 0 to
    // at least 60 and section 1 to at least 30, each widened to its header texts.
    for (size_t column = 1; column < widths.size(); ++column) {
        // Never narrower than the column's own header lines (merged ones
        // span several columns and are left out).
        const int section = static_cast<int>(column) - 1;
        int width = widths[column];
        for (int line = 0; line < m_pHeader->LineCount(); ++line) {
            if (m_pHeader->IsMerged(line, section))
                continue;
            // The header text's width plus 12 for the cell's margins.
            width = std::max(width, HeaderTextWidth(m_pModel->GetItemText(line, static_cast<int>(column))));
        }
        setColumnWidth(section, width);
    }
    if (!widths.empty()) {
        // Room for five-digit running numbers at least.
        const int digits = fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 8;
        // The row header's width is kept for FitRowNumbers.
        m_nRowHeaderWidth = std::max(widths.front(), digits);
        verticalHeader()->setFixedWidth(m_nRowHeaderWidth);
    }
}

void CJGridCtrl::FitRowNumbers()
{
    // Starts from the width SetColumnWidths set, so the row header only ever grows past it.
    int width = m_nRowHeaderWidth;
    for (int row = m_pModel->GetFixedRowCount(); row < m_pModel->GetRowCount(); ++row) {
        // Planned rows do not count.
        if (m_pModel->IsRowPlanned(row))
            continue;
        // Five digits fit already; only a longer number is measured.
        const QString& text = m_pModel->GetItemText(row, 0);
        if (text.size() > 5)
            width = std::max(width, fontMetrics().horizontalAdvance(text) + 8);
    }
    verticalHeader()->setFixedWidth(width);
}

void CJGridCtrl::FitColumnToTexts(int column, const QStringList& texts)
{
    const int section = column - 1;
    // The column only gets wider, to its widest text plus the margins.
    int width = columnWidth(section);
    for (const QString& text : texts)
        width = std::max(width, HeaderTextWidth(text));
    setColumnWidth(section, width);
}

void CJGridCtrl::MergeHeaderCells(int headerRow, int firstColumn, int lastColumn)
{
    // Grid columns become header sections.
    m_pHeader->MergeCells(headerRow, firstColumn - 1, lastColumn - 1);
}

void CJGridCtrl::SetListColumn(int column, const QStringList& entries)
{
    m_pModel->SetListColumn(column, entries);
    // Each column gets one combo delegate, made on the first call; later calls only change the
    // model's entries.
    if (!itemDelegateForColumn(column - 1)) {
        auto* combo = new CGridCellCombo(this);
        ConnectDelegate(combo);
        setItemDelegateForColumn(column - 1, combo);
    }
}

void CJGridCtrl::ConnectDelegate(CJGridDelegate* delegate)
{
    connect(delegate, &CJGridDelegate::MoveDownRequested, this, &CJGridCtrl::MoveDown);
    connect(delegate, &CJGridDelegate::MoveRequested, this, &CJGridCtrl::MoveByArrow);
    connect(delegate, &CJGridDelegate::LeaveRequested, this,
            [this](bool forward) { MoveFocusAlongTabOrder(this, forward); });
    // The open cell is taken as the menu's "fill down" takes it, then filled.
    connect(delegate, &CJGridDelegate::FillDownKeyPressed, this, [this] {
        CommitOpenEdit();
        emit FillDownRequested();
    });
}

void CJGridCtrl::SetCurrentCell(int row, int column)
{
    const QModelIndex index = m_pModel->GridIndex(row, column);
    // A cell outside the model is ignored.
    if (index.isValid())
        setCurrentIndex(index);
}

std::pair<int, int> CJGridCtrl::GetCurrentCell() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return {-1, -1};
    return {m_pModel->GridRowOf(index), CJGridModel::GridColumnOf(index)};
}

void CJGridCtrl::SelectCells(int top, int left, int bottom, int right)
{
    const QModelIndex first = m_pModel->GridIndex(top, left);
    const QModelIndex last = m_pModel->GridIndex(bottom, right);
    if (!first.isValid() || !last.isValid())
        return;
    // The top-left cell becomes current without touching the selection, then the rectangle
    // replaces the old selection.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

QWidget* CJGridCtrl::OpenEditor() const
{
    const QModelIndex index = currentIndex();
    // Only the current cell's editor is found.
    return index.isValid() ? indexWidget(index) : nullptr;
}

void CJGridCtrl::CommitOpenEdit()
{
    if (QWidget* editor = OpenEditor()) {
        // Committing first keeps the typed text; closing alone would drop it.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool CJGridCtrl::HasPendingEdit() const
{
    QWidget* editor = OpenEditor();
    const auto* delegate = qobject_cast<const CJGridDelegate*>(itemDelegateForIndex(currentIndex()));
    // A change is pending only when an editor is open, its delegate is a CJGridDelegate and that
    // delegate says the cell would change.
    return editor && delegate && delegate->EditorChangesCell(*editor, currentIndex());
}

void CJGridCtrl::WatchEditor(QWidget* editor)
{
    // The editor's value is its user property (a line edit's text, a list's
    // current text); its change signal is the one to follow.
    const QMetaProperty value = editor->metaObject()->userProperty();
    // An editor whose value property has no change signal is not followed; UniqueConnection keeps
    // a reused editor from signalling twice.
    if (value.hasNotifySignal())
        connect(editor, value.notifySignal(), this,
                QMetaMethod::fromSignal(&CJGridCtrl::PendingEditChanged), Qt::UniqueConnection);
}

void CJGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Once the editor is closed no edit is pending, and listeners hear so.
    emit PendingEditChanged();
}

bool CJGridCtrl::IsSelected(int row, int column) const
{
    const QModelIndex index = m_pModel->GridIndex(row, column);
    return index.isValid() && selectionModel()->isSelected(index);
}

bool CJGridCtrl::GetSelectionBounds(SelectionBounds& bounds) const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return false;
    // The first cell is the selected one with the smallest row, then the smallest column; the
    // bounds then grow right along its row and down its column while cells are selected. Rows 3–5
    // by columns 2–4 give top 3, left 2, right 4, bottom 5.
    const auto first = std::min_element(selected.begin(), selected.end(),
                                        [](const QModelIndex& a, const QModelIndex& b) {
                                            return a.row() != b.row() ? a.row() < b.row()
                                                                      : a.column() < b.column();
                                        });
    bounds.top = bounds.bottom = m_pModel->GridRowOf(*first);
    bounds.left = bounds.right = CJGridModel::GridColumnOf(*first);
    while (IsSelected(bounds.top, bounds.right + 1))
        ++bounds.right;
    while (IsSelected(bounds.bottom + 1, bounds.left))
        ++bounds.bottom;
    return true;
}

CJGridCtrl::RowRange CJGridCtrl::GetSelectedRowRange() const
{
    SelectionBounds bounds;
    // Without a selection the row of the last context menu counts alone.
    if (!GetSelectionBounds(bounds))
        return {m_nContextRow, 1};
    return {bounds.top, bounds.bottom - bounds.top + 1};
}

GridRow CJGridCtrl::NewRowAt(int row, bool copy) const
{
    return AufmassZeile::NewRowAt(m_pModel->Cells(), row, copy);
}

int CJGridCtrl::InsertRow(int row, GridRow cells)
{
    // With 20 rows, inserting at 5 makes 21; a blank last row is then dropped, back to 20.
    AufmassZeilenStationen::InsertRows(*m_pModel, row, {std::move(cells)});
    const int last = m_pModel->GetRowCount() - 1;
    // last > row spares the row just inserted at the end, even when blank.
    if (last > row && AufmassZeilenStationen::IsBlankRow(*m_pModel, last))
        AufmassZeilenStationen::RemoveRows(*m_pModel, {last});
    return row;
}

int CJGridCtrl::InsertRowAt(int row, bool copy)
{
    return InsertRow(row, NewRowAt(row, copy));
}

void CJGridCtrl::DuplicateRows()
{
    // A context menu on a header line does nothing.
    if (m_nContextRow < m_pModel->GetFixedRowCount())
        return;
    const RowRange range = GetSelectedRowRange();
    // Each pass inserts at the range's first row, so count new rows come in there.
    for (int i = 0; i < range.count; ++i)
        InsertRowAt(range.first, true);
}

void CJGridCtrl::DeleteSelectedRows()
{
    if (m_nContextRow < m_pModel->GetFixedRowCount())
        return;
    SelectionBounds bounds;
    if (!GetSelectionBounds(bounds))
        return;
    std::vector<int> rows;
    // Every selected row from the top down, gaps allowed, judged by the left bound's column.
    for (int row = bounds.top; row < m_pModel->GetRowCount(); ++row)
        if (IsSelected(row, bounds.left))
            rows.push_back(row);
    AufmassZeilenStationen::RemoveRows(*m_pModel, rows);
    // As many rows are appended as were removed, so the row count stays.
    m_pModel->AppendGridRows(static_cast<int>(rows.size()));
}

QString CJGridCtrl::GetRowText(int row) const
{
    QStringList fields;
    // From column 1: the row header's column is left out, fields joined by tabs.
    for (int column = 1; column < m_pModel->GetColumnCount(); ++column)
        fields.append(m_pModel->GetItemText(row, column));
    return fields.join(QLatin1Char('\t'));
}

GridRow CJGridCtrl::RowFromText(int row, const QString& line, const RowReader& read) const
{
    // The reader fills a new row's cells, so fields it leaves alone keep a new row's values.
    GridRow cells = NewRowAt(row, false);
    read(line, cells);
    return cells;
}

bool CJGridCtrl::IsRowTextComplete(const QString& line) const
{
    // A line needs one field per data column: with 10 grid columns, 9 fields, i.e. at least 8
    // tabs.
    return line.count(QLatin1Char('\t')) + 1 >= m_pModel->GetColumnCount() - 1;
}

void CJGridCtrl::CopyRows()
{
    std::vector<int> rows;
    const int fixed = m_pModel->GetFixedRowCount();
    // A row counts when its first data column is selected.
    for (int row = fixed; row < m_pModel->GetRowCount(); ++row)
        if (IsSelected(row, 1))
            rows.push_back(row);
    if (rows.empty() && m_nContextRow >= fixed)
        rows.push_back(m_nContextRow);
    if (rows.empty())
        return;
    // The header line goes first; PasteRows drops it when it matches the grid's.
    QString text = GetRowText(0) + QLatin1Char('\n');
    for (int row : rows)
        text += GetRowText(row) + QLatin1Char('\n');
    SetClipboardText(text);
}

CJGridCtrl::RowRange CJGridCtrl::PasteRows(const RowReader& read)
{
    const QString text = ClipboardText();
    // No clipboard text, or a context row in the header lines, pastes nothing.
    if (text.isEmpty() || m_nContextRow < m_pModel->GetFixedRowCount())
        return {m_nContextRow, 0};
    QStringList lines = ClipboardLines(text);
    if (lines.front() == GetRowText(0))
        lines.removeFirst();
    RowRange pasted{m_nContextRow, 0};
    // The batch lives until the return, over every insert.
    CJGridModel::Batch batch(*m_pModel);
    for (const QString& line : lines) {
        // Pasting stops at the first empty or short line; rows before it stay.
        if (line.isEmpty() || !IsRowTextComplete(line))
            break;
        // The row comes in with its texts, so the rows below keep their
        // stations also where it shows a station of its own.
        const int row = pasted.first + pasted.count;
        InsertRow(row, RowFromText(row, line, read));
        ++pasted.count;
    }
    return pasted;
}

void CJGridCtrl::CopySelection() const
{
    SelectionBounds bounds;
    if (!GetSelectionBounds(bounds))
        return;
    QString text;
    // The whole bounding rectangle is copied, cells in it that are not selected too.
    for (int row = bounds.top; row <= bounds.bottom; ++row) {
        QStringList fields;
        for (int column = bounds.left; column <= bounds.right; ++column)
            fields.append(m_pModel->GetItemText(row, column));
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    SetClipboardText(text);
}

CJGridCtrl::RowRange CJGridCtrl::PasteBlock()
{
    const auto [top, left] = GetCurrentCell();
    const QString text = ClipboardText();
    if (top < 0 || text.isEmpty())
        return {top, 0};
    QStringList lines = ClipboardLines(text);
    // A copied block ends with a line feed, which starts no further row.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    CJGridModel::Batch batch(*m_pModel);
    RowRange written{top, 0};
    for (const QString& line : lines) {
        const int row = top + written.count;
        // Lines past the last row are dropped, fields past the last column skipped; a read-only
        // cell is skipped but its line still counts.
        if (row >= m_pModel->GetRowCount())
            break;
        const QStringList fields = line.split(QLatin1Char('\t'));
        for (int i = 0; i < fields.size(); ++i) {
            const int column = left + i;
            if (column < m_pModel->GetColumnCount() && !m_pModel->IsItemReadOnly(row, column))
                m_pModel->SetItemTextMarked(row, column, fields[i]);
        }
        ++written.count;
    }
    return written;
}

CJGridCtrl::RowRange CJGridCtrl::ClearSelectedCells()
{
    SelectionBounds bounds;
    if (!GetSelectionBounds(bounds))
        return {-1, 0};
    CJGridModel::Batch batch(*m_pModel);
    int last = bounds.top;
    // Only the selected cells are cleared; last follows the lowest row, so the range reported
    // covers them all even when the selection is no rectangle.
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        const int row = m_pModel->GridRowOf(index);
        const int column = CJGridModel::GridColumnOf(index);
        if (!m_pModel->IsItemReadOnly(row, column))
            m_pModel->SetItemTextMarked(row, column, QString());
        last = std::max(last, row);
    }
    return {bounds.top, last - bounds.top + 1};
}

void CJGridCtrl::MoveDown()
{
    MoveByArrow(Qt::Key_Down);
}

void CJGridCtrl::MoveByArrow(int key)
{
    const QModelIndex current = currentIndex();
    // Any other key gives a step of 0 in both directions, so the current cell stays.
    const int rows = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    const int columns = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    const QModelIndex next = current.sibling(current.row() + rows, current.column() + columns);
    // A step out of the model gives an invalid index and the current cell stays.
    if (next.isValid())
        setCurrentIndex(next);
}

bool CJGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (auto* delegate = qobject_cast<CJGridDelegate*>(itemDelegateForIndex(index)))
        delegate->SetTypingStartsEdit(trigger == AnyKeyPressed);
    if (!QTableView::edit(index, trigger, event))
        return false;
    if (QWidget* editor = indexWidget(index))
        WatchEditor(editor);
    // A typed character is in the editor already.
    emit PendingEditChanged();
    return true;
}

void CJGridCtrl::keyPressEvent(QKeyEvent* event)
{
    // These keys are handled only while no editor is open; while editing, everything goes to
    // QTableView.
    if (state() != EditingState) {
        if (IsFillDownKey(*event)) {
            emit FillDownRequested();
            return;
        }
        // The comparison matches the platform's copy keys.
        if (event == QKeySequence::Copy) {
            CopySelection();
            return;
        }
        if (event == QKeySequence::Paste) {
            const RowRange pasted = PasteBlock();
            if (pasted.count > 0)
                emit BlockPasted(pasted.first, pasted.count);
            return;
        }
        // Enter moves one row down instead of reaching QTableView.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            MoveDown();
            return;
        }
        // Delete with a modifier falls through to QTableView.
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            const RowRange cleared = ClearSelectedCells();
            if (cleared.count > 0)
                emit CellsCleared(cleared.first, cleared.count);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void CJGridCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    QModelIndex index = currentIndex();
    QPoint pos = event->globalPos();
    // With the mouse the cell under the pointer counts; from the keyboard, the current cell and
    // its centre.
    if (event->reason() == QContextMenuEvent::Mouse)
        index = indexAt(event->pos());
    else if (index.isValid())
        pos = viewport()->mapToGlobal(visualRect(index).center());
    // Outside the cells no menu is asked for.
    if (index.isValid())
        emit ContextMenuRequested(m_pModel->GridRowOf(index), pos);
}

void CJGridCtrl::OnRowHeaderMenu(const QPoint& pos)
{
    const int section = verticalHeader()->logicalIndexAt(pos);
    if (section < 0)
        return;
    // The menu acts on what is shown selected: a row outside the selection
    // becomes it, as a left click on its header makes it; one inside keeps
    // the rows selected with it.
    if (!selectionModel()->rowIntersectsSelection(section, rootIndex()))
        SelectWholeRow(section + m_pModel->GetFixedRowCount());
    emit ContextMenuRequested(section + m_pModel->GetFixedRowCount(),
                              verticalHeader()->mapToGlobal(pos));
}

void CJGridCtrl::SelectWholeRow(int row)
{
    // The current cell goes to the first column in sight, as with a click.
    const int column = CJGridModel::GridColumnOf(m_pModel->index(0, std::max(columnAt(0), 0)));
    // The selection covers every data column of the row, 1 up to the last.
    const QModelIndex first = m_pModel->GridIndex(row, 1);
    const QModelIndex last = m_pModel->GridIndex(row, m_pModel->GetColumnCount() - 1);
    selectionModel()->setCurrentIndex(m_pModel->GridIndex(row, column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void CJGridCtrl::updateGeometries()
{
    QTableView::updateGeometries();
    // The corner above the row header shows the text of the grid's first cell.
    m_pCorner->setText(m_pModel->GetItemText(0, 0));
    m_pCorner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                           horizontalHeader()->height());
}
