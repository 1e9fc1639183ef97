/*
 * Fills one point or measurement record from the current result row, reading its columns in the
 * record's order from offset `first`, so a query that selects both can read each from its own
 * offset.
 */
#include "core/db/TableRows.h"

#include "core/platform/DaoStatement.h"

Messpunkt_Data ReadMesspunktRow(const DaoStatement& row, int first)
{
    Messpunkt_Data punkt;
    // The column is read as 64 bits and narrowed to the 32-bit id.
    punkt.Bauleistung_ID = static_cast<int32_t>(row.ColumnInt64(first));
    // Read as a float, so an inserted point's fractional number comes through unchanged.
    punkt.LfdNr = row.ColumnFloat(first + 1);
    punkt.Station = row.ColumnFloat(first + 2);
    punkt.LZA = row.ColumnText(first + 3);
    punkt.Flaeche_BS = row.ColumnDouble(first + 4);
    punkt.Flaeche_Decke = row.ColumnDouble(first + 5);
    punkt.Flaeche_DS = row.ColumnDouble(first + 6);
    punkt.Flaeche_Gesamt = row.ColumnDouble(first + 7);
    punkt.Flaeche_TS = row.ColumnDouble(first + 8);
    punkt.Flaeche_TS2 = row.ColumnDouble(first + 9);
    punkt.Bemerkungen = row.ColumnText(first + 10);
    return punkt;
}

Messung_Data ReadMessungRow(const DaoStatement& row, int first)
{
    Messung_Data messung;
    // The first column of a measurement is its sheet's id, narrowed from 64 bits in the same way.
    messung.Aufmassblatt_ID = static_cast<int32_t>(row.ColumnInt64(first));
    messung.LfdNr = row.ColumnFloat(first + 1);
    messung.Bemerkungen = row.ColumnText(first + 2);
    messung.Schicht1 = row.ColumnFloat(first + 3);
    messung.Schicht2 = row.ColumnFloat(first + 4);
    messung.Schicht3 = row.ColumnFloat(first + 5);
    messung.Schicht4 = row.ColumnFloat(first + 6);
    messung.Schicht5 = row.ColumnFloat(first + 7);
    messung.Hoehe3 = row.ColumnDouble(first + 8);
    messung.HoeheDeckbuch = row.ColumnDouble(first + 9);
    messung.HoeheDecke = row.ColumnDouble(first + 10);
    messung.Hoehe4 = row.ColumnDouble(first + 11);
    messung.Hoehe5 = row.ColumnDouble(first + 12);
    // The position comes as an integer column and is narrowed to 32 bits.
    messung.LageZurAchse = static_cast<int32_t>(row.ColumnInt64(first + 13));
    return messung;
}
