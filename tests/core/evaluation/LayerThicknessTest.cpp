/*
 * Tests LayerThickness, which gets one layer's thickness from five series values, each the summed
 * thickness of the layers whose bits its mask sets, and FindDeckschichtCap. A table of hand cases
 * pins the results for missing (-1), unmeasured (0), clamped and inseparable layers. A randomized
 * property check compares against the true layers wherever linear algebra says a layer is
 * determinable from the masks, and expects 0 wherever it is not. Cap cases fix the SH and LSA
 * thresholds and the text of an applied cap.
 */
#include "core/evaluation/LayerThickness.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

const SeriesMasks kDefaultMasks{1, 3, 11, 15, 31};
// These are the layer bits in the order of ThicknessCase::expected.
const int kLayerBits[5] = {kLayerDeckschicht, kLayerBinderschicht, kLayerTragschicht2,
                           kLayerTragschicht1, kLayerFundationsschicht};

struct ThicknessCase
{
    const char* name;
    SeriesMasks masks;
    SeriesValues values;
    // Expected thickness of surface, binder, base course 2, base course 1, foundation.
    std::array<double, 5> expected;
};

// Thicknesses are differences of raw series values, so in the second case binder 4 - 5 clamps to 0
// while base course 2 is still 20 - 4 = 16. A -1 or 0 series makes the layers drawn from it -1 or
// 0, and a mask naming one layer alone decides it even when -1 or 0. Masks 6 and 7 give the
// surface as 14 - 10, and the last case expects 0 throughout.
const ThicknessCase kCases[] = {
    {"cumulative", kDefaultMasks, {4, 12, 20, 30, 45}, {4, 8, 8, 10, 15}},
    {"binder below surface gives 0", kDefaultMasks, {5, 4, 20, 30, 45}, {5, 0, 16, 10, 15}},
    {"missing surface", kDefaultMasks, {-1, 12, 20, 30, 45}, {-1, -1, 8, 10, 15}},
    {"missing binder value", kDefaultMasks, {4, -1, 20, 30, 45}, {4, -1, -1, 10, 15}},
    {"unmeasured series", kDefaultMasks, {4, 12, 0, 30, 45}, {4, 8, 0, 0, 15}},
    {"exact series wins even when missing", {1, 3, 2, 0, 0}, {4, 12, -1, 0, 0}, {4, -1, 0, 0, 0}},
    {"exact series wins even when zero", {1, 3, 2, 0, 0}, {4, 12, 0, 0, 0}, {4, 0, 0, 0, 0}},
    {"no series contains the layer", {1, 3, 0, 0, 0}, {4, 12, 0, 0, 0}, {4, 8, 0, 0, 0}},
    {"without binder course", {1, 0, 9, 13, 29}, {4, 0, 12, 22, 37}, {4, 0, 8, 10, 15}},
    {"single layers", {1, 2, 8, 4, 16}, {4, 5, 6, 7, 8}, {4, 5, 6, 7, 8}},
    {"non-nested base course", {1, 2, 7, 0, 0}, {4, 8, 22, 0, 0}, {4, 8, 0, 10, 0}},
    {"surface from total minus lower layers", {6, 7, 0, 0, 0}, {10, 14, 0, 0, 0}, {4, 0, 0, 0, 0}},
    {"layers the series cannot separate", {30, 30, 5, 25, 20}, {31.6f, 31.6f, 24.7f, 33, 11.8f},
     {0, 0, 0, 0, 0}},
};

class LayerThicknessTable : public ::testing::TestWithParam<ThicknessCase>
{
};

TEST_P(LayerThicknessTable, GivesTheLayerThickness)
{
    const ThicknessCase& c = GetParam();
    for (int k = 0; k < 5; ++k) {
        // The 1e-6 tolerance absorbs float inputs widened to double.
        EXPECT_NEAR(LayerThickness(c.masks, c.values, kLayerBits[k]), c.expected[k], 1e-6)
            << c.name << ", layer bit " << kLayerBits[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerThicknessTable, ::testing::ValuesIn(kCases));

TEST(LayerThickness, CumulativeDifferencesAreExactDoubles)
{
    const SeriesValues v{4.1f, 12.3f, 20.7f, 30.2f, 45.9f};
    // Exact equality shows the difference is taken in double from the widened singles, with no
    // rounding back to float.
    EXPECT_EQ(LayerThickness(kDefaultMasks, v, kLayerBinderschicht),
              static_cast<double>(v[1]) - static_cast<double>(v[0]));
    EXPECT_EQ(LayerThickness(kDefaultMasks, v, kLayerFundationsschicht),
              static_cast<double>(v[4]) - static_cast<double>(v[3]));
}

// True when e_layer lies in the span of the masks (over the rationals).
bool Determinable(const std::vector<int>& masks, int layer)
{
    // Each mask becomes a 0/1 row over the five layers, where bit k of the mask is layer k.
    std::vector<std::array<double, 5>> rows;
    for (int m : masks) {
        std::array<double, 5> r{};
        for (int k = 0; k < 5; ++k)
            r[k] = (m >> k) & 1;
        rows.push_back(r);
    }
    std::array<double, 5> target{};
    target[layer] = 1;
    // Rank of rows vs rank of rows + target.
    auto rank = [](std::vector<std::array<double, 5>> a) {
        int r = 0;
        for (int col = 0; col < 5 && r < static_cast<int>(a.size()); ++col) {
            int p = -1;
            for (int i = r; i < static_cast<int>(a.size()); ++i)
                if (std::fabs(a[i][col]) > 1e-9)
                    p = i;
            if (p < 0)
                continue;
            std::swap(a[p], a[r]);
            for (int i = 0; i < static_cast<int>(a.size()); ++i) {
                if (i == r)
                    continue;
                const double f = a[i][col] / a[r][col];
                for (int k = 0; k < 5; ++k)
                    a[i][k] -= f * a[r][k];
            }
            ++r;
        }
        return r;
    };
    auto withTarget = rows;
    withTarget.push_back(target);
    // Adding e_layer leaves the rank unchanged only if e_layer already lies in the span, that is,
    // if some combination of series isolates the layer.
    return rank(rows) == rank(withTarget);
}

TEST(LayerThickness, PropertyTheThicknessComesBackFromItsSums)
{
    // The fixed seed keeps the run reproducible; each layer is 0.1 to 25.0 in steps of 0.1.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> tenths(1, 250);
    std::uniform_int_distribution<int> maskOf(0, 31);
    int checked = 0;
    for (int round = 0; round < 20000; ++round) {
        std::array<double, 5> layer{};
        for (double& t : layer)
            t = tenths(random) / 10.0;
        SeriesMasks masks{};
        SeriesValues values{};
        std::vector<int> used;
        for (int i = 0; i < 5; ++i) {
            // A random mask from 0 to 31 may be empty, and empty masks are kept out of the span
            // check.
            masks[i] = static_cast<uint8_t>(maskOf(random));
            double sum = 0;
            for (int k = 0; k < 5; ++k)
                sum += ((masks[i] >> k) & 1) ? layer[k] : 0.0;
            // The sum is stored as a single, hence the 1e-4 tolerance below.
            values[i] = static_cast<float>(sum);
            if (masks[i] != 0)
                used.push_back(masks[i]);
        }
        for (int k = 0; k < 5; ++k) {
            // An undeterminable layer must come out exactly 0.
            if (!Determinable(used, k)) {
                ASSERT_EQ(LayerThickness(masks, values, 1 << k), 0.0)
                    << "masks " << int(masks[0]) << "," << int(masks[1]) << "," << int(masks[2])
                    << "," << int(masks[3]) << "," << int(masks[4]) << " layer bit " << (1 << k);
                continue;
            }
            ++checked;
            ASSERT_NEAR(LayerThickness(masks, values, 1 << k), layer[k], 1e-4)
                << "masks " << int(masks[0]) << "," << int(masks[1]) << "," << int(masks[2])
                << "," << int(masks[3]) << "," << int(masks[4]) << " layer bit " << (1 << k);
        }
    }
    // At least 10000 of the 100000 layer checks must take the comparison branch.
    EXPECT_GT(checked, 10000);
}

struct CapCase
{
    double thickness;
    int rule;
    int mix;
    bool applies;
    float value;
    const char* text;
};

TEST(DeckschichtCap, CapsOfShAndLsa)
{
    // Under SH, 4.80001 does not cap but 4.81 does; under LSA mix 10, 5.6 caps to 5.5 but 5.50001
    // does not, and mix 11 caps 5.0 to 4.5. Mix 12, other rules and a missing -1 thickness give no
    // cap.
    const CapCase cases[] = {
        {4.80001, kSpAuswertungSH, 0, false, 0, ""},
        {4.81, kSpAuswertungSH, 0, true, 4.8f, "* 4,8"},
        {5.6, kSpAuswertungLSA, 10, true, 5.5f, "* 5,5"},
        {5.50001, kSpAuswertungLSA, 10, false, 0, ""},
        {5.0, kSpAuswertungLSA, 11, true, 4.5f, "* 4,5"},
        {5.0, kSpAuswertungLSA, 12, false, 0, ""},
        {9.0, kSpAuswertungAutobahn, 10, false, 0, ""},
        {9.0, 0, 11, false, 0, ""},
        {-1.0, kSpAuswertungSH, 0, false, 0, ""},
    };
    for (const CapCase& c : cases) {
        const DeckschichtCap cap = FindDeckschichtCap(c.thickness, c.rule, c.mix);
        // A cap that does not apply carries value 0 and an empty text.
        EXPECT_EQ(cap.applies, c.applies) << c.thickness << " rule " << c.rule << " mix " << c.mix;
        EXPECT_EQ(cap.value, c.value);
        EXPECT_EQ(cap.text, QString::fromUtf8(c.text));
    }
}

} // namespace
