#include "gui/controls/CListObjekte.h"

#include "gui/controls/CListRowModel.h"
#include "core/db/CDb.h"
#include "core/db/lists/RecordListRows.h"

CListObjekte::CListObjekte(QWidget* parent) : CRecordList(ObjektColumns(0), parent) {}

void CListObjekte::Init(CDb& db, int32_t bauleistungId, bool profilNr, bool plusNotation)
{
    db.ReloadObjekte(bauleistungId);
    Fill(db, profilNr, plusNotation);
}

void CListObjekte::Fill(const CDb& db, bool profilNr, bool plusNotation)
{
    std::vector<ListRow> rows = ObjektRows(db, profilNr, plusNotation);
    SetColumnWidths(ObjektColumns(static_cast<int>(rows.size())));
    SetRows(std::move(rows));
    // CDb keeps the list by start station already; objects with one start
    // keep its order.
    Model().Sort(1, true);
}
