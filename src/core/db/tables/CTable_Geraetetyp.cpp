/*
 * Binds the five device columns and builds the list text from the type, name and last calibration.
 */
#include "core/db/tables/CTable_Geraetetyp.h"

CTable_Geraetetyp::CTable_Geraetetyp(DaoDatabase& db) : CSmallTableData(db) {}

void CTable_Geraetetyp::DoFieldExchange(DaoFieldExchange& fx)
{
    fx.Field("Geraetetyp", Geraetetyp);
    fx.Field("Geraetetyp_ID", Geraetetyp_ID);
    fx.Field("Geraetename", Geraetename);
    fx.Field("Lastcalib", Lastcalib);
    fx.Field("Info", Info);
}

QString CTable_Geraetetyp::GetDisplayText() const
{
    // The type always leads. For type A, an empty name and calibration C, the text is "A, C": an
    // empty part adds no separator.
    QString text = Geraetetyp;
    if (!Geraetename.isEmpty())
        text += QStringLiteral(", ") + Geraetename;
    if (!Lastcalib.isEmpty())
        text += QStringLiteral(", ") + Lastcalib;
    return text;
}

int CTable_Geraetetyp::GetID() const
{
    return Geraetetyp_ID;
}
