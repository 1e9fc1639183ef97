#pragma once
// One object of a work item: a named station range (km) with its position
// text and whether measured values are taken there.

#include <QString>
#include <cstdint>

class CBLObjekt
{
public:
    int32_t Bauleistung_ID = 0;
    int16_t LfdNr = 0;
    float Station_Anfang = 0;
    float Station_Ende = 0;
    QString LZA;
    bool Messwerte_erfassen = false;
    QString Name;

    bool operator==(const CBLObjekt&) const = default;
};
