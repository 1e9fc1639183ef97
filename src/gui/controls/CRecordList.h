#pragma once
// The common form of the record lists: a table of whole rows with grid lines
// and compact rows, one selected row at most, which stays visible when the
// list loses the focus. Each row carries its record's id; owners ask for ids,
// never for texts. A double click on a row or Return on the focused row while
// it is selected sends RowActivated with that row's id.

#include "core/db/lists/ListRows.h"

#include <QTableView>

#include <vector>

class CListRowModel;

class CRecordList : public QTableView
{
    Q_OBJECT

public:
    CListRowModel& Model() const { return *m_pModel; }

    int GetItemCount() const;
    // The id of a row; -1 outside the rows.
    int GetItemData(int row) const;
    // The first selected row, -1 when none is.
    int GetSelectedIndex() const;
    // Selects the row and makes it the focused one; -1 clears the selection.
    void SelectItem(int row);
    void DeleteAll();

    // A column width of the design, in pixels for a font of 5 pixels' average
    // character width, for the list's font: wider fonts widen the columns
    // alike, so headers and dates fit.
    int ScaledWidth(int designed) const;

signals:
    void RowActivated(int id);

protected:
    CRecordList(std::vector<ListColumn> columns, QWidget* parent);

    // The id of the first selected row; -1 when none is.
    int SelectedRowId() const;
    // The id of the focused row while it is also selected; -1 otherwise.
    int FocusedSelectedRowId() const;
    // Takes the widths of a column table of the same columns.
    void SetColumnWidths(const std::vector<ListColumn>& columns);
    // Shows new rows; the selection is cleared. A right-aligned column (a
    // number) widens to show its widest text whole.
    void SetRows(std::vector<ListRow> rows);

    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnDoubleClicked(const QModelIndex& index);

    CListRowModel* m_pModel;
};
