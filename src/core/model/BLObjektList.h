#pragma once
// The objects of one work item in memory, kept in ascending order of their
// start station with the running numbers 1..n; positions are array indexes.

#include "core/model/CBLObjekt.h"

struct Aufmassblatt_Data;

#include <vector>

class BLObjektList
{
public:
    // Most object rows a sheet printout writes before one point; the rest
    // follow before the next point.
    static constexpr int kObjekteJePunkt = 5;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Element at a position 0..size-1 (checked by the caller).
    const CBLObjekt& GetAt(int index) const { return m_items[static_cast<size_t>(index)]; }
    std::vector<CBLObjekt>::const_iterator begin() const { return m_items.begin(); }
    std::vector<CBLObjekt>::const_iterator end() const { return m_items.end(); }

    void Add(const CBLObjekt& objekt) { m_items.push_back(objekt); }
    void RemoveAll() { m_items.clear(); }

    // Stable sort by ascending Station_Anfang, then LfdNr := position + 1.
    void Sort();

    // First object with Station_Anfang <= station <= Station_Ende.
    bool FindContaining(float station, CBLObjekt& objekt) const;
    // First object with Station_Anfang <= station < Station_Ende.
    bool FindAt(float station, CBLObjekt& objekt) const;
    // The next object in the direction of stationing whose start the
    // station has reached: ascending, the first after `position` (-1: from
    // the first object) whose start is not above the station; descending
    // (`absteigend`), the list walked from its last object, the first before
    // `position` (-1: from the last) whose start is not below it. `position`
    // becomes its index.
    bool FindNextFrom(float station, int& position, CBLObjekt& objekt, bool absteigend) const;
    // As FindNextFrom, and the object's start lies within the sheet's
    // station range, both ends included.
    bool FindNextInRange(float station, const Aufmassblatt_Data& sheet, int& position,
                         CBLObjekt& objekt, bool absteigend) const;
    // The object rows a sheet printout writes before its point at `station`:
    // the next objects FindNextInRange finds, at most kObjekteJePunkt, up to
    // the first miss. `position` (-1 before the sheet's first point) carries
    // on to the sheet's next point, so an object shows at most once on a
    // sheet and one after the sheet's last point never shows. The printout
    // and its page count both go by this, so they agree row for row.
    std::vector<CBLObjekt> ObjekteVorPunkt(float station, const Aufmassblatt_Data& sheet, int& position,
                                           bool absteigend) const;

    // Copies the element with the argument's LfdNr into the argument.
    bool GetByLfdNr(CBLObjekt& objekt) const;
    // Copies the argument over the element with its LfdNr; sorts again when
    // the start station changed.
    bool UpdateByLfdNr(const CBLObjekt& objekt);
    // Removes the element; the others keep their running numbers.
    bool RemoveByLfdNr(int lfdNr);

private:
    std::vector<CBLObjekt>::iterator FindLfdNr(int lfdNr);
    bool FindNext(float station, float from, float to, int& position, CBLObjekt& objekt,
                  bool absteigend) const;

    std::vector<CBLObjekt> m_items;
};
