#include "core/model/CZTVT.h"

#include "core/model/NumberText.h"
#include "core/model/SdFactor.h"

QString CZTVT::SdText() const
{
    return QStringLiteral("SD - ") + FormatFixed(ED_ATS, 1);
}

double CZTVT::GetFactor() const
{
    return PercentFactor(AD_ATS);
}

QString CZTVT::FactorText() const
{
    return SdFactorText(GetFactor());
}
