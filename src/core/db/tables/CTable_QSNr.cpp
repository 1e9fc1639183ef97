/*
 * Binds the id column and the number text column of QSNr.
 */
#include "core/db/tables/CTable_QSNr.h"

CTable_QSNr::CTable_QSNr(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_QSNr::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("QSNr_ID", QSNr_ID);
    fx.Field("QSNr", QSNr);
}
