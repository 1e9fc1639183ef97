#pragma once
// The measuring points of a work item as the billing-area edit dialog needs
// them: the station of a running number, the point a typed station falls
// on, and the walks that widen an area's first or last point towards a
// typed station. Read with one query; running numbers are whole numbers
// here (an inserted point counts with its whole part).

#include <cstdint>
#include <optional>
#include <vector>

class CDb;

class AbrBereichPunkte
{
public:
    // Reads LfdNr and station of every point of the work item. False after
    // showing an engine failure; it then holds no points.
    bool Load(CDb& db, int32_t bauleistungId);

    bool IsEmpty() const { return m_nachStation.empty(); }
    // The station (km) of the point with exactly this running number.
    std::optional<float> StationOf(int lfdNr) const;

    // In station order, the first point at or beyond x; none reaching x
    // gives the point with the highest station; no points give 1.
    int FindFirstPointFrom(float x) const;
    // Backwards in station order, the first point at or before x; every
    // point beyond x gives the one with the lowest station; no points give 1.
    int FindLastPointUpTo(float x) const;

    // The first running number after a start station x was typed, with the
    // area's first and last running numbers (-1: none).
    int FirstForStart(float x, int von, int bis) const;
    // The last running number after an end station x was typed; the walk
    // does not go beyond maxLfdNr.
    int LastForEnd(float x, int von, int bis, int maxLfdNr) const;

private:
    struct Punkt
    {
        float lfdNr;
        float station;
    };

    // The station of the point of a running number (0 when it is missing).
    float ReferenceStation(int lfdNr) const;
    // From running number `from`, takes in the next whole number in
    // `direction` (-1 or +1) while it does not pass `limit`, its point
    // exists and its station lies within [low, high]; gives the number
    // reached.
    int Walk(int from, int direction, int limit, float low, float high) const;

    struct GanzerPunkt
    {
        int lfdNr;
        float station;
    };

    // The first whole-numbered point at or beyond the number.
    std::vector<GanzerPunkt>::const_iterator FirstFrom(int lfdNr) const;

    std::vector<Punkt> m_nachStation; // by station, then running number
    std::vector<GanzerPunkt> m_ganze; // the whole-numbered points, by number
};
