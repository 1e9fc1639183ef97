/*
 * Binds the four TPD columns: id, Vorschrift, Fassung and the eigene_Def flag.
 */
#include "core/db/tables/CTable_TPD.h"

CTable_TPD::CTable_TPD(DaoDatabase& db) : DaoRecordset(db) {}

void CTable_TPD::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("TPD_ID", TPD_ID);
    fx.Field("Vorschrift", Vorschrift);
    fx.Field("Fassung", Fassung);
    fx.Field("eigene_Def", eigene_Def);
}
