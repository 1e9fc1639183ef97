#include "core/model/CAbrBereich.h"

#include "core/db/CDb.h"
#include "core/model/NumberText.h"

bool CAbrBereich::HatPunkte(float von, float bis)
{
    return von != 0.0f || bis != 0.0f;
}

bool CAbrBereich::Umfasst(float von, float bis, int lfdNr)
{
    return HatPunkte(von, bis) && TruncateToInt(von) <= lfdNr && lfdNr <= TruncateToInt(bis);
}

bool CAbrBereich::GetAG(CDb& db, CAG& ag) const
{
    return db.GetAG(ag, Auftraggeber_ID);
}

bool CAbrBereich::GetAN(CDb& db, CAN& an) const
{
    return db.GetAN(an, Auftragnehmer_ID);
}
