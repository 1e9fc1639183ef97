#pragma once
// The word a store, an import or a sheet delete says when the run rule of
// the billing areas (LfdNrUmzug) made an area take in measuring points that
// were there before and that it did not cover: one message naming each such
// area as the area list shows it, the points it covers now and those that
// came in, so the user can correct it in the area dialog.

#include <cstdint>
#include <vector>

class CDb;

// An area that took in points: its id and their new numbers, ascending.
struct BereichsAufnahme
{
    int16_t abrBerId = -1;
    std::vector<float> punkte;
};

// Shows the message for the areas of the work item, once the writes that
// moved them are kept; nothing when there are none.
void ZeigeBereichsHinweis(CDb& db, int32_t bauleistungId,
                          const std::vector<BereichsAufnahme>& aufnahmen);
