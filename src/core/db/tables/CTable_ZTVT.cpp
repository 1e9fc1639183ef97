/*
 * Binds the six ZTVT columns: id, Fassung, Vorschrift, eigene_Def and the two ATS limits.
 */
#include "core/db/tables/CTable_ZTVT.h"

CTable_ZTVT::CTable_ZTVT(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_ZTVT::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("ZTVT_ID", ZTVT_ID);
    fx.Field("Fassung", Fassung);
    fx.Field("Vorschrift", Vorschrift);
    fx.Field("eigene_Def", eigene_Def);
    fx.Field("ED_ATS", ED_ATS);
    fx.Field("AD_ATS", AD_ATS);
}
