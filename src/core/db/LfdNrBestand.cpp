/*
 * Loads one work item in a single pass: its record, its direction flag and position list, its
 * sheets with their measurements, and its points. It then links each measurement to the point with
 * the same running number. Sheets come out ascending by id, and each sheet's measurements and all
 * points ascending by LfdNr. The binary searches in FindePunkte, PunktBei and BlattMit depend on
 * these orders. Every query runs on CDb's one handle and names kQuelle as its source.
 */
#include "core/db/LfdNrBestand.h"

#include "core/db/CDb.h"
#include "core/db/TableRows.h"
#include "core/platform/DaoStatement.h"

#include <algorithm>

namespace {

constexpr const char* kQuelle = "LfdNrNeuordnung";

DaoStatement Abfrage(CDb& db, const char* sql, int32_t bauleistungId)
{
    DaoStatement stmt(db.m_db.Handle(), QString::fromLatin1(sql), kQuelle);
    stmt.Bind(1, bauleistungId);
    return stmt;
}

std::vector<LfdNrBestand::Blatt> LeseBlaetter(CDb& db, int32_t bauleistungId)
{
    std::vector<LfdNrBestand::Blatt> blaetter;
    DaoStatement ids = Abfrage(db,
                               "SELECT Aufmassblatt_ID FROM Aufmassblatt WHERE Bauleistung_ID = ?1 "
                               "ORDER BY Aufmassblatt_ID",
                               bauleistungId);
    // The ids come first, so one prepared measurement query can be reused for each sheet in turn.
    while (ids.Step())
        blaetter.push_back({static_cast<int32_t>(ids.ColumnInt64(0)), {}});
    // The measurements in Messung_Data's column order after the row id,
    // sheet by sheet along the table's key: no sort.
    DaoStatement messungen(db.m_db.Handle(),
                           QStringLiteral("SELECT rowid, Aufmassblatt_ID, LfdNr, Bemerkungen, "
                                          "Schicht1, Schicht2, Schicht3, Schicht4, Schicht5, Hoehe3, "
                                          "HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5, LageZurAchse "
                                          "FROM Messung WHERE Aufmassblatt_ID = ?1 ORDER BY LfdNr"),
                           kQuelle);
    for (LfdNrBestand::Blatt& blatt : blaetter) {
        // Each pass rebinds ?1 to the sheet's id inside its own DaoStatementRun scope. Each row is
        // read from column 1 on, and its point stays nullptr until FindePunkte runs.
        DaoStatementRun run(messungen);
        messungen.Bind(1, blatt.id);
        while (messungen.Step())
            blatt.messungen.push_back(
                {messungen.ColumnInt64(0), ReadMessungRow(messungen, 1), nullptr});
    }
    return blaetter;
}

std::vector<LfdNrBestand::Punkt> LesePunkte(CDb& db, int32_t bauleistungId)
{
    // The ORDER BY gives punkte the ascending order that PunktBei and FindePunkte search by. A
    // table key allows one point per number.
    DaoStatement stmt = Abfrage(db,
                                "SELECT rowid, Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, "
                                "Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, "
                                "Flaeche_TS2, Bemerkungen FROM Messpunkt WHERE Bauleistung_ID = ?1 "
                                "ORDER BY LfdNr",
                                bauleistungId);
    std::vector<LfdNrBestand::Punkt> punkte;
    while (stmt.Step())
        punkte.push_back({stmt.ColumnInt64(0), ReadMesspunktRow(stmt, 1)});
    return punkte;
}

// Gives each measurement its point: a walk along both, sheet by sheet.
void FindePunkte(std::vector<LfdNrBestand::Blatt>& blaetter,
                 const std::vector<LfdNrBestand::Punkt>& punkte)
{
    const auto vor = [](const LfdNrBestand::Punkt& p, float n) { return p.daten.LfdNr < n; };
    for (LfdNrBestand::Blatt& blatt : blaetter) {
        if (blatt.messungen.empty())
            continue;
        // lower_bound finds the first point not below the sheet's lowest number. From there the
        // iterator only moves forward because the measurements are ascending: one merge pass per
        // sheet, not one search per measurement.
        auto punkt = std::lower_bound(punkte.begin(), punkte.end(),
                                      blatt.messungen.front().daten.LfdNr, vor);
        for (LfdNrBestand::Messung& messung : blatt.messungen) {
            while (punkt != punkte.end() && punkt->daten.LfdNr < messung.daten.LfdNr)
                ++punkt;
            // Only an exactly equal number links a point; others keep nullptr. Example with points
            // 1,2,4 and measurements 2,3,4: measurement 2 gets point 2. For 3 the iterator stops
            // at point 4, so 3 gets none. Measurement 4 gets point 4.
            if (punkt != punkte.end() && punkt->daten.LfdNr == messung.daten.LfdNr)
                messung.punkt = &*punkt;
        }
    }
}

} // namespace

LfdNrBestand LfdNrBestand::Lesen(CDb& db, int32_t bauleistungId)
{
    LfdNrBestand bestand;
    bestand.bauleistung.Bauleistung_ID = bauleistungId;
    // If the work item's record cannot be read, the direction stays ascending and the position
    // list stays empty. Sheets and points are still read.
    if (db.GetBauleistung(bestand.bauleistung)) {
        bestand.absteigend = bestand.bauleistung.IsFlag16();
        db.FillLZAList(bestand.bauleistung.LZA_ID, bestand.positionen);
    }
    bestand.blaetter = LeseBlaetter(db, bauleistungId);
    bestand.punkte = LesePunkte(db, bauleistungId);
    // Linking runs on bestand's own vectors after they are assigned, so the pointers still hold
    // when bestand is moved out (a vector's move keeps its buffer). A copy of the result would
    // still point into the original's points.
    FindePunkte(bestand.blaetter, bestand.punkte);
    return bestand;
}

const LfdNrBestand::Punkt* LfdNrBestand::PunktBei(float lfdNr) const
{
    // Floats are compared exactly: 2.5 finds only a point stored as 2.5.
    const auto it = std::lower_bound(punkte.begin(), punkte.end(), lfdNr,
                                     [](const Punkt& p, float n) { return p.daten.LfdNr < n; });
    return it != punkte.end() && it->daten.LfdNr == lfdNr ? &*it : nullptr;
}

const LfdNrBestand::Blatt* LfdNrBestand::BlattMit(int32_t aufmassblattId) const
{
    // This relies on blaetter being ascending by id, which LeseBlaetter's ORDER BY provides.
    const auto it = std::lower_bound(blaetter.begin(), blaetter.end(), aufmassblattId,
                                     [](const Blatt& b, int32_t id) { return b.id < id; });
    return it != blaetter.end() && it->id == aufmassblattId ? &*it : nullptr;
}
