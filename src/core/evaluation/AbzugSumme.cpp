/*
 * Adds each amount rounded to the cent; Text formats the exact total.
 */
#include "core/evaluation/AbzugSumme.h"

#include "core/evaluation/AbzugBetrag.h"

void AbzugSumme::Add(const Dezimal& betrag)
{
    m_Summe += betrag.Gerundet(2);
}

QString AbzugSumme::Text() const
{
    return BetragText(m_Summe);
}
