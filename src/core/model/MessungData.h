#pragma once
// The row of table "Messung" (one measurement row of a sheet), in the
// record's own order. A new row holds 0 and empty texts, and LageZurAchse
// "not set".

#include <QString>

#include <cstdint>

struct Messung_Data
{
    static constexpr int32_t kLageNichtGesetzt = -99999999;

    int32_t Aufmassblatt_ID = 0;
    float LfdNr = 0; // running number of the measuring point in the work item
    QString Bemerkungen;
    float Schicht1 = 0; // measured value of series 1..5, cm; -1 missing, 0 not measured
    float Schicht2 = 0;
    float Schicht3 = 0;
    float Schicht4 = 0;
    float Schicht5 = 0;
    double Hoehe3 = 0; // levelling heights
    double HoeheDeckbuch = 0;
    double HoeheDecke = 0;
    double Hoehe4 = 0;
    double Hoehe5 = 0;
    int32_t LageZurAchse = kLageNichtGesetzt;
};
