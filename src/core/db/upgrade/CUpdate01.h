#pragma once
// Upgrade to version 1.2: billing areas get the stations of their first and
// last running number.

#include "core/db/upgrade/CDbUpdate.h"

class CUpdate01 : public CDbUpdate
{
public:
    using CDbUpdate::CDbUpdate;

    // Structure: the columns Station_Anfang and Station_Ende.
    bool AddStationFields();
    // Data: each billing area takes the stations of the measuring points of
    // its work item with its running numbers; 0 where there is none.
    bool Update();
};
