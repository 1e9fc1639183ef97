#include "core/model/SdFactor.h"

#include "core/model/Eingabezahl.h"

Dezimal Vorschriftswert(double wert)
{
    return GespeicherteZahl(wert, kVorschriftStellen);
}

Dezimal PercentFactor(double percent)
{
    return Dezimal::Quotient(Dezimal(100, 0) - Vorschriftswert(percent), Dezimal(100, 0), 4);
}

QString FormatSdFactor(const Dezimal& factor)
{
    return factor < Dezimal(1, 0) ? SdFactorText(factor) : QString();
}

QString SdFactorText(const Dezimal& factor)
{
    return factor.Text(2) + QStringLiteral(" x SD");
}
