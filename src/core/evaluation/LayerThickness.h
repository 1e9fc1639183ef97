#pragma once
// The thickness of one layer from the five series values of a measurement
// and the layer masks of its sheet, and the surface-course caps of the
// special evaluations SH and LSA.

#include <QString>

#include <array>
#include <cstdint>

// Layer bits of the series masks.
inline constexpr int kLayerDeckschicht = 1;
inline constexpr int kLayerBinderschicht = 2;
inline constexpr int kLayerTragschicht1 = 4;
inline constexpr int kLayerTragschicht2 = 8;
inline constexpr int kLayerFundationsschicht = 16;

using SeriesMasks = std::array<uint8_t, 5>;
using SeriesValues = std::array<float, 5>;

// Thickness in cm of the layer `layerBit` (one of the bits above). Each series
// i measures the depth down to the bottom of the layers of masks[i]; a value
// of -1 is missing, 0 is not measured. A series whose mask is exactly the
// layer gives its value as it is; a missing value a thickness depends on
// gives -1; a layer no mask contains gives 0. Otherwise the thickness is the
// combination of series values the masks imply, at least 0, and 0 when the
// measured series cannot separate the layer from the others.
double LayerThickness(const SeriesMasks& masks, const SeriesValues& values, int layerBit);

// Special evaluation rules of a work item (`SpAuswertung`).
inline constexpr int kSpAuswertungSH = 1;
inline constexpr int kSpAuswertungLSA = 2;
inline constexpr int kSpAuswertungAutobahn = 3;

// The cap a special evaluation puts on a surface-course thickness.
struct DeckschichtCap
{
    bool applies = false;
    float value = 0.0f;
    QString text; // shown instead of the value, with a decimal comma
};

// SH caps above 4.8 cm; LSA caps surface mix 10 above 5.5 cm and mix 11
// above 4.5 cm. The thresholds carry a small allowance so that a value typed
// as the limit itself is not capped.
DeckschichtCap FindDeckschichtCap(double thickness, int spAuswertung, int deckschichtId);
