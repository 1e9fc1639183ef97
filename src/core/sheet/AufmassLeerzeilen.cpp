/*
 * Keeps each planned empty row as a station, a position index and a ditto flag, and MakeRow turns
 * one into grid cells only when the grid asks for it. Row 0, made by the constructor, is the one
 * spare row every spare line shares.
 */
#include "core/sheet/AufmassLeerzeilen.h"

using namespace AufmassSpalte;

AufmassLeerzeilen::AufmassLeerzeilen(const AufmassKontext& kontext)
    : m_zeilen(1)
    , m_notation(kontext.notation)
    , m_positionen(kontext.lza)
    , m_fAnfang(kontext.blatt.Station_Anfang)
    , m_fEnde(kontext.blatt.Station_Ende)
{
    const AufmassZeile zeile(kontext);
    // Both editable sets are worked out once here, so MakeRow only applies them.
    m_mitMuster = zeile.EditableColumns(false, false);
    m_ohneMuster = zeile.EditableColumns(false, true);
}

int AufmassLeerzeilen::AddPatternRow(float station, int k, bool ditto)
{
    m_zeilen.push_back({station, static_cast<int16_t>(k), ditto});
    return static_cast<int>(m_zeilen.size()) - 1;
}

void AufmassLeerzeilen::MakeRow(int index, std::span<GridCell> cells) const
{
    const Zeile& zeile = m_zeilen[static_cast<size_t>(index)];
    bool ohneMuster = true;
    // A spare row (k of -1) gets no station or position and takes the states of a row without a
    // position.
    if (zeile.k >= 0) {
        GridCell& station = cells[kStation];
        station.stored = m_notation.FormatStation(zeile.station);
        station.text = zeile.ditto ? kDitto.toString() : station.stored;
        station.marked = zeile.station < m_fAnfang || zeile.station > m_fEnde;
        cells[kLage].text = m_positionen.value(zeile.k);
        // A k beyond the scheme gives an empty position, so such a row is also treated as having
        // none.
        ohneMuster = cells[kLage].text.isEmpty();
    }
    AufmassZeile::ApplyEditable(cells, ohneMuster ? m_ohneMuster : m_mitMuster);
}
