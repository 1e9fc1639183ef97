#pragma once
// Owning array of measuring points, stored as new rows with the keys they carry.

#include "core/model/CArrayOwner.h"
#include "core/evaluation/CMesspunkt.h"

class CArrayMpkt : public CArrayOwner<CMesspunkt>
{
public:
    // Adds every element unchanged, all in one transaction; false (nothing
    // stored) when an add fails.
    bool SaveAll();
};
