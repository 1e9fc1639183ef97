#include "core/evaluation/LayerThickness.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kSeries = 5;
constexpr int kLayers = 5;
using Weights = std::array<double, kSeries>;
// The search combines whole series, each added or taken away: its weights
// are whole numbers, compared exactly.
using SeriesWeights = std::array<int, kSeries>;

// A thickness found by the search, with the weights of the series values it
// was computed from. `fixed` marks results the rules decide on their own: a
// series that is exactly the layer, a missing or unmeasured value, or no
// series containing the layer.
struct Found
{
    double value = 0.0;
    SeriesWeights weights{};
    bool fixed = false;
};

template <typename W>
W Unit(int i)
{
    W w{};
    w[i] = 1;
    return w;
}

template <typename W, typename Factor>
W Plus(W a, const W& b, Factor sign)
{
    for (int i = 0; i < kSeries; ++i)
        a[i] += sign * b[i];
    return a;
}

unsigned ExtraBits(unsigned mask, unsigned set) { return mask & ~set; }

bool IsPositive(double v) { return v > 0.0; }

// The search the sheets have always been evaluated with: the series that is
// the layer, else the closest series containing it minus the series that
// covers the rest, with a correction step for masks that do not nest.
// It is right for nested (cumulative) masks; the caller checks the rest.
Found Search(const SeriesMasks& m, const SeriesValues& v, unsigned a)
{
    unsigned best = 0xFFFF;
    unsigned c = a;
    double r = 0.0;
    SeriesWeights rw{};
    for (int i = 0; i < kSeries; ++i) {
        if ((m[i] & a) == 0)
            continue;
        if (ExtraBits(m[i], a) == 0)
            return {v[i], Unit<SeriesWeights>(i), true};
        if (ExtraBits(m[i], a) < best) {
            best = ExtraBits(m[i], a);
            r = v[i];
            rw = Unit<SeriesWeights>(i);
            c = m[i] ^ a;
        }
    }
    if (c == a)
        return {0.0, {}, true};

    if (IsPositive(r)) {
        for (int i = 0; i < kSeries; ++i) {
            if (m[i] == c && IsPositive(v[i]))
                return {std::max(r - v[i], 0.0), Plus(rw, Unit<SeriesWeights>(i), -1), false};
        }
    }

    best = 0xFFFF;
    unsigned d = c;
    double t = r;
    SeriesWeights tw = rw;
    for (int i = 0; i < kSeries; ++i) {
        if ((m[i] & c) == 0 || (m[i] != c && ExtraBits(m[i], c) >= best))
            continue;
        d = m[i] ^ c;
        if (!IsPositive(v[i]))
            return {v[i], Unit<SeriesWeights>(i), true};
        if (!IsPositive(r))
            return {r, rw, true};
        t = r - v[i];
        tw = Plus(rw, Unit<SeriesWeights>(i), -1);
        if (d == 0)
            return {std::max(t, 0.0), tw, false};
        best = ExtraBits(m[i], c);
    }
    if (d == c)
        return {};

    best = 0xFFFF;
    c = d;
    r = t;
    rw = tw;
    for (int i = 0; i < kSeries; ++i) {
        if ((m[i] & c) == 0 || (m[i] != c && ExtraBits(m[i], c) >= best))
            continue;
        const unsigned e = m[i] ^ c;
        if (!IsPositive(v[i]))
            return {v[i], Unit<SeriesWeights>(i), true};
        if (!IsPositive(r))
            return {r, rw, false};
        t = v[i] + r;
        if (e == 0)
            return {t, Plus(rw, Unit<SeriesWeights>(i), 1), false};
        best = ExtraBits(m[i], c);
    }
    return {};
}

// True when the weighted series add up to exactly the layers of `a`.
bool WeightsGiveLayer(const SeriesWeights& w, const SeriesMasks& m, unsigned a)
{
    for (int bit = 0; bit < kLayers; ++bit) {
        int sum = 0;
        for (int i = 0; i < kSeries; ++i)
            sum += w[i] * static_cast<int>((m[i] >> bit) & 1u);
        if (sum != static_cast<int>((a >> bit) & 1u))
            return false;
    }
    return true;
}

// One reduced row of the elimination: layers covered and series weights.
struct Row
{
    std::array<double, kLayers> layers{};
    Weights weights{};
    int pivot = -1;
};

void Subtract(Row& row, const Row& basis, double factor)
{
    for (int k = 0; k < kLayers; ++k)
        row.layers[k] -= factor * basis.layers[k];
    row.weights = Plus(row.weights, basis.weights, -factor);
}

// The thickness of `a` solved from the measured (positive) series alone, by
// elimination over the layer sets; nothing when the masks do not separate it.
std::optional<double> Solve(const SeriesMasks& m, const SeriesValues& v, unsigned a)
{
    constexpr double eps = 1e-9;
    std::vector<Row> basis;
    for (int i = 0; i < kSeries; ++i) {
        if (m[i] == 0 || !IsPositive(v[i]))
            continue;
        Row row;
        for (int k = 0; k < kLayers; ++k)
            row.layers[k] = (m[i] >> k) & 1u;
        row.weights = Unit<Weights>(i);
        for (const Row& b : basis)
            Subtract(row, b, row.layers[b.pivot]);
        for (int k = 0; k < kLayers && row.pivot < 0; ++k) {
            if (std::fabs(row.layers[k]) > eps)
                row.pivot = k;
        }
        if (row.pivot < 0)
            continue;
        const double scale = row.layers[row.pivot];
        for (double& x : row.layers)
            x /= scale;
        for (double& x : row.weights)
            x /= scale;
        basis.push_back(row);
    }
    Row target;
    for (int k = 0; k < kLayers; ++k)
        target.layers[k] = (a >> k) & 1u;
    Weights weights{};
    for (const Row& b : basis) {
        const double factor = target.layers[b.pivot];
        Subtract(target, b, factor);
        weights = Plus(weights, b.weights, factor);
    }
    for (double x : target.layers) {
        if (std::fabs(x) > eps)
            return std::nullopt;
    }
    double value = 0.0;
    for (int i = 0; i < kSeries; ++i)
        value += weights[i] * static_cast<double>(v[i]);
    return value;
}

} // namespace

double LayerThickness(const SeriesMasks& masks, const SeriesValues& values, int layerBit)
{
    const auto a = static_cast<unsigned>(layerBit);
    const Found found = Search(masks, values, a);
    if (found.fixed || WeightsGiveLayer(found.weights, masks, a))
        return found.value;
    // The search took a combination of series that is not the layer (masks
    // that do not nest); use the one the masks do imply. When the measured
    // series cannot separate the layer, it has no thickness of its own.
    const std::optional<double> solved = Solve(masks, values, a);
    return solved ? std::max(*solved, 0.0) : 0.0;
}

DeckschichtCap FindDeckschichtCap(double thickness, int spAuswertung, int deckschichtId)
{
    if (spAuswertung == kSpAuswertungSH && thickness > 4.80001)
        return {true, 4.8f, QStringLiteral("* 4,8")};
    if (spAuswertung == kSpAuswertungLSA) {
        if (deckschichtId == 10 && thickness > 5.50001)
            return {true, 5.5f, QStringLiteral("* 5,5")};
        if (deckschichtId == 11 && thickness > 4.50001)
            return {true, 4.5f, QStringLiteral("* 4,5")};
    }
    return {};
}
