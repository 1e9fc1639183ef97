#pragma once
// Upgrade to version 1.4: TP D regulations get the flag eigene_Def, and the
// ZTV T regulation for asphalt surfacing is added.

#include "core/db/upgrade/CDbUpdate.h"

class CUpdate02 : public CDbUpdate
{
public:
    using CDbUpdate::CDbUpdate;

    // Structure: the column eigene_Def of "TPD".
    bool AddEigeneDefField();
    // Data: the ZTV T row, then the flags of the TP D rows.
    bool Update();

private:
    void AddZTVTAsphaltoberbau();
    void SetTPDEigeneDef();
};
