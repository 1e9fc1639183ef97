#pragma once
// Upgrade to version 1.7: ZTV Asphalt regulations name their ZTV T
// regulation; the two ZTV T rows of 1995 and the two ZTV Asphalt rows of
// 2007 are added where missing.

#include "core/db/upgrade/BuiltInRows.h"
#include "core/db/upgrade/CDbUpdate.h"

class CUpdate05 : public CDbUpdate
{
public:
    using CDbUpdate::CDbUpdate;

    // Structure: the column def_ZTVT_ID of "ZTV_Asphalt".
    bool AddDefZTVTField();
    // Data: finds or adds the ZTV T rows and adds the ZTV Asphalt rows.
    bool Update();

private:
    // The id of the ZTV T row equal to row in texts, flag and values, added
    // with the smallest free id when there is none.
    int FindOrAddZTVT(const BuiltInRows::ZtvtRow& row);
    void AddZTVA(const BuiltInRows::ZtvaRow& row, int defZtvtId);
};
