/*
 * Clear, IsEmpty and IsSameAs all work on the same three identifying texts, and IsSameWithInfo
 * adds Info to the comparison.
 */
#include "core/model/CGeraetetyp.h"

void CGeraetetyp::Clear()
{
    Geraetetyp.clear();
    Geraetename.clear();
    Lastcalib.clear();
}

bool CGeraetetyp::IsEmpty() const
{
    return Geraetetyp.isEmpty() && Geraetename.isEmpty() && Lastcalib.isEmpty();
}

bool CGeraetetyp::IsSameAs(const CGeraetetyp& other) const
{
    return Geraetetyp == other.Geraetetyp && Geraetename == other.Geraetename
           && Lastcalib == other.Lastcalib;
}

bool CGeraetetyp::IsSameWithInfo(const CGeraetetyp& other) const
{
    return IsSameAs(other) && Info == other.Info;
}

QString CGeraetetyp::GetReportText() const
{
    // With no device name only the type is shown, so no trailing ", " appears.
    if (Geraetename.isEmpty())
        return Geraetetyp;
    return Geraetetyp + QStringLiteral(", ") + Geraetename;
}
