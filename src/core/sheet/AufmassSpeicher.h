#pragma once
// Stores a measurement sheet and the measurements of its grid in one
// transaction: the sheet row (a new sheet gets its place among the work
// item's sheets and its id), then the rows as the sheet's block of running
// numbers (later sheets moved up when the block grows), then the removal of
// the stored measurements no row took over, then the billing areas of the
// work item, whose first and last points keep their place wherever the
// store put them. Only what differs is written: an unchanged sheet writes
// nothing. Any failure rolls all of it back.

#include <cstdint>
#include <vector>

class CAufmassblatt;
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
    // database's own message.
    bool Store(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
               std::vector<float>* nummern = nullptr);

private:
    bool Write(CAufmassblatt& blatt, bool neu, const std::vector<CMessung>& zeilen,
               std::vector<float>& nummern);

    CDb& m_db;
    int32_t m_nBauleistungID;
};
