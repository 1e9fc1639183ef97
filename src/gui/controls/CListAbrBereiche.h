#pragma once
// The list of the billing areas of one work item in the billing-area dialog:
// running-number range, stations, client and cost centre. A fill sorts by
// running number in the run's direction (CDb::m_bSortAbrBerAsc); a header
// click sorts by that column: the column clicked last (g_nSortColumnAbrBer,
// kept for the run) reverses, another one sorts ascending. With more than six
// areas the client and cost-centre columns narrow for the scroll bar.
//
// Use: construct, Init(db, workItemId) once (it fills), Fill(db) after each
// change; GetSelectedId() before acting on an area; RowActivated(id) on
// double click and Return.

#include "gui/controls/CRecordList.h"

#include <cstdint>

class CDb;

// The column of the last header click on a billing-area list; -1 until the first.
extern int g_nSortColumnAbrBer;

class CListAbrBereiche : public CRecordList
{
    Q_OBJECT

public:
    explicit CListAbrBereiche(QWidget* parent = nullptr);

    // Keeps the work item and fills; false as Fill.
    bool Init(CDb& db, int32_t bauleistungId);
    // Lists the work item's areas again. A database failure is shown; the
    // list is then empty and the result false.
    bool Fill(CDb& db);

    // The id of the focused area while it is selected, else -1: the dialog
    // deletes at once and must act only on an area the user sees chosen.
    int GetSelectedId() const { return FocusedSelectedRowId(); }

    void OnColumnClick(int column);

private:
    CDb* m_pDatabase = nullptr;
    int32_t m_nBauleistungID = -1;
};
