#pragma once
// The row of table "Messpunkt" (a measuring point of a work item), in
// exchange order. A new row holds 0 and empty texts.

#include <QString>

#include <cmath>
#include <cstdint>

// A running number with a fractional part marks an inserted point: a remark
// between two measuring points (older versions made them), which takes no
// whole number of its sheet's block and is no measuring point of the
// evaluation.
inline bool IsInsertedPoint(float lfdNr)
{
    return lfdNr > std::trunc(lfdNr);
}

struct Messpunkt_Data
{
    int32_t Bauleistung_ID = 0;
    float LfdNr = 0; // a fractional part marks an inserted point
    float Station = 0; // km
    QString LZA;
    // Partial areas in m² with two decimals, in doubles as the deduction's
    // areas (CAbzugsberechnung).
    double Flaeche_BS = 0;
    double Flaeche_Decke = 0;
    double Flaeche_DS = 0;
    double Flaeche_Gesamt = 0;
    double Flaeche_TS = 0;
    double Flaeche_TS2 = 0;
    QString Bemerkungen;

    // All eleven columns.
    bool operator==(const Messpunkt_Data&) const = default;
};
