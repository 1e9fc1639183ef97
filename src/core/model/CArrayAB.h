#pragma once
// Owning array of measurement sheets, stored under the smallest free sheet
// ids.

#include "core/model/CArrayOwner.h"
#include "core/model/CAufmassblatt.h"

#include <cstdint>

class CArrayAB : public CArrayOwner<CAufmassblatt>
{
public:
    // Position of the first sheet with this id; the size when none.
    int FindIndex(int32_t id) const;
    int32_t GetID(int index) const { return GetAt(index).Aufmassblatt_ID; }
    // The smallest Aufmassblatt_ID from 0 upward that no stored sheet has;
    // -1 (a new record) after an engine failure, which is shown.
    int32_t GetFreeID() const;
    // Gives every sheet in order the smallest free id and adds it, all in
    // one transaction; false (nothing stored) when an add fails.
    bool SaveAll();
};
