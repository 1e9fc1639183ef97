/*
 * Keeps a work item's objects in a vector searched by linear scans. Sort orders them by start
 * station and renumbers LfdNr, which the LfdNr lookups then use as their key, while the station
 * searches walk array positions. FindNext does the walking for FindNextFrom and FindNextInRange,
 * and ObjekteVorPunkt calls the latter repeatedly with a position carried between calls. The list
 * must therefore be sorted before positions are taken, and a position taken before a Sort may name
 * a different object after it.
 */
#include "core/model/BLObjektList.h"

#include "core/model/AufmassblattData.h"

#include <algorithm>
#include <limits>
#include <utility>

void BLObjektList::Sort()
{
    // A bubble sort that moves an element forward only past a strictly
    // greater start: stable, and well-defined even for a NaN station.
    const size_t n = m_items.size();
    // Pass i carries the smallest remaining start down to index i-1; with fewer than two items
    // neither loop runs.
    for (size_t i = 1; i < n; ++i)
        for (size_t j = n - 1; j >= i; --j)
            if (m_items[j - 1].Station_Anfang > m_items[j].Station_Anfang)
                std::swap(m_items[j - 1], m_items[j]);
    // Numbering follows the order just made, so an element that moved gets a new LfdNr, and gaps
    // left by RemoveByLfdNr close.
    for (size_t i = 0; i < n; ++i)
        m_items[i].LfdNr = static_cast<int16_t>(i + 1);
}

bool BLObjektList::FindContaining(float station, CBLObjekt& objekt) const
{
    for (const CBLObjekt& o : m_items)
        if (o.Station_Anfang <= station && station <= o.Station_Ende) {
            objekt = o;
            return true;
        }
    return false;
}

bool BLObjektList::FindAt(float station, CBLObjekt& objekt) const
{
    for (const CBLObjekt& o : m_items)
        if (o.Station_Anfang <= station && station < o.Station_Ende) {
            objekt = o;
            return true;
        }
    return false;
}

bool BLObjektList::FindNextFrom(float station, int& position, CBLObjekt& objekt, bool absteigend) const
{
    return FindNext(station, -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::infinity(), position, objekt, absteigend);
}

bool BLObjektList::FindNextInRange(float station, const Aufmassblatt_Data& sheet, int& position,
                                   CBLObjekt& objekt, bool absteigend) const
{
    return FindNext(station, sheet.Station_Anfang, sheet.Station_Ende, position, objekt, absteigend);
}

bool BLObjektList::FindNext(float station, float from, float to, int& position,
                            CBLObjekt& objekt, bool absteigend) const
{
    // The list is sorted by ascending start: a descending work item meets
    // its objects from the last one back.
    const int step = absteigend ? -1 : 1;
    // Resumes one step past the last hit, while -1 starts at an end; e.g. with five objects
    // ascending, -1 starts at 0 and 2 at 3, and descending, -1 starts at 4 and 2 at 1.
    const int first = position >= 0 ? position + step : (absteigend ? GetSize() - 1 : 0);
    for (int i = first; i >= 0 && i < GetSize(); i += step) {
        const CBLObjekt& o = GetAt(i);
        const bool reached = absteigend ? o.Station_Anfang >= station : o.Station_Anfang <= station;
        // A miss leaves position untouched, so a later call with a further station resumes after
        // the last hit without skipping objects.
        if (reached && from <= o.Station_Anfang && o.Station_Anfang <= to) {
            position = i;
            objekt = o;
            return true;
        }
    }
    return false;
}

std::vector<CBLObjekt> BLObjektList::ObjekteVorPunkt(float station, const Aufmassblatt_Data& sheet,
                                                     int& position, bool absteigend) const
{
    std::vector<CBLObjekt> rows;
    CBLObjekt objekt;
    // Stops at the first miss or at the cap; objects beyond the cap stay unconsumed, because
    // position advances only per hit.
    while (static_cast<int>(rows.size()) < kObjekteJePunkt
           && FindNextInRange(station, sheet, position, objekt, absteigend))
        rows.push_back(objekt);
    return rows;
}

bool BLObjektList::GetByLfdNr(CBLObjekt& objekt) const
{
    // The argument is both key and result: its LfdNr is matched, and the rest is overwritten on a
    // hit and left as it was on a miss.
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [&](const CBLObjekt& o) { return o.LfdNr == objekt.LfdNr; });
    if (it == m_items.end())
        return false;
    objekt = *it;
    return true;
}

bool BLObjektList::UpdateByLfdNr(const CBLObjekt& objekt)
{
    const auto it = FindLfdNr(objekt.LfdNr);
    if (it == m_items.end())
        return false;
    // Compared before the copy overwrites the old start; after Sort the element may sit elsewhere
    // and carry a new LfdNr.
    const bool moved = it->Station_Anfang != objekt.Station_Anfang;
    *it = objekt;
    if (moved)
        Sort();
    return true;
}

bool BLObjektList::RemoveByLfdNr(int lfdNr)
{
    const auto it = FindLfdNr(lfdNr);
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    return true;
}

std::vector<CBLObjekt>::iterator BLObjektList::FindLfdNr(int lfdNr)
{
    // Non-const lookup shared by update and remove; end() when no element has the number.
    return std::find_if(m_items.begin(), m_items.end(),
                        [&](const CBLObjekt& o) { return o.LfdNr == lfdNr; });
}
