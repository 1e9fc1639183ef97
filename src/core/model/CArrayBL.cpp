/*
 * Finds work items by Bauleistung_ID and stores them under fresh ids from the work-item table's
 * free-id sequence.
 */
#include "core/model/CArrayBL.h"

#include "core/db/CDb.h"
#include "core/db/FreeIdSequence.h"

namespace {

int32_t KeyOf(const CBauleistung& bl)
{
    return bl.Bauleistung_ID;
}

} // namespace

int CArrayBL::FindIndex(int32_t id) const
{
    return FindIndexBy(id, KeyOf);
}

CBauleistung* CArrayBL::FindID(int32_t id)
{
    const int index = FindIndex(id);
    // FindIndex reports a miss as the size, which becomes nullptr here.
    return index < GetSize() ? &GetAt(index) : nullptr;
}

int32_t CArrayBL::GetFreeID() const
{
    return LowestFreeId(FreeIdTable::Bauleistung);
}

bool CArrayBL::SaveAll()
{
    return SaveWithFreeIds(FreeIdTable::Bauleistung, [](CDb& db, CBauleistung& bl, int32_t id) {
        bl.Bauleistung_ID = id;
        return db.AddBauleistung(bl);
    });
}
