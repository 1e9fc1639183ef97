#include "core/db/LfdNrUmzug.h"

#include "core/evaluation/MesspunktList.h"
#include "core/model/CAbrBereich.h"
#include "core/model/MesspunktData.h"
#include "core/model/NumberText.h"

#include <algorithm>

namespace {

bool FirstBefore(const std::pair<float, std::optional<float>>& a,
                 const std::pair<float, std::optional<float>>& b)
{
    return a.first < b.first;
}

} // namespace

LfdNrUmzug::LfdNrUmzug(const MesspunktList& vorher, int32_t aufmassblattId, float start,
                       float shift)
    : m_fStart(start), m_fShift(shift)
{
    m_punkte.reserve(static_cast<size_t>(vorher.GetCount()));
    for (const CMesspunkt& p : vorher)
        m_punkte.push_back(
            {p.LfdNr, p.m_nAufmassblattID != -1 && p.m_nAufmassblattID != aufmassblattId});
    // Loaded in running-number order, appended runs behind: sorted already.
    if (!std::is_sorted(m_punkte.begin(), m_punkte.end(), ByAlt))
        std::stable_sort(m_punkte.begin(), m_punkte.end(), ByAlt);
}

LfdNrUmzug LfdNrUmzug::OhnePunkte(const std::vector<float>& gemessen,
                                  const std::vector<float>& geloescht)
{
    LfdNrUmzug umzug;
    umzug.m_punkte.reserve(gemessen.size());
    for (float lfdNr : gemessen)
        umzug.m_punkte.push_back({lfdNr, true});
    std::stable_sort(umzug.m_punkte.begin(), umzug.m_punkte.end(), ByAlt);
    Blattpunkte weg;
    weg.reserve(geloescht.size());
    for (float lfdNr : geloescht)
        weg.emplace_back(lfdNr, std::nullopt);
    umzug.SetBlattpunkte(std::move(weg));
    return umzug;
}

void LfdNrUmzug::SetBlattpunkte(Blattpunkte punkte)
{
    std::stable_sort(punkte.begin(), punkte.end(), FirstBefore);
    punkte.erase(std::unique(punkte.begin(), punkte.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 punkte.end());
    m_blatt = std::move(punkte);
    // A point of the sheet is a measured one, also where the list read it
    // without its measurement.
    std::vector<Punkt> fehlende;
    for (const auto& [alt, neu] : m_blatt) {
        const auto at = std::lower_bound(m_punkte.begin(), m_punkte.end(), Punkt{alt, false}, ByAlt);
        if (at != m_punkte.end() && at->alt == alt)
            at->gemessen = true;
        else
            fehlende.push_back({alt, true});
    }
    const auto mitte = m_punkte.insert(m_punkte.end(), fehlende.begin(), fehlende.end());
    std::inplace_merge(m_punkte.begin(), mitte, m_punkte.end(), ByAlt);
}

float LfdNrUmzug::Verschoben(float alt) const
{
    // As CDb::InsertLfdNr adds it: in single precision.
    return m_fShift > 0.0f && alt >= m_fStart ? alt + m_fShift : alt;
}

std::optional<float> LfdNrUmzug::Neu(float alt) const
{
    const auto at = std::lower_bound(m_blatt.begin(), m_blatt.end(),
                                     std::pair<float, std::optional<float>>{alt, std::nullopt},
                                     FirstBefore);
    if (at != m_blatt.end() && at->first == alt)
        return at->second;
    return Verschoben(alt);
}

std::optional<float> LfdNrUmzug::Verblieben(const Punkt& punkt) const
{
    // An inserted point is a remark between points, no point an area covers.
    if (!punkt.gemessen || IsInsertedPoint(punkt.alt))
        return std::nullopt;
    const std::optional<float> neu = Neu(punkt.alt);
    if (!neu || IsInsertedPoint(*neu))
        return std::nullopt;
    return neu;
}

std::pair<float, float> LfdNrUmzug::Bereich(float von, float bis) const
{
    constexpr std::pair<float, float> keinePunkte{0.0f, 0.0f};
    if (!CAbrBereich::HatPunkte(von, bis))
        return keinePunkte;
    std::optional<float> erster;
    std::optional<float> letzter;
    // From the first point of the area's first whole number on.
    for (auto it = std::lower_bound(m_punkte.begin(), m_punkte.end(),
                                    Punkt{static_cast<float>(TruncateToInt(von)), false}, ByAlt);
         it != m_punkte.end() && CAbrBereich::Umfasst(von, bis, TruncateToInt(it->alt)); ++it) {
        if (const std::optional<float> neu = Verblieben(*it)) {
            erster = std::min(erster.value_or(*neu), *neu);
            letzter = std::max(letzter.value_or(*neu), *neu);
        }
    }
    if (!erster)
        return keinePunkte;
    return {*erster, *letzter};
}
