#pragma once
// One ZTV T-StB regulation row with its tolerances for asphalt base courses:
// ED_ATS for single values (cm below SD) and AD_ATS for the mean (% below SD).

#include "core/model/Dezimal.h"

#include <QString>
#include <cstdint>

class CZTVT
{
public:
    int32_t ZTVT_ID = -1;
    QString Vorschrift;
    QString Fassung;
    bool eigene_Def = false;
    float ED_ATS = 0;
    float AD_ATS = 0;

    // Tolerance of single values, cm, as its one-decimal figure (a stored
    // 1.15 is 1.2, as the editor shows it and SdText prints it).
    Dezimal GetTolerance() const;
    // "SD - 1.5".
    QString SdText() const;
    // Factor of SD that the mean must reach: (100 - AD_ATS) / 100.
    Dezimal GetFactor() const;
    // That factor as "0.95 x SD", also "1.00 x SD" for no tolerance.
    QString FactorText() const;
};
