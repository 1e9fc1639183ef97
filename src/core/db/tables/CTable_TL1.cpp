/*
 * Binds the name column and the id column of partial-work list 1.
 */
#include "core/db/tables/CTable_TL1.h"

CTable_TL1::CTable_TL1(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_TL1::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Teilleistung1", Teilleistung1);
    fx.Field("Teilleistung1_ID", Teilleistung1_ID);
}
