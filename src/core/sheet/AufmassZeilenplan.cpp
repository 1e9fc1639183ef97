/*
 * Builds the store plan: each grid row becomes a measurement and a measuring point filled from its
 * cells. The rows are visited in road order, and a Zuteilung hands each one the first untaken
 * stored measurement at the same place. A place is the rounded station together with the position
 * text. A matched row takes over that stored measurement's heights and lateral position, and its
 * point's partial areas and remark. The plan comes back indexed like the grid rows.
 */
#include "core/sheet/AufmassZeilenplan.h"

#include "core/db/LfdNrOrdnung.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace {

using Ort = std::pair<int64_t, QString>;

struct OrtHash
{
    // Seeds the hash of the position text with the whole station, so two equal places always hash
    // alike.
    size_t operator()(const Ort& ort) const
    {
        return qHash(ort.second, static_cast<size_t>(ort.first));
    }
};

// Station to the metre and position text: where a measurement was taken.
Ort OrtOf(float station, const QString& lza)
{
    // Rounds half up: 0.0625 gives floor(62.5 + 0.5) = 63, and -0.0625 gives floor(-62.5 + 0.5) =
    // -62.
    return {static_cast<int64_t>(std::floor(static_cast<double>(station) * 1000.0 + 0.5)), lza};
}

Ort OrtOf(const GespeicherteMessung& alt)
{
    // A stored measurement without a point counts as station 0 with an empty position, so only a
    // row at that place can take it.
    return alt.punkt ? OrtOf(alt.punkt->Station, alt.punkt->LZA) : OrtOf(0.0f, QString());
}

// Hands out the stored measurements to the rows: of those at a row's place
// the first in stored order that no row has yet.
class Zuteilung
{
public:
    explicit Zuteilung(const std::vector<GespeicherteMessung>& gespeichert)
        : m_gespeichert(gespeichert), m_vergeben(gespeichert.size(), false)
    {
    }

    const GespeicherteMessung* Take(const Ort& ort)
    {
        // Rows in stored order (an unchanged sheet) take them one after the
        // other; every stored one before m_next is taken already.
        while (m_next < m_vergeben.size() && m_vergeben[m_next])
            ++m_next;
        // Fast path: when the next untaken stored measurement already lies at the place, no index
        // is needed.
        if (m_next < m_vergeben.size() && OrtOf(m_gespeichert[m_next]) == ort)
            return Give(m_next);
        // The index is built on the first miss and lists every stored measurement in stored order,
        // so the first untaken entry of a place is the earliest one.
        if (m_anOrt.empty()) {
            for (size_t i = 0; i < m_gespeichert.size(); ++i)
                m_anOrt[OrtOf(m_gespeichert[i])].push_back(i);
        }
        const auto it = m_anOrt.find(ort);
        if (it == m_anOrt.end())
            return nullptr;
        for (size_t i : it->second)
            if (!m_vergeben[i])
                return Give(i);
        return nullptr;
    }

private:
    const GespeicherteMessung* Give(size_t i)
    {
        m_vergeben[i] = true;
        return &m_gespeichert[i];
    }

    const std::vector<GespeicherteMessung>& m_gespeichert;
    std::vector<bool> m_vergeben;
    size_t m_next = 0;
    std::unordered_map<Ort, std::vector<size_t>, OrtHash> m_anOrt;
};

} // namespace

std::vector<LfdNrNeuordnung::Zeile> PlanAufmassZeilen(
    int32_t aufmassblattId, int32_t bauleistungId, bool absteigend, const LZAList& positionen,
    const std::vector<CMessung>& zeilen, const std::vector<GespeicherteMessung>& gespeichert)
{
    std::vector<OrdnungsZeile> ordnung;
    ordnung.reserve(zeilen.size());
    for (const CMessung& zeile : zeilen)
        ordnung.push_back(OrdnungsZeile::An(zeile.m_fStation, zeile.m_strLZA, positionen, zeile.LfdNr));
    Zuteilung zuteilung(gespeichert);
    std::vector<LfdNrNeuordnung::Zeile> plan(zeilen.size());
    // Rows go in road order so that, at one place, they take the stored measurements in stored
    // order; writing into plan[i] keeps the result in grid order.
    for (const size_t i : Strassenfolge(ordnung, absteigend)) {
        const CMessung& zeile = zeilen[i];
        LfdNrNeuordnung::Zeile& geplant = plan[i];
        Messung_Data& m = geplant.messung;
        m.Aufmassblatt_ID = aufmassblattId;
        // An inserted point's own number; the others' the order gives.
        m.LfdNr = IsInsertedPoint(zeile.LfdNr) ? zeile.LfdNr : 0.0f;
        m.Bemerkungen = zeile.Bemerkungen;
        m.Schicht1 = zeile.Schicht1;
        m.Schicht2 = zeile.Schicht2;
        m.Schicht3 = zeile.Schicht3;
        m.Schicht4 = zeile.Schicht4;
        m.Schicht5 = zeile.Schicht5;
        Messpunkt_Data& p = geplant.punkt;
        p.Bauleistung_ID = bauleistungId;
        p.LfdNr = m.LfdNr;
        p.Station = zeile.m_fStation;
        p.LZA = zeile.m_strLZA;

        // Without a match the heights, lateral position, areas and point remark keep their default
        // values, as a row at a new place should.
        if (const GespeicherteMessung* alt =
                zuteilung.Take(OrtOf(zeile.m_fStation, zeile.m_strLZA))) {
            m.HoeheDecke = alt->messung->HoeheDecke;
            m.HoeheDeckbuch = alt->messung->HoeheDeckbuch;
            m.Hoehe3 = alt->messung->Hoehe3;
            m.Hoehe4 = alt->messung->Hoehe4;
            m.Hoehe5 = alt->messung->Hoehe5;
            m.LageZurAchse = alt->messung->LageZurAchse;
            // The point's values are carried over only when the stored measurement has a point.
            if (alt->punkt) {
                p.Flaeche_BS = alt->punkt->Flaeche_BS;
                p.Flaeche_Decke = alt->punkt->Flaeche_Decke;
                p.Flaeche_DS = alt->punkt->Flaeche_DS;
                p.Flaeche_Gesamt = alt->punkt->Flaeche_Gesamt;
                p.Flaeche_TS = alt->punkt->Flaeche_TS;
                p.Flaeche_TS2 = alt->punkt->Flaeche_TS2;
                p.Bemerkungen = alt->punkt->Bemerkungen;
            }
        }
    }
    return plan;
}
