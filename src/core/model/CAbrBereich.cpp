#include "core/model/CAbrBereich.h"

#include "core/db/CDb.h"

bool CAbrBereich::GetAG(CDb& db, CAG& ag) const
{
    return db.GetAG(ag, Auftraggeber_ID);
}

bool CAbrBereich::GetAN(CDb& db, CAN& an) const
{
    return db.GetAN(an, Auftragnehmer_ID);
}
