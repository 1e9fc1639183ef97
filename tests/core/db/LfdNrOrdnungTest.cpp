// The one order of a work item's running numbers: the rows of a sheet along
// the road, whole numbers without a gap across the sheets, and inserted
// points between their neighbours on numbers that stay apart and exact
// through any move by whole numbers.

#include "core/db/LfdNrOrdnung.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

OrdnungsZeile Zeile(float station, int lza, float eigene = 0.0f)
{
    return {station, lza, eigene, eigene > std::trunc(eigene)};
}

TEST(LfdNrOrdnung, StrassenfolgeKeepsInsertedPointsWithTheRowBefore)
{
    // As the grid stands: an inserted point first, then rows out of order,
    // the second row carrying an inserted point.
    const std::vector<OrdnungsZeile> zeilen = {
        Zeile(0.0f, -1, 0.5f), Zeile(0.1f, 0), Zeile(0.05f, 2),
        Zeile(0.05f, -1, 7.3f), Zeile(0.05f, 0), Zeile(NAN, 1)};
    EXPECT_EQ(Strassenfolge(zeilen, false), (std::vector<size_t>{0, 5, 4, 2, 3, 1}));
    EXPECT_EQ(Strassenfolge(zeilen, true), (std::vector<size_t>{0, 1, 4, 2, 3, 5}));
}

TEST(LfdNrOrdnung, EingefuegteNummern)
{
    struct Case
    {
        const char* name;
        float unten;
        float oben;
        std::vector<float> eigene;
        std::vector<float> erwartet;
    };
    const Case cases[] = {
        {"kept where it lies", 12.0f, 13.0f, {12.3f, 12.7f}, {12.3f, 12.7f}},
        {"moved with its block: the fraction", 27.0f, 28.0f, {12.5f, 12.75f}, {27.5f, 27.75f}},
        {"an older 12.3 moved keeps its fraction's float", 27.0f, 28.0f, {12.3f},
         {static_cast<float>(27.0 + (static_cast<double>(12.3f) - 12.0))}},
        {"a duplicate gets numbers of its own", 12.0f, 13.0f, {12.3f, 12.3f}, {12.25f, 12.5f}},
        {"two older ones a float step apart", 12.0f, 13.0f, {12.2999992f, 12.3000002f},
         {12.2999992f, 12.3000002f}},
        {"behind another sheet's inserted point", 12.5f, 13.0f, {12.25f}, {12.75f}},
        {"reversed", 12.0f, 13.0f, {12.7f, 12.3f}, {12.25f, 12.5f}},
        {"none", 3.0f, 4.0f, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto nummern = EingefuegteNummern(c.unten, c.oben, c.eigene);
        ASSERT_TRUE(nummern);
        EXPECT_EQ(*nummern, c.erwartet);
    }
}

TEST(LfdNrOrdnung, NumbersOfTwoFloatStepsApartMergeWhenMovedAndGetNewOnes)
{
    // 12.2999992 and 12.3000002 moved to 1000 would be one float: they get
    // numbers of few binary digits, which every later move keeps exact.
    const auto nummern = EingefuegteNummern(1000.0f, 1001.0f, {12.2999992f, 12.3000002f});
    ASSERT_TRUE(nummern);
    EXPECT_EQ(*nummern, (std::vector<float>{1000.25f, 1000.5f}));
    const auto weiter = EingefuegteNummern(1000020.0f, 1000021.0f, *nummern);
    ASSERT_TRUE(weiter);
    EXPECT_EQ(*weiter, (std::vector<float>{1000020.25f, 1000020.5f}));
}

TEST(LfdNrOrdnung, NoNumbersLeftBetweenTwoNeighbours)
{
    // Near a million a float steps by sixteenths: fifteen inserted points
    // fit between two whole numbers, sixteen do not.
    EXPECT_TRUE(EingefuegteNummern(1000000.0f, 1000001.0f, std::vector<float>(15, 0.5f)));
    EXPECT_FALSE(EingefuegteNummern(1000000.0f, 1000001.0f, std::vector<float>(16, 0.5f)));
}

TEST(LfdNrOrdnung, VergabeNumbersSheetAfterSheetWithoutAGap)
{
    LfdNrVergabe vergabe;
    // A sheet ending in an inserted point, one of only an inserted point,
    // and one starting with one.
    const auto erstes = vergabe.Blatt({Zeile(0, 0), Zeile(0, 1), Zeile(0, -1, 2.5f)});
    const auto zweites = vergabe.Blatt({Zeile(0.1f, -1, 1.3f)});
    const auto leeres = vergabe.Blatt({});
    const auto drittes = vergabe.Blatt({Zeile(0.2f, -1, 9.5f), Zeile(0.2f, 0)});
    ASSERT_TRUE(erstes && zweites && leeres && drittes);
    EXPECT_EQ(*erstes, (std::vector<float>{1, 2, 2.5f}));
    EXPECT_EQ(*zweites, (std::vector<float>{2.75f}));
    EXPECT_TRUE(leeres->empty());
    EXPECT_EQ(*drittes, (std::vector<float>{2.875f, 3}));
}

TEST(LfdNrOrdnung, VergabeNamesTheInsertedPointNoNumberIsLeftFor)
{
    LfdNrVergabe vergabe;
    std::vector<OrdnungsZeile> zeilen(1000000, Zeile(0, 0));
    ASSERT_TRUE(vergabe.Blatt(zeilen));
    zeilen.assign(16, Zeile(0, -1, 0.5f));
    zeilen.insert(zeilen.begin(), Zeile(0, 0));
    size_t fehlt = 99;
    EXPECT_FALSE(vergabe.Blatt(zeilen, &fehlt));
    EXPECT_EQ(fehlt, 1u);
}

} // namespace
