#pragma once
// Where the measuring points of a work item stand after a store of a sheet
// or an import moved their running numbers: the points at or above the
// start that CDb::InsertLfdNr moved up by its shift, and the points of the
// sheet being stored, each at the number its row got or gone. Billing areas
// name their first and last point by running number; CDb::MoveAbrBereiche
// gives them the numbers their points have now.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class MesspunktList;

class LfdNrUmzug
{
public:
    // Nothing moves.
    LfdNrUmzug() = default;
    // The points of `vorher` (the list the running numbers were found in,
    // read before the move) at or above `start` moved up by `shift` (0: none
    // moved); those of the sheet `aufmassblattId` are given by SetBlattpunkte.
    LfdNrUmzug(const MesspunktList& vorher, int32_t aufmassblattId, float start, float shift);

    float Shift() const { return m_fShift; }
    // Where CDb::ShiftLfdNr put the point that stood at `alt` (before the
    // caller rewrote the sheet's rows).
    float Verschoben(float alt) const;

    // Where the sheet's points are now: the one that stood at `first` at
    // `second`, gone where that is nothing. Of two for one number the first
    // counts.
    using Blattpunkte = std::vector<std::pair<float, std::optional<float>>>;
    void SetBlattpunkte(Blattpunkte punkte);

    // Where the point that stood at `alt` stands now; nothing when it is gone.
    // A number no point had stays as it is.
    std::optional<float> Neu(float alt) const;

    // Some point got another number or is gone.
    bool Bewegt() const;

    // The bounds of a billing area over the points from `von` to `bis` after
    // the move: each bound that named a point names it where it is now. A
    // bound whose point is gone takes the nearest measuring point left inside
    // the area (the first after it for the start, the last before it for the
    // end); an area with no measuring point left keeps its numbers.
    std::pair<float, float> Bereich(float von, float bis) const;

private:
    struct Punkt
    {
        float alt = 0.0f;
        // A point of a sheet (not one no measurement has): one a bound may
        // move to.
        bool gemessen = false;
    };
    static bool ByAlt(const Punkt& a, const Punkt& b) { return a.alt < b.alt; }
    bool Bekannt(float alt) const;
    // The new number of a point a bound may move to; nothing for a point
    // that is gone, no measuring point or an inserted point.
    std::optional<float> Verblieben(const Punkt& punkt) const;
    // The first such point after `von` up to `bis`, and the last before `bis`
    // down to `von`.
    std::optional<float> ErsterVerbliebener(float von, float bis) const;
    std::optional<float> LetzterVerbliebener(float von, float bis) const;

    float m_fStart = 0.0f;
    float m_fShift = 0.0f;
    // The points of the list and of the sheet, by their number before.
    std::vector<Punkt> m_punkte;
    // The sheet's points, by their number before, with where they are now.
    Blattpunkte m_blatt;
};
