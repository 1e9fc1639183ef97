#pragma once
// The empty rows of the measurement-sheet grid as a plan rather than cells:
// the rows of the pattern's stations and positions that no measurement
// takes, and the spare rows at the end. A sheet plans thousands of them
// that the user may never scroll to; each is a station, a position and a
// ditto mark until the grid makes its cells, exactly as the fill writes an
// empty row: the station with its hidden text, marked outside the sheet's
// range, the position, and the editable states of its kind.

#include "core/sheet/AufmassKontext.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/GridCells.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class AufmassLeerzeilen : public GridRowPlan
{
public:
    // Takes what it needs of the sheet as it is now.
    explicit AufmassLeerzeilen(const AufmassKontext& kontext);

    // Every spare row is this row of the plan: no station, no position.
    static constexpr int kSpareRow = 0;

    // Plans a row of the pattern at the station and position k of the
    // scheme, showing the ditto mark when the row above shows the same
    // station; gives its number in the plan.
    int AddPatternRow(float station, int k, bool ditto);

    void MakeRow(int index, std::span<GridCell> cells) const override;

private:
    struct Zeile
    {
        float station = 0.0f;
        int16_t k = -1; // -1 for a spare row
        bool ditto = false;
    };

    std::vector<Zeile> m_zeilen;
    StationNotation m_notation;
    QStringList m_positionen;
    float m_fAnfang = 0.0f;
    float m_fEnde = 0.0f;
    // By "without a position from the pattern".
    AufmassZeile::Editable m_mitMuster{};
    AufmassZeile::Editable m_ohneMuster{};
};
