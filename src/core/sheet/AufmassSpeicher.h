#pragma once
// Stores a measurement sheet and the measurements of its grid in one
// transaction: the sheet row (a new sheet gets its place among the work
// item's sheets and its id), then the rows, numbered with every point of
// the work item in its one order (LfdNrNeuordnung: the sheets' blocks in
// the evaluation's order, each along the road as it opens, the later
// blocks moved up or down as the sheet grows or shrinks), the removal of
// the stored measurements no row took over, and the billing areas, which
// follow their points. Only what differs is written: a sheet stored again
// unchanged writes nothing. Any failure rolls all of it back. An area that
// took in points it did not cover is named once the store is kept.

#include <cstdint>
#include <vector>

class CAufmassblatt;
struct BereichsAufnahme;
class CDb;
class CMessung;

class AufmassSpeicher
{
public:
    AufmassSpeicher(CDb& db, int32_t bauleistungId);

    // Writes the sheet and the rows (the grid's measurements in grid order;
    // a row loaded from a stored measurement says which in m_geladenAls).
    // True: `blatt` holds what was written (id, running number, dates), the
    // database's current sheet is it, and `nummern` (when given) the running
    // number of each row. False: nothing is written and
    // `blatt` is unchanged; a start above the end has been refused with
    // "Station-Anfang darf nicht größer als Station-Ende sein!", a failed
    // write with "Das Aufmaßblatt konnte nicht bearbeitet werden!" after the
    // database's own message (or the order's, naming an inserted point no
    // number is left for).
    bool Store(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
               std::vector<float>* nummern = nullptr);

private:
    bool Write(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
               std::vector<float>& nummern, std::vector<BereichsAufnahme>& aufnahmen);

    CDb& m_db;
    int32_t m_nBauleistungID;
};
