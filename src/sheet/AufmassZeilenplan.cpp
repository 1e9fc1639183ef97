/*
 * Plans the measurement rows of a sheet from the grid's rows. Each row gets consecutive running
 * numbers from start and carries over the heights and areas stored at the same place. Stored
 * measurements are grouped by place (station scaled by 1000 and rounded, plus position text). Each
 * group is a queue in stored order, so repeated places are matched first come, first served.
 * Stored rows whose running number the new plan does not use are returned for removal.
 */
#include "sheet/AufmassZeilenplan.h"

#include <cmath>
#include <deque>
#include <map>
#include <unordered_set>
#include <utility>

namespace {

using Ort = std::pair<int64_t, QString>;

// Station to the metre and position text: where a measurement was taken.
Ort OrtOf(float station, const QString& lza)
{
    // Rounds half up after scaling. 12.2504 gives floor(12250.9) = 12250, and 12.2496 gives
    // floor(12250.1) = 12250, so both land on the same place.
    return {static_cast<int64_t>(std::floor(static_cast<double>(station) * 1000.0 + 0.5)), lza};
}

} // namespace

Zeilenplan PlanAufmassZeilen(int32_t aufmassblattId, int32_t bauleistungId, float start,
                             const std::vector<CMessung>& zeilen,
                             const std::vector<GespeicherteMessung>& gespeichert)
{
    std::map<Ort, std::deque<size_t>> anOrt;
    for (size_t i = 0; i < gespeichert.size(); ++i) {
        const GespeicherteMessung& alt = gespeichert[i];
        // A stored row without a point is filed under station 0 and an empty text. It can only
        // match a grid row at station 0 with no position text.
        const float station = alt.hatPunkt ? alt.punkt.Station : 0.0f;
        anOrt[OrtOf(station, alt.hatPunkt ? alt.punkt.LZA : QString())].push_back(i);
    }

    Zeilenplan plan;
    plan.zeilen.reserve(zeilen.size());
    std::unordered_set<float> belegt;
    float lfdNr = start;
    for (const CMessung& zeile : zeilen) {
        GeplanteZeile geplant;
        Messung_Data& m = geplant.messung;
        m.Aufmassblatt_ID = aufmassblattId;
        m.LfdNr = lfdNr;
        m.Bemerkungen = zeile.Bemerkungen;
        m.Schicht1 = zeile.Schicht1;
        m.Schicht2 = zeile.Schicht2;
        m.Schicht3 = zeile.Schicht3;
        m.Schicht4 = zeile.Schicht4;
        m.Schicht5 = zeile.Schicht5;
        Messpunkt_Data& p = geplant.punkt;
        p.Bauleistung_ID = bauleistungId;
        p.LfdNr = lfdNr;
        p.Station = zeile.m_fStation;
        p.LZA = zeile.m_strLZA;

        const auto it = anOrt.find(OrtOf(zeile.m_fStation, zeile.m_strLZA));
        // Once a place's queue is used up, further grid rows at that place start without carried
        // values.
        if (it != anOrt.end() && !it->second.empty()) {
            const GespeicherteMessung& alt = gespeichert[it->second.front()];
            it->second.pop_front();
            m.HoeheDecke = alt.messung.HoeheDecke;
            m.HoeheDeckbuch = alt.messung.HoeheDeckbuch;
            m.Hoehe3 = alt.messung.Hoehe3;
            m.Hoehe4 = alt.messung.Hoehe4;
            m.Hoehe5 = alt.messung.Hoehe5;
            m.LageZurAchse = alt.messung.LageZurAchse;
            // Areas and point remarks come over only when the stored row has a point; otherwise p
            // keeps its defaults.
            if (alt.hatPunkt) {
                p.Flaeche_BS = alt.punkt.Flaeche_BS;
                p.Flaeche_Decke = alt.punkt.Flaeche_Decke;
                p.Flaeche_DS = alt.punkt.Flaeche_DS;
                p.Flaeche_Gesamt = alt.punkt.Flaeche_Gesamt;
                p.Flaeche_TS = alt.punkt.Flaeche_TS;
                p.Flaeche_TS2 = alt.punkt.Flaeche_TS2;
                p.Bemerkungen = alt.punkt.Bemerkungen;
            }
        }
        // The running numbers used are start, start + 1, and so on; a stored row survives only if
        // its LfdNr equals one of them exactly.
        belegt.insert(lfdNr);
        plan.zeilen.push_back(std::move(geplant));
        lfdNr += 1.0f;
    }

    // Removal goes by running number, not by place. With stored rows 1..3 and a grid of two rows
    // from 1, row 3 is removed even if its place was matched.
    for (const GespeicherteMessung& alt : gespeichert)
        if (!belegt.contains(alt.messung.LfdNr))
            plan.entfernen.push_back(alt);
    return plan;
}
