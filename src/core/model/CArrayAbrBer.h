#pragma once
// Owning array of billing areas, stored under the smallest free area ids.

#include "core/model/CAbrBereich.h"
#include "core/model/CArrayOwner.h"

#include <cstdint>

class CArrayAbrBer : public CArrayOwner<CAbrBereich>
{
public:
    // The smallest AbrBer_ID from 0 upward that no stored area has; -1
    // (a new record) after an engine failure, which is shown.
    int32_t GetFreeID() const;
    // Gives every area in order the smallest free id and adds it, all in one
    // transaction; false (nothing stored) when an add fails.
    bool SaveAll();
};
