/*
 * Binds the four Auftraggeber columns to CTable_AG's members and gives AG1 as the list text and
 * Auftraggeber_ID as the id.
 */
#include "core/db/tables/CTable_AG.h"

CTable_AG::CTable_AG(DaoDatabase& db) : CSmallTableData(db) {}

void CTable_AG::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Auftraggeber_ID", Auftraggeber_ID);
    fx.Field("AG1", AG1);
    fx.Field("AG2", AG2);
    fx.Field("AG3", AG3);
}

QString CTable_AG::GetDisplayText() const
{
    return AG1;
}

int CTable_AG::GetID() const
{
    return Auftraggeber_ID;
}
