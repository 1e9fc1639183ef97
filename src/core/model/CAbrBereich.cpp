/*
 * Reads a billing area's running-number bounds as a whole-number range, and fetches its client and
 * contractor rows through the database by the stored ids.
 */
#include "core/model/CAbrBereich.h"

#include "core/db/CDb.h"
#include "core/model/NumberText.h"

#include <algorithm>

bool CAbrBereich::HatPunkte(float von, float bis)
{
    // Only both bounds 0 count as empty; bounds 0 and 5 still cover 0..5.
    return von != 0.0f || bis != 0.0f;
}

bool CAbrBereich::Umfasst(float von, float bis, int lfdNr)
{
    if (!HatPunkte(von, bis))
        return false;
    const auto [unten, oben] = Nummern(von, bis);
    return unten <= lfdNr && lfdNr <= oben;
}

std::pair<int, int> CAbrBereich::Nummern(float von, float bis)
{
    return std::minmax(TruncateToInt(von), TruncateToInt(bis));
}

bool CAbrBereich::GetAG(CDb& db, CAG& ag) const
{
    return db.GetAG(ag, Auftraggeber_ID);
}

bool CAbrBereich::GetAN(CDb& db, CAN& an) const
{
    return db.GetAN(an, Auftragnehmer_ID);
}
