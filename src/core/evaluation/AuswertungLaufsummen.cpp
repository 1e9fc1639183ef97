/*
 * Builds prefix sums of an evaluation's column sums, starting at its first evaluated row, so a
 * range starting there is a single look-up. Any other start falls back to adding row by row, and
 * both paths use Add, so they give the same sums.
 */
#include "core/evaluation/AuswertungLaufsummen.h"

#include "core/evaluation/CAuswertung.h"

#include <algorithm>

AuswertungLaufsummen::AuswertungLaufsummen(const CAuswertung& auswertung)
    : m_Auswertung(auswertung)
    , m_nErste(std::max(auswertung.m_nErsteZeile, 0))
{
    const int rows = std::max(auswertung.GetRowCount() - m_nErste, 0);
    m_Summen.reserve(static_cast<size_t>(rows) + 1);
    // Entry 0 is the empty sum, which is what the range m_nErste..m_nErste holds.
    m_Summen.emplace_back();
    for (int i = m_nErste; i < auswertung.GetRowCount(); ++i) {
        Spaltensummen s = m_Summen.back();
        Add(auswertung, auswertung.m_Zeilen[static_cast<size_t>(i)], s);
        m_Summen.push_back(s);
    }
}

Spaltensummen AuswertungLaufsummen::Get(int from, int to) const
{
    if (std::max(from, 0) != m_nErste)
        return Sum(m_Auswertung, from, to);
    // With m_nErste 2 and to 5, k is 3: rows 2, 3 and 4. A to past the list clamps to the last
    // entry, and one below m_nErste clamps to the empty sum.
    const int k = std::clamp(to - m_nErste, 0, static_cast<int>(m_Summen.size()) - 1);
    return m_Summen[static_cast<size_t>(k)];
}

Spaltensummen AuswertungLaufsummen::Sum(const CAuswertung& auswertung, int from, int to)
{
    Spaltensummen s;
    const int end = std::min(to, auswertung.GetRowCount());
    for (int i = std::max(from, 0); i < end; ++i)
        Add(auswertung, auswertung.m_Zeilen[static_cast<size_t>(i)], s);
    return s;
}

void AuswertungLaufsummen::Add(const CAuswertung& auswertung, const CAuswertungszeile& zeile, Spaltensummen& s)
{
    for (int k = 0; k < kAuswSpalten; ++k) {
        const auto c = static_cast<size_t>(k);
        if (!zeile.IsShown(k) || k == kSpalteAbi2 || auswertung.m_strSD[c].isEmpty())
            continue;
        s.summe[c] += zeile.GetValue(k);
        ++s.anzahl[c];
    }
}
