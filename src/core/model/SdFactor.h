#pragma once
// Limits given as a percentage shortfall below the target thickness SD,
// turned into a factor of SD and its requirement text.

#include <QString>

// (100 - p) / 100.
double PercentFactor(double percent);

// "0.90 x SD" for a factor below 1; the empty text otherwise (no reduction).
QString FormatSdFactor(double factor);

// "0.90 x SD" whatever the factor.
QString SdFactorText(double factor);
