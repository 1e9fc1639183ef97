/*
 * Binds the currency id, held in eight bits, and the currency name.
 */
#include "core/db/tables/CTable_Waehrung.h"

CTable_Waehrung::CTable_Waehrung(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Waehrung::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Waehrungs_ID", Waehrungs_ID);
    fx.Field("Waehrung", Waehrung);
}
