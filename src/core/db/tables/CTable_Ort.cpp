/*
 * Binds the place id column and the place name column.
 */
#include "core/db/tables/CTable_Ort.h"

CTable_Ort::CTable_Ort(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Ort::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Ort_ID", Ort_ID);
    fx.Field("Ort", Ort);
}
