#include "core/sheet/AufmassZeilenplan.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace {

using Ort = std::pair<int64_t, QString>;

struct OrtHash
{
    size_t operator()(const Ort& ort) const
    {
        return qHash(ort.second, static_cast<size_t>(ort.first));
    }
};

// Station to the metre and position text: where a measurement was taken.
Ort OrtOf(float station, const QString& lza)
{
    return {static_cast<int64_t>(std::floor(static_cast<double>(station) * 1000.0 + 0.5)), lza};
}

Ort OrtOf(const GespeicherteMessung& alt)
{
    return alt.hatPunkt ? OrtOf(alt.punkt.Station, alt.punkt.LZA) : OrtOf(0.0f, QString());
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
        if (m_next < m_vergeben.size() && OrtOf(m_gespeichert[m_next]) == ort)
            return Give(m_next);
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

// The number of an inserted point standing after the row numbered `letzte`
// (the whole number `ganz` or an inserted point after it): its own while it
// lies between that row and the next whole number, else its fraction after
// `ganz`, else the first tenth after `letzte` (the archive keeps one decimal).
float InsertedNumber(float eigene, float ganz, float letzte)
{
    const float naechste = ganz + 1.0f;
    const auto passt = [&](float n) { return n > letzte && n < naechste; };
    if (passt(eigene))
        return eigene;
    const float verschoben = ganz + (eigene - std::floor(eigene));
    if (passt(verschoben))
        return verschoben;
    for (int zehntel = 1; zehntel < 10; ++zehntel) {
        const auto n = static_cast<float>((static_cast<double>(ganz) * 10.0 + zehntel) / 10.0);
        if (passt(n))
            return n;
    }
    return static_cast<float>((static_cast<double>(letzte) + naechste) / 2.0);
}

} // namespace

bool Zeilenplan::HasNumber(float lfdNr, float start, int count) const
{
    if (IsInsertedPoint(lfdNr))
        return std::binary_search(eingefuegt.begin(), eingefuegt.end(), lfdNr);
    const double offset = static_cast<double>(lfdNr) - start;
    return offset >= 0.0 && offset < count;
}

int CountBlockRows(const std::vector<CMessung>& zeilen)
{
    return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [](const CMessung& m) {
        return !IsInsertedPoint(m.LfdNr);
    }));
}

namespace {

// The rows in the order the store numbers them: every row but an inserted
// point, with the inserted points that follow it in the grid, along the
// road (MessungenNachStation); inserted points before the first such row
// stay first.
std::vector<size_t> Nummernfolge(const std::vector<CMessung>& zeilen, bool absteigend)
{
    // Each group runs from a row that is no inserted point to the next one.
    std::vector<std::pair<size_t, size_t>> gruppen;
    size_t vorne = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (IsInsertedPoint(zeilen[i].LfdNr)) {
            if (gruppen.empty())
                vorne = i + 1;
            else
                gruppen.back().second = i + 1;
        } else {
            gruppen.emplace_back(i, i + 1);
        }
    }
    const MessungenNachStation vor{absteigend};
    const auto gruppeVor = [&](const auto& a, const auto& b) {
        return vor(zeilen[a.first], zeilen[b.first]);
    };
    if (!std::is_sorted(gruppen.begin(), gruppen.end(), gruppeVor))
        std::stable_sort(gruppen.begin(), gruppen.end(), gruppeVor);
    std::vector<size_t> folge;
    folge.reserve(zeilen.size());
    for (size_t i = 0; i < vorne; ++i)
        folge.push_back(i);
    for (const auto& [anfang, ende] : gruppen)
        for (size_t i = anfang; i < ende; ++i)
            folge.push_back(i);
    return folge;
}

} // namespace

Zeilenplan PlanAufmassZeilen(int32_t aufmassblattId, int32_t bauleistungId, float start,
                             bool absteigend, const std::vector<CMessung>& zeilen,
                             const std::vector<GespeicherteMessung>& gespeichert)
{
    Zuteilung zuteilung(gespeichert);
    Zeilenplan plan;
    plan.zeilen.resize(zeilen.size());
    // The next whole number, and the number of the row before.
    float lfdNr = start;
    float letzte = start - 1.0f;
    for (const size_t i : Nummernfolge(zeilen, absteigend)) {
        const CMessung& zeile = zeilen[i];
        const bool eingefuegt = IsInsertedPoint(zeile.LfdNr);
        const float nummer = eingefuegt ? InsertedNumber(zeile.LfdNr, lfdNr - 1.0f, letzte) : lfdNr;
        GeplanteZeile& geplant = plan.zeilen[i];
        Messung_Data& m = geplant.messung;
        m.Aufmassblatt_ID = aufmassblattId;
        m.LfdNr = nummer;
        m.Bemerkungen = zeile.Bemerkungen;
        m.Schicht1 = zeile.Schicht1;
        m.Schicht2 = zeile.Schicht2;
        m.Schicht3 = zeile.Schicht3;
        m.Schicht4 = zeile.Schicht4;
        m.Schicht5 = zeile.Schicht5;
        Messpunkt_Data& p = geplant.punkt;
        p.Bauleistung_ID = bauleistungId;
        p.LfdNr = nummer;
        p.Station = zeile.m_fStation;
        p.LZA = zeile.m_strLZA;

        if (const GespeicherteMessung* alt =
                zuteilung.Take(OrtOf(zeile.m_fStation, zeile.m_strLZA))) {
            m.HoeheDecke = alt->messung.HoeheDecke;
            m.HoeheDeckbuch = alt->messung.HoeheDeckbuch;
            m.Hoehe3 = alt->messung.Hoehe3;
            m.Hoehe4 = alt->messung.Hoehe4;
            m.Hoehe5 = alt->messung.Hoehe5;
            m.LageZurAchse = alt->messung.LageZurAchse;
            if (alt->hatPunkt) {
                p.Flaeche_BS = alt->punkt.Flaeche_BS;
                p.Flaeche_Decke = alt->punkt.Flaeche_Decke;
                p.Flaeche_DS = alt->punkt.Flaeche_DS;
                p.Flaeche_Gesamt = alt->punkt.Flaeche_Gesamt;
                p.Flaeche_TS = alt->punkt.Flaeche_TS;
                p.Flaeche_TS2 = alt->punkt.Flaeche_TS2;
                p.Bemerkungen = alt->punkt.Bemerkungen;
            }
        }
        if (eingefuegt)
            plan.eingefuegt.push_back(nummer);
        else
            lfdNr += 1.0f;
        letzte = nummer;
    }
    // Ascending already: every inserted point lies between its neighbours.
    return plan;
}
