#pragma once
// The arithmetic shared by every deduction figure: the amount formula with its
// guard against a missing target thickness, the rounding of compensated values
// and the money texts.

#include <QString>

#include <optional>

// Deduction for a shortfall below a limit: shortfall / SD x 3.75 x EP x area.
// No amount (nullopt) when the target thickness is not positive.
std::optional<double> AbzugBetrag(double unterschreitung, double sd, double ep, double flaeche);

// int(x x 100 + 0.5) / 100 with the conversion truncating, as the compensation
// and the printed rows round thicknesses.
float RundeAufHundertstel(float x);
double RundeAufHundertstel(double x);

// "%.2f" of a money figure, or empty when that text reads as 0.
QString BetragText(double betrag);
QString BetragText(std::optional<double> betrag);

