#pragma once
// Rows of small work items written straight into a database through the
// table recordsets, for the evaluation tests and the evaluation benchmark.

#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/db/tables/CTable_Messpunkt.h"
#include "core/db/tables/CTable_Messung.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/platform/DaoDatabase.h"

#include <array>
#include <cstdint>

// Adds one row to Table; fill(table) sets the bound members.
template <class Table, class Fill> void InsertRow(DaoDatabase& db, Fill&& fill)
{
    Table table(db);
    table.Open();
    table.AddNew();
    fill(table);
    table.Update();
}

inline void InsertBauleistung(DaoDatabase& db, const Bauleistung_Data& row)
{
    InsertRow<CTable_Bauleistung>(db, [&](CTable_Bauleistung& t) { t.m_Row = row; });
}

inline void InsertAufmassblatt(DaoDatabase& db, const Aufmassblatt_Data& row)
{
    InsertRow<CTable_Aufmassblatt>(db, [&](CTable_Aufmassblatt& t) { t.m_Row = row; });
}

inline void InsertMesspunkt(DaoDatabase& db, int32_t bauleistungID, float lfdNr, float station,
                            const QString& lza = QString())
{
    InsertRow<CTable_Messpunkt>(db, [&](CTable_Messpunkt& t) {
        t.m_Row = Messpunkt_Data();
        t.m_Row.Bauleistung_ID = bauleistungID;
        t.m_Row.LfdNr = lfdNr;
        t.m_Row.Station = station;
        t.m_Row.LZA = lza;
    });
}

inline void InsertMessung(DaoDatabase& db, int32_t aufmassblattID, float lfdNr,
                          const std::array<float, 5>& werte)
{
    InsertRow<CTable_Messung>(db, [&](CTable_Messung& t) {
        t.m_Row = Messung_Data();
        t.m_Row.Aufmassblatt_ID = aufmassblattID;
        t.m_Row.LfdNr = lfdNr;
        t.m_Row.Schicht1 = werte[0];
        t.m_Row.Schicht2 = werte[1];
        t.m_Row.Schicht3 = werte[2];
        t.m_Row.Schicht4 = werte[3];
        t.m_Row.Schicht5 = werte[4];
    });
}

// A sheet of a work item with the given layer masks.
inline Aufmassblatt_Data MakeSheet(int32_t id, int32_t bauleistungID,
                                   const std::array<uint8_t, 5>& masks = {1, 3, 11, 15, 31})
{
    Aufmassblatt_Data sheet;
    sheet.Aufmassblatt_ID = id;
    sheet.Bauleistung_ID = bauleistungID;
    sheet.MessType1 = masks[0];
    sheet.MessType2 = masks[1];
    sheet.MessType3 = masks[2];
    sheet.MessType4 = masks[3];
    sheet.MessType5 = masks[4];
    return sheet;
}

// Regulation rows 1 of a work item the benchmarks evaluate: ZTV Asphalt 07
// with 10 % single-value tolerances, ZTVT 95 with a base-course tolerance.
inline void InsertBenchRegulations(DaoDatabase& db)
{
    InsertRow<CTable_ZTVA>(db, [](CTable_ZTVA& t) {
        t.ZTV_Asphalt_ID = 1;
        t.Vorschrift = QStringLiteral("ZTV Asphalt - StB 07");
        t.Fassung = QStringLiteral("07");
        t.ED_DE = 10;
        t.ED_DEBI = 10;
        t.ED_DEBIATS = 10;
    });
    InsertRow<CTable_ZTVT>(db, [](CTable_ZTVT& t) {
        t.ZTVT_ID = 1;
        t.Vorschrift = QStringLiteral("ZTVT - StB 95");
        t.ED_ATS = 1.5f;
        t.AD_ATS = 5;
    });
}
