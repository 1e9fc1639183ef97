#pragma once
// The station range a measurement sheet may cover among the other sheets of
// its work item. The sheets are visited in their order within the work item
// (running number, then id): a new sheet starts one station after the last
// sheet, or in the first gap when that leaves no room; an existing sheet may
// reach from one station after its predecessor to one station before its
// successor.

#include "core/model/AufmassblattData.h"

#include <QString>

#include <cstdint>
#include <vector>

class CBauleistung;
class CDb;
class StationNotation;

class AufmassBereich
{
public:
    struct Grenzen
    {
        float minStation = 0; // the lowest start the station edits allow
        float maxStation = 0; // the highest end they allow
        bool keinPlatz = false; // a new sheet found no free station
    };

    AufmassBereich(const CBauleistung& bauleistung, const StationNotation& notation);

    // The sheets of the work item in the order above; empty after showing a
    // database failure.
    static std::vector<Aufmassblatt_Data> ReadSheets(CDb& db, int32_t bauleistungId);

    // A new sheet (holding the work item's range) gets its start and end
    // from the other sheets; without room its start is its end.
    Grenzen PlaceNew(Aufmassblatt_Data& blatt, const std::vector<Aufmassblatt_Data>& sheets) const;
    // The bounds of a stored sheet; its own row in `sheets` is skipped.
    // Where they would put its start above its end, its stored range stays
    // within them.
    Grenzen BoundsOf(const Aufmassblatt_Data& blatt,
                     const std::vector<Aufmassblatt_Data>& sheets) const;

    // The refusal of a station typed into the sheet's field `feld` that lies
    // outside the work item's range, naming the field and the work item's
    // start and end; empty when it lies within, or when it is the station
    // the sheet holds (`bisher`: a sheet an import placed may reach beyond
    // its work item, and is stored again as it is).
    QString Ausserhalb(const QString& feld, const QString& text, float station, float bisher) const;

private:
    const CBauleistung& m_bauleistung;
    const StationNotation& m_notation;
};
