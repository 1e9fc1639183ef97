/*
 * Stores billing areas under fresh ids from the area table's free-id sequence.
 */
#include "core/model/CArrayAbrBer.h"

#include "core/db/CDb.h"
#include "core/db/FreeIdSequence.h"

int32_t CArrayAbrBer::GetFreeID() const
{
    return LowestFreeId(FreeIdTable::AbrBer);
}

bool CArrayAbrBer::SaveAll()
{
    return SaveWithFreeIds(FreeIdTable::AbrBer, [](CDb& db, CAbrBereich& bereich, int32_t id) {
        // The sequence yields an int32_t, while the area key is 16-bit, so the id is narrowed.
        bereich.AbrBer_ID = static_cast<int16_t>(id);
        return db.AddAbrBereich(bereich);
    });
}
