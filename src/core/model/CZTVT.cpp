/*
 * Single values come from ED_ATS through Vorschriftswert, and the mean's factor of SD comes from
 * AD_ATS through PercentFactor.
 */
#include "core/model/CZTVT.h"

#include "core/model/SdFactor.h"

Dezimal CZTVT::GetTolerance() const
{
    return Vorschriftswert(ED_ATS);
}

QString CZTVT::SdText() const
{
    return QStringLiteral("SD - ") + GetTolerance().Text();
}

Dezimal CZTVT::GetFactor() const
{
    return PercentFactor(AD_ATS);
}

QString CZTVT::FactorText() const
{
    return SdFactorText(GetFactor());
}
