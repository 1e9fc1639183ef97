/*
 * Binds the version number, its timestamp and the remark of a version row.
 */
#include "core/db/tables/CTable_Version.h"

CTable_Version::CTable_Version(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Version::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("VersNr", VersNr);
    fx.Field("Datum", Datum);
    fx.Field("Bemerkungen", Bemerkungen);
}
