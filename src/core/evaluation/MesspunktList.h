#pragma once
// The measuring points of one work item in memory, each with the layer
// thicknesses of the measurement that measured it. Entries are copies: a
// caller that changes a point writes it through CDb and loads again.

#include "core/evaluation/CMesspunkt.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class CAufmassblatt;
class CBauleistung;
class CDb;
class CMessung;

class MesspunktList
{
public:
    int GetCount() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Entry i (checked by the caller).
    const CMesspunkt& operator[](int index) const { return m_points[static_cast<size_t>(index)]; }
    std::vector<CMesspunkt>::const_iterator begin() const { return m_points.begin(); }
    std::vector<CMesspunkt>::const_iterator end() const { return m_points.end(); }
    void RemoveAll();
    void Append(CMesspunkt punkt);

    // Every point of the work item by running number, with the thicknesses
    // of the measurements of its sheets merged in (the points a sheet
    // measured carry its id, the others -1). The sheet `aufmassblattID` is
    // merged only with `includeSheet`. A measurement without a point is skipped.
    // False after showing a database failure; the list then holds what was read.
    bool Load(CDb& db, int32_t bauleistungID, int32_t aufmassblattID, bool includeSheet);
    // After a Load with every sheet merged: a sheet's new run of
    // measurements, just stored with a new point each (numbers ascending),
    // appended as a Load would now read it, without reading it back. False,
    // the list unchanged, when the run does not lie behind every number the
    // list has read (points, and measurements without a point) or the list
    // was not loaded so; the caller then loads it anew.
    bool AppendRun(const std::vector<CMessung>& messungen, const CAufmassblatt& sheet,
                   const CBauleistung& bauleistung);
    // The points measured by one sheet, for its printout.
    void LoadForSheet(CDb& db, int32_t aufmassblattID);

    // The first point with exactly this running number; without
    // `acceptEmpty` a point whose thicknesses are all 0 does not count.
    bool FindByLfdNr(float lfdNr, CMesspunkt& punkt, bool acceptEmpty) const;
    // Entry i; an index outside the list gives a cleared point.
    void GetAt(int index, CMesspunkt& punkt) const;
    // Loads the work item without the sheet, then copies the first point of
    // the work item at exactly the point's station and position into it.
    bool Find(CDb& db, int32_t bauleistungID, int32_t aufmassblattID, CMesspunkt& punkt);
    // As Find, but gives the running number of that point; -1 when none.
    float GetValue(CDb& db, int32_t bauleistungID, int32_t aufmassblattID, const CMesspunkt& punkt);
    // Overwrites the first entry with the point's work item and running number.
    bool Replace(const CMesspunkt& punkt);

private:
    int IndexOfLfdNr(float lfdNr) const;
    // Makes the index of the running numbers anew from the list.
    void IndexAll();
    const CMesspunkt* FindAtStation(int32_t bauleistungID, const CMesspunkt& punkt) const;
    // Loads the rows and reports a database failure; the list keeps what was read.
    void LoadPoints(CDb& db, int32_t bauleistungID);
    // False when a sheet's walk ended on a database failure (shown).
    bool MergeMeasurements(CDb& db, int32_t bauleistungID, int32_t skipSheet);

    std::vector<CMesspunkt> m_points;
    // First index of each running number, kept with the list.
    std::unordered_map<float, int> m_firstIndex;
    // The highest running number of a point or measurement the last Load
    // read (and of the runs appended since); none when it read none.
    std::optional<float> m_hoechsteGeleseneNr;
    // The last Load merged the measurements of every sheet.
    bool m_bAlleMessungen = false;
};
