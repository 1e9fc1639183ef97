/*
 * Binds the two Gegenpol columns and supplies the text and id that the CSmallTableData overrides
 * return. It also tests a name against the built-in list BuiltInRows::kGegenpole.
 */
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/db/upgrade/BuiltInRows.h"

CTable_Gegenpol::CTable_Gegenpol(DaoDatabase& db) : CSmallTableData(db) {}

void CTable_Gegenpol::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Gegenpol", Gegenpol);
    fx.Field("Gegenpol_ID", Gegenpol_ID);
}

QString CTable_Gegenpol::GetDisplayText() const
{
    // "<leer>" stands for the empty counter-pole and is listed as a blank.
    return Gegenpol == QLatin1String("<leer>") ? QStringLiteral(" ") : Gegenpol;
}

int CTable_Gegenpol::GetID() const
{
    // The 16-bit column id widens to int unchanged.
    return Gegenpol_ID;
}

bool CTable_Gegenpol::IsBuiltInName(const QString& name)
{
    // A linear scan that stops at the first match; each built-in name is a C string read as
    // Latin-1 through QLatin1String.
    for (const BuiltInRows::NamedRow& builtIn : BuiltInRows::kGegenpole)
        if (name == QLatin1String(builtIn.name))
            return true;
    return false;
}
