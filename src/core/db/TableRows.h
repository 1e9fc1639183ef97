#pragma once
// Reading a "Messpunkt" or "Messung" row from a query that selects the
// table's columns in its record's order, so every query that reads points
// or measurements maps them alike:
//   Messpunkt: Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, Flaeche_Decke,
//              Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2, Bemerkungen
//   Messung:   Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1 .. Schicht5,
//              Hoehe3, HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5, LageZurAchse

#include "core/model/MessungData.h"
#include "core/model/MesspunktData.h"

class DaoStatement;

// The point in the current row of row, its columns from `first` on.
Messpunkt_Data ReadMesspunktRow(const DaoStatement& row, int first = 0);
// The measurement in the current row of row, its columns from `first` on.
Messung_Data ReadMessungRow(const DaoStatement& row, int first = 0);
