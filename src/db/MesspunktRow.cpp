/*
 * Maps eleven consecutive columns of the statement's current row, starting at first, into a
 * Messpunkt_Data. Every caller's SELECT must keep the column order given in the header.
 */
#include "db/MesspunktRow.h"

#include "platform/DaoStatement.h"

Messpunkt_Data ReadMesspunktRow(const DaoStatement& row, int first)
{
    Messpunkt_Data punkt;
    // The ID is read as 64-bit and narrowed to int32; LfdNr is read as a float, like the station
    // and the areas.
    punkt.Bauleistung_ID = static_cast<int32_t>(row.ColumnInt64(first));
    punkt.LfdNr = row.ColumnFloat(first + 1);
    punkt.Station = row.ColumnFloat(first + 2);
    punkt.LZA = row.ColumnText(first + 3);
    punkt.Flaeche_BS = row.ColumnFloat(first + 4);
    punkt.Flaeche_Decke = row.ColumnFloat(first + 5);
    punkt.Flaeche_DS = row.ColumnFloat(first + 6);
    punkt.Flaeche_Gesamt = row.ColumnFloat(first + 7);
    punkt.Flaeche_TS = row.ColumnFloat(first + 8);
    punkt.Flaeche_TS2 = row.ColumnFloat(first + 9);
    punkt.Bemerkungen = row.ColumnText(first + 10);
    return punkt;
}
