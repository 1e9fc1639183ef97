#pragma once
// The row of table "Messpunkt" (a measuring point of a work item), in
// exchange order. A new row holds 0 and empty texts.

#include <QString>

#include <cstdint>

struct Messpunkt_Data
{
    int32_t Bauleistung_ID = 0;
    float LfdNr = 0; // a fractional part marks an inserted point
    float Station = 0; // km
    QString LZA;
    float Flaeche_BS = 0; // partial areas, m²
    float Flaeche_Decke = 0;
    float Flaeche_DS = 0;
    float Flaeche_Gesamt = 0;
    float Flaeche_TS = 0;
    float Flaeche_TS2 = 0;
    QString Bemerkungen;

    // All eleven columns.
    bool operator==(const Messpunkt_Data&) const = default;
};
