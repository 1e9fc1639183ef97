#pragma once
// Limits given as a percentage shortfall below the target thickness SD,
// turned into an exact factor of SD and its requirement text.

#include "core/model/Dezimal.h"

#include <QString>

// A regulation's tolerances (% or cm) keep one decimal: their editors show
// it, the evaluation computes with it and prints it, the archive writes it.
inline constexpr int kVorschriftStellen = 1;

// A stored tolerance as that one-decimal figure (GespeicherteZahl): an older
// file's 1.150 is 1.2 everywhere.
Dezimal Vorschriftswert(double wert);

// (100 - p) / 100 of the percentage stored, read as its one-decimal figure.
Dezimal PercentFactor(double percent);

// "0.90 x SD" for a factor below 1; the empty text otherwise (no reduction).
QString FormatSdFactor(const Dezimal& factor);

// The factor with the digits it has, at least two: "0.90 x SD", "0.895 x
// SD" (10.5 %), whatever the factor.
QString SdFactorText(const Dezimal& factor);
