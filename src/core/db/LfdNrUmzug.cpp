/*
 * Records, for each measured point, the number it had and the one it has now, then answers
 * questions about the billing areas from two sorted lists. The list by old number finds the points
 * an area covered; the list by new number finds the points its new bounds take in. Bisher collects
 * the pairs, and Fertig must run once before Bereich or Aufgenommen, because both binary-search
 * those lists.
 */
#include "core/db/LfdNrUmzug.h"

#include "core/model/CAbrBereich.h"

#include <algorithm>

void LfdNrUmzug::Bisher(float alt, std::optional<float> neu)
{
    m_nachAlt.emplace_back(alt, neu);
}

void LfdNrUmzug::Fertig()
{
    const auto nachErstem = [](const auto& a, const auto& b) { return a.first < b.first; };
    // A stable sort followed by unique keeps the first pair given for an old number, as Bisher
    // promises.
    std::stable_sort(m_nachAlt.begin(), m_nachAlt.end(), nachErstem);
    m_nachAlt.erase(std::unique(m_nachAlt.begin(), m_nachAlt.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    m_nachAlt.end());
    // Only points still there are listed, so a point that is gone never turns up in Aufgenommen.
    m_nachNeu.clear();
    for (const auto& [alt, neu] : m_nachAlt)
        if (neu)
            m_nachNeu.emplace_back(*neu, alt);
    std::sort(m_nachNeu.begin(), m_nachNeu.end(), nachErstem);
}

std::pair<float, float> LfdNrUmzug::Bereich(float von, float bis) const
{
    constexpr std::pair<float, float> keinePunkte{0.0f, 0.0f};
    // An area that covered no points keeps both bounds at 0.
    if (!CAbrBereich::HatPunkte(von, bis))
        return keinePunkte;
    const auto [unten, oben] = CAbrBereich::Nummern(von, bis);
    std::optional<float> erster;
    std::optional<float> letzter;
    const auto anfang = std::lower_bound(
        m_nachAlt.begin(), m_nachAlt.end(), static_cast<float>(unten),
        [](const auto& eintrag, float n) { return eintrag.first < n; });
    // The bound is inclusive: every old number from unten to oben counts as covered.
    for (auto it = anfang; it != m_nachAlt.end() && it->first <= static_cast<float>(oben); ++it) {
        if (!it->second)
            continue;
        // The first new number seeds both bounds. An area that covered 4 to 6, whose points became
        // 7, none and 9, becomes 7 to 9.
        erster = std::min(erster.value_or(*it->second), *it->second);
        letzter = std::max(letzter.value_or(*it->second), *it->second);
    }
    if (!erster)
        return keinePunkte;
    return {*erster, *letzter};
}

std::vector<float> LfdNrUmzug::Aufgenommen(float von, float bis, std::pair<float, float> neu) const
{
    std::vector<float> aufgenommen;
    if (!CAbrBereich::HatPunkte(neu.first, neu.second))
        return aufgenommen;
    const auto [unten, oben] = CAbrBereich::Nummern(neu.first, neu.second);
    const auto anfang = std::lower_bound(
        m_nachNeu.begin(), m_nachNeu.end(), static_cast<float>(unten),
        [](const auto& eintrag, float n) { return eintrag.first < n; });
    for (auto it = anfang; it != m_nachNeu.end() && it->first <= static_cast<float>(oben); ++it)
        if (!CAbrBereich::Umfasst(von, bis, static_cast<int>(it->second)))
            aufgenommen.push_back(it->first);
    return aufgenommen;
}
