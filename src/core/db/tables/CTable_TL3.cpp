/*
 * Binds the name column and the id column of partial-work list 3.
 */
#include "core/db/tables/CTable_TL3.h"

CTable_TL3::CTable_TL3(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_TL3::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Teilleistung3", Teilleistung3);
    fx.Field("Teilleistung3_ID", Teilleistung3_ID);
}
