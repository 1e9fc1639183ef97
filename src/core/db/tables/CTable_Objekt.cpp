/*
 * Binds the seven object columns: work item, running number, name, station range, position scheme
 * and a capture flag.
 */
#include "core/db/tables/CTable_Objekt.h"

CTable_Objekt::CTable_Objekt(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_Objekt::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Bauleistung_ID", Bauleistung_ID);
    fx.Field("Station_Anfang", Station_Anfang);
    fx.Field("Station_Ende", Station_Ende);
    fx.Field("LZA", LZA);
    fx.Field("Messwerte_erfassen", Messwerte_erfassen);
    fx.Field("LfdNr", LfdNr);
    fx.Field("Name", Name);
}
