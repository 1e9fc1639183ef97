#pragma once
// The arithmetic shared by every deduction amount: the amount formula with its
// guard against a missing target thickness, and the money texts.

#include "core/model/Dezimal.h"

#include <QString>

#include <optional>

// Deduction for a shortfall below a limit, shortfall / SD x 3.75 x EP x area,
// computed exactly from the figures as printed and rounded half up to the
// cent once (0.05 / 4.0 x 3.75 x 10.00 x 100.00 = 46.875 gives 46.88). No
// amount (nullopt) when the target thickness is not positive.
std::optional<Dezimal> AbzugBetrag(const Dezimal& unterschreitung, const Dezimal& sd, const Dezimal& ep,
                                   const Dezimal& flaeche);

// The amount with two decimals, or empty when that reads 0.
QString BetragText(const Dezimal& betrag);
QString BetragText(const std::optional<Dezimal>& betrag);
