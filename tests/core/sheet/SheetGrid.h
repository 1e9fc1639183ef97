#pragma once
// A sheet in memory for the grid rules (stations 0 + 000 to 0 + 200 every
// 50 m, positions li, mi, re, surface, binder and base course 1 measured by
// series 1, 2 and 4), and the grid's rows as text for comparisons.

#include "core/evaluation/CMessung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/LZAList.h"
#include "core/sheet/AufmassKontext.h"
#include "core/sheet/GridCells.h"

#include <QStringList>

#include <array>
#include <vector>

struct SheetGrid
{
    SheetGrid();

    AufmassKontext Kontext() const { return AufmassKontext(bauleistung, blatt, lza); }

    CBauleistung bauleistung;
    CAufmassblatt blatt;
    LZAList lza;
};

CMessung MakeMessung(float lfdNr, float station, const QString& lza,
                     const std::array<float, 5>& werte, const QString& bemerkung = {});

// Data rows up to the first blank one as "nr|station|lage|v1 v2 v3 v4 v5|remark".
QStringList RowTexts(const GridAccess& grid);
// The measurements the rows make, as the store would read them.
std::vector<CMessung> RowMessungen(const GridAccess& grid, const AufmassKontext& kontext);
// "station lza v1..v5|remark" of one measurement.
QString MessungText(const CMessung& messung);
// Those texts of measurements, sorted: what a sheet holds whatever its
// running numbers.
QStringList Contents(const std::vector<CMessung>& messungen);
