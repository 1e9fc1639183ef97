#pragma once
// Reading a "Messpunkt" row from a query that selects its eleven columns in
// Messpunkt_Data order (Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS,
// Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2,
// Bemerkungen), so every query that reads points maps them alike.

#include "model/MesspunktData.h"

class DaoStatement;

// The point in the current row of row, its columns from `first` on.
Messpunkt_Data ReadMesspunktRow(const DaoStatement& row, int first = 0);
