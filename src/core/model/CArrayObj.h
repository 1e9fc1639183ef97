#pragma once
// Owning array of objects, stored as new rows with the keys they carry.

#include "core/model/CArrayOwner.h"
#include "core/model/CBLObjekt.h"

class CArrayObj : public CArrayOwner<CBLObjekt>
{
public:
    // Adds every element unchanged, all in one transaction; false (nothing
    // stored) when an add fails.
    bool SaveAll();
};
