#pragma once
// The step objects of one upgrade run, made before the structure pass and
// kept until the data pass has ended.

#include "core/db/upgrade/CUpdate01.h"
#include "core/db/upgrade/CUpdate02.h"
#include "core/db/upgrade/CUpdate03.h"
#include "core/db/upgrade/CUpdate05.h"
#include "core/db/upgrade/CUpdate07.h"

class UpgradeSteps
{
public:
    explicit UpgradeSteps(DaoDatabase& db)
        : u01(db)
        , u02(db)
        , u03(db)
        , u05(db)
        , u07(db)
    {
    }

    CUpdate01 u01;
    CUpdate02 u02;
    CUpdate03 u03;
    CUpdate05 u05;
    CUpdate07 u07;
};
