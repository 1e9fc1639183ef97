/*
 * Lays out table columns between two x positions, draws their heads and lists where vertical rules
 * go. The constructor fixes every column edge once, and all other methods read only those edges.
 */
#include "reports/AbzugTabelle.h"

#include "reports/CFormatText.h"

AbzugTabelle::AbzugTabelle(std::vector<Spalte> spalten, int left, int right, int spaltenbreite)
    : m_Spalten(std::move(spalten))
{
    // Each width is rounded down on its own, so the total matches the edges below. Example: widths
    // 10, 10 and 5 tenths with spaltenbreite 300 give 300 + 300 + 150 = 750.
    int total = 0;
    for (const Spalte& s : m_Spalten)
        total += s.zehntel * spaltenbreite / 10;
    // Centring: with left 0 and right 1000 the first edge is 125, followed by 425, 725 and 875.
    int x = left + (right - left - total) / 2;
    m_x.push_back(x);
    for (const Spalte& s : m_Spalten) {
        x += s.zehntel * spaltenbreite / 10;
        m_x.push_back(x);
    }
}

void AbzugTabelle::DrawHeads(CFormatText& text, int ty1, int ty2, int ty3) const
{
    for (int i = 0; i < static_cast<int>(m_Spalten.size()); ++i) {
        const Spalte& s = m_Spalten[static_cast<size_t>(i)];
        // An operator column prints its sign on the middle head line only.
        if (s.zeichen) {
            text.TextOut(s.kopf1, Mitte(i), ty2);
            continue;
        }
        text.TextOut(s.kopf1, Mitte(i), ty1);
        text.TextOut(s.kopf2, Mitte(i), ty2);
        text.TextOut(s.einheit, Mitte(i), ty3);
    }
}

std::vector<int> AbzugTabelle::Trennlinien() const
{
    std::vector<int> lines{Anfang()};
    // A border is drawn only between two value columns, so an operator column and its neighbours
    // share one cell.
    for (size_t i = 1; i < m_Spalten.size(); ++i)
        if (!m_Spalten[i - 1].zeichen && !m_Spalten[i].zeichen)
            lines.push_back(m_x[i]);
    lines.push_back(Ende());
    return lines;
}
