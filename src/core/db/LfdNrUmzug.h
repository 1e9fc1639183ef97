#pragma once
// Where the measuring points of a work item stand after a store of a sheet,
// an import or the delete of a sheet moved their running numbers or took
// them away: the points at or above the start that CDb::InsertLfdNr moved
// up by its shift, and the points of the sheet being stored or deleted,
// each at the number its row got or gone. Billing areas name their first
// and last point by running number; CDb::MoveAbrBereiche gives each area
// the run of the points it covered that are still there.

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
    // The measured points `gemessen` stay where they are but `geloescht`,
    // which are gone: a sheet deleted.
    static LfdNrUmzug OhnePunkte(const std::vector<float>& gemessen,
                                 const std::vector<float>& geloescht);

    float Shift() const { return m_fShift; }
    // Where CDb::InsertLfdNr put the point that stood at `alt` (before the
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

    // The bounds of a billing area over the points from `von` to `bis` after
    // the move: the run from the lowest to the highest new number of the
    // measuring points it covered (CAbrBereich::Umfasst) that are still
    // there, so it is never reversed and a bound whose point had gone
    // before moves with the points around it. An area none of whose points
    // is left, and one that covered none, covers none: both bounds 0, which
    // no later number given to a point brings back into it.
    std::pair<float, float> Bereich(float von, float bis) const;

private:
    struct Punkt
    {
        float alt = 0.0f;
        // A point of a sheet (not one no measurement has): one an area
        // covers.
        bool gemessen = false;
    };
    static bool ByAlt(const Punkt& a, const Punkt& b) { return a.alt < b.alt; }
    // The new number of a point an area covers; nothing for a point that is
    // gone, no measuring point or an inserted point.
    std::optional<float> Verblieben(const Punkt& punkt) const;

    float m_fStart = 0.0f;
    float m_fShift = 0.0f;
    // The points of the list and of the sheet, by their number before.
    std::vector<Punkt> m_punkte;
    // The sheet's points, by their number before, with where they are now.
    Blattpunkte m_blatt;
};
