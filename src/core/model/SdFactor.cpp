#include "core/model/SdFactor.h"

#include "core/model/NumberText.h"

double PercentFactor(double percent)
{
    return (100.0 - percent) / 100.0;
}

QString FormatSdFactor(double factor)
{
    return factor < 1.0 ? SdFactorText(factor) : QString();
}

QString SdFactorText(double factor)
{
    return FormatFixed(factor, 2) + QStringLiteral(" x SD");
}
