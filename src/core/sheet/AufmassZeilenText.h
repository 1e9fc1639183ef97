#pragma once
// A line of text pasted as a row of the sheet's grid ("Zeile(n) einfügen",
// as "Zeile(n) kopieren" writes it or a spreadsheet copies it), read as
// typing reads it, cell by cell: the fields go into the cells the user
// can type into, and the position is taken as the position cell takes a typed
// one. What the line holds is never stored as something else: a position
// the scheme lacks stays as pasted, marked, for the store to refuse by row
// and column (AufmassZeile).

#include "core/sheet/AufmassKontext.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/GridCells.h"

#include <QStringView>

#include <span>

class AufmassZeilenText
{
public:
    explicit AufmassZeilenText(const AufmassKontext& kontext);

    // Writes the TAB-separated fields of the line into the cells of a new
    // row from column 1 on (a missing field gives "", extra fields are
    // ignored): station, values and remark as typed, for the row's
    // recomputation to read; the position in the scheme's spelling where
    // the scheme has it, else as pasted and marked. The cells nobody types
    // into stay empty: the computed columns, left for the recomputation,
    // and the values of the series the sheet does not measure.
    void Lies(QStringView line, std::span<GridCell> cells) const;

private:
    void ReadPosition(QStringView field, GridCell& cell) const;

    const AufmassKontext& m_k;
    // The cells a typist reaches in a measurement row without a position
    // from the pattern, as a pasted row is.
    AufmassZeile::Editable m_editable;
};
