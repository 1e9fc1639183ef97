#include "core/evaluation/AbzugBetrag.h"

#include "core/model/NumberText.h"

#include <cmath>

std::optional<double> AbzugBetrag(double unterschreitung, double sd, double ep, double flaeche)
{
    if (!(sd > 0.0))
        return std::nullopt;
    return unterschreitung / sd * 3.75 * ep * flaeche;
}

float RundeAufHundertstel(float x)
{
    return static_cast<float>(RundeAufHundertstel(static_cast<double>(x)));
}

double RundeAufHundertstel(double x)
{
    return std::trunc(x * 100.0 + 0.5) / 100.0;
}

QString BetragText(double betrag)
{
    // An amount on a half cent rounds up as its decimal product does, also
    // when binary arithmetic left it a hair below.
    QString text = FormatFixedDecimal(betrag, 2);
    if (ParseLeadingDouble(text) == 0.0)
        text.clear();
    return text;
}

QString BetragText(std::optional<double> betrag)
{
    return betrag ? BetragText(*betrag) : QString();
}
