/*
 * Looks up the area's client and contractor by their stored ids, returning the database's result.
 */
#include "model/CAbrBereich.h"

#include "db/CDb.h"

bool CAbrBereich::GetAG(CDb& db, CAG& ag) const
{
    return db.GetAG(ag, Auftraggeber_ID);
}

bool CAbrBereich::GetAN(CDb& db, CAN& an) const
{
    return db.GetAN(an, Auftragnehmer_ID);
}
