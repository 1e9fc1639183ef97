// What a renumbering makes of a billing area: the run of the points it
// covered that are still there, and the points that were there and that
// the run takes in besides.

#include "core/db/LfdNrUmzug.h"

#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LfdNrUmzug, AreasFollowTheirPoints)
{
    using Umzug = std::vector<std::pair<float, std::optional<float>>>;
    const Umzug gleich = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Point 1 corrected past points 2 and 3 (areas 1 - 2 and 3 - 4).
    const Umzug korrigiert = {{1, 3}, {2, 1}, {3, 2}, {4, 4}};
    // Points 3 and 4 deleted, 5 and 6 close the gap; a new point 5 typed.
    const Umzug geschlossen = {{1, 1}, {2, 2}, {3, std::nullopt}, {4, std::nullopt}, {5, 3}, {6, 4}};
    // A new point typed at 2, inside an area's run.
    const Umzug getippt = {{1, 1}, {2, 3}, {3, 4}};
    const Umzug weg = {{1, std::nullopt}, {2, std::nullopt}};
    struct Case
    {
        const char* name;
        const Umzug& umzug;
        std::pair<float, float> bereich;
        std::pair<float, float> erwartet;
        std::vector<float> aufgenommen;
    };
    const Case cases[] = {
        {"unchanged", gleich, {1, 2}, {1, 2}, {}},
        {"corrected: the first area", korrigiert, {1, 2}, {1, 3}, {2}},
        {"corrected: the second area", korrigiert, {3, 4}, {2, 4}, {3}},
        {"stored reversed: read as its range", gleich, {2, 1}, {1, 2}, {}},
        {"reversed and corrected", korrigiert, {4, 3}, {2, 4}, {3}},
        {"a bound that names no point", gleich, {2, 7}, {2, 4}, {}},
        {"a bound that names an inserted point", gleich, {1.5f, 3.5f}, {1, 3}, {}},
        {"across the deleted points", geschlossen, {2, 5}, {2, 3}, {}},
        {"a typed point joins without a word", getippt, {1, 3}, {1, 4}, {}},
        {"all its points gone", weg, {1, 2}, {0, 0}, {}},
        {"no points", gleich, {0, 0}, {0, 0}, {}},
        {"covering none before (older data)", gleich, {7, 9}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LfdNrUmzug umzug;
        for (const auto& [alt, neu] : c.umzug)
            umzug.Bisher(alt, neu);
        umzug.Fertig();
        const std::pair<float, float> neu = umzug.Bereich(c.bereich.first, c.bereich.second);
        EXPECT_EQ(neu, c.erwartet);
        EXPECT_EQ(umzug.Aufgenommen(c.bereich.first, c.bereich.second, neu), c.aufgenommen);
    }
}

TEST(LfdNrUmzug, OfTwoPointsOnOneNumberTheFirstCounts)
{
    LfdNrUmzug umzug;
    umzug.Bisher(2, 5);
    umzug.Bisher(2, 9);
    umzug.Bisher(3, 6);
    umzug.Fertig();
    EXPECT_EQ(umzug.Bereich(2, 3), (std::pair<float, float>{5, 6}));
}

} // namespace
