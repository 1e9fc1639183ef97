#include "core/workitem/ZTVTVorgabe.h"

#include "core/db/CDb.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"

int ForcedZTVT(CDb& db, int ztvaId)
{
    if (ztvaId < 0)
        return -1;
    CZTVA ztva;
    ztva.ZTV_Asphalt_ID = ztvaId;
    if (!db.GetZTVA(ztva) || ztva.IsNamedSeparately() || ztva.def_ZTVT_ID < 0)
        return -1;
    CZTVT ztvt;
    ztvt.ZTVT_ID = ztva.def_ZTVT_ID;
    return db.GetZTVT(ztvt) ? ztva.def_ZTVT_ID : -1;
}
