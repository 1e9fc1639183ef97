#include "core/db/LfdNrUmzug.h"

#include "core/evaluation/MesspunktList.h"
#include "core/model/MesspunktData.h"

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
    // As CDb::ShiftLfdNr adds it: in single precision.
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

bool LfdNrUmzug::Bewegt() const
{
    return m_fShift > 0.0f || std::any_of(m_blatt.begin(), m_blatt.end(), [](const auto& p) {
               return !p.second || *p.second != p.first;
           });
}

bool LfdNrUmzug::Bekannt(float alt) const
{
    return std::binary_search(m_punkte.begin(), m_punkte.end(), Punkt{alt, false}, ByAlt);
}

std::optional<float> LfdNrUmzug::Verblieben(const Punkt& punkt) const
{
    if (!punkt.gemessen)
        return std::nullopt;
    const std::optional<float> neu = Neu(punkt.alt);
    // An inserted point is a remark between points, never a bound.
    if (!neu || IsInsertedPoint(*neu))
        return std::nullopt;
    return neu;
}

std::optional<float> LfdNrUmzug::ErsterVerbliebener(float von, float bis) const
{
    auto it = std::upper_bound(m_punkte.begin(), m_punkte.end(), Punkt{von, false}, ByAlt);
    for (; it != m_punkte.end() && it->alt <= bis; ++it)
        if (const std::optional<float> neu = Verblieben(*it))
            return neu;
    return std::nullopt;
}

std::optional<float> LfdNrUmzug::LetzterVerbliebener(float von, float bis) const
{
    auto it = std::lower_bound(m_punkte.begin(), m_punkte.end(), Punkt{bis, false}, ByAlt);
    while (it != m_punkte.begin()) {
        --it;
        if (it->alt < von)
            break;
        if (const std::optional<float> neu = Verblieben(*it))
            return neu;
    }
    return std::nullopt;
}

std::pair<float, float> LfdNrUmzug::Bereich(float von, float bis) const
{
    std::optional<float> neuVon = Bekannt(von) ? Neu(von) : von;
    std::optional<float> neuBis = Bekannt(bis) ? Neu(bis) : bis;
    if (!neuVon)
        neuVon = ErsterVerbliebener(von, bis);
    if (!neuBis)
        neuBis = LetzterVerbliebener(von, bis);
    if (!neuVon || !neuBis)
        return {von, bis};
    return {*neuVon, *neuBis};
}
