#pragma once
// Owning array of measuring points, stored as new rows with the keys they carry.

#include "model/CArrayOwner.h"
#include "evaluation/CMesspunkt.h"

class CArrayMpkt : public CArrayOwner<CMesspunkt>
{
public:
    // Adds every element unchanged, all in one transaction; false (nothing
    // stored) when an add fails.
    bool SaveAll();
};
