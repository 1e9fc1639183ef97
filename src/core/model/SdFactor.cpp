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
    // A one-decimal percentage gives a factor of three digits: 10.5 % is
    // 0.895, which the limit 8.95 of SD 10.0 is the product of.
    QString text = factor.Text();
    if (!text.contains(u'.'))
        text += u'.';
    const qsizetype mindestens = text.indexOf(u'.') + 3;
    while (text.size() > mindestens && text.endsWith(u'0'))
        text.chop(1);
    while (text.size() < mindestens)
        text += u'0';
    return text + QStringLiteral(" x SD");
}
