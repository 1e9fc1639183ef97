#pragma once
// Owning array of deduction parameters, stored as new rows with the keys they carry.

#include "core/model/CArrayOwner.h"
#include "core/model/CAbzugsberechnung.h"

class CArrayAbzug : public CArrayOwner<CAbzugsberechnung>
{
public:
    // Adds every element unchanged, all in one transaction; false (nothing
    // stored) when an add fails.
    bool SaveAll();
};
