#pragma once
// What a store of a measurement sheet writes for each row of its grid: the
// grid's cells, and what the stored measurement at its station (to the
// metre) and position held beyond them: the heights and lateral position
// of the levelling, and the partial areas and remark of its measuring
// point. So these stay with their point when rows move to other numbers; a
// row at a new place starts without them. Of several stored measurements at
// one place, the rows there take them in their stored order, the rows
// going along the road as the store numbers them (Strassenfolge). The
// numbers themselves are the order's (LfdNrNeuordnung): an inserted point
// (a row whose number has a fraction) carries its own for it to keep.

#include "core/db/LfdNrNeuordnung.h"
#include "core/evaluation/CMessung.h"
#include "core/model/LZAList.h"
#include "core/model/MesspunktData.h"
#include "core/model/MessungData.h"

#include <cstdint>
#include <vector>

// A stored measurement of the sheet with its measuring point, as read
// before the store (station and position from the point; none without one).
// Both point into what the store read.
struct GespeicherteMessung
{
    const Messung_Data* messung = nullptr;
    const Messpunkt_Data* punkt = nullptr;
};

// The rows of `zeilen` (grid order) in the same order, as the sheet holds
// them from now on; `absteigend` the work item's direction, `positionen`
// its scheme.
std::vector<LfdNrNeuordnung::Zeile> PlanAufmassZeilen(
    int32_t aufmassblattId, int32_t bauleistungId, bool absteigend, const LZAList& positionen,
    const std::vector<CMessung>& zeilen, const std::vector<GespeicherteMessung>& gespeichert);
