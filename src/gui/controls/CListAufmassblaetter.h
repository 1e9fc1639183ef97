#pragma once
// The list of the measurement sheets of a work item on the selection view:
// number, stations, measured series, place, dates and remarks, and which of
// the work item's layers the sheets measure. A fill sorts by number in the
// run's direction (CDb::m_bSortAufmassblattAsc); a header click sorts by that
// column: the column clicked last (g_nSortColumnAufmassblatt, kept for the
// run) reverses, another one sorts ascending.
//
// Use: construct, Fill(db, workItemId) after every change, DeleteAll() when
// no work item is chosen; GetSelectedId() and GetMeasuredLayers() (for the
// work-item dialog); RowActivated(id) on double click and Return.

#include "gui/controls/CRecordList.h"
#include "core/db/lists/RecordListRows.h"

#include <cstdint>

class CDb;

// The column of the last header click on a sheet list; -1 until the first.
extern int g_nSortColumnAufmassblatt;

class CListAufmassblaetter : public CRecordList
{
    Q_OBJECT

public:
    explicit CListAufmassblaetter(QWidget* parent = nullptr);

    // Lists the sheets of the work item and makes CDb load that work item's
    // objects. A database failure is shown; the list is then empty and the
    // result false. The CDb is kept for the sort direction of header clicks.
    bool Fill(CDb& db, int32_t bauleistungId);

    // The id of the selected sheet; -1 when none is selected.
    int GetSelectedId() const { return SelectedRowId(); }
    // The layers the listed sheets measure (false for each layer the work
    // item lacks), as of the last fill.
    const MeasuredLayers& GetMeasuredLayers() const { return m_measured; }

    void OnColumnClick(int column);

private:
    CDb* m_pDatabase = nullptr;
    MeasuredLayers m_measured;
};
