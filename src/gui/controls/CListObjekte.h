#pragma once
// The list of the objects of a work item in the work-item dialog: name,
// start and end station, whether values are taken there. It shows CDb's
// object list (CDb::m_Objekte) in its order, by start station; its header
// does not sort. With more than six objects the station columns narrow for
// the scroll bar.
//
// Use: construct, Init(db, workItemId, profilNr, plusNotation) once (loads
// the objects into CDb and fills), Fill(db, profilNr, plusNotation) after
// each change of the list or of the station notation; GetSelectedId() gives
// the object's LfdNr; RowActivated(lfdNr) on double click and Return.

#include "gui/controls/CRecordList.h"

#include <cstdint>

class CDb;

class CListObjekte : public CRecordList
{
    Q_OBJECT

public:
    explicit CListObjekte(QWidget* parent = nullptr);

    // Makes CDb load the work item's objects (a database failure is shown
    // there and leaves the list empty), then fills.
    void Init(CDb& db, int32_t bauleistungId, bool profilNr, bool plusNotation);
    // Lists CDb's object list with stations in the given notation; it reads
    // no database.
    void Fill(const CDb& db, bool profilNr, bool plusNotation);

    // The LfdNr of the focused object while it is selected, else -1.
    int GetSelectedId() const { return FocusedSelectedRowId(); }
};
