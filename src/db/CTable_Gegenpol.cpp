/*
 * Recordset of counter-pole rows that exchanges the name and id columns. It supplies the display
 * text a list shows and a check against a fixed set of built-in names.
 */
#include "db/CTable_Gegenpol.h"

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
    return Gegenpol_ID;
}

bool CTable_Gegenpol::IsBuiltInName(const QString& name)
{
    // Matching is exact and case-sensitive, so a name differing only in spacing or case is not
    // built-in.
    static const char* const kBuiltIn[] = {"AL 30x50",     "AL 30x60", "AL 30x70", "AL 30x100",
                                           "AL 33x33",     "AL 16,5x16,5", "AL RO 07", "AL RO 12",
                                           "AL RO 30",     "ST RO 30"};
    for (const char* builtIn : kBuiltIn)
        if (name == QLatin1String(builtIn))
            return true;
    return false;
}
