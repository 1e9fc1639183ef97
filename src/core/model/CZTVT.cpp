#include "core/model/CZTVT.h"

#include "core/model/SdFactor.h"

QString CZTVT::SdText() const
{
    return QStringLiteral("SD - ") + FormatStoredDecimal(ED_ATS, 1);
}

Dezimal CZTVT::GetFactor() const
{
    return PercentFactor(AD_ATS);
}

QString CZTVT::FactorText() const
{
    return SdFactorText(GetFactor());
}
