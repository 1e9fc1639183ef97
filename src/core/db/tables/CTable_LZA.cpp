/*
 * Binds the two columns of a position scheme to LZA_ID and LZA.
 */
#include "core/db/tables/CTable_LZA.h"

CTable_LZA::CTable_LZA(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_LZA::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("LZA_ID", LZA_ID);
    fx.Field("LZA", LZA);
}
