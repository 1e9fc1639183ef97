/*
 * Binds the method name and id columns. The display text is the bare name, and the id widens from
 * 16 bits.
 */
#include "core/db/tables/CTable_Messmethode.h"

CTable_Messmethode::CTable_Messmethode(DaoDatabase& db) : CSmallTableData(db) {}

void CTable_Messmethode::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Messmethode", Messmethode);
    fx.Field("Messmethode_ID", Messmethode_ID);
}

QString CTable_Messmethode::GetDisplayText() const
{
    return Messmethode;
}

int CTable_Messmethode::GetID() const
{
    return Messmethode_ID;
}
