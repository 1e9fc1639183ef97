#include "core/model/SdFactor.h"

Dezimal PercentFactor(double percent)
{
    return Dezimal::Quotient(Dezimal(100, 0) - Dezimal::AusWert(percent), Dezimal(100, 0), 4);
}

QString FormatSdFactor(const Dezimal& factor)
{
    return factor < Dezimal(1, 0) ? SdFactorText(factor) : QString();
}

QString SdFactorText(const Dezimal& factor)
{
    return factor.Text(2) + QStringLiteral(" x SD");
}
