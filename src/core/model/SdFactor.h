#pragma once
// Limits given as a percentage shortfall below the target thickness SD,
// turned into an exact factor of SD and its requirement text.

#include "core/model/Dezimal.h"

#include <QString>

// (100 - p) / 100 of the percentage stored (read as the decimal it stands for).
Dezimal PercentFactor(double percent);

// "0.90 x SD" for a factor below 1; the empty text otherwise (no reduction).
QString FormatSdFactor(const Dezimal& factor);

// "0.90 x SD" whatever the factor.
QString SdFactorText(const Dezimal& factor);
