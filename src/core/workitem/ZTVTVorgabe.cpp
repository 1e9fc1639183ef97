#include "core/workitem/ZTVTVorgabe.h"

#include "core/db/CDb.h"
#include "core/model/CBauleistung.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"

namespace {

bool ReadZTVA(CDb& db, int ztvaId, CZTVA& ztva)
{
    ztva.ZTV_Asphalt_ID = ztvaId;
    return ztvaId >= 0 && db.GetZTVA(ztva);
}

// The row's ZTVT id when it names a ZTVT row; a list locked on nothing
// would leave the user no choice at all.
int ExistingZTVT(CDb& db, const CZTVA& ztva)
{
    if (ztva.def_ZTVT_ID < 0)
        return -1;
    CZTVT ztvt;
    ztvt.ZTVT_ID = ztva.def_ZTVT_ID;
    return db.GetZTVT(ztvt) ? ztva.def_ZTVT_ID : -1;
}

} // namespace

int ForcedZTVT(CDb& db, int ztvaId)
{
    CZTVA ztva;
    if (!ReadZTVA(db, ztvaId, ztva) || ztva.IsNamedSeparately())
        return -1;
    return ExistingZTVT(db, ztva);
}

void SetZTVAsphalt(CDb& db, CBauleistung& bauleistung, int16_t ztvaId)
{
    bauleistung.ZTV_Asphalt_ID = ztvaId;
    const int forced = ForcedZTVT(db, ztvaId);
    if (forced >= 0)
        bauleistung.ZTVT_ID = static_cast<int16_t>(forced);
}

int ForcedZTVTOfEdition07(CDb& db, int ztvaId)
{
    CZTVA ztva;
    if (!ReadZTVA(db, ztvaId, ztva) || ztva.eigene_Def || ztva.Fassung != QStringLiteral("07"))
        return -1;
    return ExistingZTVT(db, ztva);
}
