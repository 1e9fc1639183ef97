/*
 * Implements the one order in two steps. Strassenfolge arranges a sheet's rows into groups, each
 * led by a row that is no inserted point and sorted along the road. LfdNrVergabe::Blatt then walks
 * that arrangement. It gives each leading row the next whole number and holds the inserted points
 * after it as open until the next whole number is known. Schliesse hands each open run to
 * EingefuegteNummern, which tries three things in turn: the points' own numbers, then their
 * fractions after the row before, then binary fractions of growing precision. One LfdNrVergabe
 * carries its last and next number from sheet to sheet, so sheets must be given in the order they
 * are numbered.
 */
#include "core/db/LfdNrOrdnung.h"

#include "core/evaluation/CMessung.h"
#include "core/model/LZAList.h"
#include "core/model/MesspunktData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The numbers ascend strictly from above `unten` to below `oben`.
bool Zwischen(float unten, float oben, const std::vector<float>& nummern)
{
    float vorher = unten;
    for (float n : nummern) {
        // Written as a negation so that a NaN fails as well, and so that two equal numbers fail:
        // below 3 and 4, the list 3.5, 3.5 is rejected at its second entry.
        if (!(n > vorher))
            return false;
        vorher = n;
    }
    // An empty list passes whenever unten lies below oben.
    return vorher < oben;
}

// The first `anzahl` multiples of 2^-stellen above `unten`; fewer when one
// is no float of its own at that size.
std::vector<float> Binaerstellen(float unten, size_t anzahl, int stellen)
{
    const double schritt = std::ldexp(1.0, -stellen);
    // The first multiple strictly above unten: with unten 3 and stellen 1 the step is 0.5,
    // floor(6) + 1 = 7 and n = 3.5, followed by 4.0.
    double n = (std::floor(static_cast<double>(unten) / schritt) + 1.0) * schritt;
    std::vector<float> nummern;
    nummern.reserve(anzahl);
    for (size_t i = 0; i < anzahl; ++i, n += schritt) {
        const auto f = static_cast<float>(n);
        // A multiple the float cannot hold exactly ends the list early, and the caller then
        // rejects it as too short.
        if (static_cast<double>(f) != n)
            break;
        nummern.push_back(f);
    }
    return nummern;
}

} // namespace

OrdnungsZeile OrdnungsZeile::An(float station, const QString& lza, const LZAList& positionen,
                                float eigene)
{
    // The inserted flag is derived from the number the row had, so Strassenfolge and Blatt only
    // ever see what `eigene` says.
    return {station, static_cast<int>(positionen.indexOf(lza)), eigene, IsInsertedPoint(eigene)};
}

std::vector<size_t> Strassenfolge(const std::vector<OrdnungsZeile>& zeilen, bool absteigend)
{
    // Each group runs from a row that is no inserted point to the next one.
    std::vector<std::pair<size_t, size_t>> gruppen;
    size_t vorne = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // Rows E, A, E, B (E inserted) give vorne = 1 and the groups [1,3) and [3,4); the inserted
        // point at the front belongs to no group.
        if (!zeilen[i].eingefuegt)
            gruppen.emplace_back(i, i + 1);
        else if (gruppen.empty())
            vorne = i + 1;
        else
            gruppen.back().second = i + 1;
    }
    const MessungenNachStation vor{absteigend};
    const auto gruppeVor = [&](const auto& a, const auto& b) {
        const OrdnungsZeile& za = zeilen[a.first];
        const OrdnungsZeile& zb = zeilen[b.first];
        // Groups compare by their leading row only, so the inserted points stay behind the row
        // they follow.
        return vor(za.station, za.lzaIndex, zb.station, zb.lzaIndex);
    };
    // Stable: rows at one station and position keep the order they stand in.
    if (!std::is_sorted(gruppen.begin(), gruppen.end(), gruppeVor))
        std::stable_sort(gruppen.begin(), gruppen.end(), gruppeVor);
    std::vector<size_t> folge;
    folge.reserve(zeilen.size());
    // Leading inserted points have no row to follow and stay ahead of every group.
    for (size_t i = 0; i < vorne; ++i)
        folge.push_back(i);
    for (const auto& [anfang, ende] : gruppen)
        for (size_t i = anfang; i < ende; ++i)
            folge.push_back(i);
    return folge;
}

std::optional<std::vector<float>> EingefuegteNummern(float unten, float oben,
                                                     const std::vector<float>& eigene)
{
    if (Zwischen(unten, oben, eigene))
        return eigene;
    // Moved with the row before: the fraction after its new whole number.
    const double ganz = static_cast<double>(oben) - 1.0;
    std::vector<float> verschoben;
    verschoben.reserve(eigene.size());
    for (float n : eigene)
        verschoben.push_back(
            static_cast<float>(ganz + (static_cast<double>(n) - std::floor(static_cast<double>(n)))));
    if (Zwischen(unten, oben, verschoben))
        return verschoben;
    // A float holds 24 binary digits: beyond them no two numbers fit.
    for (int stellen = 1; stellen <= 24; ++stellen) {
        std::vector<float> neu = Binaerstellen(unten, eigene.size(), stellen);
        // A shorter list means a multiple the float cannot hold, so it is rejected before it is
        // checked.
        if (neu.size() == eigene.size() && Zwischen(unten, oben, neu))
            return neu;
    }
    return std::nullopt;
}

std::optional<std::vector<float>> LfdNrVergabe::Blatt(const std::vector<OrdnungsZeile>& folge,
                                                      size_t* fehlt)
{
    std::vector<float> nummern(folge.size(), 0.0f);
    std::vector<size_t> offen;
    const auto schliesse = [&] {
        if (Schliesse(folge, offen, nummern))
            return true;
        // Reports the first inserted point of the failed gap, for the caller's message.
        if (fehlt)
            *fehlt = offen.front();
        return false;
    };
    for (size_t i = 0; i < folge.size(); ++i) {
        // An inserted point cannot be numbered until the next whole number, its upper bound, is
        // handed out.
        if (folge[i].eingefuegt) {
            offen.push_back(i);
            continue;
        }
        // The open gap closes below m_fNaechste before this row takes it. For A, E(2.5), B: A gets
        // 1, then E gets 1.5 and B gets 2.
        if (!schliesse())
            return std::nullopt;
        nummern[i] = m_fNaechste;
        m_fLetzte = m_fNaechste;
        m_fNaechste += 1.0f;
    }
    // Inserted points at the end of the sheet close against the next whole number, which the next
    // sheet's first row will take.
    if (!schliesse())
        return std::nullopt;
    return nummern;
}

bool LfdNrVergabe::Schliesse(const std::vector<OrdnungsZeile>& folge, std::vector<size_t>& offen,
                             std::vector<float>& nummern)
{
    if (offen.empty())
        return true;
    std::vector<float> eigene;
    eigene.reserve(offen.size());
    for (size_t i : offen)
        eigene.push_back(folge[i].eigene);
    const std::optional<std::vector<float>> neu = EingefuegteNummern(m_fLetzte, m_fNaechste, eigene);
    if (!neu)
        return false;
    for (size_t k = 0; k < offen.size(); ++k)
        nummern[offen[k]] = (*neu)[k];
    // m_fLetzte moves to the last inserted number, so a later gap below the same whole number
    // starts above it.
    m_fLetzte = neu->back();
    offen.clear();
    return true;
}
