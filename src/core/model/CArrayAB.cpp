/*
 * Finds sheets by Aufmassblatt_ID and stores them under fresh ids from the sheet table's free-id
 * sequence.
 */
#include "core/model/CArrayAB.h"

#include "core/db/CDb.h"
#include "core/db/FreeIdSequence.h"

int CArrayAB::FindIndex(int32_t id) const
{
    return FindIndexBy(id, [](const CAufmassblatt& a) { return a.Aufmassblatt_ID; });
}

int32_t CArrayAB::GetFreeID() const
{
    return LowestFreeId(FreeIdTable::Aufmassblatt);
}

bool CArrayAB::SaveAll()
{
    return SaveWithFreeIds(FreeIdTable::Aufmassblatt, [](CDb& db, CAufmassblatt& blatt, int32_t id) {
        // The id is written into the record before the add, so it stays set in memory even when
        // the transaction stores nothing.
        blatt.Aufmassblatt_ID = id;
        return db.AddAufmassblatt(blatt);
    });
}
