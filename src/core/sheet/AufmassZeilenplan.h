#pragma once
// Which rows a store of a measurement sheet writes: the grid's measurements
// along the road (MessungenNachStation, the order the sheet opens in) take
// the running numbers start, start + 1, ...; an inserted point (a row whose
// number has a fraction) goes with the row before it in the grid, takes none
// of them and keeps its own number while that lies between the rows before
// and after it, else the same fraction after the row before it (so a row's
// number depends only on its own and the rows before it, and a second store
// gives the same). Each
// row takes over what the stored measurement at its station (to the metre)
// and position held beyond the grid's cells: the heights and lateral
// position of the levelling, and the partial areas and remark of its
// measuring point. So these stay with their point when rows move to other
// numbers; a row at a new place starts without them. Of several stored
// measurements at one place, the rows there take them in their stored order.

#include "core/evaluation/CMessung.h"
#include "core/model/MesspunktData.h"
#include "core/model/MessungData.h"

#include <cstdint>
#include <vector>

// A stored measurement of the sheet with its measuring point, as read
// before the store (station and position from the point; none without one).
struct GespeicherteMessung
{
    Messung_Data messung;
    bool hatPunkt = false;
    Messpunkt_Data punkt;
};

struct GeplanteZeile
{
    Messung_Data messung;
    Messpunkt_Data punkt;
};

struct Zeilenplan
{
    std::vector<GeplanteZeile> zeilen;
    // The numbers of the inserted points among them, ascending.
    std::vector<float> eingefuegt;

    // A planned row has this number (the block is start .. start + count - 1).
    bool HasNumber(float lfdNr, float start, int count) const;
};

// The rows the store counts in the sheet's block: all but inserted points.
int CountBlockRows(const std::vector<CMessung>& zeilen);

// The rows of `zeilen` (grid order) in the same order, each with its number;
// `absteigend` the work item's direction.
Zeilenplan PlanAufmassZeilen(int32_t aufmassblattId, int32_t bauleistungId, float start,
                             bool absteigend, const std::vector<CMessung>& zeilen,
                             const std::vector<GespeicherteMessung>& gespeichert);
