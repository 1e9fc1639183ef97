#pragma once
// Owning array of work items, stored under the smallest free work-item ids.

#include "core/model/CArrayOwner.h"
#include "core/model/CBauleistung.h"

#include <cstdint>

class CArrayBL : public CArrayOwner<CBauleistung>
{
public:
    // Position of the first work item with this id; the size when none.
    int FindIndex(int32_t id) const;
    // The work item with this id, or nullptr.
    CBauleistung* FindID(int32_t id);
    int32_t GetID(int index) const { return GetAt(index).Bauleistung_ID; }
    // The smallest Bauleistung_ID from 0 upward that no stored work item
    // has; -1 (a new record) after an engine failure, which is shown.
    int32_t GetFreeID() const;
    // Gives every work item in order the smallest free id and adds it, all
    // in one transaction; false (nothing stored) when an add fails.
    bool SaveAll();
};
