/*
 * Binds the name column and the id column of partial-work list 2.
 */
#include "core/db/tables/CTable_TL2.h"

CTable_TL2::CTable_TL2(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_TL2::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Teilleistung2", Teilleistung2);
    fx.Field("Teilleistung2_ID", Teilleistung2_ID);
}
