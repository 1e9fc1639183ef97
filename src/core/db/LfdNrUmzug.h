#pragma once
// Where the measured points of a work item went when a store, an import or
// the delete of a sheet gave them new running numbers or took them away,
// and what that makes of its billing areas. An area covers the measured
// points whose whole number lies in its range (CAbrBereich::Umfasst); after
// the move it becomes the run from the lowest to the highest new number of
// the points it covered that are still there. So it is never reversed, and
// a bound whose point had gone before moves with the points around it. An
// area none of whose points is left, and one that covered none, covers
// none: both bounds 0, which no number the program gives brings back.
//
// The run rule takes in every point that now lies inside the run. A point
// that was there before and that the area did not cover is one the user
// must hear of (Aufgenommen); points new to the work item (typed, pasted,
// imported) join the run without a word.

#include <optional>
#include <utility>
#include <vector>

class LfdNrUmzug
{
public:
    // A measured point with a whole number that was there: the number it
    // had, and the one it has now (none: it is gone). Of two for one number
    // before, the first counts.
    void Bisher(float alt, std::optional<float> neu);
    // Orders what was given; call once, before asking.
    void Fertig();

    // The bounds of the area from `von` to `bis` after the move.
    std::pair<float, float> Bereich(float von, float bis) const;
    // The new numbers of the points that were there before, that the area
    // did not cover and that its new bounds `neu` take in, ascending.
    std::vector<float> Aufgenommen(float von, float bis, std::pair<float, float> neu) const;

private:
    std::vector<std::pair<float, std::optional<float>>> m_nachAlt;
    std::vector<std::pair<float, float>> m_nachNeu;
};
