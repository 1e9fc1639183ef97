/*
 * Binds the four Auftragnehmer columns to CTable_AN's members and gives AN1 as the list text and
 * Auftragnehmer_ID as the id.
 */
#include "core/db/tables/CTable_AN.h"

CTable_AN::CTable_AN(DaoDatabase& db) : CSmallTableData(db) {}

void CTable_AN::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Auftragnehmer_ID", Auftragnehmer_ID);
    fx.Field("AN1", AN1);
    fx.Field("AN2", AN2);
    fx.Field("AN3", AN3);
}

QString CTable_AN::GetDisplayText() const
{
    return AN1;
}

int CTable_AN::GetID() const
{
    return Auftragnehmer_ID;
}
